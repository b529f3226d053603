// Test access to the pack the build made: entries by logical name through the
// program's built-in directory, raw or restored to the whole file.
#pragma once

#include <optional>
#include <string>

#include "tools/common/file_io.h"

namespace testing_tools {

// The pack's bytes (read once); empty when the build made none.
const tools::Bytes& ShippedPack();

// The entry's bytes as stored, or nothing when the directory lacks the name
// or the pack is shorter than the directory says.
std::optional<tools::Bytes> ShippedEntry(const std::string& name);

// The entry with what the game restores around it: the data file itself.
std::optional<tools::Bytes> ShippedFile(const std::string& name);

// Little-endian reading over a data file, remembering when it ran short.
class LittleEndianReader {
public:
    explicit LittleEndianReader(const tools::Bytes& bytes) : bytes_(bytes) {}
    int Int();
    float Float();
    std::string String();  // an int length, then that many bytes
    std::uint8_t Byte();
    bool AtEnd() const { return pos_ == bytes_.size(); }
    bool Overran() const { return overran_; }
    std::size_t Position() const { return pos_; }

private:
    bool Take(std::size_t n);
    const tools::Bytes& bytes_;
    std::size_t pos_ = 0;
    bool overran_ = false;
};

}  // namespace testing_tools

// Little-endian output in the layout of the game's data files.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "tools/common/file_io.h"

namespace tools {

class BinaryWriter {
public:
    void Int32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(u >> shift));
    }
    void Float32(float f) {
        std::int32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        Int32(bits);
    }
    void Byte(std::uint8_t b) { bytes_.push_back(b); }
    void Raw(const std::string& s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
    // An int length followed by the bytes, no terminator.
    void String(const std::string& s) {
        Int32(static_cast<std::int32_t>(s.size()));
        Raw(s);
    }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

}  // namespace tools

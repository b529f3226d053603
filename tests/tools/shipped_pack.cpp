// Test access to the pack the build made, through the built-in directory.
#include "tests/tools/shipped_pack.h"

#include <cstring>

#include "app/data_directory.h"
#include "tools/pack/entry_format.h"

namespace testing_tools {

// Reads the built pack once and serves pieces of it by name. ShippedEntry() finds the name in the
// directory and copies out that byte range, and ShippedFile() passes the copy through the
// restoring step for its type. The reader then walks such bytes in order.
const tools::Bytes& ShippedPack() {
    static const tools::Bytes pack =
        tools::ReadFileBytes(std::string(QX_DATA_DIR) + "/quorvenix2.dat").value_or(tools::Bytes{});
    return pack;
}

std::optional<tools::Bytes> ShippedEntry(const std::string& name) {
    for (int i = 0; i < g_dataDirectoryRowCount; ++i) {
        const DataDirectoryRow& row = g_dataDirectoryRows[i];
        if (name != row.name) continue;
        const tools::Bytes& pack = ShippedPack();
        // The end offset is inclusive, so it must be below the pack size and the copy runs to end
        // + 1: a row of 0 to 1900 holds 1901 bytes. An empty pack fails here for any row.
        if (row.start < 0 || row.end < row.start || static_cast<std::size_t>(row.end) >= pack.size())
            return std::nullopt;
        return tools::Bytes(pack.begin() + row.start, pack.begin() + row.end + 1);
    }
    return std::nullopt;
}

std::optional<tools::Bytes> ShippedFile(const std::string& name) {
    auto entry = ShippedEntry(name);
    if (!entry) return std::nullopt;
    return tools::RestoreFromPack(tools::DetectEntryType(name), *entry);
}

bool LittleEndianReader::Take(std::size_t n) {
    // pos_ never passes the size, so the subtraction cannot wrap. Once a read falls short, all
    // later ones fail too.
    if (overran_ || bytes_.size() - pos_ < n) {
        overran_ = true;
        return false;
    }
    return true;
}

int LittleEndianReader::Int() {
    if (!Take(4)) return 0;
    const std::uint32_t v = bytes_[pos_] | (bytes_[pos_ + 1] << 8) | (bytes_[pos_ + 2] << 16) |
                            (static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24);
    pos_ += 4;
    return static_cast<int>(v);
}

float LittleEndianReader::Float() {
    const int bits = Int();
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::string LittleEndianReader::String() {
    const int n = Int();
    // A zero or negative length gives an empty string without marking an overrun.
    if (n <= 0 || !Take(static_cast<std::size_t>(n))) return {};
    std::string s(bytes_.begin() + static_cast<long>(pos_), bytes_.begin() + static_cast<long>(pos_) + n);
    pos_ += static_cast<std::size_t>(n);
    return s;
}

std::uint8_t LittleEndianReader::Byte() {
    if (!Take(1)) return 0;
    return bytes_[pos_++];
}

}  // namespace testing_tools

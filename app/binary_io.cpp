// Little-endian readers and writers shared by every binary data file.
#include "app/binary_io.h"

#include <cstdint>
#include <cstring>

namespace {

// Reads 4 bytes little-endian; missing bytes read as zero.
uint32_t ReadLittleEndian32(FILE* file) {
    unsigned char bytes[4] = {0, 0, 0, 0};
    const size_t got = std::fread(bytes, 1, 4, file);
    if (got < 4) return 0;
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

bool WriteLittleEndian32(FILE* file, uint32_t value) {
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    return std::fwrite(bytes, 1, 4, file) == 4;
}

// Moves to the end and sets the end flag, so callers that test feof stop.
void SkipToEnd(FILE* file) {
    std::fseek(file, 0, SEEK_END);
    std::fgetc(file);
}

}  // namespace

int ReadInt(FILE* file) { return static_cast<int32_t>(ReadLittleEndian32(file)); }

float ReadFloat(FILE* file) {
    const uint32_t bits = ReadLittleEndian32(file);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::unique_ptr<char[]> ReadString(FILE* file) {
    const int length = ReadInt(file);
    if (std::feof(file) || length <= 0) return nullptr;
    // A damaged length must not make us allocate without bound.
    if (length > READ_STRING_MAX) {
        SkipToEnd(file);
        return nullptr;
    }
    auto text = std::make_unique<char[]>(static_cast<size_t>(length) + 1);
    if (std::fread(text.get(), 1, static_cast<size_t>(length), file) != static_cast<size_t>(length)) return nullptr;
    text[length] = '\0';
    return text;
}

bool WriteInt(FILE* file, int value) { return WriteLittleEndian32(file, static_cast<uint32_t>(value)); }

bool WriteFloat(FILE* file, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return WriteLittleEndian32(file, bits);
}

bool WriteString(FILE* file, const char* text) {
    const size_t length = text ? std::strlen(text) : 0;
    if (!WriteInt(file, static_cast<int>(length))) return false;
    return length == 0 || std::fwrite(text, 1, length, file) == length;
}

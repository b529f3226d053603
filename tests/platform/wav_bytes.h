// Builders for the bytes of RIFF WAVE files, whole or broken.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wav_bytes {

inline std::string U32(std::uint32_t v) {
    return {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
}

inline std::string U16(std::uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }

// A chunk with its stated size and the pad byte after odd-sized data.
inline std::string Chunk(const std::string& id, const std::string& data) {
    return id + U32(std::uint32_t(data.size())) + data + (data.size() % 2 ? std::string(1, '\0') : "");
}

inline std::string Riff(const std::string& form, const std::string& chunks) {
    return "RIFF" + U32(std::uint32_t(4 + chunks.size())) + form + chunks;
}

// The PCM format record, 16 bytes: the pack's 8-bit mono at 22,050 Hz by default.
inline std::string PcmFormat(int channels = 1, int rate = 22050, int bits = 8) {
    const int align = channels * bits / 8;
    return U16(1) + U16(std::uint16_t(channels)) + U32(std::uint32_t(rate)) + U32(std::uint32_t(rate * align)) +
           U16(std::uint16_t(align)) + U16(std::uint16_t(bits));
}

inline std::string Samples(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char(128 + (i % 50) - 25);
    return s;
}

// A whole 8-bit mono file of n samples.
inline std::string Wave(int n) { return Riff("WAVE", Chunk("fmt ", PcmFormat()) + Chunk("data", Samples(n))); }

struct BrokenFile {
    const char* what;
    std::string bytes;
};

// Files the reader must refuse.
inline std::vector<BrokenFile> BrokenFiles() {
    const std::string format = Chunk("fmt ", PcmFormat());
    const std::string data = Chunk("data", Samples(10));
    const std::string whole = Wave(10);
    return {
        {"empty file", ""},
        {"cut inside the RIFF header", whole.substr(0, 10)},
        {"not a RIFF file", "RIFX" + whole.substr(4)},
        {"a RIFF file of another form", Riff("AVI ", format + data)},
        {"no format chunk", Riff("WAVE", data)},
        {"a 14-byte format chunk", Riff("WAVE", Chunk("fmt ", PcmFormat().substr(0, 14)) + data)},
        {"cut inside the format chunk", Riff("WAVE", format).substr(0, 12 + 8 + 10)},
        {"no data chunk", Riff("WAVE", format + Chunk("LIST", "INFO"))},
        {"cut inside the data chunk's header", whole.substr(0, 12 + 24 + 6)},
        {"a chunk claiming 4 GiB before the format", Riff("WAVE", "JUNK" + U32(0xFFFFFFFF) + format + data)},
        {"the RIFF chunk ends before the data chunk",
         "RIFF" + U32(4 + std::uint32_t(format.size())) + "WAVE" + format + data},
    };
}

}  // namespace wav_bytes

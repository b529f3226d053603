// Header templates of the packed data file: what is cut from each data file
// when it is packed, and put back when the game extracts it.
#include "tools/pack/entry_format.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tools {
namespace {

// PNG signature, the IHDR length and tag, and the two high bytes of the width.
constexpr std::array<std::uint8_t, 18> kPngHead = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
    0x49, 0x48, 0x44, 0x52, 0x00, 0x00};
// The empty IEND chunk with its CRC.
constexpr std::array<std::uint8_t, 12> kPngTail = {
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
// "MThd", header length 6, the high byte of the format field.
constexpr std::array<std::uint8_t, 9> kMidiHead = {0x4D, 0x54, 0x68, 0x64, 0x00, 0x00, 0x00, 0x06, 0x00};
constexpr std::size_t kWavHeadSize = 40;

// The 40-byte WAV head of 8-bit mono PCM at 22,050 Hz for an entry of the
// given size; the RIFF size is the whole restored file minus 8.
Bytes WavHead(std::size_t entrySize) {
    const std::uint32_t riffSize = static_cast<std::uint32_t>(entrySize + 32);
    return Bytes{'R', 'I', 'F', 'F',
                 static_cast<std::uint8_t>(riffSize), static_cast<std::uint8_t>(riffSize >> 8),
                 static_cast<std::uint8_t>(riffSize >> 16), static_cast<std::uint8_t>(riffSize >> 24),
                 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                 0x10, 0x00, 0x00, 0x00,  // format chunk length 16
                 0x01, 0x00,              // PCM
                 0x01, 0x00,              // one channel
                 0x22, 0x56, 0x00, 0x00,  // 22,050 samples per second
                 0x22, 0x56, 0x00, 0x00,  // 22,050 bytes per second
                 0x01, 0x00,              // block alignment 1
                 0x08, 0x00,              // 8 bits per sample
                 'd', 'a', 't', 'a'};
}

bool StartsWith(const Bytes& file, const Bytes& head) {
    return file.size() >= head.size() && std::equal(head.begin(), head.end(), file.begin());
}

template <std::size_t N>
Bytes ToBytes(const std::array<std::uint8_t, N>& a) {
    return Bytes(a.begin(), a.end());
}

StripResult Refuse(std::string why) {
    StripResult r;
    r.error = std::move(why);
    return r;
}

StripResult Accept(Bytes::const_iterator first, Bytes::const_iterator last) {
    StripResult r;
    r.entry.assign(first, last);
    r.ok = true;
    return r;
}

}  // namespace

EntryType DetectEntryType(const std::string& name) {
    if (name.find(".png") != std::string::npos) return EntryType::Png;
    if (name.find(".wav") != std::string::npos) return EntryType::Wav;
    if (name.find(".mid") != std::string::npos) return EntryType::Midi;
    if (name.find(".dat") != std::string::npos) return EntryType::Dat;
    return EntryType::Unknown;
}

StripResult StripForPack(EntryType type, const Bytes& file) {
    switch (type) {
        case EntryType::Png: {
            const Bytes head = ToBytes(kPngHead);
            const Bytes tail = ToBytes(kPngTail);
            if (file.size() < head.size() + tail.size()) return Refuse("too short for a PNG");
            if (!StartsWith(file, head))
                return Refuse("does not start with the PNG signature and IHDR of a width below 65536");
            if (!std::equal(tail.begin(), tail.end(), file.end() - static_cast<long>(tail.size())))
                return Refuse("does not end with the standard IEND chunk");
            return Accept(file.begin() + static_cast<long>(head.size()), file.end() - static_cast<long>(tail.size()));
        }
        case EntryType::Wav: {
            if (file.size() < kWavHeadSize + 4) return Refuse("too short for a WAV");
            const Bytes head = WavHead(file.size() - kWavHeadSize);
            if (!StartsWith(file, head))
                return Refuse("head differs from 8-bit mono PCM at 22050 Hz with a fmt chunk of 16 bytes "
                              "and the data chunk right after it (or the RIFF size is wrong)");
            const std::uint32_t dataSize = file[40] | (file[41] << 8) | (file[42] << 16) |
                                           (static_cast<std::uint32_t>(file[43]) << 24);
            if (dataSize != file.size() - kWavHeadSize - 4) return Refuse("data chunk length does not match the samples");
            return Accept(file.begin() + static_cast<long>(kWavHeadSize), file.end());
        }
        case EntryType::Midi: {
            const Bytes head = ToBytes(kMidiHead);
            if (!StartsWith(file, head)) return Refuse("does not start with a MThd header of length 6");
            return Accept(file.begin() + static_cast<long>(head.size()), file.end());
        }
        case EntryType::Dat:
            if (file.empty()) return Refuse("is empty");
            return Accept(file.begin(), file.end());
        case EntryType::Unknown:
            break;
    }
    return Refuse("has no known type (.png, .wav, .mid or .dat)");
}

Bytes RestoreFromPack(EntryType type, const Bytes& entry) {
    Bytes file;
    switch (type) {
        case EntryType::Png:
            file = ToBytes(kPngHead);
            file.insert(file.end(), entry.begin(), entry.end());
            file.insert(file.end(), kPngTail.begin(), kPngTail.end());
            break;
        case EntryType::Wav:
            file = WavHead(entry.size());
            file.insert(file.end(), entry.begin(), entry.end());
            break;
        case EntryType::Midi:
            file = ToBytes(kMidiHead);
            file.insert(file.end(), entry.begin(), entry.end());
            break;
        case EntryType::Dat:
        case EntryType::Unknown:
            file = entry;
            break;
    }
    return file;
}

}  // namespace tools

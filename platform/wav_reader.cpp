// A RIFF chunk reader for WAV files. Chunks are searched by id within their
// parent, each skipped by its stated size rounded up to an even count, and
// no size from the file is trusted beyond the bytes the file holds.
#include "platform/wav_reader.h"

#include <climits>

namespace {

// Opens a WAV file, checks its header, copies the format and stops at the sound data, from where
// Read carries on. The file position is shared state: Descend searches from wherever it stands, so
// the order of seeks and reads in Open matters. The getters and Read answer only after Open has
// succeeded, and a failed Open closes the file again.
constexpr std::uint32_t FourCc(const char (&s)[5]) {
    return std::uint32_t(std::uint8_t(s[0])) | std::uint32_t(std::uint8_t(s[1])) << 8 |
           std::uint32_t(std::uint8_t(s[2])) << 16 | std::uint32_t(std::uint8_t(s[3])) << 24;
}

constexpr std::uint32_t ID_RIFF = FourCc("RIFF");
constexpr std::uint32_t ID_WAVE = FourCc("WAVE");
constexpr std::uint32_t ID_FMT = FourCc("fmt ");
constexpr std::uint32_t ID_DATA = FourCc("data");

// The format record as it lies in the file: 18 bytes, little-endian.
constexpr int FORMAT_BYTES = 18;
constexpr int FORMAT_MIN_BYTES = 16;

bool ReadU32(FILE* file, std::uint32_t* value) {
    std::uint8_t b[4];
    // A short read leaves the caller's value untouched.
    if (std::fread(b, 1, 4, file) != 4) return false;
    *value = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    return true;
}

std::uint16_t U16At(const std::uint8_t* b) { return std::uint16_t(b[0] | b[1] << 8); }

std::uint32_t U32At(const std::uint8_t* b) {
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

}  // namespace

CWaveReader::CWaveReader() = default;

CWaveReader::~CWaveReader() { Close(); }

// Lets Open close the file and report failure in one step.
bool CWaveReader::Fail() {
    Close();
    return false;
}

bool CWaveReader::Open(const char* path) {
    // A reader can be reused: the previous file is closed first.
    if (!Close()) return false;
    if (!path) return false;
    file = std::fopen(path, "rb");
    if (!file) return false;
    // The size is measured at the end of the file, then the position returns to the start, where
    // Descend begins.
    if (std::fseek(file, 0, SEEK_END) != 0 || (fileSize = std::ftell(file)) < 0 ||
        std::fseek(file, 0, SEEK_SET) != 0)
        return Fail();

    // Id 0 accepts whatever chunk comes first, so its id and form type are checked afterwards.
    if (!Descend(&riffChunk, nullptr, 0) || riffChunk.id != ID_RIFF || riffChunk.formType != ID_WAVE)
        return Fail();

    RiffChunk formatChunk;
    if (!Descend(&formatChunk, &riffChunk, ID_FMT) || formatChunk.size < FORMAT_MIN_BYTES) return Fail();
    // Zeroed so that a file ending after 16 format bytes yields an extraSize of 0.
    std::uint8_t raw[FORMAT_BYTES] = {};
    if (std::fread(raw, 1, FORMAT_BYTES, file) < size_t(FORMAT_MIN_BYTES)) return Fail();
    waveFormat.formatTag = U16At(raw);
    waveFormat.channels = U16At(raw + 2);
    waveFormat.samplesPerSec = U32At(raw + 4);
    waveFormat.avgBytesPerSec = U32At(raw + 8);
    waveFormat.blockAlign = U16At(raw + 12);
    waveFormat.bitsPerSample = U16At(raw + 14);
    waveFormat.extraSize = U16At(raw + 16);

    // The data chunk may come before or after the format chunk.
    if (std::fseek(file, riffChunk.dataOffset + 4, SEEK_SET) != 0) return Fail();
    // This search comes last because it leaves the file at the first byte for Read.
    if (!Descend(&dataChunk, &riffChunk, ID_DATA)) return Fail();
    // A chunk stating 4000 bytes at offset 44 of a 1044-byte file holds only 1000.
    long held = fileSize - dataChunk.dataOffset;
    if (long(dataChunk.size) < held) held = long(dataChunk.size);
    heldDataSize = held > INT_MAX ? INT_MAX : int(held);
    // Set last, so an Open that fails midway never looks open.
    open = true;
    return true;
}

bool CWaveReader::Descend(RiffChunk* chunk, const RiffChunk* parent, std::uint32_t id) {
    // Offsets in 64 bits: stated sizes up to 4 GiB cannot wrap around.
    const long long end =
        parent ? (long long)parent->dataOffset + parent->size : (long long)fileSize;
    for (;;) {
        const long start = std::ftell(file);
        // A chunk header takes 8 bytes; with fewer left before the end, the search is over.
        if (start < 0 || start + 8LL > end) return false;
        RiffChunk found{};
        if (!ReadU32(file, &found.id) || !ReadU32(file, &found.size)) return false;
        found.dataOffset = start + 8;
        if (id == 0 || found.id == id) {
            // Reading the form type moves the file on to the first child chunk, while dataOffset
            // still points at the form type.
            if (found.id == ID_RIFF && !ReadU32(file, &found.formType)) return false;
            *chunk = found;
            return true;
        }
        // An odd size is followed by a pad byte: 5 bytes at offset 20 put the next chunk at 26.
        const long long next = (long long)found.dataOffset + found.size + (found.size & 1);
        // The check against fileSize also keeps the cast to long in range.
        if (next >= end || next > fileSize || std::fseek(file, long(next), SEEK_SET) != 0) return false;
    }
}

bool CWaveReader::Read(void* buffer, int n) {
    // Zero bytes may be read into a null buffer.
    if (!open || n < 0 || (n > 0 && !buffer)) return false;
    return std::fread(buffer, 1, size_t(n), file) == size_t(n);
}

bool CWaveReader::GetFormat(host::WaveFormat* out) const {
    if (!open || !out) return false;
    *out = waveFormat;
    return true;
}

int CWaveReader::GetDataSize() const {
    if (!open) return 0;
    // Larger sizes are capped, since a plain cast could turn negative and slip past a caller's
    // size check.
    return dataChunk.size > std::uint32_t(INT_MAX) ? INT_MAX : int(dataChunk.size);
}

int CWaveReader::GetHeldDataSize() const { return open ? heldDataSize : 0; }

bool CWaveReader::Close() {
    open = false;
    if (!file) return true;
    const bool closed = std::fclose(file) == 0;
    // Cleared even when fclose fails, because the stream may not be used or closed again.
    file = nullptr;
    return closed;
}

// Reads a RIFF WAVE file: the wave format of its "fmt " chunk, then the sound
// data of its "data" chunk.
#pragma once

#include <cstdint>
#include <cstdio>

#include "host/audio.h"

// Where a chunk lies in the file.
struct RiffChunk {
    std::uint32_t id;        // four characters, first in the lowest byte
    std::uint32_t size;      // bytes of data as the file states them
    std::uint32_t formType;  // RIFF and LIST chunks only
    long dataOffset;         // first byte of the data (of the form type, for RIFF)
};

class CWaveReader {
public:
    CWaveReader();
    ~CWaveReader();
    CWaveReader(const CWaveReader&) = delete;
    CWaveReader& operator=(const CWaveReader&) = delete;

    // Opens the file and leaves it at the first byte of the sound data.
    bool Open(const char* path);
    // Exactly n bytes of sound data, or false.
    bool Read(void* buffer, int n);
    bool GetFormat(host::WaveFormat* out) const;
    // The data chunk's size as the file states it; 0 when not open.
    int GetDataSize() const;
    // The bytes of sound data the file really holds, at most the stated size:
    // what a buffer for the data may be given, whatever the header claims.
    int GetHeldDataSize() const;
    // False only when closing fails.
    bool Close();

private:
    // Finds the next chunk of the id within the parent's data (any chunk
    // when id is 0; a RIFF chunk's form type is read too) and leaves the file
    // at its data.
    bool Descend(RiffChunk* chunk, const RiffChunk* parent, std::uint32_t id);
    bool Fail();

    FILE* file = nullptr;
    long fileSize = 0;
    host::WaveFormat waveFormat{};
    RiffChunk dataChunk{};
    int heldDataSize = 0;
    RiffChunk riffChunk{};
    bool open = false;
};

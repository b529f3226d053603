// WAV files through the RIFF reader, as a sound buffer loads them.
#include "fuzz_dir.h"
#include "platform/wav_reader.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteFile("sound.wav", data, size);
    CWaveReader reader;
    if (!reader.Open("sound.wav")) return 0;
    host::WaveFormat format;
    reader.GetFormat(&format);
    const int held = reader.GetHeldDataSize();
    // Read below fills held bytes, so a negative count or one above GetDataSize counts as a
    // failure.
    if (held < 0 || held > reader.GetDataSize()) std::abort();
    // The spare byte keeps the vector non-empty, so data() points at real storage even when held
    // is 0.
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(held) + 1);
    reader.Read(samples.data(), held);
    reader.Close();
    return 0;
}

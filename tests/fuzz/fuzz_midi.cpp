// MIDI files: the length reader the music engine times pieces with, and the
// check that lets only playable files reach the synthesiser.
#include "fuzz_dir.h"
#include "host/midi_length.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (host::MidiLengthMs(data, size) < -1) std::abort();  // -1 is the only "no length"
    host::IsPlayableMidi(data, size);
    return 0;
}

// How long a standard MIDI file plays.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

// Milliseconds from the start to the end of the file's longest track, with
// its tempo changes; -1 when the bytes are not a readable MIDI file.
long long MidiLengthMs(const std::uint8_t* data, std::size_t size);

}  // namespace host

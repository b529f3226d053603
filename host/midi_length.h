// How long a standard MIDI file plays, and whether the synthesiser can play it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

// Milliseconds from the start to the end of the file's longest track, with
// its tempo changes; -1 when the bytes are not a readable MIDI file.
long long MidiLengthMs(const std::uint8_t* data, std::size_t size);

// A standard MIDI file the synthesiser plays: its header whole, a division
// in ticks a beat (time-code divisions are not played: the synthesiser
// loops on them), and at least one whole track chunk.
bool IsPlayableMidi(const std::uint8_t* data, std::size_t size);

}  // namespace host

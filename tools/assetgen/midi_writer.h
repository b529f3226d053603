// Standard MIDI files (format 1) built from note lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/file_io.h"

namespace tools {

constexpr int kTicksPerBeat = 480;

struct Note {
    int tick;      // start, in ticks from the beginning
    int length;    // ticks
    int key;       // MIDI key number
    int velocity;  // 1..127
};

// A controller change (7 volume, 10 pan, 11 expression, 1 modulation).
struct Control {
    int tick;
    int number;
    int value;  // 0..127
};

struct MidiTrack {
    std::string name;
    int channel = 0;   // 0..15; 9 is the General MIDI percussion channel
    int program = 0;   // General MIDI program 0..127 (on channel 9 the drum kit, 0 the standard one)
    int volume = 100;  // controller 7
    int pan = 64;      // controller 10
    std::vector<Note> notes;
    std::vector<Control> controls;
};

struct MidiSong {
    int beatsPerMinute = 120;
    int beatsPerBar = 4;
    int bars = 4;  // every track ends exactly on this bar line
    std::vector<MidiTrack> tracks;
};

// The whole file: a tempo/metre track followed by one track per MidiTrack;
// notes that would pass the last bar line are cut there.
Bytes WriteMidiFile(const MidiSong& song);

}  // namespace tools

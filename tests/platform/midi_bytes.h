// The bytes of a small standard MIDI file: one track of notes in a row.
#pragma once

#include <string>

namespace midi_bytes {

// notes quarter notes at 120 beats a minute (half a second each).
inline std::string Tune(int notes) {
    std::string events;
    for (int i = 0; i < notes; ++i) {
        events += std::string{0x00, char(0x90), char(60 + i % 12), 100};       // note on at once
        events += std::string{char(0x83), 0x60, char(0x80), char(60 + i % 12), 0};  // off 480 ticks later
    }
    events += std::string{0x00, char(0xFF), 0x2F, 0x00};  // end of track
    const auto u32 = [](size_t v) {
        return std::string{char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
    };
    return std::string("MThd") + u32(6) + std::string{0, 0, 0, 1, 0x01, char(0xE0)} + "MTrk" + u32(events.size()) +
           events;
}

// The same file with a time-code division: 25 frames a second of 40 ticks,
// which the synthesiser cannot play.
inline std::string TimeCodeTune(int notes) {
    std::string file = Tune(notes);
    file[12] = char(0xE7);
    file[13] = 0x28;
    return file;
}

}  // namespace midi_bytes

// The arranger behind the game's music: a piece is a list of sections, each
// with its chords (one or more a bar, so each piece sets its own harmonic
// rhythm), its phrase length and an optional written lead line; the
// arranger writes the pad, the comping, the arpeggios, the bass, a
// counter-melody and the percussion (fills at phrase ends, crashes where a
// section starts) in the piece's own style and kit, gives held lead notes a
// swell and a late vibrato, varies every note's velocity and timing a
// little, and mixes the parts with channel volumes in decibels.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/midi_writer.h"

namespace tools {

// How a section is played.
enum class Texture {
    Intro,       // pad and bass, light drums, a fill into the theme
    Theme,       // everything but the counter-melody
    ThemeFull,   // everything, the counter-melody under the lead
    Lift,        // the second theme: arpeggios, counter-melody, busier drums
    Breakdown,   // pad, arpeggios and bass; the drums drop out and build back
    Turnaround,  // everything, a big fill into the top of the piece
};

struct Section {
    Texture texture;
    // One entry per bar: "Am", or several chords sharing the bar evenly,
    // "Am F" or "Dm C Bb C". Chords: "Am", "F", "E7", "Bbmaj7", "Dsus4", "Bdim", "Am7".
    std::vector<std::string> chords;
    std::vector<std::string> lead;  // one phrase per bar ("" rests); empty = no lead
    int phrase = 8;                 // bars per phrase: the drums fill at its end
};

// A drum groove of one bar: per sixteenth 'X' accent, 'x' normal, 'o' ghost, '.' silent.
struct Groove {
    const char* kick;
    const char* snare;
    const char* hat;
    int hatKey = 42;
};

// The percussion a piece is played with (General MIDI drum keys).
struct Kit {
    int program = 0;  // the kit on the percussion channel: 0 standard, 16 power, 40 brushes, 48 orchestra
    int kick = 36, snare = 38, crash = 49;
    int fill[4] = {50, 48, 47, 45};  // from high to low
    // >= 0: the kick line is played by this melodic drum (a taiko) on a
    // channel of its own, at `lowDrumKey`, instead of the kit's kick.
    int lowDrumProgram = -1;
    int lowDrumKey = 48;
};

// The piece's instruments (General MIDI programs, -1 = none), patterns and mix.
struct Style {
    int beatsPerMinute = 120;
    int lead = 80, counter = 48, pad = 89, comp = 0, arp = 46, bass = 33;
    int leadOctaveShift = 0;
    const char* bassPattern = "R...r...R...5...";  // per sixteenth: R root, r root up, 5 fifth, 3 third, 8 octave up, '.' hold
    const char* compPattern = "x...x...x...x...";  // per sixteenth: chord strikes ('X' accented)
    bool compRootAndFifth = false;                  // strikes alternate the root and the fifth under it (timpani)
    const char* arpPattern = "1235";               // chord tones in order, one per step (1 root .. 5 fifth, 7, 8 octave)
    int arpStep = 2;                                // sixteenths per arpeggio note
    // Registers: the pad is voiced open (its third an octave up) from its
    // octave, the rest close around their octave's C.
    int padOctave = 3, compOctave = 4, arpOctave = 6, bassOctave = 2, counterOctave = 3;
    Groove groove;      // the themes
    Groove liftGroove;  // the second theme
    Groove lightGroove; // intro and the breakdown's build
    Kit kit;
    unsigned seed = 1;     // the small variations of velocity and timing
    double levelDb = -10;  // the whole piece (channel volumes), set by measuring it
    // The lead's level and each other part's, in dB of channel volume
    // relative to the piece's.
    double leadDb = 0;
    double counterDb = -5, padDb = -9, compDb = -7, arpDb = -8, bassDb = -3, drumsDb = -2;
};

// The whole song; phrases that fail to parse are added to `errors`.
MidiSong Arrange(const Style& style, const std::vector<Section>& sections, std::vector<std::string>& errors);

// Notes from a phrase such as "C5:1 E5:0.5 r:0.5 C4+E4+G4:2" (key:beats,
// '+' joins a chord, r rests), starting at `bar`, accented by where they
// fall in the bar; false on a bad token.
bool AppendPhrase(std::vector<Note>& notes, const std::string& phrase, int beatsPerBar, int bar, int velocity);

}  // namespace tools

// The arranger behind the game's music: a piece is a list of sections
// (intro, themes, breakdown, turnaround), each with a chord per bar and an
// optional written lead line; the arranger writes the pad, the comping, the
// arpeggios, the bass, a counter-melody and the drums (fills at phrase ends,
// crashes where a section starts) in the piece's own style, and mixes them
// with channel volumes in decibels.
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
    std::vector<std::string> chords;  // one chord per bar: "Am", "F", "E7", "Bbmaj7", "Dsus4"
    std::vector<std::string> lead;    // one phrase per bar ("" rests); empty = no lead
};

// A drum groove of one bar: per sixteenth 'X' accent, 'x' normal, 'o' ghost, '.' silent.
struct Groove {
    const char* kick;
    const char* snare;
    const char* hat;
    int hatKey = 42;
};

// The piece's instruments (General MIDI programs, -1 = none), patterns and mix.
struct Style {
    int beatsPerMinute = 120;
    int lead = 80, counter = 48, pad = 89, comp = 0, arp = 46, bass = 33;
    int leadOctaveShift = 0;
    const char* bassPattern = "R...r...R...5...";  // per sixteenth: R root, r root up, 5 fifth, 3 third, 8 octave up, '.' hold
    const char* compPattern = "x...x...x...x...";  // per sixteenth: chord strikes
    const char* arpPattern = "1235";               // chord tones in order, one per eighth (1 root .. 5 fifth, 8 octave)
    int arpStep = 2;                                // sixteenths per arpeggio note
    int padOctave = 4, compOctave = 4, arpOctave = 5, bassOctave = 2, counterOctave = 4;
    Groove groove;      // the themes
    Groove liftGroove;  // the second theme
    Groove lightGroove; // intro and the breakdown's build
    int fillToms[4] = {50, 48, 47, 45};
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

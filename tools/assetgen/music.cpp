// Composes the game's music as General MIDI songs.
#include "tools/assetgen/music.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace tools {
namespace {

// General MIDI programs (numbered from 0) and percussion keys.
enum Program {
    kPiano = 0, kElectricPiano = 4, kOrgan = 17, kOverdrive = 29, kFingerBass = 33, kSynthBass = 38,
    kStrings = 48, kTrumpet = 56, kBrass = 61, kSquareLead = 80, kSawLead = 81, kPad = 89,
};
enum Drum { kKick = 36, kSnare = 38, kHat = 42, kOpenHat = 46, kCrash = 49, kTom = 45 };

int KeyNumber(const std::string& name, bool& ok) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    ok = false;
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    int key = base[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') { ++key; ++i; }
    else if (name[i] == 'b') { --key; ++i; }
    char* end = nullptr;
    const long octave = std::strtol(name.c_str() + i, &end, 10);
    if (!end || *end != '\0' || end == name.c_str() + i) return 0;
    ok = true;
    return key + 12 * (static_cast<int>(octave) + 1);
}

// A drum pattern of one bar: per sixteenth a character, '.' silent.
void AppendDrumBar(std::vector<Note>& notes, int bar, const std::string& pattern, int key, int velocity) {
    const int sixteenth = kTicksPerBeat / 4;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '.') continue;
        const int accent = pattern[i] == 'X' ? 20 : 0;
        notes.push_back({(bar * 16 + static_cast<int>(i)) * sixteenth, sixteenth, key, velocity + accent});
    }
}

struct DrumGroove {
    const char* kick;
    const char* snare;
    const char* hat;
};

MidiTrack Drums(int bars, const DrumGroove& groove, bool crashOnFirst, int volume) {
    MidiTrack t{"drums", 9, 0, volume, 64, {}};
    for (int bar = 0; bar < bars; ++bar) {
        AppendDrumBar(t.notes, bar, groove.kick, kKick, 96);
        AppendDrumBar(t.notes, bar, groove.snare, kSnare, 88);
        AppendDrumBar(t.notes, bar, groove.hat, kHat, 64);
    }
    if (crashOnFirst) t.notes.push_back({0, kTicksPerBeat, kCrash, 100});
    return t;
}

// Phrases that did not parse, reported by MusicPieces.
struct Composer {
    std::vector<std::string>& errors;
};

MidiTrack Voice(Composer& composer, const char* name, int channel, int program, int volume, int pan, int beatsPerBar,
                const std::vector<std::string>& barsOfPhrases, int velocity) {
    MidiTrack t{name, channel, program, volume, pan, {}};
    int bar = 0;
    for (const std::string& phrase : barsOfPhrases) {
        if (!AppendPhrase(t.notes, phrase, beatsPerBar, bar, velocity))
            composer.errors.push_back(std::string(name) + ": bad phrase \"" + phrase + "\"");
        ++bar;
    }
    return t;
}

MusicPiece Title(Composer& c) {
    MidiSong s;
    s.beatsPerMinute = 112;
    s.bars = 8;
    s.tracks = {
        Voice(c, "brass", 0, kBrass, 100, 64, 4,
              {"D5:1.5 A4:0.5 D5:1 F5:1", "E5:1.5 C5:0.5 A4:2", "Bb4:1.5 D5:0.5 F5:1 A5:1", "G5:3 r:1",
               "A5:1.5 F5:0.5 D5:1 F5:1", "G5:1.5 E5:0.5 C5:2", "Bb4:1 C5:1 D5:1 E5:1", "D5:4"},
              96),
        Voice(c, "strings", 1, kStrings, 80, 40, 4,
              {"D4+F4+A4:4", "C4+E4+A4:4", "Bb3+D4+F4:4", "C4+E4+G4:4", "D4+F4+A4:4", "C4+E4+G4:4",
               "Bb3+D4+G4:4", "A3+D4+F4:4"},
              70),
        Voice(c, "bass", 2, kFingerBass, 95, 64, 4,
              {"D2:1 D3:0.5 D2:0.5 D2:1 A2:1", "A1:1 A2:0.5 A1:0.5 A1:1 E2:1", "Bb1:1 Bb2:0.5 Bb1:0.5 Bb1:1 F2:1",
               "C2:1 C3:0.5 C2:0.5 C2:1 G2:1", "D2:1 D3:0.5 D2:0.5 D2:1 A2:1", "C2:1 C3:0.5 C2:0.5 C2:1 G2:1",
               "G1:1 G2:0.5 G1:0.5 A1:1 A2:1", "D2:1 A2:1 D3:2"},
              100),
        Drums(8, {"X.......x.x.....", "....X.......X...", "x.x.x.x.x.x.x.x."}, true, 90),
    };
    return {"midi\\000.mid", s};
}

// Short and final: the winner screen ends with it.
MusicPiece WinnerJingle(Composer& c) {
    MidiSong s;
    s.beatsPerMinute = 132;
    s.bars = 2;
    s.tracks = {
        Voice(c, "trumpet", 0, kTrumpet, 110, 64, 4,
              {"C5:0.333 C5:0.333 C5:0.333 C5:1 Ab4:1 Bb4:1", "C5:0.667 Bb4:0.333 C5:3"}, 108),
        Voice(c, "brass", 1, kBrass, 90, 40, 4, {"C4+E4+G4:2 Ab3+C4+Eb4:1 Bb3+D4+F4:1", "C4+E4+G4:4"}, 90),
        Voice(c, "bass", 2, kFingerBass, 95, 64, 4, {"C2:2 Ab1:1 Bb1:1", "C2:4"}, 100),
        Voice(c, "timpani", 3, 47, 100, 80, 4, {"C3:0.5 C3:0.5 C3:1 r:2", "C3:0.25 C3:0.25 C3:0.25 C3:0.25 C2:3"},
              100),
    };
    return {"midi\\001.mid", s};
}

MusicPiece StageOne(Composer& c) {
    MidiSong s;
    s.beatsPerMinute = 144;
    s.bars = 8;
    s.tracks = {
        Voice(c, "lead", 0, kSquareLead, 85, 70, 4,
              {"E5:0.5 G5:0.5 A5:1 G5:0.5 E5:0.5 D5:1", "E5:0.5 G5:0.5 A5:0.5 B5:0.5 A5:2", "C6:0.5 B5:0.5 A5:1 G5:0.5 E5:0.5 G5:1",
               "A5:3 r:1", "E5:0.5 G5:0.5 A5:1 G5:0.5 E5:0.5 D5:1", "C5:0.5 D5:0.5 E5:0.5 G5:0.5 E5:2",
               "D5:0.5 E5:0.5 G5:1 A5:0.5 G5:0.5 E5:1", "A4:3 r:1"},
              92),
        Voice(c, "piano", 1, kPiano, 70, 40, 4,
              {"A3+C4+E4:1 r:1 A3+C4+E4:1 r:1", "F3+A3+C4:1 r:1 F3+A3+C4:1 r:1", "C4+E4+G4:1 r:1 C4+E4+G4:1 r:1",
               "G3+B3+D4:1 r:1 G3+B3+D4:1 r:1", "A3+C4+E4:1 r:1 A3+C4+E4:1 r:1", "F3+A3+C4:1 r:1 F3+A3+C4:1 r:1",
               "G3+B3+D4:1 r:1 G3+B3+D4:1 r:1", "E3+A3+C4:2 E3+G#3+B3:2"},
              76),
        Voice(c, "bass", 2, kSynthBass, 95, 64, 4,
              {"A1:0.5 A2:0.5 A1:0.5 A2:0.5 A1:0.5 A2:0.5 A1:0.5 A2:0.5", "F1:0.5 F2:0.5 F1:0.5 F2:0.5 F1:0.5 F2:0.5 F1:0.5 F2:0.5",
               "C2:0.5 C3:0.5 C2:0.5 C3:0.5 C2:0.5 C3:0.5 C2:0.5 C3:0.5", "G1:0.5 G2:0.5 G1:0.5 G2:0.5 G1:0.5 G2:0.5 G1:0.5 G2:0.5",
               "A1:0.5 A2:0.5 A1:0.5 A2:0.5 A1:0.5 A2:0.5 A1:0.5 A2:0.5", "F1:0.5 F2:0.5 F1:0.5 F2:0.5 F1:0.5 F2:0.5 F1:0.5 F2:0.5",
               "G1:0.5 G2:0.5 G1:0.5 G2:0.5 G1:0.5 G2:0.5 G1:0.5 G2:0.5", "E1:0.5 E2:0.5 E1:0.5 E2:0.5 E1:0.5 E2:0.5 E1:0.5 E2:0.5"},
              100),
        Drums(8, {"X.....x.X.......", "....X.......X..x", "x.x.x.x.x.x.x.x."}, true, 95),
    };
    return {"midi\\002.mid", s};
}

MusicPiece StageTwo(Composer& c) {
    MidiSong s;
    s.beatsPerMinute = 128;
    s.bars = 8;
    s.tracks = {
        Voice(c, "guitar", 0, kOverdrive, 80, 80, 4,
              {"D5:0.75 D5:0.25 F5:0.5 G5:0.5 A5:1 C6:1", "A5:0.5 G5:0.5 F5:1 D5:2", "Bb4:0.75 Bb4:0.25 D5:0.5 F5:0.5 G5:1 F5:1",
               "E5:2 C5:1 E5:1", "D5:0.75 D5:0.25 F5:0.5 G5:0.5 A5:1 C6:1", "D6:0.5 C6:0.5 A5:1 G5:1 F5:1",
               "G5:0.5 F5:0.5 E5:0.5 F5:0.5 G5:1 A5:1", "D5:3 r:1"},
              96),
        Voice(c, "e.piano", 1, kElectricPiano, 72, 44, 4,
              {"D4+F4+A4:2 D4+F4+A4:2", "D4+F4+A4:2 C4+F4+A4:2", "Bb3+D4+F4:2 Bb3+D4+F4:2", "C4+E4+G4:2 C4+E4+A4:2",
               "D4+F4+A4:2 D4+F4+A4:2", "F4+A4+C5:2 C4+F4+A4:2", "Bb3+D4+G4:2 C4+E4+G4:2", "D4+F4+A4:4"},
              74),
        Voice(c, "bass", 2, kFingerBass, 95, 64, 4,
              {"D2:0.75 D2:0.25 r:0.5 D2:0.5 F2:0.5 G2:0.5 A2:1", "D2:0.75 D2:0.25 r:0.5 D2:0.5 C2:1 A1:1",
               "Bb1:0.75 Bb1:0.25 r:0.5 Bb1:0.5 D2:0.5 F2:0.5 Bb2:1", "C2:0.75 C2:0.25 r:0.5 C2:0.5 E2:0.5 G2:0.5 C3:1",
               "D2:0.75 D2:0.25 r:0.5 D2:0.5 F2:0.5 G2:0.5 A2:1", "F2:0.75 F2:0.25 r:0.5 F2:0.5 C2:1 A1:1",
               "G1:1 G2:1 C2:1 C3:1", "D2:2 A1:1 D2:1"},
              100),
        Drums(8, {"X..x..x...X.....", "....X.......X...", "x.xxx.x.x.xxx.x."}, true, 92),
    };
    return {"midi\\003.mid", s};
}

MusicPiece StageThree(Composer& c) {
    MidiSong s;
    s.beatsPerMinute = 152;
    s.bars = 8;
    s.tracks = {
        Voice(c, "lead", 0, kSawLead, 82, 60, 4,
              {"E5:0.5 E5:0.5 G5:0.5 E5:0.5 B5:1 A5:1", "G5:0.5 F#5:0.5 E5:0.5 F#5:0.5 G5:2", "C6:0.5 B5:0.5 A5:0.5 G5:0.5 A5:1 E5:1",
               "F#5:3 r:1", "E5:0.5 E5:0.5 G5:0.5 E5:0.5 B5:1 A5:1", "G5:0.5 A5:0.5 B5:0.5 C6:0.5 D6:2",
               "C6:0.5 B5:0.5 A5:0.5 G5:0.5 F#5:1 D#5:1", "E5:3 r:1"},
              94),
        Voice(c, "organ", 1, kOrgan, 66, 40, 4,
              {"E4+G4+B4:4", "E4+G4+B4:2 D4+F#4+A4:2", "C4+E4+A4:4", "B3+D#4+F#4:4", "E4+G4+B4:4",
               "E4+G4+B4:2 G4+B4+D5:2", "A3+C4+E4:2 B3+D#4+F#4:2", "E4+G4+B4:4"},
              70),
        Voice(c, "bass", 2, kSynthBass, 98, 64, 4,
              {"E1:0.5 E1:0.5 E2:0.5 E1:0.5 E1:0.5 E2:0.5 D2:0.5 E2:0.5", "E1:0.5 E1:0.5 E2:0.5 E1:0.5 D1:0.5 D2:0.5 D1:0.5 D2:0.5",
               "C1:0.5 C1:0.5 C2:0.5 C1:0.5 C1:0.5 C2:0.5 B1:0.5 C2:0.5", "B0:0.5 B0:0.5 B1:0.5 B0:0.5 B0:0.5 B1:0.5 A1:0.5 B1:0.5",
               "E1:0.5 E1:0.5 E2:0.5 E1:0.5 E1:0.5 E2:0.5 D2:0.5 E2:0.5", "E1:0.5 E1:0.5 E2:0.5 E1:0.5 G1:0.5 G2:0.5 G1:0.5 G2:0.5",
               "A1:0.5 A1:0.5 A2:0.5 A1:0.5 B1:0.5 B1:0.5 B2:0.5 B1:0.5", "E1:0.5 E2:0.5 E1:0.5 E2:0.5 E1:2"},
              100),
        Drums(8, {"X.x...x.X.x...x.", "....X.......X.X.", "x.x.x.x.x.x.x.x."}, true, 96),
    };
    return {"midi\\004.mid", s};
}

}  // namespace

bool AppendPhrase(std::vector<Note>& notes, const std::string& phrase, int beatsPerBar, int bar, int velocity) {
    std::istringstream tokens(phrase);
    std::string token;
    double beat = 0;
    while (tokens >> token) {
        const std::size_t colon = token.find(':');
        if (colon == std::string::npos) return false;
        char* end = nullptr;
        const double beats = std::strtod(token.c_str() + colon + 1, &end);
        if (!end || *end != '\0' || beats <= 0) return false;
        const int start = static_cast<int>(std::lround((bar * beatsPerBar + beat) * kTicksPerBeat));
        const int length = static_cast<int>(std::lround(beats * kTicksPerBeat * 0.95));
        const std::string keys = token.substr(0, colon);
        if (keys != "r") {
            std::istringstream chord(keys);
            std::string name;
            while (std::getline(chord, name, '+')) {
                bool ok = false;
                const int key = KeyNumber(name, ok);
                if (!ok) return false;
                notes.push_back({start, length, key, velocity});
            }
        }
        beat += beats;
    }
    return true;
}

std::vector<MusicPiece> MusicPieces(std::vector<std::string>& errors) {
    Composer c{errors};
    return {Title(c), WinnerJingle(c), StageOne(c), StageTwo(c), StageThree(c)};
}

}  // namespace tools

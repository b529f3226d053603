// Composes the game's music as General MIDI songs: the title theme, the
// winner fanfare and one theme per stage (the green valley, the mountain
// temple, the deep cave), each a loop long enough not to wear thin.
#include "tools/assetgen/music.h"

#include <cmath>

#include "tools/assetgen/music_score.h"

namespace tools {
namespace {

using T = Texture;

// General MIDI programs (numbered from 0).
enum Program {
    kPiano = 0, kCelesta = 8, kMusicBox = 10, kOrgan = 19, kNylonGuitar = 24, kSteelGuitar = 25, kFingerBass = 33,
    kFretlessBass = 35, kSynthBass = 38, kStrings = 48, kSlowStrings = 49, kChoir = 52, kTrumpet = 56,
    kFrenchHorn = 60, kBrass = 61, kFlute = 73, kPanFlute = 75, kShakuhachi = 77, kSquareLead = 80, kSawLead = 81,
    kWarmPad = 89, kHaloPad = 94, kSweepPad = 95, kEchoes = 102, kShamisen = 106, kKoto = 107, kHarp = 46,
    kTimpani = 47,
    kTaiko = 116,
};

// The title: a heroic call in D minor for brass over strings, timpani on
// roots and fifths. Intro, the theme and its second statement (the chords
// twice as fast where it turns), a second theme in the relative major, a
// breakdown, the theme a third time with the horns under it, a coda.
MusicPiece Title(std::vector<std::string>& errors) {
    Style s;
    s.beatsPerMinute = 112;
    s.lead = kBrass;
    s.counter = kFrenchHorn;
    s.pad = kStrings;
    s.comp = kTimpani;
    s.arp = kHarp;
    s.bass = kFingerBass;
    s.compPattern = "X.......x.x.....";
    s.compRootAndFifth = true;
    s.compOctave = 2;
    s.bassPattern = "R.....r.R...5...";
    s.arpPattern = "1358";
    s.groove = {"X.......X.x.....", "....X.......X...", "x...x...x...x...", 42};
    s.liftGroove = {"X.....x.X.......", "....X.......X..o", "x.x.x.x.x.x.x.x.", 42};
    s.lightGroove = {"X...............", "................", "x...x...x...x...", 42};
    s.kit.program = 48;  // the orchestra's bass drum, snare and cymbals
    s.kit.kick = 35;
    s.seed = 11;
    s.levelDb = -6.5;
    s.leadDb = -2;
    s.compDb = -8;
    s.bassDb = -1;
    s.drumsDb = 0;
    const std::vector<std::string> themeA = {
        "D5:1.5 A4:0.5 D5:1 E5:1", "F5:1.5 E5:0.5 C5:1 G4:1", "Bb4:1 D5:1 F5:1 G5:1", "E5:2 C#5:1 A4:1",
        "D5:1.5 F5:0.5 A5:1 G5:1", "F5:1.5 E5:0.5 F5:1 C5:1", "D5:1 G5:1 Bb5:1 A5:1", "A5:3 r:1"};
    const std::vector<std::string> themeAgain = {
        "D5:1.5 A4:0.5 D5:0.5 E5:0.5 F5:1", "G5:1.5 F5:0.5 E5:1 C5:1", "D5:1 F5:1 Bb5:1 A5:1", "A5:2 G5:1 E5:1",
        "Bb5:1.5 A5:0.5 G5:1 D5:1",         "E5:1 A5:1 C#6:1 E6:1",    "D6:1.5 A5:0.5 F5:1 E5:1", "D5:3 r:1"};
    MidiSong song = Arrange(
        s,
        {{T::Intro, {"Dm", "Dm", "Bb", "A"}, {}, 4},
         {T::Theme, {"Dm", "C", "Bb", "A", "Dm", "F", "Gm", "A"}, themeA, 4},
         {T::Theme, {"Dm", "C Am", "Bb Gm", "A", "Gm C", "A7", "Dm", "Dm"}, themeAgain, 8},
         {T::Lift, {"Bb", "F", "Gm", "Dm", "Bb", "F", "E", "A"},
          {"F5:2 D5:1 F5:1", "A5:2 F5:2", "G5:1 Bb5:1 D6:1 Bb5:1", "A5:4", "D6:2 C6:1 Bb5:1", "A5:2 C6:2",
           "B5:1 G#5:1 E5:1 D5:1", "C#5:2 E5:2"},
          4},
         {T::Breakdown, {"Dm", "Bb", "Gm", "A"}, {"", "", "D5:2 Bb4:2", "C#5:4"}, 4},
         {T::ThemeFull, {"Dm", "C", "Bb", "A", "Dm", "F", "Gm A", "Dm"},
          {themeA[0], themeA[1], themeA[2], themeA[3], themeA[4], themeA[5], "G5:1 Bb5:1 A5:1 C#6:1", "D6:3 r:1"}, 8},
         {T::Turnaround, {"Bb", "C", "Dm", "Dm", "Bb C", "A", "Bb Gm", "A"},
          {"F5:1 G5:1 A5:1 Bb5:1", "C6:1 Bb5:1 A5:1 G5:1", "A5:2 F5:1 D5:1", "E5:1 F5:1 G5:1 A5:1",
           "Bb5:1 F5:1 C6:1 G5:1", "C#6:2 A5:2", "D6:1 Bb5:1 G5:1 D5:1", "C#5:2 E5:2"},
          4}},
        errors);
    return {"midi\\000.mid", song};
}

// Stage 1, the valley: a bright, running tune for flute and guitar over
// brushes and a shaker. A short intro, the theme, a second tune whose chords
// change twice a bar, the theme varied, a singing third tune over chords
// held two bars each, a breakdown, the theme once more and a tag whose
// chords quicken into the top.
MusicPiece Valley(std::vector<std::string>& errors) {
    Style s;
    s.beatsPerMinute = 144;
    s.lead = kFlute;
    s.counter = kStrings;
    s.pad = kWarmPad;
    s.comp = kSteelGuitar;
    s.arp = kCelesta;
    s.bass = kFingerBass;
    s.compPattern = "x..x..x...x.x...";
    s.bassPattern = "R..r..R.5...R.3.";
    s.arpPattern = "1538";
    s.groove = {"X.....x.X.......", "....X.......X..o", "x.x.x.x.x.x.x.x.", 70};
    s.liftGroove = {"X.....x.X.x.....", "....X..o....X...", "xxx.xxx.xxx.xxx.", 54};
    s.lightGroove = {"X.......X.......", "................", "x.x.x.x.x.x.x.x.", 70};
    s.kit.program = 40;  // brushes
    s.seed = 22;
    s.levelDb = -7.0;
    s.leadDb = -2;
    s.bassDb = -1;
    s.drumsDb = 0;
    const std::vector<std::string> a = {
        "A4:0.5 C5:0.5 E5:1 D5:0.5 C5:0.5 E5:1", "F5:1.5 E5:0.5 C5:1 A4:1", "G4:0.5 C5:0.5 E5:0.5 G5:0.5 F5:1 E5:1",
        "D5:3 r:1", "A4:0.5 C5:0.5 E5:1 D5:0.5 C5:0.5 A5:1", "G5:0.5 F5:0.5 E5:0.5 F5:0.5 A5:2",
        "G5:1 F5:0.5 E5:0.5 D5:1 B4:1", "G#4:2 B4:1 r:1"};
    const std::vector<std::string> aAgain = {
        "A4:0.5 C5:0.5 E5:0.5 A5:0.5 G5:0.5 E5:0.5 D5:0.5 C5:0.5", "F5:1 A5:0.5 G5:0.5 F5:1 C5:1",
        "C6:1 G5:0.5 E5:0.5 F5:1 E5:1", "D5:1 B4:0.5 D5:0.5 G5:2",
        "C5:0.5 D5:0.5 F5:1 E5:0.5 F5:0.5 A5:1", "B5:1.5 A5:0.5 G5:1 D5:1", "E5:1 A5:1 C6:1 B5:1", "A5:3 r:1"};
    const std::vector<std::string> b = {"E5:2 G5:1 E5:1", "D5:2 B4:1 D5:1", "C5:1.5 B4:0.5 A4:1 C5:1", "B4:3 r:1",
                                        "A4:1 C5:1 F5:1 A5:1", "G5:2 E5:1 C5:1", "D5:1 F5:1 A5:1 G5:0.5 F5:0.5",
                                        "E5:3 r:1"};
    const std::vector<std::string> c = {"A5:3 G5:1", "F5:2 C5:2", "E5:3 D5:1", "C5:2 G4:2",
                                        "F5:3 E5:1", "D5:2 A4:2", "B4:3 C5:1", "D5:2 G#4:2",
                                        "C6:3 A5:1", "F5:2 A5:2", "B5:3 A5:1", "G5:2 D5:2",
                                        "E5:1 A5:1 C6:1 E6:1", "D6:2 C6:2", "B5:4", "G#5:2 B5:2"};
    MidiSong song = Arrange(
        s,
        {{T::Intro, {"Am", "G"}, {}, 2},
         {T::Theme, {"Am", "F", "C", "G", "Am", "F", "G", "E"}, a, 8},
         {T::Theme, {"C G", "G Em", "Am F", "Em", "F Dm", "C Am", "Dm G", "E"}, b, 4},
         {T::ThemeFull, {"Am", "F", "C", "G", "F", "G", "Am", "Am"}, aAgain, 8},
         {T::Lift, {"F", "F", "C", "C", "Dm", "Dm", "E", "E", "F", "F", "G", "G", "Am", "Am", "E", "E"}, c, 4},
         {T::Breakdown, {"Am", "F", "C", "G", "E", "E"}, {"", "", "A5:2 E5:2", "F5:2 C5:2", "G#5:2 B5:2", "E5:4"}, 6},
         {T::ThemeFull, {"Am", "F", "C", "G", "Am", "F", "Am", "Am"},
          {a[0], a[1], a[2], a[3], a[4], a[5], "E5:1 A5:1 C6:1 B5:1", "A5:3 r:1"}, 8},
         {T::Turnaround, {"F", "G", "Am", "Am", "F G", "Em Am", "Dm E", "E"},
          {"C5:1 D5:1 E5:1 F5:1", "G5:1 A5:1 B5:1 D6:1", "C6:1 B5:1 A5:1 E5:1", "A5:2 E5:2", "F5:1 A5:1 G5:1 B5:1",
           "E5:1 G5:1 A5:1 C6:1", "D6:1 A5:1 B5:1 G#5:1", "G#5:2 B5:1 E5:1"},
          4}},
        errors);
    return {"midi\\002.mid", song};
}

// Stage 2, the temple: a modal melody for bamboo flute over koto, shamisen
// and choir, with taiko and hand drums. A long intro where the flute calls
// over a drone, the theme over chords held two bars, a second theme whose
// chords move each bar, a breakdown of koto alone building back, the theme
// varied, and a coda.
MusicPiece Temple(std::vector<std::string>& errors) {
    Style s;
    s.beatsPerMinute = 128;
    s.lead = kShakuhachi;
    s.counter = kSlowStrings;
    s.pad = kChoir;
    s.comp = kShamisen;
    s.arp = kKoto;
    s.bass = kFretlessBass;
    s.compPattern = "x.....x.....x...";
    s.bassPattern = "R.....R.r...5...";
    s.arpPattern = "15853851";
    s.arpStep = 2;
    s.groove = {"X.....x...X.....", "....x..x....X...", "x.x.x.x.x.x.x.x.", 69};
    s.liftGroove = {"X..x..x...X..x..", "....X..o....X.o.", "x.xxx.x.x.xxx.x.", 69};
    s.lightGroove = {"X.........X.....", "................", "x...x...x...x...", 76};
    // Taiko for the low drum, congas and bongos for the backbeat and the
    // fills, a cabasa for the pulse; a taiko stroke marks each section.
    s.kit.lowDrumProgram = kTaiko;
    s.kit.lowDrumKey = 45;
    s.kit.snare = 63;
    s.kit.crash = 36;
    s.kit.fill[0] = 60, s.kit.fill[1] = 61, s.kit.fill[2] = 63, s.kit.fill[3] = 64;
    s.seed = 33;
    s.levelDb = -6.0;
    s.leadDb = -2;
    s.padDb = -11;
    s.bassDb = -3;
    s.drumsDb = -2;
    const std::vector<std::string> a = {"D5:1.5 E5:0.5 F5:1 A5:1", "G5:1.5 F5:0.5 E5:2", "F5:1 D5:1 Bb4:1 D5:1",
                                        "C5:2 E5:1 G5:1", "A5:1.5 G5:0.5 F5:1 D5:1", "B5:1.5 A5:0.5 G5:1 D5:1",
                                        "F5:1 G5:1 A5:1 Bb5:1", "A5:3 r:1"};
    const std::vector<std::string> aEnd = {"G5:1.5 A5:0.5 Bb5:1 G5:1", "A5:1 C#6:1 E6:1 C#6:1", "D6:1.5 C6:0.5 A5:1 F5:1",
                                           "D5:3 r:1"};
    const std::vector<std::string> aAgain = {
        "D5:0.5 E5:0.5 F5:0.5 G5:0.5 A5:2", "G5:1 A5:0.5 G5:0.5 F5:1 E5:1", "F5:1.5 D5:0.5 Bb4:1 C5:1",
        "C5:3 E5:0.5 G5:0.5",               "A5:1 D6:1 C6:0.5 A5:0.5 F5:1", "B5:2 A5:1 G5:1",
        "F5:1 G5:1 A5:1 D6:1",              "C#6:2 A5:2",
        "F5:1 E5:0.5 D5:0.5 A5:2",          "G5:1.5 E5:0.5 C5:1 E5:1",     "D5:1 F5:1 Bb5:1.5 A5:0.5",
        "G5:2 E5:1 C5:1",
        "G5:1.5 A5:0.5 Bb5:1 D6:1", "C#6:1 E6:1 A5:1 C#6:1", "D6:3 A5:1", "D6:4"};
    const std::vector<std::string> b = {"D6:2 C6:1 Bb5:1", "A5:2 F5:2", "G5:1 A5:1 G5:1 E5:1", "F5:2 D5:2",
                                        "D5:1 F5:1 Bb5:1 D6:1", "C6:2 A5:2", "Bb5:1 A5:1 G5:1 F5:1", "E5:2 C#5:2"};
    MidiSong song = Arrange(
        s,
        {{T::Intro, {"Dm", "Dm", "Dm", "Dm", "C", "C", "Dm", "Dm"},
          {"", "", "D5:4", "F5:2 E5:2", "E5:3 D5:1", "C5:4", "A4:2 D5:2", "D5:4"}, 4},
         {T::Theme, {"Dm", "Dm", "Bb", "C", "Dm", "Dm", "Bb", "A", "Dm", "Dm", "Bb", "C", "Gm", "A", "Dm", "Dm"},
          {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[0], a[1], a[2], a[3], aEnd[0], aEnd[1], aEnd[2], aEnd[3]},
          8},
         {T::Lift, {"Bb", "F", "C", "Dm", "Bb", "F", "Gm", "A"}, b, 4},
         {T::Breakdown, {"Dm", "Dm", "C", "C", "Bb", "Bb", "A", "A"},
          {"", "", "", "", "D5:2 F5:2", "E5:2 G5:2", "F5:2 D5:2", "C#5:4"}, 8},
         {T::ThemeFull, {"Dm", "Dm", "Bb", "C", "Dm", "Dm", "Bb", "A", "Dm", "C", "Bb", "C", "Gm", "A", "Dm", "Dm"},
          aAgain, 8},
         {T::Turnaround, {"Bb", "C", "Dm", "Dm", "Bb", "C", "Dm", "A"},
          {"F5:1 G5:1 A5:1 Bb5:1", "C6:1 Bb5:1 A5:1 G5:1", "A5:4", "F5:2 D5:2", "D5:1 F5:1 Bb5:1 D6:1", "C6:2 G5:2",
           "A5:2 F5:1 D5:1", "E5:2 C#5:2"},
          4}},
        errors);
    return {"midi\\003.mid", song};
}

// Stage 3, the cave: a driving minor tune under dripping echoes on a heavy
// kit. An intro building on the riff, the theme twice (the second time
// varied, its chords changing twice a bar), a second theme, a breakdown,
// the theme's end, the second theme's other half and a hard outro.
MusicPiece Cave(std::vector<std::string>& errors) {
    Style s;
    s.beatsPerMinute = 152;
    s.lead = kSawLead;
    s.counter = kStrings;
    s.pad = kSweepPad;
    s.comp = kOrgan;
    s.arp = kMusicBox;
    s.bass = kSynthBass;
    s.compPattern = "x.......x.......";
    s.bassPattern = "R.R.r.R.R.r.5.R.";
    s.arpPattern = "1535";
    s.arpStep = 4;
    // Drips low in the cave, the organ dark under them, the strings between.
    s.arpOctave = 4;
    s.compOctave = 3;
    s.counterOctave = 4;
    s.groove = {"X.x...x.X.x.....", "....X.......X.X.", "x.x.x.x.x.x.x.x."};
    s.liftGroove = {"X.x...x.X.x...x.", "....X.......X.o.", "x.xxx.xxx.xxx.xx"};
    s.lightGroove = {"X.....x.X.......", "................", "x...x...x...x..."};
    s.kit.program = 16;  // the power kit
    s.seed = 44;
    s.levelDb = -13.0;
    s.leadDb = -9.5;  // the saw lead is the SoundFont's loudest voice
    s.counterDb = -3;
    s.compDb = -9;
    s.bassDb = 1.5;
    s.drumsDb = 2.5;
    const std::vector<std::string> a = {
        "E5:0.5 r:0.5 E5:0.5 G5:0.5 F#5:0.5 E5:0.5 B4:1", "C5:0.5 E5:0.5 G5:1 F#5:0.5 E5:0.5 D5:1",
        "E5:0.5 A4:0.5 C5:0.5 E5:0.5 D5:1 C5:1",         "B4:2 D#5:1 F#5:1",
        "G5:0.5 r:0.5 G5:0.5 B5:0.5 A5:0.5 G5:0.5 E5:1", "F#5:0.5 A5:0.5 D6:1 C6:0.5 A5:0.5 F#5:1",
        "E5:0.5 G5:0.5 C6:0.5 B5:0.5 A5:1 G5:1",         "F#5:3 r:1"};
    const std::vector<std::string> aAgain = {
        "E5:0.5 G5:0.5 B5:0.5 G5:0.5 F#5:0.5 E5:0.5 B4:1", "C5:0.5 E5:0.5 G5:0.5 C6:0.5 B5:0.5 G5:0.5 E5:1",
        "A5:0.5 E5:0.5 C5:0.5 E5:0.5 A5:1 G5:1",           "F#5:1 D#5:1 B4:1 F#5:1",
        "G5:1 E5:1 E5:0.5 G5:0.5 C6:1",                    "A5:1 C6:1 A5:1 F#5:1",
        "G5:1 E5:1 F#5:1 D#5:1",                           "E5:3 r:1"};
    const std::vector<std::string> aEnd = {"G5:1 E5:0.5 G5:0.5 C6:1 B5:1", "A5:1 F#5:0.5 A5:0.5 B5:1 D#6:1",
                                           "E6:1.5 D6:0.5 B5:1 G5:1", "E5:3 r:1"};
    const std::vector<std::string> b = {"C6:2 B5:1 A5:1", "B5:2 G5:2", "A5:1 C6:1 F5:1 A5:1", "F#5:3 r:1",
                                        "E5:1 A5:1 C6:1 E6:1", "D6:1.5 B5:0.5 G5:2", "F5:1 A5:1 C6:1 A5:1", "B5:3 r:1"};
    const std::vector<std::string> bOther = {"C6:2 B5:1 A5:1", "B5:2 G5:2", "A5:1 C6:1 F5:1 A5:1", "F#5:3 r:1",
                                             "E5:1 A5:1 C6:1 E6:1", "G6:1.5 F#6:0.5 E6:2", "F6:1 E6:1 C6:1 A5:1",
                                             "B5:2 A5:1 F#5:1"};
    const std::vector<std::string> bChords = {"Am", "Em", "F", "D", "Am", "Em", "F", "B"};
    MidiSong song = Arrange(
        s,
        {{T::Intro, {"Em", "Em", "Em", "Em", "C", "C", "B", "B"}, {}, 4},
         {T::Theme, {"Em", "C", "Am", "B", "Em", "D", "C", "B"}, a, 8},
         {T::Theme, {"Em", "C", "Am", "B", "Em C", "Am D", "C B", "Em"}, aAgain, 4},
         {T::Lift, bChords, b, 8},
         {T::Breakdown, {"Em", "Em", "C", "C", "Am", "Am", "B", "B"},
          {"", "", "", "", "B4:2 E5:2", "G5:2 E5:2", "C5:2 E5:2", "D#5:4"}, 8},
         {T::ThemeFull, {"Em", "C", "Am", "B", "C", "B", "Em", "Em"}, {a[0], a[1], a[2], a[3], aEnd[0], aEnd[1], aEnd[2], aEnd[3]},
          4},
         {T::Lift, bChords, bOther, 8},
         {T::Turnaround, {"C", "D", "B", "B", "Em C", "D B", "C D", "B"},
          {"E5:1 G5:1 C6:1 E6:1", "D6:1 A5:1 F#5:1 D5:1", "D#5:1 F#5:1 B5:1 A5:1", "F#5:2 D#5:2", "E5:1 B5:1 C6:1 G5:1",
           "A5:1 F#5:1 B5:1 D#6:1", "E6:1 C6:1 D6:1 A5:1", "B5:2 F#5:1 D#5:1"},
          4}},
        errors);
    return {"midi\\004.mid", song};
}

MidiTrack Line(std::vector<std::string>& errors, const char* name, int channel, int program, double db, int pan,
               const std::vector<std::string>& bars, int velocity) {
    MidiTrack t{name, channel, program, static_cast<int>(std::lround(127.0 * std::pow(10.0, db / 40.0))), pan, {}, {}};
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        if (!AppendPhrase(t.notes, bars[bar], 4, static_cast<int>(bar), velocity))
            errors.push_back(std::string(name) + ": bad phrase \"" + bars[bar] + "\"");
    return t;
}

// The winner: three bars in B-flat, a climb, a turn and a held chord over
// a timpani roll that ends the piece. The trumpet stands over the horns
// and strings, which keep out of its way and out of each other's.
MusicPiece WinnerFanfare(std::vector<std::string>& errors) {
    MidiSong s;
    s.beatsPerMinute = 132;
    s.bars = 3;
    const double level = -7.0;
    s.tracks = {
        Line(errors, "lead", 0, kTrumpet, level, 64,
             {"F4:0.75 Bb4:0.25 D5:0.5 F5:0.5 Eb5:0.75 C5:0.25 A4:1", "Bb4:0.5 D5:0.5 G5:1 F5:0.5 Eb5:0.25 D5:0.25 C5:1",
              "D5:3.8"},
             104),
        Line(errors, "horns", 1, kFrenchHorn, level - 7, 40,
             {"Bb3+D4:1.5 F3+A3:0.5 G3+C4:1 F3+A3:1", "G3+D4:1 Eb4+G4:1 F3+A3+C4:2", "F3+Bb3+D4:3.8"}, 80),
        Line(errors, "strings", 2, kStrings, level - 11, 88,
             {"Bb3+F4:1.5 F3+C4:0.5 G3+Eb4:1 F3+C4:1", "Bb3+D4:1 Bb3+Eb4:1 F3+C4+A4:2", "Bb3+D4+F4+Bb4:3.8"}, 76),
        Line(errors, "bass", 3, kFingerBass, level - 3, 64, {"Bb1:1.5 F1:0.5 Eb2:1 F1:1", "G1:1 Eb2:1 F1:2", "Bb1:3.8"},
             96),
        Line(errors, "timpani", 4, kTimpani, level - 5, 70,
             {"Bb2:1 r:1 F2:1 F2:1", "r:2 F2:0.5 F2:0.5 F2:1",
              "Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 "
              "Bb2:1"},
             92),
        Line(errors, "cymbal", 9, 0, level - 7, 64, {"C2:1 r:3", "r:4", "C#3:4"}, 90),  // a kick, then a crash
    };
    return {"midi\\001.mid", s};
}

}  // namespace

std::vector<MusicPiece> MusicPieces(std::vector<std::string>& errors) {
    // The order follows the numbers in the names, 000 to 004. Braces evaluate from left to right,
    // so error messages come in the same order. A piece is returned even when some of its phrases
    // failed, so the caller has to look at `errors`.
    return {Title(errors), WinnerFanfare(errors), Valley(errors), Temple(errors), Cave(errors)};
}

}  // namespace tools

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
    // These values go unchanged into the program change byte. A number taken from a list that
    // counts from 1 must be lowered by one: the trumpet, 57 in such a list, is 56 here.
    kPiano = 0, kCelesta = 8, kMusicBox = 10, kOrgan = 19, kNylonGuitar = 24, kSteelGuitar = 25, kFingerBass = 33,
    kFretlessBass = 35, kSynthBass = 38, kStrings = 48, kSlowStrings = 49, kChoir = 52, kTrumpet = 56,
    kFrenchHorn = 60, kBrass = 61, kFlute = 73, kPanFlute = 75, kShakuhachi = 77, kSquareLead = 80, kSawLead = 81,
    kWarmPad = 89, kHaloPad = 94, kSweepPad = 95, kEchoes = 102, kKoto = 107, kHarp = 46, kTimpani = 47,
    kTaiko = 116,
};

// Yields the chord list `times` times over, one entry per bar: four chords repeated twice cover
// eight bars. A count of zero gives an empty list.
std::vector<std::string> Repeat(std::initializer_list<const char*> chords, int times) {
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), chords.begin(), chords.end());
    return out;
}

// Joins the parts in order. The section tables use it to keep chords and lead lines at the same
// bar count.
std::vector<std::string> Cat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The title: a heroic call in D minor for brass over strings.
MusicPiece Title(std::vector<std::string>& errors) {
    Style s;
    s.beatsPerMinute = 112;
    s.lead = kBrass;
    s.counter = kFrenchHorn;
    s.pad = kStrings;
    s.comp = kTimpani;
    s.arp = kHarp;
    s.bass = kFingerBass;
    // One character per sixteenth, and all 16 must be present because Comp indexes the full bar. A
    // stroke lasts until 85% of the way to the next one: the first here has eight steps, 960
    // ticks, and sounds for 816.
    s.compPattern = "X.......x.x.....";
    s.compOctave = 2;
    // R is the chord's root, r the root an octave up, 5 the fifth and 3 the third. The letters
    // follow the chord, so the same pattern serves every bar.
    s.bassPattern = "R.....r.R...5...";
    // Digits name chord tones, with 8 as the octave. The arpeggio starts again at the first digit
    // in each bar.
    s.arpPattern = "1358";
    s.groove = {"X.......X.x.....", "....X.......X...", "x.x.x.x.x.x.x.x."};
    // In drum patterns X is 20 louder than x, and o is a ghost stroke 30 softer.
    s.liftGroove = {"X.....x.X.......", "....X.......X..o", "x.xxx.x.x.xxx.x."};
    s.lightGroove = {"X...............", "................", "x...x...x...x..."};
    s.levelDb = -7.0;
    // Part levels are added to levelDb, so the timpani end up at -17 dB, which becomes a channel
    // volume of 48.
    s.compDb = -10;
    // One string per bar, each token a key and a length in beats. The lengths should add up to 4:
    // AppendPhrase does not check the sum, and a longer string would run on into the next bar.
    const std::vector<std::string> themeA = {
        "D5:1.5 A4:0.5 D5:1 E5:1", "F5:1.5 E5:0.5 C5:1 G4:1", "Bb4:1 D5:1 F5:1 G5:1", "E5:2 C#5:1 A4:1",
        "D5:1.5 F5:0.5 A5:1 G5:1", "F5:1.5 E5:0.5 F5:1 C5:1", "D5:1 G5:1 Bb5:1 A5:1", "A5:3 r:1"};
    // Replaces the second half of the tune on its repeat. It closes on D over Dm, where the first
    // pass stops on A over an A chord and stays open.
    const std::vector<std::string> themeEnd = {"Bb5:1.5 A5:0.5 G5:1 D5:1", "E5:1 A5:1 C#6:1 E6:1",
                                               "D6:1.5 A5:0.5 F5:1 E5:1", "D5:3 r:1"};
    const std::vector<std::string> chordsA = {"Dm", "C", "Bb", "A", "Dm", "F", "Gm", "A"};
    // 48 bars in all, or 192 beats, about 103 seconds at this tempo. In each section the lead must
    // not have more strings than there are chords, because Arrange ignores the surplus. An empty
    // string is a valid bar without notes, which is how the breakdown leaves its first four bars
    // to the accompaniment.
    MidiSong song = Arrange(
        s,
        {{T::Intro, {"Dm", "Dm", "Bb", "A"}, {}},
         {T::Theme, Cat({chordsA, {"Dm", "C", "Bb", "A", "Gm", "A", "Dm", "Dm"}}),
          Cat({themeA, {themeA[0], themeA[1], themeA[2], themeA[3]}, themeEnd})},
         {T::Lift, {"Bb", "F", "Gm", "Dm", "Bb", "F", "E", "A"},
          {"F5:2 D5:1 F5:1", "A5:2 F5:2", "G5:1 Bb5:1 D6:1 Bb5:1", "A5:4", "D6:2 C6:1 Bb5:1", "A5:2 C6:2",
           "B5:1 G#5:1 E5:1 D5:1", "C#5:2 E5:2"}},
         {T::Breakdown, Repeat({"Dm", "Bb", "Gm", "A"}, 2),
          {"", "", "", "", "A4:2 D5:2", "F5:2 E5:2", "D5:2 Bb4:2", "C#5:4"}},
         {T::ThemeFull, chordsA, themeA},
         {T::Turnaround, {"Bb", "C", "A", "A"}, {"F5:1 G5:1 A5:1 Bb5:1", "C6:1 Bb5:1 A5:1 G5:1", "E5:2 C#5:2", "A4:4"}}},
        errors);
    return {"midi\\000.mid", song};
}

// Stage 1, the valley: a bright, running tune for flute and guitar.
MusicPiece Valley(std::vector<std::string>& errors) {
    Style s;
    s.beatsPerMinute = 144;
    s.lead = kFlute;
    s.counter = kStrings;
    s.pad = kWarmPad;
    s.comp = kSteelGuitar;
    s.arp = kCelesta;
    s.bass = kFingerBass;
    // Strokes fall on steps 0, 3, 6, 10 and 12, so the guitar pulls against the beat and meets it
    // again on the last quarter.
    s.compPattern = "x..x..x...x.x...";
    s.bassPattern = "R..r..R.5...R.3.";
    s.arpPattern = "1538";
    s.groove = {"X.....x.X.......", "....X.......X..o", "x.x.x.x.x.x.x.x."};
    s.liftGroove = {"X.....x.X.x.....", "....X..o....X...", "xxx.xxx.xxx.xxx."};
    s.lightGroove = {"X.......X.......", "................", "x.x.x.x.x.x.x.x."};
    s.levelDb = -7.0;
    const std::vector<std::string> a = {
        "A4:0.5 C5:0.5 E5:1 D5:0.5 C5:0.5 E5:1", "F5:1.5 E5:0.5 C5:1 A4:1", "G4:0.5 C5:0.5 E5:0.5 G5:0.5 F5:1 E5:1",
        "D5:3 r:1", "A4:0.5 C5:0.5 E5:1 D5:0.5 C5:0.5 A5:1", "G5:0.5 F5:0.5 E5:0.5 F5:0.5 A5:2",
        "G5:1 F5:0.5 E5:0.5 D5:1 B4:1", "G#4:2 B4:1 r:1"};
    const std::vector<std::string> aEnd = {"C5:0.5 D5:0.5 F5:1 E5:0.5 F5:0.5 A5:1", "B5:1.5 A5:0.5 G5:1 D5:1",
                                           "E5:1 A5:1 C6:1 B5:1", "A5:3 r:1"};
    const std::vector<std::string> b = {"E5:2 G5:1 E5:1", "D5:2 B4:1 D5:1", "C5:1.5 B4:0.5 A4:1 C5:1", "B4:3 r:1",
                                        "A4:1 C5:1 F5:1 A5:1", "G5:2 E5:1 C5:1", "D5:1 F5:1 A5:1 G5:0.5 F5:0.5",
                                        "E5:3 r:1", "E5:1 G5:1 C6:1.5 B5:0.5", "B5:1 D6:1 B5:1 G5:1",
                                        "A5:1.5 G5:0.5 E5:1 C5:1", "B4:2 E5:1 G5:1", "A5:1.5 G5:0.5 F5:1 C5:1",
                                        "E5:1.5 D5:0.5 C5:1 G4:1", "F5:1 E5:1 D5:1 C5:1", "B4:2 G#4:1 B4:1"};
    // Both halves open with the same four chords. The first stops on E, which pulls back to Am for
    // the repeat, and the second settles on Am for two bars.
    const auto chordsA = Cat({{"Am", "F", "C", "G", "Am", "F", "G", "E"}, {"Am", "F", "C", "G", "F", "G", "Am", "Am"}});
    // Eight bars, the first four again, then the ending: 16 strings to match the 16 chords.
    // Changing the length of one list calls for the same change in the other.
    const auto themeA = Cat({a, {a[0], a[1], a[2], a[3]}, aEnd});
    // 64 bars, about 107 seconds at 144 beats a minute. The last chord is E, so a jump back to the
    // opening Am sounds like a resolution.
    MidiSong song = Arrange(
        s,
        {{T::Intro, {"Am", "F", "C", "G"}, {}},
         {T::Theme, chordsA, themeA},
         {T::Lift, Repeat({"C", "G", "Am", "Em", "F", "C", "Dm", "E"}, 2), b},
         {T::Breakdown, {"Am", "F", "C", "G", "Am", "F", "E", "E"},
          {"", "", "", "", "A5:2 E5:2", "F5:2 C5:2", "G#5:2 B5:2", "E5:4"}},
         {T::ThemeFull, chordsA, themeA},
         {T::Turnaround, {"F", "G", "Am", "E"},
          {"C5:1 D5:1 E5:1 F5:1", "G5:1 A5:1 B5:1 D6:1", "C6:1 B5:1 A5:1 E5:1", "G#5:2 B5:1 E5:1"}}},
        errors);
    return {"midi\\002.mid", song};
}

// Stage 2, the temple: a modal melody for bamboo flute over koto and choir.
MusicPiece Temple(std::vector<std::string>& errors) {
    Style s;
    s.beatsPerMinute = 128;
    s.lead = kShakuhachi;
    s.counter = kSlowStrings;
    s.pad = kChoir;
    s.comp = kKoto;
    s.arp = kKoto;
    s.bass = kFretlessBass;
    s.compPattern = "x.....x.....x...";
    // Places the chord in the twelve keys from 55 to 66, the G below middle C up to F sharp.
    s.compOctave = 4;
    s.bassPattern = "R.....R.r...5...";
    // Eight digits at two sixteenths each fill the bar exactly once. With a smaller step the
    // pattern would wrap round within the bar, and with a larger one its tail would not be heard.
    s.arpPattern = "15853851";
    s.arpStep = 2;
    s.groove = {"X..x..x...X.....", "....X.......X...", "x.x.x.x.x.x.x.x."};
    s.liftGroove = {"X..x..x...X..x..", "....X.......X.o.", "x.xxx.x.x.xxx.x."};
    s.lightGroove = {"X.........X.....", "........X.......", "x...x...x...x..."};
    // Ordered from high to low, because FillBar walks through the four entries in turn and the run
    // is meant to descend.
    s.fillToms[0] = 48, s.fillToms[1] = 47, s.fillToms[2] = 45, s.fillToms[3] = 41;
    s.levelDb = -7.0;
    s.padDb = -11;
    const std::vector<std::string> a = {"D5:1.5 E5:0.5 F5:1 A5:1", "G5:1.5 F5:0.5 E5:2", "F5:1 D5:1 Bb4:1 D5:1",
                                        "C5:2 E5:1 G5:1", "A5:1.5 G5:0.5 F5:1 D5:1", "B5:1.5 A5:0.5 G5:1 D5:1",
                                        "F5:1 G5:1 A5:1 Bb5:1", "A5:3 r:1"};
    const std::vector<std::string> aEnd = {"G5:1.5 A5:0.5 Bb5:1 G5:1", "A5:1 C#6:1 E6:1 C#6:1", "D6:1.5 C6:0.5 A5:1 F5:1",
                                           "D5:3 r:1"};
    const std::vector<std::string> b = {"D6:2 C6:1 Bb5:1", "A5:2 F5:2", "G5:1 A5:1 G5:1 E5:1", "F5:2 D5:2",
                                        "D5:1 F5:1 Bb5:1 D6:1", "C6:2 A5:2", "Bb5:1 A5:1 G5:1 F5:1", "E5:2 C#5:2",
                                        "D6:2 C6:1 Bb5:1", "A5:2 F5:2", "G5:1 A5:1 G5:1 E5:1", "F5:2 D5:2",
                                        "D5:1 F5:1 Bb5:1 C6:1", "A5:1.5 G5:0.5 F5:2", "G5:1 Bb5:1 A5:1 G5:1", "A5:4"};
    // The sixth chord is G major to fit the B natural in the tune's sixth bar; Gm would clash with
    // it. The second half uses Gm instead, under a melody with B flat.
    const auto chordsA = Cat({{"Dm", "C", "Bb", "C", "Dm", "G", "Bb", "A"}, {"Dm", "C", "Bb", "C", "Gm", "A", "Dm", "Dm"}});
    const auto themeA = Cat({a, {a[0], a[1], a[2], a[3]}, aEnd});
    // 64 bars at 128 beats a minute last exactly two minutes.
    MidiSong song = Arrange(
        s,
        {{T::Intro, {"Dm", "Dm", "Bb", "C"}, {}},
         {T::Theme, chordsA, themeA},
         {T::Lift, Repeat({"Bb", "F", "C", "Dm", "Bb", "F", "Gm", "A"}, 2), b},
         {T::Breakdown, {"Dm", "Dm", "C", "C", "Bb", "Bb", "A", "A"},
          {"", "", "", "", "D5:2 F5:2", "E5:2 G5:2", "F5:2 D5:2", "C#5:4"}},
         {T::ThemeFull, chordsA, themeA},
         {T::Turnaround, {"Bb", "C", "Dm", "A"},
          {"F5:1 G5:1 A5:1 Bb5:1", "C6:1 Bb5:1 A5:1 G5:1", "F5:1 E5:1 D5:1 F5:1", "E5:2 C#5:2"}}},
        errors);
    return {"midi\\003.mid", song};
}

// Stage 3, the cave: a driving minor tune under dripping echoes.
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
    s.compOctave = 4;
    s.bassPattern = "R.R.r.R.R.r.5.R.";
    s.arpPattern = "1535";
    // One note per beat, so the four digits of the pattern span the bar. Each note is held for two
    // steps, 960 ticks, and overlaps the one after it.
    s.arpStep = 4;
    s.groove = {"X.x...x.X.x.....", "....X.......X.X.", "x.x.x.x.x.x.x.x."};
    s.liftGroove = {"X.x...x.X.x...x.", "....X.......X.o.", "x.xxx.xxx.xxx.xx"};
    s.lightGroove = {"X.....x.X.......", "................", "x...x...x...x..."};
    // The whole piece is set lower because of its lead. The lead comes to -20.5 dB, volume 39,
    // while the counter line at -16 dB gets 51; raising levelDb lifts all parts together and keeps
    // that balance.
    s.levelDb = -13.0;
    s.leadDb = -7.5;  // the saw lead is the SoundFont's loudest voice
    s.counterDb = -3;
    s.compDb = -9;
    // A rest still moves time forward, so the short gap after the first E separates it from the
    // repeated one.
    const std::vector<std::string> a = {
        "E5:0.5 r:0.5 E5:0.5 G5:0.5 F#5:0.5 E5:0.5 B4:1", "C5:0.5 E5:0.5 G5:1 F#5:0.5 E5:0.5 D5:1",
        "E5:0.5 A4:0.5 C5:0.5 E5:0.5 D5:1 C5:1",         "B4:2 D#5:1 F#5:1",
        "G5:0.5 r:0.5 G5:0.5 B5:0.5 A5:0.5 G5:0.5 E5:1", "F#5:0.5 A5:0.5 D6:1 C6:0.5 A5:0.5 F#5:1",
        "E5:0.5 G5:0.5 C6:0.5 B5:0.5 A5:1 G5:1",         "F#5:3 r:1"};
    const std::vector<std::string> aEnd = {"G5:1 E5:0.5 G5:0.5 C6:1 B5:1", "A5:1 F#5:0.5 A5:0.5 B5:1 D#6:1",
                                           "E6:1.5 D6:0.5 B5:1 G5:1", "E5:3 r:1"};
    const std::vector<std::string> b = {"C6:2 B5:1 A5:1", "B5:2 G5:2", "A5:1 C6:1 F5:1 A5:1", "F#5:3 r:1",
                                        "E5:1 A5:1 C6:1 E6:1", "D6:1.5 B5:0.5 G5:2", "F5:1 A5:1 C6:1 A5:1", "B5:3 r:1",
                                        "C6:2 B5:1 A5:1", "B5:2 G5:2", "A5:1 C6:1 F5:1 A5:1", "F#5:3 r:1",
                                        "E5:1 A5:1 C6:1 E6:1", "G6:1.5 F#6:0.5 E6:2", "F6:1 E6:1 C6:1 A5:1",
                                        "B5:2 A5:1 F#5:1"};
    const auto chordsA = Cat({{"Em", "C", "Am", "B", "Em", "D", "C", "B"}, {"Em", "C", "Am", "B", "C", "B", "Em", "Em"}});
    const auto themeA = Cat({a, {a[0], a[1], a[2], a[3]}, aEnd});
    // 64 bars, about 101 seconds at 152 beats a minute. The final two bars of B lead back to the
    // opening Em.
    MidiSong song = Arrange(
        s,
        {{T::Intro, {"Em", "Em", "C", "B"}, {}},
         {T::Theme, chordsA, themeA},
         {T::Lift, Repeat({"Am", "Em", "F", "D", "Am", "Em", "F", "B"}, 2), b},
         {T::Breakdown, {"Em", "Em", "C", "C", "Am", "Am", "B", "B"},
          {"", "", "", "", "B4:2 E5:2", "G5:2 E5:2", "C5:2 E5:2", "D#5:4"}},
         {T::ThemeFull, chordsA, themeA},
         {T::Turnaround, {"C", "D", "B", "B"},
          {"E5:1 G5:1 C6:1 E6:1", "D6:1 A5:1 F#5:1 D5:1", "D#5:1 F#5:1 B5:1 A5:1", "F#5:2 D#5:2"}}},
        errors);
    return {"midi\\004.mid", song};
}

// Builds a track from one phrase per bar, for music that does not go through Arrange. The level
// should not exceed 0 dB, since nothing here limits the volume to 127: -8 dB gives 80 and -16 dB
// gives 51.
MidiTrack Line(std::vector<std::string>& errors, const char* name, int channel, int program, double db, int pan,
               const std::vector<std::string>& bars, int velocity) {
    MidiTrack t{name, channel, program, static_cast<int>(std::lround(127.0 * std::pow(10.0, db / 40.0))), pan, {}};
    // A bad phrase is reported and the loop goes on, so one run lists the faulty bars of every
    // track. Notes read before the bad token stay in the track.
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        if (!AppendPhrase(t.notes, bars[bar], 4, static_cast<int>(bar), velocity))
            errors.push_back(std::string(name) + ": bad phrase \"" + bars[bar] + "\"");
    return t;
}

// The winner: three bars in B-flat, a climb, a turn and a held chord over
// a timpani roll that ends the piece.
MusicPiece WinnerFanfare(std::vector<std::string>& errors) {
    MidiSong s;
    s.beatsPerMinute = 132;
    // Must match the number of strings in each track below, because WriteMidiFile drops notes that
    // start after the last bar. The metre is left at its default of 4, the same value Line passes
    // to AppendPhrase.
    s.bars = 3;
    // Each track's level is an offset from this one, so the whole fanfare can be made louder or
    // softer here. The final chords of 3.8 beats are released at tick 5573, shortly before the end
    // at 5760.
    const double level = -8.0;
    s.tracks = {
        Line(errors, "lead", 0, kTrumpet, level, 64,
             {"F4:0.75 Bb4:0.25 D5:0.5 F5:0.5 Eb5:0.75 C5:0.25 A4:1", "Bb4:0.5 D5:0.5 G5:1 F5:0.5 Eb5:0.25 D5:0.25 C5:1",
              "D5:3.8"},
             100),
        Line(errors, "horns", 1, kFrenchHorn, level - 4, 40,
             {"Bb3+D4:1.5 F3+A3:0.5 G3+C4:1 F3+A3:1", "G3+D4:1 Eb4+G4:1 F3+A3+C4:2", "F3+Bb3+D4:3.8"}, 84),
        Line(errors, "strings", 2, kStrings, level - 8, 88,
             {"Bb3+F4:2 F3+C4:2", "Eb4+G4:2 F3+C4+A4:2", "Bb3+D4+F4+Bb4:3.8"}, 80),
        Line(errors, "bass", 3, kFingerBass, level - 3, 64, {"Bb1:1.5 F1:0.5 Eb2:1 F1:1", "G1:1 Eb2:1 F1:2", "Bb1:3.8"},
             96),
        Line(errors, "timpani", 4, kTimpani, level - 4, 70,
             {"Bb2:1 r:1 F2:1 F2:1", "r:2 F2:0.5 F2:0.5 F2:1",
              "Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 Bb2:0.25 "
              "Bb2:1"},
             92),
        Line(errors, "cymbal", 9, 0, level - 6, 64, {"C2:1 r:3", "r:4", "C#3:4"}, 90),  // a kick, then a crash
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

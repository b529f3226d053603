// Arranges sections of chords and lead lines into General MIDI tracks.
#include "tools/assetgen/music_score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace tools {
namespace {

// Turns a style and a list of sections into a complete song. For each bar a chord name is parsed
// and handed to the accompaniment parts, which the section's texture switches on or off, and the
// drums get a groove, a fill or a roll. The written lead of a section is added after its bars. One
// bar counter places everything, and the counter line also carries its last key from bar to bar.
// The code assumes four beats of four sixteenths: 120 ticks a step, 1920 a bar.
constexpr int kSixteenth = kTicksPerBeat / 4;
constexpr int kBarTicks = 16 * kSixteenth;
enum Drum { kKick = 36, kSnare = 38, kCrash = 49 };

// Middle C, "C4", is 60: the letter gives 0 and the octave adds 12 * 5. "Bb4" is 11 - 1 + 60 = 70.
// `ok` separates a failure from a real key 0.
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
    // Refuses a name with no digits or with anything after them.
    if (!end || *end != '\0' || end == name.c_str() + i) return 0;
    ok = true;
    return key + 12 * (static_cast<int>(octave) + 1);
}

struct Chord {
    int root = 0;            // pitch class
    // Holds at least three entries after a successful parse; ChordTone and Bass index the fifth
    // without checking.
    std::vector<int> tones;  // semitones above the root: root, third, fifth[, seventh]
};

bool ParseChord(const std::string& name, Chord& chord) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return false;
    chord.root = base[name[0] - 'A'];
    std::size_t i = 1;
    if (i < name.size() && name[i] == '#') ++chord.root, ++i;
    else if (i < name.size() && name[i] == 'b') --chord.root, ++i;
    // Brings a flattened C back into range: -1 becomes 11.
    chord.root = (chord.root + 12) % 12;
    const std::string kind = name.substr(i);
    if (kind.empty()) chord.tones = {0, 4, 7};
    else if (kind == "m") chord.tones = {0, 3, 7};
    else if (kind == "7") chord.tones = {0, 4, 7, 10};
    else if (kind == "m7") chord.tones = {0, 3, 7, 10};
    else if (kind == "maj7") chord.tones = {0, 4, 7, 11};
    else if (kind == "sus4") chord.tones = {0, 5, 7};
    else if (kind == "dim") chord.tones = {0, 3, 6};
    else return false;
    return true;
}

// The chord's tones as keys in a close voicing around `octave`'s C.
std::vector<int> Voicing(const Chord& c, int octave) {
    // The lowest of twelve neighbouring keys, from G to F sharp. Each tone is moved into that
    // window, so chords change with small steps. For octave 4 the window starts at 55, and Dm
    // becomes A, D, F: 57, 62, 65.
    const int low = 12 * (octave + 1) - 5;
    std::vector<int> keys;
    for (int t : c.tones) {
        // The remainder of a negative number is negative in C++, so 12 is added before the second
        // one.
        int key = low + ((c.root + t - low) % 12 + 12) % 12;
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

int ChordTone(const Chord& c, char which) {
    switch (which) {
        case '1': return c.tones[0];
        case '3': return c.tones[1];
        case '5': return c.tones[2];
        // A chord without a seventh plays the octave in its place.
        case '7': return c.tones.size() > 3 ? c.tones[3] : 12;
        case '8': return 12;
        default: return 0;
    }
}

int BassKey(const Chord& c, int octave, int above) {
    int key = 12 * (octave + 1) + c.root;
    // Roots from G# up drop an octave. In octave 1 the roots thus run from 20 to 31.
    if (c.root >= 8) key -= 12;  // keep the bass between G# and G
    return key + above;
}

int VolumeFromDb(double db) {
    // Dividing by 40 instead of 20 makes the square of the volume follow the gain, as General MIDI
    // synthesizers commonly respond. At -7 dB the result is 85, and (85/127) squared is about
    // 0.45, the matching amplitude.
    return std::clamp(static_cast<int>(std::lround(127.0 * std::pow(10.0, db / 40.0))), 1, 127);
}

void Hit(std::vector<Note>& notes, int bar, int sixteenth, int key, int velocity, int length = kSixteenth) {
    notes.push_back({bar * kBarTicks + sixteenth * kSixteenth, length, key, std::clamp(velocity, 1, 127)});
}

void DrumLine(std::vector<Note>& notes, int bar, const char* pattern, int key, int velocity, bool accentBeats,
              int from = 0, int to = 16) {
    for (int i = from; i < to && pattern[i]; ++i) {
        const char c = pattern[i];
        if (c == '.') continue;
        int v = velocity + (c == 'X' ? 20 : c == 'o' ? -30 : 0);
        // Shapes the hats: with a base of 56, a plain stroke is 66 on the beat, 56 on the eighth
        // between and 48 on the other sixteenths.
        if (accentBeats) v += i % 4 == 0 ? 10 : i % 2 == 0 ? 0 : -8;
        Hit(notes, bar, i, key, v);
    }
}

void GrooveBar(std::vector<Note>& notes, int bar, const Groove& g, double strength, int to = 16) {
    DrumLine(notes, bar, g.kick, kKick, static_cast<int>(92 * strength), false, 0, to);
    DrumLine(notes, bar, g.snare, kSnare, static_cast<int>(86 * strength), false, 0, to);
    DrumLine(notes, bar, g.hat, g.hatKey, static_cast<int>(56 * strength), true, 0, to);
}

// Half a bar of groove, then a run down the toms that swells into the next bar.
void FillBar(std::vector<Note>& notes, int bar, const Style& s, bool big) {
    GrooveBar(notes, bar, s.groove, 1.0, big ? 4 : 8);
    const int first = big ? 4 : 8;
    for (int i = first; i < 16; ++i) {
        // Spreads the four toms over the fill. A small fill starts at step 8 and gives each tom
        // two strokes; a big one starts at step 4, with the snare taking steps 4 to 7.
        const int tom = s.fillToms[std::min(3, (i - first) * 4 / (16 - first))];
        const bool snare = big && i < 8;
        Hit(notes, bar, i, snare ? kSnare : tom, 64 + (i - first) * 44 / (16 - first));
    }
    Hit(notes, bar, first, kKick, 96);
}

void SnareRoll(std::vector<Note>& notes, int bar) {
    for (int i = 0; i < 16; ++i) Hit(notes, bar, i, kSnare, 36 + i * 5);
}

struct Parts {
    MidiTrack lead, counter, pad, comp, arp, bass, drums;
};

void Pad(Parts& p, const Chord& c, const Style& s, int bar, int velocity) {
    // Stops 8 ticks before the bar line so that a key shared with the next chord is struck afresh.
    for (int key : Voicing(c, s.padOctave)) Hit(p.pad.notes, bar, 0, key, velocity, kBarTicks - 8);
}

void Comp(Parts& p, const Chord& c, const Style& s, int bar, int velocity) {
    const std::string pattern = s.compPattern;
    for (int i = 0; i < 16; ++i) {
        if (pattern[static_cast<std::size_t>(i)] == '.') continue;
        // Finds the next stroke, or the bar's end, to set how long this one is held.
        int next = i + 1;
        while (next < 16 && pattern[static_cast<std::size_t>(next)] == '.') ++next;
        const int accent = pattern[static_cast<std::size_t>(i)] == 'X' ? 14 : 0;
        for (int key : Voicing(c, s.compOctave))
            Hit(p.comp.notes, bar, i, key, velocity + accent + (i % 4 == 0 ? 6 : -4),
                (next - i) * kSixteenth * 85 / 100);
    }
}

void Arpeggio(Parts& p, const Chord& c, const Style& s, int bar, int velocity) {
    const std::string order = s.arpPattern;
    const int root = 12 * (s.arpOctave + 1) + c.root - (c.root >= 8 ? 12 : 0);
    // `arpStep` must be positive or the loop would not advance, and the pattern must not be empty
    // because its size is a divisor.
    for (int i = 0, n = 0; i < 16; i += s.arpStep, ++n) {
        const int key = root + ChordTone(c, order[static_cast<std::size_t>(n) % order.size()]);
        Hit(p.arp.notes, bar, i, key, velocity + (i % 4 == 0 ? 8 : -6), s.arpStep * kSixteenth * 2);
    }
}

void Bass(Parts& p, const Chord& c, const Style& s, int bar, int velocity, bool sparse) {
    const std::string pattern = sparse ? "R..............." : s.bassPattern;
    for (int i = 0; i < 16; ++i) {
        const char ch = pattern[static_cast<std::size_t>(i)];
        // A dash is a rest: it plays nothing, yet it ends the search for the next stroke and so
        // cuts the note before it short. A dot lets that note ring.
        if (ch == '.' || ch == '-') continue;
        int next = i + 1;
        while (next < 16 && pattern[static_cast<std::size_t>(next)] == '.') ++next;
        const int above = ch == 'r' || ch == '8' ? 12 : ch == '5' ? c.tones[2] : ch == '3' ? c.tones[1] : 0;
        Hit(p.bass.notes, bar, i, BassKey(c, s.bassOctave, above), velocity + (i % 4 == 0 ? 10 : -6),
            (next - i) * kSixteenth * 90 / 100);
    }
}

// A line of chord tones moving by the smallest step: a dotted half and a
// quarter per bar, the quarter leaning into the next chord.
void Counter(Parts& p, const Chord& c, const Style& s, int bar, int velocity, int& previous) {
    // 15 keys span more than an octave, so every chord has tones in reach and the line cannot
    // drift away.
    const int low = 12 * (s.counterOctave + 1) - 2, high = low + 14;
    auto nearest = [&](int avoid) {
        int best = previous, bestDistance = 1000;
        for (int key = low; key <= high; ++key) {
            const int pc = ((key - c.root) % 12 + 12) % 12;
            if (std::find(c.tones.begin(), c.tones.end(), pc) == c.tones.end() || key == avoid) continue;
            const int d = std::abs(key - previous) + (pc == 0 ? 2 : 0);  // thirds and fifths over roots
            if (d < bestDistance) best = key, bestDistance = d;
        }
        return best;
    };
    // No key is -1, so the first note may stay where the line was. The second must move: from E
    // over a C chord it goes up 3 to G, as C is 4 away plus 2 for being the root.
    const int first = nearest(-1);
    Hit(p.counter.notes, bar, 0, first, velocity + 6, 12 * kSixteenth - 20);
    previous = first;
    const int second = nearest(first);
    Hit(p.counter.notes, bar, 12, second, velocity - 6, 4 * kSixteenth - 20);
    previous = second;
}

}  // namespace

// Reads tokens such as "F3+A3:0.5", keys joined by plus signs and then beats, or "r:1" for a rest.
// An empty phrase succeeds without notes. On false, the notes before the bad token have already
// been added.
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
        // Rounds from the position in the song and not from the previous note, so rounding errors
        // do not build up. Beat 1.5 of bar 2 is 9.5 * 480 = 4560.
        const int start = static_cast<int>(std::lround((bar * beatsPerBar + beat) * kTicksPerBeat));
        const int length = static_cast<int>(std::lround(beats * kTicksPerBeat * 0.95));
        // Downbeats lean in, off-beats fall back, long notes sing out.
        const double within = beat - std::floor(beat);
        // At velocity 92 the bar's first note gets 102, other notes on a beat 95 and those between
        // beats 85. Halves and quarters are exact in binary, so comparing with zero works.
        int accent = beat == 0 ? 10 : within == 0 ? 3 : -7;
        if (beats >= 2) accent += 4;
        const std::string keys = token.substr(0, colon);
        if (keys != "r") {
            std::istringstream chord(keys);
            std::string name;
            while (std::getline(chord, name, '+')) {
                bool ok = false;
                const int key = KeyNumber(name, ok);
                if (!ok) return false;
                notes.push_back({start, length, key, std::clamp(velocity + accent, 1, 127)});
            }
        }
        beat += beats;
    }
    return true;
}

MidiSong Arrange(const Style& s, const std::vector<Section>& sections, std::vector<std::string>& errors) {
    // The overall level, added to the level of every part.
    const double lead = s.levelDb;
    Parts p{{"lead", 0, s.lead, VolumeFromDb(lead + s.leadDb), 72, {}},
            {"counter", 1, s.counter, VolumeFromDb(lead + s.counterDb), 44, {}},
            {"pad", 2, s.pad, VolumeFromDb(lead + s.padDb), 64, {}},
            {"comp", 3, s.comp, VolumeFromDb(lead + s.compDb), 84, {}},
            {"arp", 4, s.arp, VolumeFromDb(lead + s.arpDb), 30, {}},
            {"bass", 5, s.bass, VolumeFromDb(lead + s.bassDb), 64, {}},
            {"drums", 9, 0, VolumeFromDb(lead + s.drumsDb), 64, {}}};
    // Starts the counter line on the E above its octave's C.
    int bar = 0, counterKey = 12 * (s.counterOctave + 1) + 4;
    for (const Section& section : sections) {
        const int bars = static_cast<int>(section.chords.size());
        const Texture t = section.texture;
        for (int i = 0; i < bars; ++i, ++bar) {
            Chord c;
            // A bad chord leaves its bar without accompaniment, but the bar still counts, so later
            // bars and the lead stay in place.
            if (!ParseChord(section.chords[static_cast<std::size_t>(i)], c)) {
                errors.push_back("bad chord \"" + section.chords[static_cast<std::size_t>(i)] + "\"");
                continue;
            }
            // Fills mark each eighth bar as well as a section's end, so a 16-bar theme gets two.
            const bool last = i == bars - 1, phraseEnd = i % 8 == 7;
            const bool breakdownBuild = t == Texture::Breakdown && i >= bars / 2;
            // Harmony and bass.
            Pad(p, c, s, bar, t == Texture::Lift || t == Texture::Breakdown ? 72 : 60);
            if (t == Texture::Theme || t == Texture::ThemeFull || t == Texture::Turnaround) Comp(p, c, s, bar, 70);
            if (t == Texture::Lift || t == Texture::Breakdown || t == Texture::ThemeFull) Arpeggio(p, c, s, bar, 64);
            Bass(p, c, s, bar, 92, t == Texture::Intro || (t == Texture::Breakdown && !breakdownBuild));
            if (t == Texture::Lift || t == Texture::ThemeFull) Counter(p, c, s, bar, 72, counterKey);
            // Drums: a crash only where a section starts.
            if (i == 0 && t != Texture::Intro && t != Texture::Breakdown) Hit(p.drums.notes, bar, 0, kCrash, 100, 4 * kSixteenth);
            if (t == Texture::Intro) {
                if (last) FillBar(p.drums.notes, bar, s, false);
                else GrooveBar(p.drums.notes, bar, s.lightGroove, 0.8);
            } else if (t == Texture::Breakdown) {
                // Tested before the build, because the last bar belongs to the build as well and
                // would otherwise get the plain groove.
                if (last) SnareRoll(p.drums.notes, bar);
                else if (breakdownBuild) GrooveBar(p.drums.notes, bar, s.lightGroove, 0.85);
                else if (i % 2 == 0) Hit(p.drums.notes, bar, 0, kKick, 70);
            } else {
                const Groove& g = t == Texture::Lift ? s.liftGroove : s.groove;
                if (last && t == Texture::Turnaround) FillBar(p.drums.notes, bar, s, true);
                else if (last || phraseEnd) FillBar(p.drums.notes, bar, s, false);
                else GrooveBar(p.drums.notes, bar, g, 1.0);
            }
        }
        // The written lead line.
        const int first = bar - bars;
        // Lead lines beyond the section's chords are skipped, since they would sound over the next
        // section.
        for (std::size_t i = 0; i < section.lead.size() && static_cast<int>(i) < bars; ++i) {
            std::vector<Note> notes;
            if (!AppendPhrase(notes, section.lead[i], 4, first + static_cast<int>(i), 92))
                errors.push_back("bad phrase \"" + section.lead[i] + "\"");
            for (Note& n : notes) n.key += 12 * s.leadOctaveShift;
            p.lead.notes.insert(p.lead.notes.end(), notes.begin(), notes.end());
        }
    }
    MidiSong song;
    song.beatsPerMinute = s.beatsPerMinute;
    song.bars = bar;
    // A negative program leaves a part out of the song; the drums stay because of their channel.
    // The tracks are moved out, so `p` must not be read after this loop.
    for (MidiTrack* t : {&p.lead, &p.counter, &p.pad, &p.comp, &p.arp, &p.bass, &p.drums})
        if (t->channel == 9 || t->program >= 0) song.tracks.push_back(std::move(*t));
    return song;
}

}  // namespace tools

// Arranges sections of chords and lead lines into General MIDI tracks.
#include "tools/assetgen/music_score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace tools {
namespace {

// The grid is fixed at sixteen steps of 120 ticks, 1920 to a bar, so everything placed through it
// assumes four beats to the bar.
constexpr int kSixteenth = kTicksPerBeat / 4;
constexpr int kBarTicks = 16 * kSixteenth;
// The first channel after the six melodic parts, which use 0 to 5. Being off the percussion
// channel, the low drum can be played as a pitched program.
constexpr int kLowDrumChannel = 6;

// Octaves turn over at C, so C4 is 0 + 12 * 5 = 60 and Bb4 is 11 - 1 + 60 = 70. Failure returns 0,
// which is also the key of C-1, so callers must look at `ok` and not at the result.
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
    // Rejects a name with no digits after the letter and accidental, as well as one with anything
    // left over after the number.
    if (!end || *end != '\0' || end == name.c_str() + i) return 0;
    ok = true;
    return key + 12 * (static_cast<int>(octave) + 1);
}

struct Chord {
    int root = 0;            // pitch class
    std::vector<int> tones;  // semitones above the root: root, third, fifth[, seventh]
};

// On success `tones` has at least three entries, which the part writers index without checking. On
// failure `chord` may already hold a root, so it must not be used.
bool ParseChord(const std::string& name, Chord& chord) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return false;
    chord.root = base[name[0] - 'A'];
    std::size_t i = 1;
    if (i < name.size() && name[i] == '#') ++chord.root, ++i;
    else if (i < name.size() && name[i] == 'b') --chord.root, ++i;
    // Brings an accidental that leaves the octave back into 0..11: Cb goes from -1 to 11, B# from
    // 12 to 0.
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

// A stretch of a bar under one chord, in sixteenths [from, to).
struct Span {
    Chord chord;
    int from = 0, to = 16;
};

// The bar's chords, sharing it evenly; false on a name that does not parse.
bool ParseBar(const std::string& text, std::vector<Span>& spans, std::string& bad) {
    std::istringstream names(text);
    std::vector<Chord> chords;
    std::string name;
    while (names >> name) {
        Chord c;
        if (!ParseChord(name, c)) {
            bad = name;
            return false;
        }
        chords.push_back(c);
    }
    // Only 1, 2, 4, 8 or 16 chords divide the sixteen steps evenly; three chords are refused and
    // the whole text is reported as bad. Spans are added only after this check, so a failed bar
    // adds none.
    if (chords.empty() || 16 % chords.size() != 0) {
        bad = text;
        return false;
    }
    const int each = 16 / static_cast<int>(chords.size());
    for (std::size_t i = 0; i < chords.size(); ++i)
        spans.push_back({chords[i], static_cast<int>(i) * each, static_cast<int>(i + 1) * each});
    return true;
}

// The chord's tones as keys in a close voicing around `octave`'s C.
std::vector<int> Voicing(const Chord& c, int octave) {
    // The window is the twelve keys from the G below that C: for octave 4, keys 55 to 66. Each
    // tone has exactly one place in it, so successive chords stay close together whatever their
    // roots. Dm becomes 57, 62, 65, that is A, D, F.
    const int low = 12 * (octave + 1) - 5;
    std::vector<int> keys;
    for (int t : c.tones) {
        // The remainder is taken twice because % keeps the sign of a negative number in C++;
        // without the added 12 a key could land below the window.
        int key = low + ((c.root + t - low) % 12 + 12) % 12;
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The close voicing with its second note an octave up: wider, and clear of
// the comping in the octave above.
std::vector<int> OpenVoicing(const Chord& c, int octave) {
    std::vector<int> keys = Voicing(c, octave);
    // Dm in octave 4 goes from 57, 62, 65 to 57, 74, 65, so the keys need sorting again.
    if (keys.size() >= 3) keys[1] += 12;
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Gives semitones above the root. A '7' on a chord without a seventh becomes the octave, so one
// arpeggio pattern fits both triads and seventh chords.
int ChordTone(const Chord& c, char which) {
    switch (which) {
        case '1': return c.tones[0];
        case '3': return c.tones[1];
        case '5': return c.tones[2];
        case '7': return c.tones.size() > 3 ? c.tones[3] : 12;
        case '8': return 12;
        default: return 0;
    }
}

// In octave 2 the roots run from G# at 32 up to G at 43. Only the root is folded; `above` is added
// afterwards and may go past that range.
int BassKey(const Chord& c, int octave, int above) {
    int key = 12 * (octave + 1) + c.root;
    if (c.root >= 8) key -= 12;  // keep the bass between G# and G
    return key + above;
}

// Dividing by 40 rather than 20 allows for controller 7 acting on amplitude roughly as a square.
// The title's lead, at -6.5 - 2 = -8.5 dB, comes out as 78. The floor of 1 keeps a quiet part from
// being muted altogether.
int VolumeFromDb(double db) {
    return std::clamp(static_cast<int>(std::lround(127.0 * std::pow(10.0, db / 40.0))), 1, 127);
}

void Hit(std::vector<Note>& notes, int bar, int sixteenth, int key, int velocity, int length = kSixteenth) {
    notes.push_back({bar * kBarTicks + sixteenth * kSixteenth, length, key, std::clamp(velocity, 1, 127)});
}

struct Parts {
    MidiTrack lead, counter, pad, comp, arp, bass, drums, lowDrum;
};

// The percussion of one bar goes to the kit, or its kick line to the
// piece's low drum.
struct Percussion {
    // Both references must outlive this object: the kit belongs to the Style and the parts are the
    // ones Arrange is filling.
    const Kit& kit;
    Parts& parts;

    // The kick is recognised by its key alone, so every strike on that key moves to the low drum
    // when the kit has one. There the given length is replaced by a full beat, long enough for a
    // pitched drum to ring.
    void Strike(int bar, int sixteenth, int key, int velocity, int length = kSixteenth) {
        if (key == kit.kick && kit.lowDrumProgram >= 0)
            Hit(parts.lowDrum.notes, bar, sixteenth, kit.lowDrumKey, velocity, 4 * kSixteenth);
        else
            Hit(parts.drums.notes, bar, sixteenth, key, velocity, length);
    }

    // 'X' is 20 louder, 'o' 30 softer, and any other mark except '.' is plain. With `accentBeats`,
    // a plain hat at 56 runs 66, 48, 56, 48 through each beat. A pattern shorter than `to` simply
    // stops.
    void Line(int bar, const char* pattern, int key, int velocity, bool accentBeats, int from, int to) {
        for (int i = from; i < to && pattern[i]; ++i) {
            const char c = pattern[i];
            if (c == '.') continue;
            int v = velocity + (c == 'X' ? 20 : c == 'o' ? -30 : 0);
            if (accentBeats) v += i % 4 == 0 ? 10 : i % 2 == 0 ? 0 : -8;
            Strike(bar, i, key, v);
        }
    }

    void Groove(int bar, const tools::Groove& g, double strength, int to = 16) {
        Line(bar, g.kick, kit.kick, static_cast<int>(92 * strength), false, 0, to);
        Line(bar, g.snare, kit.snare, static_cast<int>(86 * strength), false, 0, to);
        Line(bar, g.hat, g.hatKey, static_cast<int>(56 * strength), true, 0, to);
    }

    // The groove up to `first`, then a run down the fill drums that swells
    // into the next bar; a big fill opens on the snare.
    void Fill(int bar, const tools::Groove& g, int first, bool big) {
        Groove(bar, g, 1.0, first);
        for (int i = first; i < 16; ++i) {
            // Shares the run evenly among the four drums: from step 12 each gets one stroke, from
            // step 8 two. In a big fill from step 4 the snare takes steps 4 to 7, and the drums
            // join at the second one.
            const int drum = kit.fill[std::min(3, (i - first) * 4 / (16 - first))];
            Strike(bar, i, big && i < first + 4 ? kit.snare : drum, 64 + (i - first) * 44 / (16 - first));
        }
        Strike(bar, first, kit.kick, 96);
    }

    void Roll(int bar) {
        for (int i = 0; i < 16; ++i) Strike(bar, i, kit.snare, 36 + i * 5);
    }
};

// Each chord stops 8 ticks before its span ends, so a key shared with the next chord has a gap
// before it is struck again.
void Pad(Parts& p, const Span& span, const Style& s, int bar, int velocity) {
    for (int key : OpenVoicing(span.chord, s.padOctave))
        Hit(p.pad.notes, bar, span.from, key, velocity, (span.to - span.from) * kSixteenth - 8);
}

// The pattern is read by position in the bar, not in the span, so a chord on the second half plays
// the second half of the pattern. It therefore needs at least sixteen characters.
void Comp(Parts& p, const Span& span, const Style& s, int bar, int velocity) {
    const std::string pattern = s.compPattern;
    int strikes = 0;
    for (int i = span.from; i < span.to; ++i) {
        const char mark = pattern[static_cast<std::size_t>(i)];
        if (mark == '.') continue;
        int next = i + 1;
        while (next < span.to && pattern[static_cast<std::size_t>(next)] == '.') ++next;
        const int accent = mark == 'X' ? 14 : 0;
        const int v = velocity + accent + (i % 4 == 0 ? 6 : -4);
        // A strike lasts 85 percent of the way to the next mark, and never beyond its chord. In
        // "X.......x.x....." the first one spans 8 steps, 960 ticks, and sounds for 816.
        const int length = (next - i) * kSixteenth * 85 / 100;
        if (s.compRootAndFifth) {
            // Timpani: the root on accents and the first strike, the fifth under it between.
            const int root = 12 * (s.compOctave + 1) + span.chord.root;
            // The count starts again with each chord, so every chord opens on its root. In the
            // title's Dm bar, steps 0, 8 and 10 play D, A, D as keys 38, 33, 38.
            const bool onRoot = mark == 'X' || strikes % 2 == 0;
            Hit(p.comp.notes, bar, i, onRoot ? root : root + span.chord.tones[2] - 12, v, length);
        } else {
            for (int key : Voicing(span.chord, s.compOctave)) Hit(p.comp.notes, bar, i, key, v, length);
        }
        ++strikes;
    }
}

// The pattern restarts with each chord and repeats if the chord outlasts it, so it must not be
// empty, and `arpStep` must be above zero for the loop to end. The cave's "1535" on Em plays 64,
// 71, 67, 71. Each note lasts two steps and overlaps the next.
void Arpeggio(Parts& p, const Span& span, const Style& s, int bar, int velocity) {
    const std::string order = s.arpPattern;
    const Chord& c = span.chord;
    const int root = 12 * (s.arpOctave + 1) + c.root - (c.root >= 8 ? 12 : 0);
    for (int i = span.from, n = 0; i < span.to; i += s.arpStep, ++n) {
        const int key = root + ChordTone(c, order[static_cast<std::size_t>(n) % order.size()]);
        Hit(p.arp.notes, bar, i, key, velocity + (i % 4 == 0 ? 8 : -6), s.arpStep * kSixteenth * 2);
    }
}

void Bass(Parts& p, const Span& span, const Style& s, int bar, int velocity, bool sparse) {
    const std::string pattern = sparse ? "R..............." : s.bassPattern;
    for (int i = span.from; i < span.to; ++i) {
        char ch = pattern[static_cast<std::size_t>(i)];
        // A chord arriving on a held step still gets its root.
        if (i == span.from && (ch == '.' || ch == '-')) ch = 'R';
        if (ch == '.' || ch == '-') continue;
        // Only dots lengthen a note. A dash ends it and is then skipped above, which makes it a
        // rest.
        int next = i + 1;
        while (next < span.to && pattern[static_cast<std::size_t>(next)] == '.') ++next;
        const Chord& c = span.chord;
        const int above = ch == 'r' || ch == '8' ? 12 : ch == '5' ? c.tones[2] : ch == '3' ? c.tones[1] : 0;
        Hit(p.bass.notes, bar, i, BassKey(c, s.bassOctave, above), velocity + (i % 4 == 0 ? 10 : -6),
            (next - i) * kSixteenth * 90 / 100);
    }
}

// A line of chord tones moving by the smallest step: under a whole bar's
// chord a dotted half and a quarter leaning into the next chord, under a
// shorter one a single note.
void Counter(Parts& p, const Span& span, const Style& s, int bar, int velocity, int& previous) {
    const Chord& c = span.chord;
    // Fifteen keys, so every pitch class occurs in the range and any chord offers a note. For
    // octave 4 they run from 58 to 72.
    const int low = 12 * (s.counterOctave + 1) - 2, high = low + 14;
    // Finds the chord tone closest to the last note played; `avoid` rules out one key, and -1
    // rules out none. From 64, Am keeps 64 and then moves to 60, since C is 4 away while A costs 5
    // + 2. Em then begins on 59, one step down. On a tie the lower key wins.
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
    const int length = span.to - span.from;
    const int first = nearest(-1);
    previous = first;
    if (length < 16) {
        Hit(p.counter.notes, bar, span.from, first, velocity, length * kSixteenth - 20);
        return;
    }
    Hit(p.counter.notes, bar, span.from, first, velocity + 6, 12 * kSixteenth - 20);
    const int second = nearest(first);
    Hit(p.counter.notes, bar, span.from + 12, second, velocity - 6, 4 * kSixteenth - 20);
    // `previous` belongs to Arrange, so the line continues smoothly across bars and from one
    // section to a later one.
    previous = second;
}

// Held lead notes swell after their attack and take on vibrato late, as a
// player leans into a long note; short notes play flat out.
void Express(MidiTrack& lead) {
    // The chord test below compares neighbours only, so the notes have to be in time order.
    std::sort(lead.notes.begin(), lead.notes.end(), [](const Note& a, const Note& b) { return a.tick < b.tick; });
    lead.controls.push_back({0, 11, 120});
    lead.controls.push_back({0, 1, 0});
    // This is compared with sounding length, which AppendPhrase cuts to 95 percent. A written 1.5
    // beats lasts 684 ticks and stays below the 720 needed, while 2 beats last 912 and get the
    // swell.
    const int held = kTicksPerBeat * 3 / 2;
    for (std::size_t i = 0; i < lead.notes.size(); ++i) {
        const Note& n = lead.notes[i];
        if (i + 1 < lead.notes.size() && lead.notes[i + 1].tick == n.tick) continue;  // chords: once
        if (n.length < held) continue;
        const int steps = 8;
        for (int k = 0; k <= steps; ++k) {
            const double x = static_cast<double>(k) / steps;
            // Up from 100 to full by two thirds of the note, then easing back.
            const double swell = x < 0.66 ? 100 + 27 * std::sin(x / 0.66 * 1.5707963) : 127 - 15 * (x - 0.66) / 0.34;
            lead.controls.push_back({n.tick + static_cast<int>(x * n.length), 11, static_cast<int>(std::lround(swell))});
        }
        lead.controls.push_back({n.tick + n.length * 2 / 5, 1, 24});
        lead.controls.push_back({n.tick + n.length * 3 / 5, 1, 48});
        const int end = n.tick + n.length;
        // Returns both controllers to their resting values, or the next short note would inherit
        // the vibrato. The last swell step, 112, falls on this same tick, so the reset to 120 must
        // be pushed after it.
        lead.controls.push_back({end, 1, 0});
        lead.controls.push_back({end, 11, 120});
    }
}

// Players are never exactly on the grid nor exactly even: each note moves
// by a few ticks and a few steps of velocity, the same every build.
void Vary(MidiTrack& track, unsigned& state, int ticks, int velocity) {
    // A linear congruential generator that relies on unsigned wrap-around and uses the upper bits
    // of the state. A spread of 8 gives % 17 - 8, that is -8 to 8.
    auto next = [&state](int spread) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 16) % static_cast<unsigned>(2 * spread + 1)) - spread;
    };
    for (Note& n : track.notes) {
        const int shift = next(ticks);
        // A shift that would put a note before tick 0 is skipped, but its number has been drawn
        // all the same. Each note uses two numbers, so adding or removing one changes the
        // variation of all that follow.
        if (n.tick + shift >= 0) n.tick += shift;
        n.velocity = std::clamp(n.velocity + next(velocity), 1, 127);
    }
}

}  // namespace

// Reads tokens such as "Bb3+D4:1.5", keys and then beats. It stops at the first bad token but
// leaves the notes already added in `notes`. The beats are not checked against the bar, so a
// phrase that is too long runs into the next one.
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
        // Computed from the running beat rather than by adding up rounded lengths, so rounding
        // errors don't build up. Bar 1, beat 1.5 is 5.5 * 480 = 2640.
        const int start = static_cast<int>(std::lround((bar * beatsPerBar + beat) * kTicksPerBeat));
        const int length = static_cast<int>(std::lround(beats * kTicksPerBeat * 0.95));
        // Downbeats lean in, off-beats fall back, long notes sing out.
        const double within = beat - std::floor(beat);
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

// Bad chords and phrases are recorded and the work goes on, so one run reports them across all
// sections. A song is returned even then, so the caller has to check `errors`.
MidiSong Arrange(const Style& s, const std::vector<Section>& sections, std::vector<std::string>& errors) {
    const double level = s.levelDb;
    // Filled by position, so the rows must follow the order of the members in Parts.
    Parts p{{"lead", 0, s.lead, VolumeFromDb(level + s.leadDb), 72, {}, {}},
            {"counter", 1, s.counter, VolumeFromDb(level + s.counterDb), 44, {}, {}},
            {"pad", 2, s.pad, VolumeFromDb(level + s.padDb), 64, {}, {}},
            {"comp", 3, s.comp, VolumeFromDb(level + s.compDb), 84, {}, {}},
            {"arp", 4, s.arp, VolumeFromDb(level + s.arpDb), 30, {}, {}},
            {"bass", 5, s.bass, VolumeFromDb(level + s.bassDb), 64, {}, {}},
            {"drums", 9, s.kit.program, VolumeFromDb(level + s.drumsDb), 64, {}, {}},
            {"drums low", kLowDrumChannel, s.kit.lowDrumProgram, VolumeFromDb(level + s.drumsDb), 60, {}, {}}};
    Percussion drums{s.kit, p};
    int bar = 0, counterKey = 12 * (s.counterOctave + 1) + 4;
    for (const Section& section : sections) {
        const int bars = static_cast<int>(section.chords.size());
        // Keeps the remainder and division by `phrase` below from dividing by zero.
        const int phrase = std::max(1, section.phrase);
        const Texture t = section.texture;
        for (int i = 0; i < bars; ++i, ++bar) {
            std::vector<Span> spans;
            std::string bad;
            if (!ParseBar(section.chords[static_cast<std::size_t>(i)], spans, bad)) {
                errors.push_back("bad chord \"" + bad + "\"");
                // The loop still advances `bar`, so a bad chord leaves its bar without
                // accompaniment and everything after it stays in place.
                continue;
            }
            const bool last = i == bars - 1, phraseEnd = i % phrase == phrase - 1;
            const bool breakdownBuild = t == Texture::Breakdown && i >= bars / 2;
            // Harmony and bass, chord by chord.
            for (const Span& span : spans) {
                Pad(p, span, s, bar, t == Texture::Lift || t == Texture::Breakdown ? 72 : 60);
                if (t == Texture::Theme || t == Texture::ThemeFull || t == Texture::Turnaround) Comp(p, span, s, bar, 70);
                if (t == Texture::Lift || t == Texture::Breakdown || t == Texture::ThemeFull) Arpeggio(p, span, s, bar, 64);
                Bass(p, span, s, bar, 92, t == Texture::Intro || (t == Texture::Breakdown && !breakdownBuild));
                if (t == Texture::Lift || t == Texture::ThemeFull) Counter(p, span, s, bar, 72, counterKey);
            }
            // Drums: a crash only where a section starts; a short fill at
            // every other phrase end, a longer one at the rest and at the
            // section's end.
            if (i == 0 && t != Texture::Intro && t != Texture::Breakdown)
                drums.Strike(bar, 0, s.kit.crash, 100, 4 * kSixteenth);
            // With 16 bars in phrases of 4, the fills start at step 12 in bar 3, step 8 in bar 7
            // and step 12 in bar 11, counting from 0. Bar 15 is the section's last and is handled
            // by the tests for `last`, which must come first.
            const int phraseIndex = i / phrase;
            if (t == Texture::Intro) {
                if (last) drums.Fill(bar, s.lightGroove, 8, false);
                else drums.Groove(bar, s.lightGroove, 0.8);
            } else if (t == Texture::Breakdown) {
                if (last) drums.Roll(bar);
                else if (breakdownBuild) drums.Groove(bar, s.lightGroove, 0.85);
                else if (i % 2 == 0) drums.Strike(bar, 0, s.kit.kick, 70);
            } else {
                const Groove& g = t == Texture::Lift ? s.liftGroove : s.groove;
                if (last && t == Texture::Turnaround) drums.Fill(bar, g, 4, true);
                else if (last) drums.Fill(bar, g, 8, false);
                else if (phraseEnd) drums.Fill(bar, g, phraseIndex % 2 == 0 ? 12 : 8, false);
                else drums.Groove(bar, g, 1.0);
            }
        }
        // The written lead line.
        const int first = bar - bars;
        // `bar` has already moved past the section, hence `first`. Lead entries beyond the number
        // of chords are ignored, and missing ones leave the lead silent.
        for (std::size_t i = 0; i < section.lead.size() && static_cast<int>(i) < bars; ++i) {
            // A separate list per bar, so the octave shift below touches each note only once.
            std::vector<Note> notes;
            if (!AppendPhrase(notes, section.lead[i], 4, first + static_cast<int>(i), 92))
                errors.push_back("bad phrase \"" + section.lead[i] + "\"");
            for (Note& n : notes) n.key += 12 * s.leadOctaveShift;
            p.lead.notes.insert(p.lead.notes.end(), notes.begin(), notes.end());
        }
    }
    // One state runs through all the tracks in turn, so their order here is part of the result: a
    // change in the lead alters the variation of every later part.
    unsigned state = s.seed;
    for (MidiTrack* t : {&p.lead, &p.counter, &p.pad, &p.comp, &p.arp, &p.bass}) Vary(*t, state, 8, 5);
    for (MidiTrack* t : {&p.drums, &p.lowDrum}) Vary(*t, state, 3, 6);
    // Has to follow Vary, which moves notes but not controls; the swells are placed from the final
    // ticks.
    Express(p.lead);
    MidiSong song;
    song.beatsPerMinute = s.beatsPerMinute;
    song.bars = bar;
    // Parts without notes are left out, as is a low drum whose program is negative. The tracks are
    // moved away, so `p` must not be read after this.
    for (MidiTrack* t : {&p.lead, &p.counter, &p.pad, &p.comp, &p.arp, &p.bass, &p.drums, &p.lowDrum})
        if ((t->channel == 9 || t->program >= 0) && !t->notes.empty()) song.tracks.push_back(std::move(*t));
    return song;
}

}  // namespace tools

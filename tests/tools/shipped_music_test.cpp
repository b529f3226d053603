// The shipped music read back from its MIDI files: each stage piece has its
// own form and harmonic rhythm and does not keep restating its theme, the
// parts keep to registers of their own, the percussion fits the stage, the
// title's timpani play single notes, held lead notes are shaped, the players
// are not a machine, and the winner fanfare's accompaniment does not clash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/shipped_pack.h"

namespace {

struct Sounding {
    int on, off, key, velocity;
};

struct Track {
    std::string name;
    int channel = -1;
    int program = 0;
    std::vector<Sounding> notes;
    std::vector<std::pair<int, int>> expression;  // (tick, value) of controller 11
};

struct Song {
    int ticksPerBeat = 0;
    std::vector<Track> tracks;

    const Track* Find(const std::string& name) const {
        for (const Track& t : tracks)
            if (t.name == name) return &t;
        return nullptr;
    }
    int BarTicks() const { return 4 * ticksPerBeat; }
};

std::uint32_t Be(const tools::Bytes& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | b[at + std::size_t(i)];
    return v;
}

// A format 1 file as the game's generator writes it (running status is not
// used); a fault leaves what was read so far.
Song Read(const tools::Bytes& file) {
    Song song;
    if (file.size() < 14) return song;
    song.ticksPerBeat = int(Be(file, 12, 2));
    for (std::size_t at = 14; at + 8 <= file.size();) {
        const std::size_t size = Be(file, at + 4, 4), end = std::min(file.size(), at + 8 + size);
        Track track;
        std::map<int, Sounding> held;
        int tick = 0;
        for (std::size_t i = at + 8; i < end;) {
            std::uint32_t delta = 0;
            while (i < end && (file[i] & 0x80)) delta = delta << 7 | (file[i++] & 0x7F);
            if (i >= end) break;
            delta = delta << 7 | file[i++];
            tick += int(delta);
            if (i >= end) break;
            const int status = file[i++];
            if (status == 0xFF) {
                if (i + 1 >= end) break;
                const int type = file[i], length = file[i + 1];
                if (type == 0x03) track.name.assign(file.begin() + long(i) + 2, file.begin() + long(i) + 2 + length);
                i += 2 + std::size_t(length);
                continue;
            }
            track.channel = status & 0x0F;
            const int kind = status & 0xF0;
            if (kind == 0xC0) {
                track.program = file[i++];
                continue;
            }
            if (i + 1 >= end) break;
            const int a = file[i], b = file[i + 1];
            i += 2;
            if (kind == 0x90 && b > 0) held[a] = {tick, tick, a, b};
            if (kind == 0x80 || (kind == 0x90 && b == 0)) {
                auto it = held.find(a);
                if (it != held.end()) {
                    it->second.off = tick;
                    track.notes.push_back(it->second);
                    held.erase(it);
                }
            }
            if (kind == 0xB0 && a == 11) track.expression.push_back({tick, b});
        }
        std::sort(track.notes.begin(), track.notes.end(),
                  [](const Sounding& x, const Sounding& y) { return x.on < y.on || (x.on == y.on && x.key < y.key); });
        song.tracks.push_back(track);
        at = end;
    }
    return song;
}

Song Shipped(const char* name) { return Read(testing_tools::ShippedFile(name).value_or(tools::Bytes{})); }

const char* const kLoops[] = {"midi\\000.mid", "midi\\002.mid", "midi\\003.mid", "midi\\004.mid"};

double MedianKey(const Track& t) {
    std::vector<int> keys;
    for (const Sounding& n : t.notes) keys.push_back(n.key);
    std::sort(keys.begin(), keys.end());
    return keys.empty() ? 0 : keys[keys.size() / 2];
}

TEST(ShippedMusic, EachLoopHasItsOwnFormAndHarmonicRhythm) {
    std::set<std::vector<int>> rhythms;
    for (const char* name : kLoops) {
        SCOPED_TRACE(name);
        const Song song = Shipped(name);
        const Track* pad = song.Find("pad");
        ASSERT_NE(pad, nullptr);
        // Chord changes a bar, from the pad's onsets (a chord is one onset).
        std::map<int, std::set<int>> onsets;
        for (const Sounding& n : pad->notes) onsets[n.on / song.BarTicks()].insert(n.on / (song.ticksPerBeat / 2));
        std::vector<int> perBar;
        for (const auto& [bar, starts] : onsets) perBar.push_back(int(starts.size()));
        EXPECT_TRUE(std::any_of(perBar.begin(), perBar.end(), [](int n) { return n > 1; }))
            << "somewhere the chords change within the bar";
        rhythms.insert(perBar);
    }
    EXPECT_EQ(rhythms.size(), std::size(kLoops)) << "no two pieces share their chord rhythm";
}

// One battle loop read from the pack, with its lead.
class ShippedLoop : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        song = Shipped(GetParam());
        lead = song.Find("lead");
        ASSERT_NE(lead, nullptr);
    }

    Song song;
    const Track* lead = nullptr;
};

// The lead's four-bar stretches, as keys on the sixteenth grid: none is
// heard more than twice in a pass, so a battle of a few minutes does not
// keep coming back to the same lines.
TEST_P(ShippedLoop, NoLoopStatesTheSameLinesOverAndOver) {
    const int sixteenth = song.ticksPerBeat / 4, bar = song.BarTicks();
    std::map<int, std::vector<int>> bars;  // per bar: (position, key) pairs flattened
    for (const Sounding& n : lead->notes) {
        const int at = (n.on + sixteenth / 2) / sixteenth;
        bars[at * sixteenth / bar].push_back(at % 16 * 128 + n.key);
    }
    const int lastBar = bars.empty() ? 0 : bars.rbegin()->first;
    std::map<std::vector<int>, int> heard;
    for (int first = 0; first + 3 <= lastBar; ++first) {
        std::vector<int> stretch;
        bool played = true;  // a note in every bar of the stretch
        for (int b = first; b < first + 4 && played; ++b) {
            const auto it = bars.find(b);
            played = it != bars.end();
            if (!played) break;
            stretch.push_back(-1);
            stretch.insert(stretch.end(), it->second.begin(), it->second.end());
        }
        if (played) ++heard[stretch];
    }
    for (const auto& [stretch, times] : heard) EXPECT_LE(times, 2);
}

TEST_P(ShippedLoop, PartsKeepToRegistersOfTheirOwn) {
    const Track* arp = song.Find("arp");
    ASSERT_NE(arp, nullptr);
    EXPECT_GE(std::abs(MedianKey(*arp) - MedianKey(*lead)), 12.0) << "the arpeggio is out of the lead's octave";
    // Pad, comping and counter-melody do not all sit between G3 and C5.
    int inside = 0;
    for (const char* part : {"pad", "comp", "counter"}) {
        const Track* t = song.Find(part);
        ASSERT_NE(t, nullptr) << part;
        if (MedianKey(*t) >= 55 && MedianKey(*t) <= 72) ++inside;
    }
    EXPECT_LT(inside, 3);
}

TEST(ShippedMusic, TheTempleIsPlayedOnTaikoAndHandDrumsNotAKit) {
    const Song song = Shipped("midi\\003.mid");
    const std::set<int> kit = {35, 36, 38, 40, 42, 44, 46, 49, 51, 57};  // kicks, snares, hats, cymbals
    bool taiko = false;
    std::set<int> kitKeys;
    for (const Track& t : song.tracks) {
        if (t.channel != 9 && t.program == 116 && !t.notes.empty()) taiko = true;
        if (t.channel != 9) continue;
        for (const Sounding& n : t.notes)
            if (kit.count(n.key)) kitKeys.insert(n.key);
    }
    EXPECT_TRUE(taiko);
    EXPECT_TRUE(kitKeys.empty()) << "a kit's key " << *kitKeys.begin() << " and " << kitKeys.size() - 1 << " more";
}

TEST(ShippedMusic, TheTitlesTimpaniStrikeOneNoteAtATime) {
    const Song song = Shipped("midi\\000.mid");
    const Track* timpani = nullptr;
    for (const Track& t : song.tracks)
        if (t.program == 47 && t.channel != 9) timpani = &t;
    ASSERT_NE(timpani, nullptr);
    ASSERT_FALSE(timpani->notes.empty());
    std::size_t overlap = 1;
    while (overlap < timpani->notes.size() && timpani->notes[overlap].on >= timpani->notes[overlap - 1].off) ++overlap;
    EXPECT_EQ(overlap, timpani->notes.size()) << "two notes at once at tick " << timpani->notes[overlap].on;
}

// Held lead notes swell (controller 11 moves while they sound), and neither
// the lead's velocities nor its onsets are all on one value or on the grid.
TEST_P(ShippedLoop, HeldLeadNotesAreShapedAndThePlayingVaries) {
    int held = 0, shaped = 0, offGrid = 0;
    for (const Sounding& n : lead->notes) {
        if (n.off - n.on >= song.ticksPerBeat * 3 / 2) {
            ++held;
            std::set<int> values;
            for (const auto& [tick, value] : lead->expression)
                if (tick > n.on && tick < n.off) values.insert(value);
            if (values.size() >= 3) ++shaped;
        }
        if (n.on % (song.ticksPerBeat / 4) != 0) ++offGrid;
    }
    ASSERT_GT(held, 0);
    EXPECT_EQ(shaped, held);
    EXPECT_GT(offGrid, int(lead->notes.size()) / 2);
    for (const Track& t : song.tracks) {
        std::set<int> downbeat;
        for (const Sounding& n : t.notes)
            if (n.on % song.BarTicks() < 16 || n.on % song.BarTicks() > song.BarTicks() - 16) downbeat.insert(n.velocity);
        if (t.notes.size() > 50) {
            EXPECT_GT(downbeat.size(), 3u) << t.name;
        }
    }
}

// No two notes of the horns and the strings sound a semitone (or a major
// seventh) apart, and the trumpet is never under either.
TEST(ShippedMusic, TheFanfaresAccompanimentDoesNotClashOrCoverTheTrumpet) {
    const Song song = Shipped("midi\\001.mid");
    const Track *horns = song.Find("horns"), *strings = song.Find("strings"), *lead = song.Find("lead");
    ASSERT_TRUE(horns && strings && lead);
    for (const Sounding& h : horns->notes)
        for (const Sounding& s : strings->notes) {
            if (h.on >= s.off || s.on >= h.off) continue;
            const int interval = std::abs(h.key - s.key) % 12;
            EXPECT_TRUE(interval != 1 && interval != 11) << "keys " << h.key << " and " << s.key << " at tick "
                                                        << std::max(h.on, s.on);
        }
    for (const Sounding& t : lead->notes)
        for (const Track* part : {horns, strings})
            for (const Sounding& n : part->notes)
                if (n.on < t.off && t.on < n.off) {
                    EXPECT_GE(t.key, n.key) << part->name << " at tick " << t.on;
                }
}

INSTANTIATE_TEST_SUITE_P(BattleLoops, ShippedLoop, testing::ValuesIn(kLoops),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace

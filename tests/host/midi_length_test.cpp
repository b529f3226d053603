// MIDI file lengths: the longest track's end under the file's tempo changes,
// and bytes that are no MIDI file; which files the synthesiser can play.
#include "host/midi_length.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/midi_bytes.h"

namespace {

// Writes the low bytes of v highest first, the order MIDI files use: Be(480, 2) gives 0x01 0xE0.
std::string Be(unsigned v, int bytes) {
    std::string s;
    for (int i = bytes - 1; i >= 0; --i) s += char(v >> (8 * i) & 0xFF);
    return s;
}

// The chunk length is taken from the events, so it always fits them; tests wanting a wrong length
// cut the result afterwards. The end-of-track event is not added here.
std::string Track(const std::string& events) { return "MTrk" + Be(unsigned(events.size()), 4) + events; }

// Builds a format 1 file. The track count is independent of the body, which lets a test announce
// more or fewer tracks than it supplies.
std::string File(int tracks, unsigned division, const std::string& body) {
    return "MThd" + Be(6, 4) + Be(1, 2) + Be(unsigned(tracks), 2) + Be(division, 2) + body;
}

// A delta time of 0 and the end-of-track event. The brace list keeps the zero bytes, at which a
// plain string literal would end. END.substr(1) drops the delta so that a case can put its own in
// front.
const std::string END = std::string{0x00, char(0xFF), 0x2F, 0x00};

// A tempo change after `delta` ticks to `microseconds` a beat.
std::string Tempo(const std::string& delta, unsigned microseconds) {
    return delta + std::string{char(0xFF), 0x51, 0x03} + Be(microseconds, 3);
}

long long Length(const std::string& bytes) {
    return host::MidiLengthMs(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

struct LengthCase {
    const char* what;
    std::string bytes;
    long long ms;
};

TEST(MidiLength, TheLongestTrackEndsThePieceUnderItsTempoChanges) {
    // 480 ticks a beat; delta 0x83 0x60 = 480 ticks, 0x87 0x40 = 960 ticks.
    const std::string beat{char(0x83), 0x60}, twoBeats{char(0x87), 0x40};
    // Without a tempo event a beat lasts 500 ms, so 960 ticks at 480 a beat take 1000 ms. In the
    // tempo case the second track ends at tick 1440: one beat of 1000 ms, then two of 250 ms. For
    // time code, the high byte 0xE7 is -25 and the low byte 0x28 is 40, giving 1000 ticks a second
    // and 960 ms for 960 ticks.
    const LengthCase cases[] = {
        {"four notes at the default tempo", midi_bytes::Tune(4), 2000},
        {"the longer of two tracks",
         File(2, 480, Track(twoBeats + END.substr(1)) + Track(beat + std::string{char(0x90), 60, 100} + END)),
         1000},
        {"a tempo change in the first track counts for the second",
         File(2, 480,
              Track(Tempo(std::string{0}, 1000000) + Tempo(beat, 250000) + END) +
                  Track(twoBeats + std::string{char(0x90), 60, 100} + beat + std::string{60, 0} + END)),
         1000 + 250 + 250},  // one beat at 60, two at 240 beats a minute
        {"running status and a system-exclusive message",
         File(1, 480,
              Track(std::string{0, char(0x90), 60, 100, char(0x83), 0x60, 60, 0, 0, char(0xF0), 2, 1, char(0xF7)} +
                    END)),
         500},
        {"time code: 25 frames of 40 ticks a second", File(1, 0xE728, Track(twoBeats + END.substr(1))), 960},
        {"no tracks at all", File(0, 480, ""), 0},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Length(c.bytes), c.ms);
    }
}

TEST(MidiLength, BytesThatAreNoMidiFileHaveNoLength) {
    const std::string whole = midi_bytes::Tune(2);
    // Each entry breaks one rule, so a reader that returned the time reached so far would fail
    // here. An announced track that is missing is an error, whereas a header announcing no tracks
    // has length 0 in the test above.
    const std::vector<std::string> broken = {
        "",
        "RIFF" + whole.substr(4),
        whole.substr(0, 10),                          // cut inside the header
        whole.substr(0, whole.size() - 2),            // cut inside the end-of-track event
        File(2, 480, Track(END)),                     // a track missing
        File(1, 480, Track(std::string{0, 60, 100})),  // running status before any status
        File(1, 0, Track(END)),                       // no ticks a beat
    };
    // The contents are mostly unprintable, so a failure is identified by the byte count.
    for (const std::string& bytes : broken) EXPECT_EQ(Length(bytes), -1) << bytes.size();
    EXPECT_EQ(host::MidiLengthMs(nullptr, 0), -1);
}

bool Playable(const std::string& bytes) {
    return host::IsPlayableMidi(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(MidiLength, OnlyFilesInTicksABeatWithATrackArePlayable) {
    EXPECT_TRUE(Playable(midi_bytes::Tune(2)));
    // The reader has to step over the unknown chunk by its length of 2 to find the track behind
    // it.
    EXPECT_TRUE(Playable(File(1, 96, "XFIH" + Be(2, 4) + "ab" + Track(END))));  // an unknown chunk first
    // Playability is stricter than having a length: the time-code division measured as 960 ms
    // above is refused here. The cut track chunk has its 8-byte header and one of its four
    // announced bytes, and the cut file header has 13 of its 14 bytes.
    const struct {
        const char* what;
        std::string bytes;
    } refused[] = {
        {"time-code division, 25 frames of 40 ticks", File(1, 0xE728, Track(END))},
        {"no ticks a beat", File(1, 0, Track(END))},
        {"no track in the header", File(0, 480, Track(END))},
        {"no track chunk in the file", File(1, 480, "")},
        {"track chunk longer than the file", File(1, 480, Track(END).substr(0, 9))},
        {"format 3", "MThd" + Be(6, 4) + Be(3, 2) + Be(1, 2) + Be(480, 2) + Track(END)},
        {"header cut short", midi_bytes::Tune(1).substr(0, 13)},
        {"no MIDI header", "RIFF" + midi_bytes::Tune(1).substr(4)},
    };
    for (const auto& c : refused) EXPECT_FALSE(Playable(c.bytes)) << c.what;
    EXPECT_FALSE(host::IsPlayableMidi(nullptr, 0));
}

}  // namespace

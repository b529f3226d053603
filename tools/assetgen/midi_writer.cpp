// Writes Standard MIDI files (format 1) from note lists.
#include "tools/assetgen/midi_writer.h"

#include <algorithm>
#include <tuple>

namespace tools {
namespace {

// `bytes` holds one complete message without its delta time, and `tick` stays absolute until
// TrackChunk turns it into a distance. Putting note-offs first lets a key be struck again on the
// very tick where its previous note ends.
struct Event {
    int tick;
    int order;  // at equal ticks: note-offs before controllers before note-ons
    std::vector<std::uint8_t> bytes;
};

// Splits the value into seven-bit groups, lowest first, and writes them out in reverse; every byte
// but the last one written carries the top bit. 480 is buffered as 0x60, 0x83 and goes out as 83
// 60. Five bytes are enough for any 32-bit value.
void PutVarLen(Bytes& out, std::uint32_t value) {
    std::uint8_t buffer[5];
    int n = 0;
    buffer[n++] = value & 0x7F;
    while ((value >>= 7) != 0) buffer[n++] = static_cast<std::uint8_t>((value & 0x7F) | 0x80);
    while (n > 0) out.push_back(buffer[--n]);
}

void Put32(Bytes& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// Deltas are written unsigned, so callers must keep ticks from 0 to `endTick`. The stable sort
// leaves events with equal tick and order as they were pushed; Express in music_score.cpp counts
// on that when it resets a controller on the tick of its last swell step.
Bytes TrackChunk(std::vector<Event> events, int endTick) {
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return std::tie(a.tick, a.order) < std::tie(b.tick, b.order); });
    Bytes body;
    int now = 0;
    for (const Event& e : events) {
        PutVarLen(body, static_cast<std::uint32_t>(e.tick - now));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        now = e.tick;
    }
    PutVarLen(body, static_cast<std::uint32_t>(endTick - now));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});  // end of track
    Bytes chunk = {'M', 'T', 'r', 'k'};
    // The length covers the body alone, so the body has to be complete before the header can be
    // written.
    Put32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

// The length goes out as a single byte, so `data` must stay under 128 bytes to remain a valid
// variable-length number.
Event Meta(int tick, std::uint8_t type, const std::vector<std::uint8_t>& data) {
    Event e{tick, 1, {0xFF, type, static_cast<std::uint8_t>(data.size())}};
    e.bytes.insert(e.bytes.end(), data.begin(), data.end());
    return e;
}

Event TrackName(const std::string& name) { return Meta(0, 0x03, std::vector<std::uint8_t>(name.begin(), name.end())); }

}  // namespace

Bytes WriteMidiFile(const MidiSong& song) {
    const int endTick = song.bars * song.beatsPerBar * kTicksPerBeat;
    Bytes out = {'M', 'T', 'h', 'd'};
    Put32(out, 6);
    out.insert(out.end(), {0x00, 0x01});  // format 1
    const auto trackCount = static_cast<std::uint16_t>(song.tracks.size() + 1);
    out.push_back(static_cast<std::uint8_t>(trackCount >> 8));
    out.push_back(static_cast<std::uint8_t>(trackCount));
    out.push_back(static_cast<std::uint8_t>(kTicksPerBeat >> 8));
    out.push_back(static_cast<std::uint8_t>(kTicksPerBeat & 0xFF));

    // 120 beats per minute gives 500000, written below high byte first as 07 A1 20. The tempo is a
    // divisor and must be above zero.
    const std::uint32_t microsPerBeat = 60000000u / static_cast<std::uint32_t>(song.beatsPerMinute);
    std::vector<Event> conductor = {
        TrackName("tempo"),
        Meta(0, 0x58, {static_cast<std::uint8_t>(song.beatsPerBar), 2, 24, 8}),
        Meta(0, 0x51, {static_cast<std::uint8_t>(microsPerBeat >> 16), static_cast<std::uint8_t>(microsPerBeat >> 8),
                       static_cast<std::uint8_t>(microsPerBeat)})};
    const Bytes first = TrackChunk(conductor, endTick);
    out.insert(out.end(), first.begin(), first.end());

    for (const MidiTrack& track : song.tracks) {
        const auto ch = static_cast<std::uint8_t>(track.channel & 0x0F);
        std::vector<Event> events = {TrackName(track.name),
                                     {0, 1, {static_cast<std::uint8_t>(0xB0 | ch), 7, static_cast<std::uint8_t>(track.volume)}},
                                     {0, 1, {static_cast<std::uint8_t>(0xB0 | ch), 10, static_cast<std::uint8_t>(track.pan)}}};
        // On the percussion channel a program picks the drum kit.
        if (track.channel != 9 || track.program > 0)
            events.push_back({0, 1, {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(track.program)}});
        // A control on or after the end is dropped, as it would make the end-of-track delta
        // negative.
        for (const Control& c : track.controls)
            if (c.tick < endTick)
                events.push_back({std::max(0, c.tick), 1,
                                  {static_cast<std::uint8_t>(0xB0 | ch), static_cast<std::uint8_t>(c.number & 0x7F),
                                   static_cast<std::uint8_t>(std::clamp(c.value, 0, 127))}});
        for (const Note& n : track.notes) {
            // With no length, the note-off would sort before its own note-on and leave the key
            // sounding.
            if (n.tick >= endTick || n.length <= 0) continue;
            const int off = std::min(n.tick + n.length, endTick);
            const auto key = static_cast<std::uint8_t>(std::clamp(n.key, 0, 127));
            // A note-on with velocity 0 means note-off in MIDI, hence the floor of 1.
            const auto vel = static_cast<std::uint8_t>(std::clamp(n.velocity, 1, 127));
            events.push_back({n.tick, 2, {static_cast<std::uint8_t>(0x90 | ch), key, vel}});
            events.push_back({off, 0, {static_cast<std::uint8_t>(0x80 | ch), key, 0}});
        }
        const Bytes chunk = TrackChunk(std::move(events), endTick);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

}  // namespace tools

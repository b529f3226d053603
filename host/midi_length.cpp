// Walks every track of a standard MIDI file for its end and its tempo
// changes, then adds up the time of the ticks up to the last end.
#include "host/midi_length.h"

#include <algorithm>
#include <vector>

namespace host {

namespace {

constexpr double DEFAULT_MICROSECONDS_PER_BEAT = 500000.0;  // 120 beats a minute

struct TempoChange {
    long long tick;
    double microsecondsPerBeat;
};

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : at(data), end(data + size) {}

    bool Left(std::size_t n) const { return std::size_t(end - at) >= n; }
    std::size_t Remaining() const { return std::size_t(end - at); }
    const std::uint8_t* Here() const { return at; }
    bool Skip(std::size_t n) {
        if (!Left(n)) return false;
        at += n;
        return true;
    }
    bool Byte(std::uint8_t* b) {
        if (!Left(1)) return false;
        *b = *at++;
        return true;
    }
    bool BigEndian(int bytes, std::uint32_t* v) {
        if (!Left(std::size_t(bytes))) return false;
        *v = 0;
        for (int i = 0; i < bytes; ++i) *v = *v << 8 | *at++;
        return true;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    bool Quantity(std::uint32_t* v) {
        *v = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b;
            if (!Byte(&b)) return false;
            *v = *v << 7 | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return false;
    }

private:
    const std::uint8_t* at;
    const std::uint8_t* end;
};

// One track's events: its tempo changes into `tempos`; its last tick, or -1.
long long WalkTrack(ByteReader track, std::vector<TempoChange>* tempos) {
    long long tick = 0;
    std::uint8_t status = 0;
    while (track.Remaining() > 0) {
        std::uint32_t delta, length;
        std::uint8_t b;
        if (!track.Quantity(&delta) || !track.Byte(&b)) return -1;
        tick += delta;
        if (b == 0xFF) {
            std::uint8_t type;
            if (!track.Byte(&type) || !track.Quantity(&length) || !track.Left(length)) return -1;
            if (type == 0x2F) return tick;  // end of track
            if (type == 0x51 && length == 3) {
                const std::uint8_t* t = track.Here();
                tempos->push_back({tick, double(t[0] << 16 | t[1] << 8 | t[2])});
            }
            track.Skip(length);
        } else if (b == 0xF0 || b == 0xF7) {
            if (!track.Quantity(&length) || !track.Skip(length)) return -1;
        } else {
            int dataBytes;
            if (b & 0x80) {
                status = b;
                dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            } else {
                if (!status) return -1;  // running status with nothing to run on
                dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 0 : 1;
            }
            if (!track.Skip(std::size_t(dataBytes))) return -1;
        }
    }
    return tick;  // a track without its end-of-track event ends with its bytes
}

constexpr std::uint32_t HEADER_ID = 0x4D546864;  // "MThd"
constexpr std::uint32_t TRACK_ID = 0x4D54726B;   // "MTrk"
constexpr std::uint32_t TIME_CODE_DIVISION = 0x8000;

}  // namespace

bool IsPlayableMidi(const std::uint8_t* data, std::size_t size) {
    if (!data) return false;
    ByteReader file(data, size);
    std::uint32_t id, length, format, tracks, division;
    if (!file.BigEndian(4, &id) || id != HEADER_ID || !file.BigEndian(4, &length) || length < 6 ||
        !file.BigEndian(2, &format) || !file.BigEndian(2, &tracks) || !file.BigEndian(2, &division) ||
        !file.Skip(length - 6))
        return false;
    if (format > 2 || tracks == 0 || division == 0 || (division & TIME_CODE_DIVISION)) return false;
    while (file.BigEndian(4, &id) && file.BigEndian(4, &length) && file.Left(length)) {
        if (id == TRACK_ID) return true;
        file.Skip(length);
    }
    return false;
}

long long MidiLengthMs(const std::uint8_t* data, std::size_t size) {
    if (!data) return -1;
    ByteReader file(data, size);
    // The header: its id, its length, the format (not needed: the tracks of
    // a file play together), the track count and the ticks a beat.
    std::uint32_t id, length, tracks, division;
    if (!file.BigEndian(4, &id) || id != HEADER_ID || !file.BigEndian(4, &length) || length < 6 ||
        !file.Skip(2) || !file.BigEndian(2, &tracks) || !file.BigEndian(2, &division) ||
        !file.Skip(length - 6) || division == 0)
        return -1;

    std::vector<TempoChange> tempos;
    long long lastTick = 0;
    for (std::uint32_t t = 0; t < tracks;) {
        if (!file.BigEndian(4, &id) || !file.BigEndian(4, &length) || !file.Left(length)) return -1;
        const ByteReader track(file.Here(), length);
        file.Skip(length);
        if (id != TRACK_ID) continue;  // not a track chunk: skipped
        ++t;
        const long long end = WalkTrack(track, &tempos);
        if (end < 0) return -1;
        lastTick = std::max(lastTick, end);
    }

    if (division & TIME_CODE_DIVISION) {
        // Time code: frames a second and ticks a frame, whatever the tempo.
        const int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
        const int ticksPerFrame = int(division & 0xFF);
        if (framesPerSecond <= 0 || ticksPerFrame == 0) return -1;
        return (long long)(lastTick * 1000.0 / (framesPerSecond * ticksPerFrame));
    }
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double microseconds = 0;
    long long tick = 0;
    double perBeat = DEFAULT_MICROSECONDS_PER_BEAT;
    for (const TempoChange& change : tempos) {
        if (change.tick >= lastTick) break;
        microseconds += double(change.tick - tick) * perBeat / division;
        tick = change.tick;
        perBeat = change.microsecondsPerBeat;
    }
    microseconds += double(lastTick - tick) * perBeat / division;
    return (long long)(microseconds / 1000.0);
}

}  // namespace host

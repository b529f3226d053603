// SDL_mixer as the sound-effect device. Everything runs on the game thread
// through the mixer's calls, which lock the audio thread themselves.
#include "host/sdl/sdl_audio.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <utility>

#include "host/failure_log.h"
#include "host/sdl/sdl_mix_bus.h"
#include "host/sdl/sdl_mixer_device.h"

namespace host {

namespace {

// Keeps sound buffers as raw bytes plus a copy converted for the mixer, and plays the copies on a
// growing pool of channels. Lock gives out the raw bytes, Unlock turns them into a chunk, and Play
// needs that chunk before it takes a channel. Entry i of channels describes mixer channel i, and a
// buffer and its channel name each other while a play is current. Stopping, replaying, rewriting
// or releasing only starts a fade; a sound still being read waits in retired until TakeChannel
// runs Reclaim, or until the device closes.
constexpr const char* TAG = "SDL mixer";

// Long enough for the mixer to play out the fades of a closing device.
constexpr unsigned CLOSE_FADE_WAIT_MS = 300;
// Channels are added to the pool this many at a time.
constexpr int CHANNEL_STEP = 16;

// Unlock treats every width other than 8 bits as 16-bit samples, so another width let through here
// would be misread there.
bool PlayableFormat(const WaveFormat& f) {
    return f.formatTag == 1 && (f.channels == 1 || f.channels == 2) &&
           (f.bitsPerSample == 8 || f.bitsPerSample == 16) && f.samplesPerSec > 0;
}

}  // namespace

SdlAudio::~SdlAudio() { CloseDevice(); }

bool SdlAudio::OpenDevice() {
    // Acquired once however often this is called, to match the single release in CloseDevice.
    if (!open) open = AcquireMixerDevice();
    return open;
}

// Nothing else uses the device in a priority way, and SDL_mixer mixes in its
// own format: the remaining device steps only need the device.
bool SdlAudio::SetCooperativeLevel(Window*) { return open; }

bool SdlAudio::CreatePrimaryBuffer() { return open; }

bool SdlAudio::SetPrimaryFormat(const WaveFormat& format) { return open && PlayableFormat(format); }

bool SdlAudio::CreateListener() { return open; }

// Whatever still sounds fades out before the device lets go.
void SdlAudio::CloseDevice() {
    if (open) {
        for (auto& [id, b] : buffers) Retire(b, id);
        // A voice that has gone silent counts as finished even if its channel is still playing.
        // The wait may also run out with a voice still sounding.
        WaitForMixer(
            [this](MixBus& bus) {
                for (size_t i = 0; i < channels.size(); ++i)
                    if (Mix_Playing(int(i)) && !bus.VoiceSilent(int(i))) return false;
                return true;
            },
            CLOSE_FADE_WAIT_MS);
        // Halting comes before freeing, so no channel reads a chunk whose bytes are going away,
        // even after the wait ran out.
        for (size_t i = 0; i < channels.size(); ++i) Mix_HaltChannel(int(i));
        for (Sound& s : retired) FreeSound(s);
    }
    // Retire has already emptied each buffer's sound, so only records go here. nextId is not
    // reset, so an id from before the close never matches a later buffer.
    buffers.clear();
    channels.clear();
    retired.clear();
    if (open) ReleaseMixerDevice();
    open = false;
}

SdlAudio::Buffer* SdlAudio::Find(int buffer) {
    auto found = buffers.find(buffer);
    return found == buffers.end() ? nullptr : &found->second;
}

bool SdlAudio::ChannelReads(int channel, const Mix_Chunk* chunk) const {
    // The mixer can still report the last chunk of a channel that has finished, hence the test
    // that it is playing.
    return chunk && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk;
}

void SdlAudio::Reclaim() {
    MixBus* bus = GetMixBus();
    for (size_t i = 0; i < channels.size(); ++i) {
        Channel& c = channels[i];
        if (!c.fading) continue;
        // Without a mixing stage no fade can be followed, so the channel is then halted at once.
        if (Mix_Playing(int(i)) && bus && !bus->VoiceSilent(int(i))) continue;
        Mix_HaltChannel(int(i));
        c = Channel{};
    }
    // The index moves on only past a sound that is kept; erasing shifts the next one into place r.
    for (size_t r = 0; r < retired.size();) {
        bool read = false;
        for (size_t i = 0; i < channels.size() && !read; ++i) read = ChannelReads(int(i), retired[r].chunk);
        if (read) {
            ++r;
            continue;
        }
        FreeSound(retired[r]);
        retired.erase(retired.begin() + long(r));
    }
}

int SdlAudio::TakeChannel() {
    Reclaim();
    size_t free = channels.size();
    for (size_t i = 0; i < channels.size() && free == channels.size(); ++i)
        if (!channels[i].fading && !Mix_Playing(int(i))) free = i;
    if (free == channels.size()) {
        // With 16 channels all busy, free is 16 and the pool grows to 32, so index 16 is the first
        // new channel. Passing -1 only asks for the current count; the mixer's channels are never
        // reduced here, which would cut off plays.
        const int wanted = int(channels.size()) + CHANNEL_STEP;
        if (Mix_AllocateChannels(-1) < wanted) Mix_AllocateChannels(wanted);
        channels.resize(size_t(wanted));
    }
    // The play that ended on it no longer belongs to its buffer.
    if (Buffer* owner = Find(channels[free].buffer); owner && owner->channel == int(free)) owner->channel = -1;
    channels[free] = Channel{};
    Mix_HaltChannel(int(free));
    return int(free);
}

int SdlAudio::CreateBuffer(const WaveFormat& format, int size, bool with3D) {
    // 0 means failure and is never a valid id, since ids start at 1; a reset Channel uses it for
    // no buffer.
    if (!open || size <= 0 || !PlayableFormat(format)) return 0;
    Buffer& b = buffers[nextId];
    b.format = format;
    b.with3D = with3D;
    // Silence is the midpoint 0x80 for unsigned 8-bit samples and zero for signed 16-bit ones.
    b.memory.assign(size_t(size), format.bitsPerSample == 8 ? 0x80 : 0);
    return nextId++;
}

bool SdlAudio::Create3DInterface(int buffer) {
    const Buffer* b = Find(buffer);
    return b && b->with3D;
}

std::uint8_t* SdlAudio::Lock(int buffer, int* size) {
    Buffer* b = Find(buffer);
    if (!b) return nullptr;
    *size = int(b->memory.size());
    // The memory keeps its size from CreateBuffer on, so the pointer holds until the buffer is
    // released. What is written there is not heard before Unlock.
    return b->memory.data();
}

// The sound is converted once, here, to the mixer's rate and format.
bool SdlAudio::Unlock(int buffer, int written) {
    Buffer* b = Find(buffer);
    if (!b || written < 0 || written > int(b->memory.size())) return false;
    // The old sound must leave the buffer first, because a fading play may still read the bytes
    // that the conversion below would overwrite.
    Retire(*b, buffer);
    const int frameBytes = b->format.channels * b->format.bitsPerSample / 8;
    // Drops a partial last frame: 16-bit stereo has 4-byte frames, so 1003 bytes become 1000.
    written -= written % frameBytes;
    // Succeeds without a chunk, so Play refuses this buffer until something is written.
    if (written == 0) return true;

    int rate = 0, channelCount = 0;
    Uint16 mixFormat = 0;
    if (!Mix_QuerySpec(&rate, &mixFormat, &channelCount)) return false;
    SDL_AudioCVT cvt;
    const SDL_AudioFormat fileFormat = b->format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (SDL_BuildAudioCVT(&cvt, fileFormat, Uint8(b->format.channels), int(b->format.samplesPerSec), mixFormat,
                          Uint8(channelCount), rate) < 0) {
        ReportFailure(TAG, "a sound's format cannot be converted", SDL_GetError());
        return false;
    }
    std::vector<std::uint8_t>& converted = b->sound.converted;
    cvt.len = written;
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len times
    // len_mult.
    converted.assign(size_t(written) * size_t(cvt.len_mult), 0);
    std::copy(b->memory.begin(), b->memory.begin() + written, converted.begin());
    cvt.buf = converted.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        ReportFailure(TAG, "a sound cannot be converted", SDL_GetError());
        return false;
    }
    converted.resize(size_t(cvt.needed ? cvt.len_cvt : written));
    // The chunk points into converted without copying, so those bytes must stay put until the
    // chunk is freed.
    b->sound.chunk = Mix_QuickLoad_RAW(converted.data(), Uint32(converted.size()));
    if (!b->sound.chunk) ReportFailure(TAG, "a sound cannot be handed to the mixer", Mix_GetError());
    return b->sound.chunk != nullptr;
}

bool SdlAudio::IsLost(int) { return false; }

bool SdlAudio::Restore(int buffer) { return Find(buffer) != nullptr; }

bool SdlAudio::Stop(int buffer) {
    Buffer* b = Find(buffer);
    if (!b) return false;
    FadeOutPlay(*b, buffer);
    return true;
}

void SdlAudio::FadeOutPlay(Buffer& b, int id) {
    const int channel = b.channel;
    // The buffer gives up its play even when the checks below find nothing to fade.
    b.channel = -1;
    MixBus* bus = GetMixBus();
    if (channel < 0 || size_t(channel) >= channels.size() || !bus) return;
    Channel& c = channels[size_t(channel)];
    // The channel may since have passed to another buffer, and a fade under way must not start
    // again.
    if (c.buffer != id || c.fading || !Mix_Playing(channel)) return;
    bus->FadeOutVoice(channel);
    c.fading = true;
}

void SdlAudio::Retire(Buffer& b, int id) {
    FadeOutPlay(b, id);
    if (!b.sound.chunk) return;
    bool read = false;
    // Several channels can read one chunk: a current play and earlier ones still fading. Moving
    // the sound into retired keeps its bytes at the same address, so they can read on.
    for (size_t i = 0; i < channels.size(); ++i) read = ChannelReads(int(i), b.sound.chunk) || read;
    if (read)
        retired.push_back(std::move(b.sound));
    else
        FreeSound(b.sound);
    // Moving leaves the raw chunk pointer behind; clearing it keeps the chunk from being freed
    // twice.
    b.sound = Sound{};
}

void SdlAudio::FreeSound(Sound& s) {
    if (s.chunk) Mix_FreeChunk(s.chunk);
    s.chunk = nullptr;
    s.converted.clear();
}

bool SdlAudio::Play(int buffer, bool loop, const SoundPlacement& placement) {
    Buffer* b = Find(buffer);
    MixBus* bus = GetMixBus();
    if (!b || !b->sound.chunk || !bus) return false;
    FadeOutPlay(*b, buffer);
    const int channel = TakeChannel();
    const float pan = placement.pan < -1 ? -1 : placement.pan > 1 ? 1 : placement.pan;
    // Panning only lowers the far side: gain 0.8 with pan 0.5 gives left 0.4 and right 0.8.
    const float left = placement.gain * (pan > 0 ? 1 - pan : 1);
    const float right = placement.gain * (pan < 0 ? 1 + pan : 1);
    const bool playing =
        bus->StartVoice(channel, left, right) && Mix_PlayChannel(channel, b->sound.chunk, loop ? -1 : 0) == channel;
    if (playing) {
        // Recorded only on success; after a failure the channel has no owner and can be taken
        // again.
        channels[size_t(channel)].buffer = buffer;
        b->channel = channel;
    } else {
        ReportFailure(TAG, "a sound does not start", Mix_GetError());
    }
    return playing;
}

void SdlAudio::ReleaseBuffer(int buffer) {
    Buffer* b = Find(buffer);
    if (!b) return;
    // Must precede the erase, which would destroy bytes a fading play still reads.
    Retire(*b, buffer);
    buffers.erase(buffer);
}

}  // namespace host

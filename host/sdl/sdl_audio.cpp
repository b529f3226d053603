// SDL_mixer as the sound-effect device. Everything runs on the game thread
// through the mixer's calls, which lock the audio thread themselves.
#include "host/sdl/sdl_audio.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <utility>

#include "host/sdl/sdl_mixer_device.h"

namespace host {

namespace {

// A restarted sound fades out this fast: long enough to leave no click,
// short enough that the new play is not blurred.
constexpr int RESTART_FADE_MS = 5;
// The faded channel is released this long after, silent by then.
constexpr int RESTART_RELEASE_MS = 40;

bool PlayableFormat(const WaveFormat& f) {
    return f.formatTag == 1 && (f.channels == 1 || f.channels == 2) &&
           (f.bitsPerSample == 8 || f.bitsPerSample == 16) && f.samplesPerSec > 0;
}

}  // namespace

SdlAudio::~SdlAudio() { CloseDevice(); }

bool SdlAudio::OpenDevice() {
    if (!open) open = AcquireMixerDevice();
    return open;
}

// Nothing else uses the device in a priority way, and SDL_mixer mixes in its
// own format: the remaining device steps only need the device.
bool SdlAudio::SetCooperativeLevel(Window*) { return open; }

bool SdlAudio::CreatePrimaryBuffer() { return open; }

bool SdlAudio::SetPrimaryFormat(const WaveFormat& format) { return open && PlayableFormat(format); }

bool SdlAudio::CreateListener() { return open; }

void SdlAudio::CloseDevice() {
    for (auto& [id, b] : buffers) FreeBuffer(b);
    buffers.clear();
    channelTaken.clear();
    fades.clear();
    if (open) ReleaseMixerDevice();
    open = false;
}

SdlAudio::Buffer* SdlAudio::Find(int buffer) {
    auto found = buffers.find(buffer);
    return found == buffers.end() ? nullptr : &found->second;
}

int SdlAudio::TakeChannel() {
    for (size_t i = 0; i < channelTaken.size(); ++i) {
        if (!channelTaken[i]) {
            channelTaken[i] = true;
            return int(i);
        }
    }
    channelTaken.push_back(true);
    if (Mix_AllocateChannels(-1) < int(channelTaken.size())) Mix_AllocateChannels(int(channelTaken.size()));
    return int(channelTaken.size()) - 1;
}

int SdlAudio::CreateBuffer(const WaveFormat& format, int size, bool with3D) {
    if (!open || size <= 0 || !PlayableFormat(format)) return 0;
    Buffer& b = buffers[nextId];
    b.format = format;
    b.with3D = with3D;
    b.memory.assign(size_t(size), format.bitsPerSample == 8 ? 0x80 : 0);
    b.channel = TakeChannel();
    b.spare = TakeChannel();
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
    return b->memory.data();
}

// The sound is converted once, here, to the mixer's rate and format.
bool SdlAudio::Unlock(int buffer, int written) {
    Buffer* b = Find(buffer);
    if (!b || written < 0 || written > int(b->memory.size())) return false;
    HaltBoth(*b);
    if (b->chunk) Mix_FreeChunk(b->chunk);
    b->chunk = nullptr;
    b->converted.clear();
    const int frameBytes = b->format.channels * b->format.bitsPerSample / 8;
    written -= written % frameBytes;
    if (written == 0) return true;

    int rate = 0, channels = 0;
    Uint16 mixFormat = 0;
    if (!Mix_QuerySpec(&rate, &mixFormat, &channels)) return false;
    SDL_AudioCVT cvt;
    const SDL_AudioFormat fileFormat = b->format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (SDL_BuildAudioCVT(&cvt, fileFormat, Uint8(b->format.channels), int(b->format.samplesPerSec), mixFormat,
                          Uint8(channels), rate) < 0)
        return false;
    cvt.len = written;
    b->converted.assign(size_t(written) * size_t(cvt.len_mult), 0);
    std::copy(b->memory.begin(), b->memory.begin() + written, b->converted.begin());
    cvt.buf = b->converted.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    b->converted.resize(size_t(cvt.needed ? cvt.len_cvt : written));
    b->chunk = Mix_QuickLoad_RAW(b->converted.data(), Uint32(b->converted.size()));
    return b->chunk != nullptr;
}

bool SdlAudio::IsLost(int) { return false; }

bool SdlAudio::Restore(int buffer) { return Find(buffer) != nullptr; }

bool SdlAudio::Stop(int buffer) {
    const Buffer* b = Find(buffer);
    if (!b) return false;
    HaltBoth(*b);
    return true;
}

void SdlAudio::HaltBoth(const Buffer& b) {
    Mix_HaltChannel(b.channel);
    Mix_HaltChannel(b.spare);
}

// The mixer's samples are signed 16-bit, as the device was opened.
void SdlAudio::FadeStream(int, void* stream, int length, void* data) {
    Fade& fade = *static_cast<Fade*>(data);
    Sint16* samples = static_cast<Sint16*>(stream);
    const int frames = length / int(sizeof(Sint16)) / fade.channels;
    for (int f = 0; f < frames; ++f) {
        const float gain = fade.total > 0 ? float(fade.left) / float(fade.total) : 0.0f;
        for (int c = 0; c < fade.channels; ++c) {
            Sint16& s = samples[f * fade.channels + c];
            s = Sint16(std::lround(float(s) * gain));
        }
        if (fade.left > 0) --fade.left;
    }
}

// The channel's sound ramps down to silence from the next mixed frame and
// the channel stops soon after.
void SdlAudio::FadeOut(int channel) {
    Mix_UnregisterEffect(channel, FadeStream);  // the mixer no longer reads the old fade
    int rate = MIXER_RATE, channels = 2;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Fade& fade = fades[channel];
    fade.total = fade.left = rate * RESTART_FADE_MS / 1000;
    fade.channels = channels > 0 ? channels : 2;
    if (Mix_RegisterEffect(channel, FadeStream, nullptr, &fade) == 0) {
        Mix_HaltChannel(channel);
        return;
    }
    Mix_ExpireChannel(channel, RESTART_RELEASE_MS);
}

bool SdlAudio::Play(int buffer, bool loop, const SoundPlacement& placement) {
    Buffer* b = Find(buffer);
    if (!b || !b->chunk) return false;
    if (Mix_Playing(b->channel)) {
        FadeOut(b->channel);
        std::swap(b->channel, b->spare);
    }
    Mix_HaltChannel(b->channel);  // idle, or the end of an older restart's fade
    Mix_UnregisterEffect(b->channel, FadeStream);
    Mix_Volume(b->channel, int(std::lround(placement.gain * MIX_HEADROOM * MIX_MAX_VOLUME)));
    // Centred sounds carry no panning effect at all.
    const float pan = placement.pan < -1 ? -1 : placement.pan > 1 ? 1 : placement.pan;
    const Uint8 left = Uint8(pan > 0 ? std::lround(255 * (1 - pan)) : 255);
    const Uint8 right = Uint8(pan < 0 ? std::lround(255 * (1 + pan)) : 255);
    Mix_SetPanning(b->channel, left, right);
    return Mix_PlayChannel(b->channel, b->chunk, loop ? -1 : 0) == b->channel;
}

void SdlAudio::FreeBuffer(Buffer& b) {
    HaltBoth(b);
    for (int channel : {b.channel, b.spare}) {
        Mix_UnregisterEffect(channel, FadeStream);
        if (channel >= 0 && channel < int(channelTaken.size())) channelTaken[size_t(channel)] = false;
    }
    if (b.chunk) Mix_FreeChunk(b.chunk);
    b.chunk = nullptr;
}

void SdlAudio::ReleaseBuffer(int buffer) {
    Buffer* b = Find(buffer);
    if (!b) return;
    FreeBuffer(*b);
    buffers.erase(buffer);
}

}  // namespace host

// The float mixing stage on SDL_mixer's effect hooks.
#include "host/sdl/sdl_mix_bus.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/sdl/sdl_mixer_device.h"

namespace host {

namespace {

// A stopped or restarted play ramps out this fast: long enough to leave no
// click, short enough that the next play is not blurred.
constexpr int FADE_MS = 5;
// Sounds started for the same block are set this far apart, up to the
// eighth, so their attacks do not pile up in phase; well under the block's
// own 23 ms, so nothing is heard late.
constexpr int STAGGER_US = 1500;
constexpr int STAGGER_SLOTS = 8;
// The limiter looks 2 ms ahead, recovers over 80 ms and holds peaks 1 dB
// under full scale.
constexpr int LOOK_AHEAD_US = 2000;
constexpr int RELEASE_MS = 80;
constexpr float CEILING = 0.891f;
// The ring of the effects' sum: room for a whole block and the latest start.
constexpr std::size_t SUM_FRAMES = 16384;

int FramesOf(int rate, int microseconds) { return std::max(1, int(std::lround(double(rate) * microseconds / 1e6))); }

}  // namespace

MixBus::MixBus(int rate, int channels)
    : rate_(rate),
      channels_(std::max(1, channels)),
      fadeFrames_(FramesOf(rate, FADE_MS * 1000)),
      sum_(SUM_FRAMES * std::size_t(channels_), 0.0f),
      limiter_(channels_, FramesOf(rate, LOOK_AHEAD_US), FramesOf(rate, RELEASE_MS * 1000), CEILING) {}

float MixBus::FadeGain(int left, int total) {
    if (total <= 0 || left <= 0) return 0.0f;
    return 0.5f - 0.5f * std::cos(3.14159265f * float(left) / float(total));
}

MixBus::Voice& MixBus::VoiceOf(int channel) {
    if (std::size_t(channel) >= voices_.size()) voices_.resize(std::size_t(channel) + 1);
    return voices_[std::size_t(channel)];
}

bool MixBus::StartVoice(int channel, float left, float right) {
    if (channel < 0) return false;
    {
        std::lock_guard<std::mutex> hold(lock_);
        Voice& v = VoiceOf(channel);
        v = Voice{};
        v.left = left;
        v.right = right;
        v.offset = (startsThisBlock_++ % STAGGER_SLOTS) * FramesOf(rate_, STAGGER_US);
    }
    // Outside the stage's lock: the mixer takes its own.
    Mix_UnregisterEffect(channel, TakeChannel);
    return Mix_RegisterEffect(channel, TakeChannel, nullptr, this) != 0;
}

void MixBus::FadeOutVoice(int channel) {
    if (channel < 0) return;
    std::lock_guard<std::mutex> hold(lock_);
    Voice& v = VoiceOf(channel);
    if (v.fadeTotal == 0) {
        v.fadeTotal = fadeFrames_;
        v.fadeLeft = fadeFrames_;
    }
}

bool MixBus::VoiceSilent(int channel) {
    std::lock_guard<std::mutex> hold(lock_);
    const bool silent = std::size_t(channel) >= voices_.size() ||
                        (voices_[std::size_t(channel)].fadeTotal > 0 && voices_[std::size_t(channel)].fadeLeft == 0);
    return silent;
}

void MixBus::FadeOutMusic() {
    std::lock_guard<std::mutex> hold(lock_);
    if (musicFadeLeft_ < 0) musicFadeLeft_ = fadeFrames_;
}

bool MixBus::MusicSilent() {
    std::lock_guard<std::mutex> hold(lock_);
    const bool silent = musicFadeLeft_ == 0;
    return silent;
}

void MixBus::RestoreMusic() {
    std::lock_guard<std::mutex> hold(lock_);
    musicFadeLeft_ = -1;
}

MixStats MixBus::Stats() {
    std::lock_guard<std::mutex> hold(lock_);
    MixStats stats = stats_;
    stats.lowestGain = limiter_.LowestGain();
    return stats;
}

void MixBus::ResetStats() {
    std::lock_guard<std::mutex> hold(lock_);
    stats_ = MixStats{};
    limiter_.ResetLowestGain();
}

// The mixer's samples are signed 16-bit, as the device was opened.
void MixBus::TakeChannel(int channel, void* stream, int length, void* bus) {
    const int frames = length / int(sizeof(Sint16)) / static_cast<MixBus*>(bus)->channels_;
    static_cast<MixBus*>(bus)->Take(channel, static_cast<const Sint16*>(stream), frames);
    // SDL's integer sum gets silence: the sound is in the float sum.
    std::memset(stream, 0, std::size_t(length));
}

void MixBus::Take(int channel, const Sint16* samples, int frames) {
    std::lock_guard<std::mutex> hold(lock_);
    if (channel < 0 || std::size_t(channel) >= voices_.size()) return;
    Voice& v = voices_[std::size_t(channel)];
    // Every start of this block is known by now: the block is being mixed.
    if (v.crowd == 0) v.crowd = 1.0f / std::sqrt(float(std::max(1, startsThisBlock_)));
    const std::size_t width = std::size_t(channels_);
    std::size_t at = (sumHead_ + std::size_t(v.offset) + std::size_t(v.written)) % SUM_FRAMES;
    for (int f = 0; f < frames; ++f) {
        float gain = v.crowd;
        if (v.fadeTotal > 0) {
            gain *= FadeGain(v.fadeLeft, v.fadeTotal);
            if (v.fadeLeft > 0) --v.fadeLeft;
        }
        float* out = &sum_[at * width];
        for (std::size_t c = 0; c < width; ++c)
            out[c] += float(samples[std::size_t(f) * width + c]) / 32768.0f * gain * (c == 1 ? v.right : v.left);
        at = (at + 1) % SUM_FRAMES;
    }
    v.written += frames;
}

void MixBus::MixDown(int, void* stream, int length, void* bus) {
    const int frames = length / int(sizeof(Sint16)) / static_cast<MixBus*>(bus)->channels_;
    static_cast<MixBus*>(bus)->Mix(static_cast<Sint16*>(stream), frames);
}

// The stream holds the music alone, mixed at its headroom; the level is
// given back here, in floats.
void MixBus::Mix(Sint16* samples, int frames) {
    std::lock_guard<std::mutex> hold(lock_);
    const std::size_t width = std::size_t(channels_);
    mix_.resize(std::size_t(frames) * width);
    for (int f = 0; f < frames; ++f) {
        float music = 1.0f;
        if (musicFadeLeft_ >= 0) {
            music = FadeGain(musicFadeLeft_, fadeFrames_);
            if (musicFadeLeft_ > 0) --musicFadeLeft_;
        }
        float* sum = &sum_[((sumHead_ + std::size_t(f)) % SUM_FRAMES) * width];
        for (std::size_t c = 0; c < width; ++c) {
            const Sint16 s = samples[std::size_t(f) * width + c];
            if (s >= 32767 || s <= -32767) ++stats_.integerRailSamples;
            const float x = float(s) / 32768.0f / MIX_HEADROOM * music + sum[c];
            sum[c] = 0.0f;
            stats_.peakBeforeLimiter = std::max(stats_.peakBeforeLimiter, std::fabs(x));
            mix_[std::size_t(f) * width + c] = x;
        }
    }
    limiter_.Process(mix_.data(), frames);
    for (std::size_t i = 0; i < mix_.size(); ++i) {
        const long s = std::clamp(std::lround(mix_[i] * 32768.0f), -32768L, 32767L);
        if (s >= 32767 || s <= -32767) ++stats_.outputRailSamples;
        samples[i] = Sint16(s);
    }
    for (Voice& v : voices_) v.written = 0;
    startsThisBlock_ = 0;
    sumHead_ = (sumHead_ + std::size_t(frames)) % SUM_FRAMES;
}

}  // namespace host

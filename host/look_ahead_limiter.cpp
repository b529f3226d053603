// Look-ahead limiting: the minimum of the gains the coming frames need,
// averaged over the look-ahead, reaches each peak's own gain by the time the
// peak leaves the delay, and descends to it in a straight, smooth line.
#include "host/look_ahead_limiter.h"

#include <algorithm>
#include <cmath>

namespace host {

LookAheadLimiter::LookAheadLimiter(int channels, int lookAheadFrames, int releaseFrames, float ceiling)
    : channels_(std::max(1, channels)),
      window_(std::max(1, lookAheadFrames)),
      ceiling_(ceiling),
      release_(float(1.0 - std::exp(-1.0 / std::max(1, releaseFrames)))),
      queue_(std::size_t(window_)),
      minima_(std::size_t(window_), 1.0f),
      minimaSum_(window_),
      delay_(std::size_t(window_ - 1) * std::size_t(channels_), 0.0f) {}

void LookAheadLimiter::PushNeed(float gain) {
    const std::size_t capacity = queue_.size();
    while (queueSize_ > 0 && queue_[(queueHead_ + queueSize_ - 1) % capacity].gain >= gain) --queueSize_;
    queue_[(queueHead_ + queueSize_) % capacity] = {frame_, gain};
    ++queueSize_;
    while (queue_[queueHead_].frame <= frame_ - window_) {
        queueHead_ = (queueHead_ + 1) % capacity;
        --queueSize_;
    }
}

void LookAheadLimiter::Process(float* samples, int frames) {
    const std::size_t delayFrames = std::size_t(window_ - 1);
    for (int f = 0; f < frames; ++f, ++frame_) {
        float* frame = samples + std::size_t(f) * std::size_t(channels_);
        float peak = 0;
        for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(frame[c]));
        PushNeed(peak > ceiling_ ? ceiling_ / peak : 1.0f);

        const float minimum = queue_[queueHead_].gain;
        minimaSum_ += double(minimum) - double(minima_[minimaAt_]);
        minima_[minimaAt_] = minimum;
        minimaAt_ = (minimaAt_ + 1) % minima_.size();
        const float target = float(minimaSum_ / window_);
        // Down at once (the mean already descends smoothly), back up slowly.
        gain_ = target < gain_ ? target : gain_ + (target - gain_) * release_;
        lowestGain_ = std::min(lowestGain_, gain_);

        for (int c = 0; c < channels_; ++c) {
            float out = frame[c];
            if (delayFrames > 0) {
                float& held = delay_[delayAt_ * std::size_t(channels_) + std::size_t(c)];
                std::swap(out, held);
            }
            // The clamp only catches rounding: the gain already holds the peak.
            frame[c] = std::clamp(out * gain_, -ceiling_, ceiling_);
        }
        if (delayFrames > 0) delayAt_ = (delayAt_ + 1) % delayFrames;
    }
}

}  // namespace host

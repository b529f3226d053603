// A look-ahead peak limiter for interleaved float audio: the signal leaves a
// few milliseconds late, and its gain has come down smoothly by the time a
// peak leaves, so no sample passes the ceiling and nothing is clipped.
#pragma once

#include <cstddef>
#include <vector>

namespace host {

class LookAheadLimiter {
public:
    // `lookAheadFrames` is both the delay and the length of the gain's
    // descent; the gain recovers with the time constant `releaseFrames`.
    LookAheadLimiter(int channels, int lookAheadFrames, int releaseFrames, float ceiling);

    // Limits `frames` interleaved frames in place; they come out
    // LookAhead() - 1 frames later than they went in.
    void Process(float* samples, int frames);

    int LookAhead() const { return window_; }
    float Ceiling() const { return ceiling_; }
    // The lowest gain applied since the last reset (1 when nothing was limited).
    float LowestGain() const { return lowestGain_; }
    void ResetLowestGain() { lowestGain_ = 1.0f; }

private:
    // The gain each frame needs, and its minimum over the last `window_`
    // frames kept by a monotonic queue in a ring.
    struct Need {
        long long frame;
        float gain;
    };
    void PushNeed(float gain);

    int channels_;
    int window_;
    float ceiling_;
    float release_;  // the share of the distance to the target recovered per frame
    long long frame_ = 0;

    std::vector<Need> queue_;  // ring, capacity window_
    std::size_t queueHead_ = 0, queueSize_ = 0;

    std::vector<float> minima_;  // ring of the last window_ minima, for their mean
    std::size_t minimaAt_ = 0;
    double minimaSum_ = 0;

    std::vector<float> delay_;  // ring of window_ - 1 frames
    std::size_t delayAt_ = 0;

    float gain_ = 1.0f;
    float lowestGain_ = 1.0f;
};

}  // namespace host

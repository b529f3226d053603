// The look-ahead limiter: what passes under the ceiling comes out unchanged
// (only late), a peak is met by a gain that has already come down smoothly,
// and the gain recovers afterwards.
#include "host/look_ahead_limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int WINDOW = 88, RELEASE = 3528;
constexpr float CEILING = 0.891f;

// A stereo 200 Hz tone at `level`, with frames [burstFrom, burstTo) at `burst`.
std::vector<float> Tone(int frames, float level, int burstFrom, int burstTo, float burst) {
    std::vector<float> samples;
    for (int f = 0; f < frames; ++f) {
        const float a = f >= burstFrom && f < burstTo ? burst : level;
        const float s = a * float(std::sin(2 * 3.14159265 * 200 * f / 44100.0));
        samples.push_back(s);
        samples.push_back(-s);
    }
    return samples;
}

// Runs the signal through in blocks of the mixer's size.
std::vector<float> Limited(std::vector<float> samples, host::LookAheadLimiter& limiter) {
    for (std::size_t at = 0; at < samples.size(); at += 2048)
        limiter.Process(samples.data() + at, int(std::min<std::size_t>(2048, samples.size() - at) / 2));
    return samples;
}

TEST(LookAheadLimiter, QuietSoundPassesUnchangedOnlyLate) {
    host::LookAheadLimiter limiter(2, WINDOW, RELEASE, CEILING);
    const std::vector<float> in = Tone(10000, 0.8f, 0, 0, 0);
    const std::vector<float> out = Limited(in, limiter);
    const std::size_t delay = std::size_t(WINDOW - 1) * 2;
    for (std::size_t i = 0; i < delay; ++i) EXPECT_EQ(out[i], 0.0f);
    for (std::size_t i = delay; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], in[i - delay]) << i;
    EXPECT_EQ(limiter.LowestGain(), 1.0f);
}

TEST(LookAheadLimiter, APeakIsMetByASmoothGainUnderTheCeilingThatRecovers) {
    host::LookAheadLimiter limiter(2, WINDOW, RELEASE, CEILING);
    const int burstFrom = 5000, burstTo = 5400, frames = 40000;  // the burst 10 dB over the ceiling
    const std::vector<float> in = Tone(frames, 0.5f, burstFrom, burstTo, 3.0f);
    const std::vector<float> out = Limited(in, limiter);
    const std::size_t delay = std::size_t(WINDOW - 1);
    float previousGain = 1, steepestFall = 0;
    for (std::size_t f = delay; f < std::size_t(frames); ++f) {
        ASSERT_LE(std::fabs(out[2 * f]), CEILING) << f;
        const float x = in[2 * (f - delay)];
        if (std::fabs(x) < 0.05f) continue;  // the gain is read where the input says it
        const float gain = out[2 * f] / x;
        steepestFall = std::max(steepestFall, previousGain - gain);
        previousGain = gain;
    }
    EXPECT_NEAR(limiter.LowestGain(), CEILING / 3.0f, 0.01f);
    // Down no faster than a straight line over the look-ahead (readings are
    // up to a dozen frames apart, skipping the tone's zero crossings).
    EXPECT_LT(steepestFall, 12 * (1 - CEILING / 3.0f) / WINDOW);
    // Back within 1 % five release times after the burst.
    EXPECT_GT(previousGain, 0.99f);
}

}  // namespace

// K-weighted loudness (two biquads, 400 ms blocks, absolute and relative
// gates) and peak measures.
#include "tools/common/loudness.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Second-order filter whose z1 and z2 carry over from sample to sample, so each channel needs its
// own, fed in order. The initialiser lists below fill b0 to a2 by position and leave the state at
// zero.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double Step(double x) {
        const double y = b0 * x + z1;
        // z1 takes the old z2, so it must be updated first.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The weighting's two stages, designed for any sample rate from their
// analogue corner frequencies: a +4 dB shelf above about 1.7 kHz (the
// head's effect) and a high-pass near 38 Hz.
Biquad Shelf(int rate) {
    const double gainDb = 3.999843853973347, f0 = 1681.974450955533, q = 0.7071752369554196;
    // Half the gain in dB as an amplitude factor, about 1.259. The formulas apply it twice, for
    // about 1.585 at the top of the range.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double w0 = 2.0 * kPi * f0 / rate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double c = std::cos(w0), s = 2.0 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + s;
    // Dividing by a0 makes the leading feedback coefficient 1, which Step assumes.
    return {a * ((a + 1) + (a - 1) * c + s) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - s) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - s) / a0};
}

Biquad HighPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double w0 = 2.0 * kPi * f0 / rate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double c = std::cos(w0);
    const double a0 = 1 + alpha;
    // The three forward coefficients sum to zero, so a constant offset in the signal dies away.
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// Per 100 ms step, the summed K-weighted square of all channels.
std::vector<double> WeightedEnergySteps(const AudioClip& clip, std::size_t step) {
    const std::size_t frames = clip.Frames();
    std::vector<double> steps((frames + step - 1) / step, 0.0);
    for (const std::vector<float>& channel : clip.channels) {
        Biquad shelf = Shelf(clip.sampleRate), pass = HighPass(clip.sampleRate);
        for (std::size_t i = 0; i < frames; ++i) {
            const double y = pass.Step(shelf.Step(channel[i]));
            steps[i / step] += y * y;
        }
    }
    return steps;
}

// Mean square of every 400 ms block, blocks overlapping by 75 %.
std::vector<double> BlockPowers(const AudioClip& clip) {
    // Integer division: 44100 Hz gives 4410 frames. The rate must be at least 10, or the step
    // would be zero and the divisions by it would fail.
    const std::size_t step = static_cast<std::size_t>(clip.sampleRate / 10);
    const std::vector<double> steps = WeightedEnergySteps(clip, step);
    std::vector<double> blocks;
    if (steps.empty()) return blocks;
    // A clip shorter than one block still counts as one (padded with silence).
    const std::size_t count = steps.size() < 4 ? 1 : steps.size() - 3;
    // Blocks start one step apart: ten steps give seven blocks, the last covering steps 6 to 9.
    for (std::size_t b = 0; b < count; ++b) {
        double sum = 0;
        for (std::size_t k = b; k < std::min(steps.size(), b + 4); ++k) sum += steps[k];
        // The divisor is a full block even when fewer steps were summed, which is what pads a
        // short clip.
        blocks.push_back(sum / static_cast<double>(4 * step));
    }
    return blocks;
}

// The offset cancels the weighting's gain near 1 kHz. Silence gets -200, since its logarithm has
// no finite value.
double PowerToLufs(double power) { return power > 0 ? -0.691 + 10.0 * std::log10(power) : -200.0; }

double Sinc(double x) { return x == 0 ? 1.0 : std::sin(kPi * x) / (kPi * x); }

}  // namespace

double ToDb(double linear) { return linear > 0 ? 20.0 * std::log10(linear) : -200.0; }

double MomentaryMaxLufs(const AudioClip& clip) {
    double best = 0;
    for (double p : BlockPowers(clip)) best = std::max(best, p);
    return PowerToLufs(best);
}

double IntegratedLufs(const AudioClip& clip) {
    const std::vector<double> blocks = BlockPowers(clip);
    // PowerToLufs inverted at -70, about 1.17e-7, so blocks are compared as powers without a
    // logarithm for each.
    const double absoluteGate = std::pow(10.0, (-70.0 + 0.691) / 10.0);
    double sum = 0;
    int count = 0;
    for (double p : blocks)
        if (p > absoluteGate) sum += p, ++count;
    if (count == 0) return -200.0;
    // Ten decibels down is a tenth of the mean power. Powers 0.1, 0.1 and 0.001 have mean 0.067
    // and gate 0.0067, so the third drops out and the result is about -10.7.
    const double relativeGate = sum / count * std::pow(10.0, -10.0 / 10.0);
    sum = 0;
    count = 0;
    for (double p : blocks)
        if (p > absoluteGate && p > relativeGate) sum += p, ++count;
    return count ? PowerToLufs(sum / count) : -200.0;
}

double TruePeakDb(const AudioClip& clip) {
    constexpr int kFactor = 4, kHalfTaps = 12;
    // Hann-windowed sinc taps for the three in-between phases.
    double taps[kFactor][2 * kHalfTaps];
    // Phase 0 is the sample itself, so its row stays unset and both phase loops start at 1.
    for (int phase = 1; phase < kFactor; ++phase)
        for (int k = 0; k < 2 * kHalfTaps; ++k) {
            // Distance from the point phase/4 past sample i to sample i + k - 11. At phase 2 it
            // runs from -11.5 to 11.5, inside the window's zeros at 12 on either side.
            const double x = (k - kHalfTaps + 1) - static_cast<double>(phase) / kFactor;
            const double window = 0.5 + 0.5 * std::cos(kPi * x / kHalfTaps);
            taps[phase][k] = Sinc(x) * window;
        }
    double peak = 0;
    for (const std::vector<float>& c : clip.channels) {
        const long n = static_cast<long>(c.size());
        for (long i = 0; i < n; ++i) {
            peak = std::max(peak, static_cast<double>(std::fabs(c[static_cast<std::size_t>(i)])));
            for (int phase = 1; phase < kFactor; ++phase) {
                double y = 0;
                for (int k = 0; k < 2 * kHalfTaps; ++k) {
                    const long at = i + k - kHalfTaps + 1;
                    if (at >= 0 && at < n) y += taps[phase][k] * c[static_cast<std::size_t>(at)];
                }
                peak = std::max(peak, std::fabs(y));
            }
        }
    }
    return ToDb(peak);
}

LoudnessReport MeasureLoudness(const AudioClip& clip) {
    LoudnessReport r;
    r.integratedLufs = IntegratedLufs(clip);
    r.momentaryMaxLufs = MomentaryMaxLufs(clip);
    r.truePeakDb = TruePeakDb(clip);
    double peak = 0;
    for (const std::vector<float>& c : clip.channels)
        for (float s : c) {
            peak = std::max(peak, static_cast<double>(std::fabs(s)));
            // The limit is the largest positive 16-bit value over 32768. Samples are counted per
            // channel, so a stereo frame at full scale on both sides adds two.
            if (std::fabs(s) >= 32767.0f / 32768.0f) ++r.clippedSamples;
        }
    r.samplePeakDb = ToDb(peak);
    return r;
}

}  // namespace tools

// Deterministic synthesis of the sound effects into 8-bit PCM WAV files.
#include "tools/assetgen/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/binary_writer.h"
#include "tools/common/loudness.h"

namespace tools {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNyquist = kSampleRate / 2.0;

// A fixed-sequence noise source so every build makes the same bytes.
class Noise {
public:
    explicit Noise(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

private:
    unsigned state_;
};

// The correction that takes the step out of a saw or square edge, so the
// edge's partials above the Nyquist frequency do not fold back.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillate(Wave wave, double phase, double freq) {
    const double t = phase - std::floor(phase);
    const double dt = std::min(0.5, freq / kSampleRate);
    switch (wave) {
        case Wave::Sine: return std::sin(2.0 * kPi * t);
        case Wave::Saw: return 2.0 * t - 1.0 - PolyBlep(t, dt);
        case Wave::Square: {
            const double half = t + 0.5 - std::floor(t + 0.5);
            return 0.8 * ((t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(half, dt));
        }
        case Wave::Triangle: {
            // Odd partials below the Nyquist frequency only.
            double sum = 0.0;
            for (int k = 1; k <= 15 && k * freq < 0.45 * kSampleRate; k += 2)
                sum += ((k / 2) % 2 ? -1.0 : 1.0) * std::sin(2.0 * kPi * k * t) / (k * k);
            return sum * 8.0 / (kPi * kPi);
        }
        case Wave::Noise: return 0.0;
    }
    return 0.0;
}

// A state-variable filter (trapezoidal integration), stable under sweeps.
class StateVariable {
public:
    double Step(Filter mode, double in, double cutoff, double q) {
        const double g = std::tan(kPi * std::clamp(cutoff, 20.0, 0.45 * kSampleRate) / kSampleRate);
        const double k = 1.0 / std::max(0.3, q);
        const double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = in - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (mode) {
            case Filter::LowPass: return v2;
            case Filter::BandPass: return k * v1;  // unit gain at the centre
            case Filter::HighPass: return in - k * v1 - v2;
            case Filter::None: return in;
        }
        return in;
    }

private:
    double ic1_ = 0, ic2_ = 0;
};

double ExpSweep(double from, double to, double t) {
    if (from <= 0 || to <= 0) return from + (to - from) * t;
    return from * std::pow(to / from, t);
}

void AddVoice(const Voice& v, std::vector<double>& mix, Noise& noise) {
    const int first = static_cast<int>(std::lround(v.start * kSampleRate));
    const int count = static_cast<int>(std::lround(v.length * kSampleRate));
    const int edge = std::min(count / 2, static_cast<int>(0.004 * kSampleRate));  // end fade, no click
    double phase = 0.0, held = 0.0, heldPhase = 1.0;
    StateVariable filter;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double time = static_cast<double>(i) / kSampleRate;
        double freq = v.glide > 0 ? v.freqTo + (v.freqFrom - v.freqTo) * std::exp(-time / v.glide)
                                  : ExpSweep(v.freqFrom, v.freqTo, t);
        const double wobble = v.vibratoHz > 0 ? 1.0 + v.vibratoDepth * std::sin(2.0 * kPi * v.vibratoHz * time) : 1.0;
        freq *= wobble;
        double s;
        if (v.wave == Wave::Noise) {
            heldPhase += freq > 0 ? freq / kSampleRate : 1.0;
            if (heldPhase >= 1.0) {
                heldPhase -= std::floor(heldPhase);
                held = noise.Next();
            }
            s = held;
        } else {
            phase += freq / kSampleRate;
            s = freq < kNyquist ? Oscillate(v.wave, phase, freq) : 0.0;
        }
        if (v.filter != Filter::None)
            s = filter.Step(v.filter, s, ExpSweep(v.cutoffFrom, v.cutoffTo, t) * wobble, v.resonance);
        if (v.drive > 0) s = std::tanh(s * (1.0 + v.drive)) / std::tanh(1.0 + v.drive);
        double env = time < v.attack ? time / v.attack : 1.0;
        if (time >= v.attack && v.decay > 0) env = std::exp(-(time - v.attack) / v.decay);
        if (v.tremoloHz > 0) env *= 1.0 - v.tremoloDepth * (0.5 + 0.5 * std::sin(2.0 * kPi * v.tremoloHz * time));
        const int left = count - i;
        if (left < edge) env *= static_cast<double>(left) / edge;
        const std::size_t at = static_cast<std::size_t>(first + i);
        if (at >= mix.size()) mix.resize(at + 1, 0.0);
        mix[at] += s * env * v.volume;
    }
}

// A short Schroeder room: four damped combs in parallel, two all-passes in
// series; the tail is added under the dry sound.
void AddRoom(std::vector<double>& mix, const Room& room) {
    if (room.wet <= 0) return;
    const std::array<int, 4> combDelays = {631, 709, 787, 853};
    const std::array<int, 2> passDelays = {131, 43};
    const std::size_t length = mix.size() + static_cast<std::size_t>(room.seconds * kSampleRate);
    const std::vector<double> dry = mix;
    mix.resize(length, 0.0);
    std::vector<double> wet(length, 0.0);
    for (int delay : combDelays) {
        const double feedback = std::pow(10.0, -3.0 * delay / (room.seconds * kSampleRate));
        std::vector<double> line(static_cast<std::size_t>(delay), 0.0);
        double damped = 0.0;
        for (std::size_t i = 0; i < length; ++i) {
            double& slot = line[i % line.size()];
            const double out = slot;
            damped += 0.45 * (out - damped);  // walls soak up the highs
            slot = (i < dry.size() ? dry[i] : 0.0) + feedback * damped;
            wet[i] += out / combDelays.size();
        }
    }
    for (int delay : passDelays) {
        std::vector<double> line(static_cast<std::size_t>(delay), 0.0);
        for (std::size_t i = 0; i < length; ++i) {
            double& slot = line[i % line.size()];
            const double delayed = slot;
            const double in = wet[i];
            slot = in + 0.6 * delayed;
            wet[i] = delayed - 0.6 * slot;
        }
    }
    // The tail fades out before the end so the file ends in silence.
    const std::size_t fade = static_cast<std::size_t>(0.05 * kSampleRate);
    for (std::size_t i = 0; i < length; ++i) {
        const double end = i + fade > length ? static_cast<double>(length - i) / fade : 1.0;
        mix[i] += room.wet * wet[i] * end;
    }
}

// The loudness the mixer will give the sound: the mono file on both channels.
double MixerMomentaryLufs(const std::vector<double>& signal) {
    AudioClip clip;
    clip.sampleRate = kSampleRate;
    clip.channels.assign(2, std::vector<float>(signal.begin(), signal.end()));
    return MomentaryMaxLufs(clip);
}

// Soft knee above 70 % of the ceiling, never past it.
double Limit(double s, double ceiling) {
    const double knee = 0.7 * ceiling;
    const double a = std::fabs(s);
    if (a <= knee) return s;
    const double over = (a - knee) / (ceiling - knee);
    return std::copysign(knee + (ceiling - knee) * std::tanh(over), s);
}

}  // namespace

std::vector<double> Render(const std::vector<Voice>& voices, const Room& room, unsigned seed) {
    Noise noise(seed);
    std::vector<double> mix;
    for (const Voice& v : voices) AddVoice(v, mix, noise);
    AddRoom(mix, room);
    // Trailing near-silence (60 dB under the peak, below what 8 bits hold)
    // is dropped.
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::fabs(s));
    while (!mix.empty() && std::fabs(mix.back()) < 1e-3 * peak) mix.pop_back();
    return mix;
}

std::vector<std::uint8_t> Synthesize(const SoundRecipe& recipe, unsigned seed) {
    const std::vector<double> dry = Render(recipe.voices, recipe.room, seed);
    const double ceiling = std::pow(10.0, recipe.peakDb / 20.0);
    // Limiting takes loudness away, so the gain is found in a few passes.
    double gain = std::pow(10.0, (recipe.momentaryLufs - MixerMomentaryLufs(dry)) / 20.0);
    std::vector<double> out(dry.size());
    for (int pass = 0; pass < 4; ++pass) {
        for (std::size_t i = 0; i < dry.size(); ++i) out[i] = Limit(dry[i] * gain, ceiling);
        const double error = recipe.momentaryLufs - MixerMomentaryLufs(out);
        if (std::fabs(error) < 0.1) break;
        gain *= std::pow(10.0, error / 20.0);
    }
    std::vector<std::uint8_t> samples(out.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        samples[i] = static_cast<std::uint8_t>(std::clamp(std::lround(128.0 + out[i] * 128.0), 1L, 255L));
    return samples;
}

Bytes MakeWavFile(const std::vector<std::uint8_t>& samples) {
    BinaryWriter out;
    const auto dataSize = static_cast<std::int32_t>(samples.size());
    out.Raw("RIFF");
    out.Int32(36 + dataSize);
    out.Raw("WAVEfmt ");
    out.Int32(16);
    out.Int32(1 | (1 << 16));      // PCM, one channel
    out.Int32(kSampleRate);
    out.Int32(kSampleRate);        // bytes per second at one byte per sample
    out.Int32(1 | (8 << 16));      // block alignment 1, 8 bits per sample
    out.Raw("data");
    out.Int32(dataSize);
    Bytes file = out.bytes();
    file.insert(file.end(), samples.begin(), samples.end());
    return file;
}

}  // namespace tools

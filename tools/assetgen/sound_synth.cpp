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

// The filter's cut-off at `t` (0..1) of the voice: one sweep, or out and back.
double Cutoff(const Voice& v, double t) {
    if (v.cutoffBack <= 0) return ExpSweep(v.cutoffFrom, v.cutoffTo, t);
    const double turn = std::clamp(v.turn, 0.05, 0.95);
    return t < turn ? ExpSweep(v.cutoffFrom, v.cutoffTo, t / turn)
                    : ExpSweep(v.cutoffTo, v.cutoffBack, (t - turn) / (1 - turn));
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
            s = filter.Step(v.filter, s, Cutoff(v, t) * wobble, v.resonance);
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

AudioClip MonoClip(const std::vector<double>& signal, int channels = 1) {
    AudioClip clip;
    clip.sampleRate = kSampleRate;
    clip.channels.assign(static_cast<std::size_t>(channels), std::vector<float>(signal.begin(), signal.end()));
    return clip;
}

// The loudness the mixer will give the sound: the mono file on both channels.
double MixerMomentaryLufs(const std::vector<double>& signal) { return MomentaryMaxLufs(MonoClip(signal, 2)); }

// A Hann-windowed sinc low-pass at `cutoff` (a fraction of the rate it runs
// at), `half` taps either side of the centre.
std::vector<double> LowPassTaps(double cutoff, int half) {
    std::vector<double> taps(static_cast<std::size_t>(2 * half + 1));
    for (int k = -half; k <= half; ++k) {
        const double x = 2.0 * cutoff * k;
        const double sinc = k == 0 ? 1.0 : std::sin(kPi * x) / (kPi * x);
        taps[static_cast<std::size_t>(k + half)] = 2.0 * cutoff * sinc * (0.5 + 0.5 * std::cos(kPi * k / (half + 1)));
    }
    return taps;
}

constexpr int kOversample = 4;

// The signal at four times the rate, band-limited to the original's band.
std::vector<double> Upsample(const std::vector<double>& in) {
    static const std::vector<double> taps = LowPassTaps(0.5 / kOversample, 48);
    const int half = 48;
    std::vector<double> out(in.size() * kOversample, 0.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double sum = 0;
        // Only every fourth tap meets an original sample.
        const long first = static_cast<long>(i) - half;
        for (long j = first + ((kOversample - first % kOversample) % kOversample); j <= static_cast<long>(i) + half;
             j += kOversample) {
            if (j < 0 || j / kOversample >= static_cast<long>(in.size())) continue;
            sum += in[static_cast<std::size_t>(j / kOversample)] * taps[static_cast<std::size_t>(j - first)];
        }
        out[i] = sum * kOversample;
    }
    return out;
}

// Back to the original rate, what the limiting added above its band removed.
std::vector<double> Downsample(const std::vector<double>& in) {
    static const std::vector<double> taps = LowPassTaps(0.46 / kOversample, 48);
    const long half = 48;
    std::vector<double> out(in.size() / kOversample, 0.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const long centre = static_cast<long>(i) * kOversample;
        double sum = 0;
        for (long k = -half; k <= half; ++k) {
            const long at = centre + k;
            if (at >= 0 && at < static_cast<long>(in.size())) sum += in[static_cast<std::size_t>(at)] * taps[static_cast<std::size_t>(k + half)];
        }
        out[i] = sum;
    }
    return out;
}

// Soft knee above 70 % of the ceiling, never past it.
double Limit(double s, double ceiling) {
    const double knee = 0.7 * ceiling;
    const double a = std::fabs(s);
    if (a <= knee) return s;
    const double over = (a - knee) / (ceiling - knee);
    return std::copysign(knee + (ceiling - knee) * std::tanh(over), s);
}

// The tail ends in a short fade where its level (10 ms RMS) last stands
// over 1.5 steps of 8 bits, instead of crumbling into the steps below that.
void FadeTail(std::vector<double>& out) {
    constexpr double kFloor = 1.5 / 128.0;
    const std::size_t frame = kSampleRate / 100;
    std::size_t end = 0;
    for (std::size_t at = 0; at < out.size(); at += frame) {
        double sum = 0;
        const std::size_t last = std::min(out.size(), at + frame);
        for (std::size_t i = at; i < last; ++i) sum += out[i] * out[i];
        if (std::sqrt(sum / static_cast<double>(last - at)) > kFloor) end = last;
    }
    if (end == 0) return;  // all of it under the floor: nothing to keep it from
    const std::size_t fade = std::min(end, static_cast<std::size_t>(0.04 * kSampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(fade);
        out[end - fade + i] *= 0.5 + 0.5 * std::cos(kPi * x);
    }
    out.resize(end);
}

// Triangular dither of one step, its error fed back through a second-order
// filter that moves the noise up above 5 kHz, where the ear and small
// speakers hear least of it. Exact silence stays silent.
std::vector<std::uint8_t> Quantize(const std::vector<double>& out, unsigned seed) {
    Noise dither(seed ^ 0x5eedu);
    std::vector<std::uint8_t> samples(out.size());
    double e1 = 0, e2 = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == 0.0) {
            samples[i] = 128;
            e1 = e2 = 0;
            continue;
        }
        const double wanted = out[i] * 128.0 - (1.2 * e1 - 0.5 * e2);
        const double noise = 0.5 * (dither.Next() + dither.Next());
        const long step = std::clamp(std::lround(wanted + noise), -127L, 127L);
        e2 = e1;
        e1 = static_cast<double>(step) - wanted;
        samples[i] = static_cast<std::uint8_t>(128 + step);
    }
    return samples;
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
    // Limiting takes loudness away, so the gain is found in a few passes.
    // The limiter works at four times the rate, on the peaks between the
    // samples as well (the ones the mixer's resampling brings out), and
    // what it adds above the file's band is filtered away again; where the
    // peaks still stand over the ceiling, it limits that much harder.
    double ceiling = std::pow(10.0, recipe.peakDb / 20.0);
    double gain = std::pow(10.0, (recipe.momentaryLufs - MixerMomentaryLufs(dry)) / 20.0);
    const std::vector<double> fine = Upsample(dry);
    std::vector<double> limited(fine.size()), out;
    for (int pass = 0; pass < 6; ++pass) {
        for (std::size_t i = 0; i < fine.size(); ++i) limited[i] = Limit(fine[i] * gain, ceiling);
        out = Downsample(limited);
        const double error = recipe.momentaryLufs - MixerMomentaryLufs(out);
        const double over = TruePeakDb(MonoClip(out)) - recipe.peakDb;
        if (std::fabs(error) < 0.1 && over <= 0.05) break;
        gain *= std::pow(10.0, error / 20.0);
        if (over > 0) ceiling *= std::pow(10.0, -over / 20.0);
    }
    FadeTail(out);
    return Quantize(out, seed);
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

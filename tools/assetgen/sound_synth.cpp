// Deterministic synthesis of the sound effects into 8-bit PCM WAV files.
#include "tools/assetgen/sound_synth.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/binary_writer.h"

namespace tools {
namespace {

constexpr double kPi = 3.14159265358979323846;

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

double Oscillate(Wave wave, double phase, Noise& noise) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2.0 * kPi * p);
        case Wave::Square: return p < 0.5 ? 0.8 : -0.8;
        case Wave::Triangle: return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
        case Wave::Saw: return 2.0 * p - 1.0;
        case Wave::Noise: return noise.Next();
    }
    return 0.0;
}

double Sweep(double from, double to, double t) {
    if (from <= 0 || to <= 0) return from + (to - from) * t;
    return from * std::pow(to / from, t);
}

void AddVoice(const Voice& v, std::vector<double>& mix, Noise& noise) {
    const int first = static_cast<int>(v.start * kSampleRate);
    const int count = static_cast<int>(v.length * kSampleRate);
    double phase = 0.0;
    double filtered = 0.0;
    double held = 0.0;  // noise is sampled and held at the voice's frequency
    double heldPhase = 1.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double time = static_cast<double>(i) / kSampleRate;
        double freq = Sweep(v.freqFrom, v.freqTo, t);
        if (v.vibratoHz > 0) freq *= 1.0 + v.vibratoDepth * std::sin(2.0 * kPi * v.vibratoHz * time);
        phase += freq / kSampleRate;
        double s;
        if (v.wave == Wave::Noise) {
            heldPhase += freq / kSampleRate;
            if (heldPhase >= 1.0) {
                heldPhase -= std::floor(heldPhase);
                held = noise.Next();
            }
            s = held;
        } else {
            s = Oscillate(v.wave, phase, noise);
        }
        if (v.cutoffFrom > 0) {
            const double cutoff = Sweep(v.cutoffFrom, v.cutoffTo > 0 ? v.cutoffTo : v.cutoffFrom, t);
            const double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kSampleRate);
            filtered += a * (s - filtered);
            s = filtered;
        }
        double env = 1.0;
        if (time < v.attack) {
            env = time / v.attack;
        } else if (v.decayPower > 0) {
            const double rest = (t * v.length - v.attack) / std::max(1e-6, v.length - v.attack);
            env = std::pow(std::max(0.0, 1.0 - rest), v.decayPower);
        }
        // A short fade at the very end avoids a click on held voices.
        const int left = count - i;
        if (left < 64) env *= left / 64.0;
        const std::size_t at = static_cast<std::size_t>(first + i);
        if (at >= mix.size()) mix.resize(at + 1, 0.0);
        mix[at] += s * env * v.volume;
    }
}

}  // namespace

std::vector<std::uint8_t> Synthesize(const std::vector<Voice>& voices, unsigned seed) {
    Noise noise(seed);
    std::vector<double> mix;
    for (const Voice& v : voices) AddVoice(v, mix, noise);
    std::vector<std::uint8_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double limited = std::tanh(mix[i] * 1.2);
        samples[i] = static_cast<std::uint8_t>(std::clamp(std::lround(128.0 + limited * 127.0), 0L, 255L));
    }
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

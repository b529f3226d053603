// The shipped sound effects against each other: every id that names its own
// moment has a sound of its own, not a copy or a near-copy of another's.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/tools/shipped_pack.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 22050;

std::vector<std::string> EffectNames() {
    std::vector<std::string> names;
    char name[32];
    for (int id = 0; id < 8; ++id) std::snprintf(name, sizeof name, "wave\\%03d.wav", id), names.push_back(name);
    for (int id = 0; id < 26; ++id) std::snprintf(name, sizeof name, "wave\\3d_%03d.wav", id), names.push_back(name);
    return names;
}

std::vector<double> Samples(const tools::Bytes& wav) {
    std::vector<double> s;
    for (std::size_t i = 44; i < wav.size(); ++i) s.push_back((wav[i] - 128) / 128.0);
    return s;
}

// What a listener tells sounds apart by: the share of energy in third-octave
// bands (dB) and the loudness envelope over the first half second.
constexpr std::size_t kBands = 24, kFrames = 50;
struct Profile {
    std::array<double, kBands> bandsDb{};
    std::array<double, kFrames> envelope{};
};

Profile ProfileOf(const std::vector<double>& s) {
    Profile p;
    double total = 1e-12;
    std::array<double, kBands> energy{};
    for (std::size_t b = 0; b < kBands; ++b) {
        const double f0 = 50.0 * std::pow(2.0, static_cast<double>(b) / 3.0);  // 50 Hz .. 10 kHz
        const double w0 = 2 * kPi * f0 / kRate, alpha = std::sin(w0) / (2 * 4.3);
        const double a0 = 1 + alpha, b0 = alpha / a0, a1 = -2 * std::cos(w0) / a0, a2 = (1 - alpha) / a0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double x : s) {
            const double y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            energy[b] += y * y;
        }
        total += energy[b];
    }
    for (std::size_t b = 0; b < kBands; ++b) p.bandsDb[b] = 10 * std::log10(energy[b] / total + 1e-9);
    double peak = 1e-12;
    const std::size_t frame = kRate / 100;
    for (std::size_t f = 0; f < p.envelope.size(); ++f) {
        double sum = 0;
        for (std::size_t i = f * frame; i < (f + 1) * frame && i < s.size(); ++i) sum += s[i] * s[i];
        p.envelope[f] = std::sqrt(sum / frame);
        peak = std::max(peak, p.envelope[f]);
    }
    for (double& e : p.envelope) e /= peak;
    return p;
}

TEST(ShippedSounds, NoTwoEffectsAreTheSameSound) {
    const std::vector<std::string> names = EffectNames();
    std::vector<tools::Bytes> files;
    std::vector<Profile> profiles;
    for (const std::string& n : names) {
        files.push_back(testing_tools::ShippedFile(n).value_or(tools::Bytes{}));
        ASSERT_GT(files.back().size(), 44u) << n;
        profiles.push_back(ProfileOf(Samples(files.back())));
    }
    for (std::size_t a = 0; a < names.size(); ++a)
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            SCOPED_TRACE(names[a] + " and " + names[b]);
            EXPECT_NE(files[a], files[b]);
            double spectrum = 0, envelope = 0;
            for (std::size_t k = 0; k < kBands; ++k)
                spectrum += std::pow(profiles[a].bandsDb[k] - profiles[b].bandsDb[k], 2) / kBands;
            for (std::size_t k = 0; k < kFrames; ++k)
                envelope += std::fabs(profiles[a].envelope[k] - profiles[b].envelope[k]) / kFrames;
            // Apart in colour (dB over the bands) or in shape over time.
            EXPECT_TRUE(std::sqrt(spectrum) > 3.0 || envelope > 0.05)
                << "colour differs by " << std::sqrt(spectrum) << " dB, shape by " << envelope;
        }
}

}  // namespace

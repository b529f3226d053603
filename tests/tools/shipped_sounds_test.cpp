// The shipped sound effects against each other: every id that names its own
// moment has a sound of its own, not a copy or a near-copy of another's, and
// every hit starts with a crack standing over its body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/tools/shipped_pack.h"
#include "tools/common/sound_profile.h"

namespace {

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

// The loudness envelope over the first half second, in 10 ms frames, as a
// share of its loudest frame.
std::vector<double> Envelope(const std::vector<double>& s) {
    std::vector<double> envelope(50, 0.0);
    const std::size_t frame = kRate / 100;
    double peak = 1e-12;
    for (std::size_t f = 0; f < envelope.size(); ++f) {
        double sum = 0;
        for (std::size_t i = f * frame; i < (f + 1) * frame && i < s.size(); ++i) sum += s[i] * s[i];
        envelope[f] = std::sqrt(sum / frame);
        peak = std::max(peak, envelope[f]);
    }
    for (double& e : envelope) e /= peak;
    return envelope;
}

struct Shipped {
    std::vector<std::string> names;
    std::vector<tools::Bytes> files;
    std::vector<std::vector<double>> samples;
    std::vector<tools::SoundGrid> grids;
};

const Shipped& Effects() {
    static const Shipped shipped = [] {
        Shipped s;
        s.names = EffectNames();
        for (const std::string& n : s.names) {
            s.files.push_back(testing_tools::ShippedFile(n).value_or(tools::Bytes{}));
            s.samples.push_back(Samples(s.files.back()));
            s.grids.push_back(tools::ThirdOctaveGrid(s.samples.back(), kRate));
        }
        return s;
    }();
    return shipped;
}

TEST(ShippedSounds, NoTwoEffectsAreTheSameSound) {
    const Shipped& e = Effects();
    for (std::size_t a = 0; a < e.names.size(); ++a) ASSERT_GT(e.files[a].size(), 44u) << e.names[a];
    for (std::size_t a = 0; a < e.names.size(); ++a)
        for (std::size_t b = a + 1; b < e.names.size(); ++b) {
            SCOPED_TRACE(e.names[a] + " and " + e.names[b]);
            EXPECT_NE(e.files[a], e.files[b]);
            double spectrum = 0, envelope = 0;
            for (std::size_t k = 0; k < tools::kGridBands; ++k)
                spectrum += std::pow(e.grids[a].colourDb[k] - e.grids[b].colourDb[k], 2) / tools::kGridBands;
            const std::vector<double> ea = Envelope(e.samples[a]), eb = Envelope(e.samples[b]);
            for (std::size_t k = 0; k < ea.size(); ++k) envelope += std::fabs(ea[k] - eb[k]) / double(ea.size());
            // Apart in colour (dB over the bands) or in shape over time.
            EXPECT_TRUE(std::sqrt(spectrum) > 3.0 || envelope > 0.05)
                << "colour differs by " << std::sqrt(spectrum) << " dB, shape by " << envelope;
        }
}

// The impacts (crashes, hits, the guard, the thud, rocks, the blast and the
// banner's slam) are told apart by what they are made of, not only by how
// long they ring: on the band-by-frame grid no two lie close. The nearest
// pairs of all the effects are printed for the record.
TEST(ShippedSounds, ImpactsLieApartOnTheBandByFrameGrid) {
    const Shipped& e = Effects();
    const std::vector<std::string> impacts = {"wave\\004.wav",    "wave\\3d_003.wav", "wave\\3d_004.wav",
                                              "wave\\3d_005.wav", "wave\\3d_006.wav", "wave\\3d_007.wav",
                                              "wave\\3d_008.wav", "wave\\3d_011.wav", "wave\\3d_017.wav",
                                              "wave\\3d_018.wav", "wave\\3d_022.wav", "wave\\3d_024.wav"};
    struct Pair {
        double distance;
        std::size_t a, b;
    };
    std::vector<Pair> pairs;
    for (std::size_t a = 0; a < e.names.size(); ++a)
        for (std::size_t b = a + 1; b < e.names.size(); ++b)
            pairs.push_back({tools::GridDistanceDb(e.grids[a], e.grids[b]), a, b});
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.distance < y.distance; });
    std::printf("Nearest pairs on the third-octave x 10 ms grid (median pair %.1f dB):\n",
                pairs[pairs.size() / 2].distance);
    for (std::size_t i = 0; i < 12 && i < pairs.size(); ++i)
        std::printf("  %-16s %-16s %5.1f dB\n", e.names[pairs[i].a].c_str(), e.names[pairs[i].b].c_str(),
                    pairs[i].distance);
    auto isImpact = [&](std::size_t i) { return std::find(impacts.begin(), impacts.end(), e.names[i]) != impacts.end(); };
    for (const Pair& p : pairs) {
        if (!isImpact(p.a) || !isImpact(p.b)) continue;
        EXPECT_GT(p.distance, 7.5) << e.names[p.a] << " and " << e.names[p.b];
    }
}

// Each hit opens with a crack 6 to 10 dB over the body that follows it.
TEST(ShippedSounds, HitsOpenWithACrackOverTheirBody) {
    const Shipped& e = Effects();
    struct Hit {
        const char* name;
        double impactAt;  // seconds: where the impact lands in the sound
    };
    const Hit hits[] = {{"wave\\004.wav", 0},    {"wave\\3d_003.wav", 0}, {"wave\\3d_004.wav", 0.1},
                        {"wave\\3d_005.wav", 0.1}, {"wave\\3d_006.wav", 0}, {"wave\\3d_007.wav", 0},
                        {"wave\\3d_008.wav", 0},   {"wave\\3d_011.wav", 0}, {"wave\\3d_017.wav", 0},
                        {"wave\\3d_018.wav", 0},   {"wave\\3d_022.wav", 0}, {"wave\\3d_024.wav", 0}};
    std::printf("First 5 ms over the next 25 ms:\n");
    for (const Hit& h : hits) {
        const std::size_t i = std::size_t(std::find(e.names.begin(), e.names.end(), h.name) - e.names.begin());
        ASSERT_LT(i, e.names.size());
        const std::vector<double>& s = e.samples[i];
        const std::size_t from = std::min(s.size(), std::size_t(std::lround(h.impactAt * kRate)));
        const double db = tools::OnsetOverBodyDb(std::vector<double>(s.begin() + long(from), s.end()), kRate);
        std::printf("  %-16s %5.1f dB\n", h.name, db);
        EXPECT_GE(db, 6.0) << h.name;
        EXPECT_LE(db, 10.0) << h.name;
    }
}

// An 8-bit tail decaying below a step or two turns into grain: every effect
// fades out while it still stands over that, and ends within its fade.
TEST(ShippedSounds, TailsFadeOutBeforeTheEightBitFloor) {
    const Shipped& e = Effects();
    const std::size_t frame = kRate / 100;
    for (std::size_t i = 0; i < e.names.size(); ++i) {
        const std::vector<double>& s = e.samples[i];
        ASSERT_GT(s.size(), 4 * frame) << e.names[i];
        // How long the sound lingers at the end with its 10 ms level under 1.5 steps.
        std::size_t quiet = 0;
        for (std::size_t end = s.size(); end >= frame; end -= frame / 2) {
            double sum = 0;
            for (std::size_t k = end - frame; k < end; ++k) sum += s[k] * s[k];
            if (std::sqrt(sum / double(frame)) * 128 >= 1.5) break;
            quiet = s.size() - (end - frame);
        }
        EXPECT_LE(quiet, 4 * frame) << e.names[i] << " lingers " << 1000.0 * double(quiet) / kRate << " ms";
    }
}

}  // namespace

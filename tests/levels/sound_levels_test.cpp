// The game's music and sound effects rendered through its own SDL_mixer
// backends (the synthesiser and SoundFont the game uses for the music) and
// measured: loudness, peaks, and a busy battle's final mix. The measured
// table is printed for the record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/levels/mixer_capture.h"
#include "tests/tools/shipped_pack.h"

namespace {

using levels::MixerCapture;
using tools::AudioClip;
using tools::Bytes;
using tools::LoudnessReport;
using tools::MeasureLoudness;

// The buffer takes 31 characters and the terminator; the longest name built here, such as
// wave\3d_025.wav, has 15. snprintf would cut a longer one short instead of overrunning.
std::string Name(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// A file the pack does not hold comes back as empty bytes, so callers have to check for emptiness
// before they index into the result.
Bytes Shipped(const std::string& name) { return testing_tools::ShippedFile(name).value_or(Bytes{}); }

MixerCapture& Capture() { return levels::SharedCapture(); }

// MIDI stores its lengths high byte first: 00 00 01 02 reads as 258. Each byte that is shifted is
// widened before the shift, so a high first byte cannot overflow a signed int. The caller makes
// sure that four bytes exist at `at`.
std::uint32_t Be32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The MIDI file with only the tempo track and the tracks whose name starts
// with one of `prefixes` (keep = true), or with every track but those.
Bytes FilterTracks(const Bytes& midi, const std::vector<std::string>& prefixes, bool keep) {
    Bytes out(midi.begin(), midi.begin() + 14);
    int tracks = 0;
    std::size_t at = 14;
    for (int index = 0; at + 8 <= midi.size(); ++index) {
        const std::size_t size = Be32(midi, at + 4);
        const Bytes chunk(midi.begin() + long(at), midi.begin() + long(std::min(midi.size(), at + 8 + size)));
        at += 8 + size;
        std::string name;
        for (std::size_t i = 8; i + 3 < chunk.size() && i < 40; ++i)
            if (chunk[i] == 0xFF && chunk[i + 1] == 0x03) {
                name.assign(chunk.begin() + long(i) + 3, chunk.begin() + long(i) + 3 + chunk[i + 2]);
                break;
            }
        bool named = false;
        for (const std::string& prefix : prefixes) named = named || name.rfind(prefix, 0) == 0;
        if (index == 0 || named == keep) {
            out.insert(out.end(), chunk.begin(), chunk.end());
            ++tracks;
        }
    }
    out[10] = std::uint8_t(tracks >> 8);
    out[11] = std::uint8_t(tracks);
    return out;
}

void PrintRow(const std::string& what, const AudioClip& clip, const LoudnessReport& r) {
    std::printf("| %-16s | %6.2f s | %7.1f LUFS | %7.1f LUFS | %6.1f dBFS | %6.1f dBTP | %6ld |\n", what.c_str(),
                double(clip.Frames()) / clip.sampleRate, r.integratedLufs, r.momentaryMaxLufs, r.samplePeakDb,
                r.truePeakDb, r.clippedSamples);
}

void PrintHeader(const char* title) {
    std::printf("\n%s\n| %-16s | %8s | %12s | %12s | %11s | %11s | %6s |\n", title, "sound", "length", "integrated",
                "momentary max", "sample peak", "true peak", "clipped");
}

class SoundLevels : public testing::Test {
protected:
    // A failed assertion here skips the test body. The pack is checked first, so a missing pack is
    // reported before the mixer is opened.
    void SetUp() override {
        ASSERT_FALSE(testing_tools::ShippedPack().empty()) << "the build makes the pack";
        ASSERT_TRUE(Capture().Ready()) << "the mixer and the synthesiser open";
    }
};

TEST_F(SoundLevels, EveryPieceSitsAtItsLevelUnderTheCeilingWithTheLeadInProportion) {
    PrintHeader("Music through the synthesiser (one pass and its tail)");
    for (int slot = 0; slot < 5; ++slot) {
        const std::string name = Name("midi\\%03d.mid", slot);
        SCOPED_TRACE(name);
        const Bytes midi = Shipped(name);
        ASSERT_FALSE(midi.empty());
        const AudioClip clip = Capture().RenderPiece(midi);
        ASSERT_GT(clip.Frames(), 0u);
        const LoudnessReport r = MeasureLoudness(clip);
        PrintRow(name, clip, r);
        EXPECT_EQ(r.clippedSamples, 0);
        EXPECT_LE(r.truePeakDb, -1.0);
        EXPECT_NEAR(r.integratedLufs, -16.0, 1.5);

        const AudioClip lead = Capture().RenderPiece(FilterTracks(midi, {"lead"}, true));
        const AudioClip rest = Capture().RenderPiece(FilterTracks(midi, {"lead"}, false));
        const AudioClip rhythm = Capture().RenderPiece(FilterTracks(midi, {"drums", "bass"}, true));
        const double leadLufs = tools::IntegratedLufs(lead), restLufs = tools::IntegratedLufs(rest);
        const double rhythmLufs = tools::IntegratedLufs(rhythm);
        std::printf("|   lead %7.1f LUFS, the rest %7.1f LUFS, drums and bass %7.1f LUFS\n", leadLufs, restLufs,
                    rhythmLufs);
        EXPECT_LE(leadLufs - restLufs, 6.5);
        // In the loops the drums and the bass carry the music with the
        // lead; the fanfare's trumpet stands over its accompaniment.
        if (slot == 1) {
            EXPECT_GE(leadLufs, restLufs);
        } else {
            EXPECT_GE(rhythmLufs, leadLufs - 3.0);
        }
    }
}

// Each effect's loudness class and the momentary loudness it is set to.
struct EffectClass {
    const char* name;
    double momentaryLufs;
};
constexpr EffectClass kInterface{"interface", -18};
constexpr EffectClass kCall{"announcement", -16};
// Hits carry their weight in a crack at the same peak as the louder
// sounds: their 400 ms loudness sits under the body of a call.
constexpr EffectClass kHit{"hit", -16.5};
constexpr EffectClass kLightHit{"light hit or guard", -17.5};
constexpr EffectClass kBlast{"blast", -16.5};
constexpr EffectClass kMove{"movement", -17};
constexpr EffectClass kMoveSound{"move", -15};

// A name missing from the table gives nullptr. An effect added to EffectNames needs a row here
// too, or its test stops at the null check.
const EffectClass* ClassOf(const std::string& name) {
    static const std::vector<std::pair<std::string, const EffectClass*>> classes = {
        {"wave\\000.wav", &kInterface},    {"wave\\001.wav", &kInterface},    {"wave\\002.wav", &kInterface},
        {"wave\\003.wav", &kCall},         {"wave\\004.wav", &kCall},         {"wave\\005.wav", &kCall},
        {"wave\\006.wav", &kCall},         {"wave\\007.wav", &kInterface},    {"wave\\3d_000.wav", &kMove},
        {"wave\\3d_001.wav", &kMove},      {"wave\\3d_002.wav", &kMove},      {"wave\\3d_003.wav", &kHit},
        {"wave\\3d_004.wav", &kHit},       {"wave\\3d_005.wav", &kHit},       {"wave\\3d_006.wav", &kHit},
        {"wave\\3d_007.wav", &kLightHit},       {"wave\\3d_008.wav", &kHit},       {"wave\\3d_009.wav", &kMoveSound},
        {"wave\\3d_010.wav", &kMoveSound}, {"wave\\3d_011.wav", &kBlast},     {"wave\\3d_012.wav", &kMoveSound},
        {"wave\\3d_013.wav", &kMoveSound}, {"wave\\3d_014.wav", &kMoveSound}, {"wave\\3d_015.wav", &kMoveSound},
        {"wave\\3d_016.wav", &kMoveSound}, {"wave\\3d_017.wav", &kLightHit},       {"wave\\3d_018.wav", &kHit},
        {"wave\\3d_019.wav", &kMoveSound}, {"wave\\3d_020.wav", &kMoveSound}, {"wave\\3d_021.wav", &kMoveSound},
        {"wave\\3d_022.wav", &kHit},       {"wave\\3d_023.wav", &kMoveSound}, {"wave\\3d_024.wav", &kBlast},
        {"wave\\3d_025.wav", &kMoveSound},
    };
    for (const auto& [n, c] : classes)
        if (n == name) return c;
    return nullptr;
}

std::vector<std::string> EffectNames() {
    std::vector<std::string> names;
    // The two ranges give 8 + 26 = 34 names, the same 34 that ClassOf lists.
    for (int id = 0; id < 8; ++id) names.push_back(Name("wave\\%03d.wav", id));
    for (int id = 0; id < 26; ++id) names.push_back(Name("wave\\3d_%03d.wav", id));
    return names;
}

TEST_F(SoundLevels, EveryEffectSitsAtItsClassLevelWithHeadroom) {
    PrintHeader("Effects through the mixer (centred, full gain)");
    for (const std::string& name : EffectNames()) {
        SCOPED_TRACE(name);
        const AudioClip clip = Capture().RenderEffect(Shipped(name));
        ASSERT_GT(clip.Frames(), 0u);
        const LoudnessReport r = MeasureLoudness(clip);
        // Dropping five characters removes the "wave\" folder, so the name fits its column.
        PrintRow(name.substr(5), clip, r);
        const EffectClass* c = ClassOf(name);
        // This has to come before the class is dereferenced in the next check.
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(r.momentaryMaxLufs, c->momentaryLufs, 1.5) << c->name;
        EXPECT_LE(r.samplePeakDb, -2.0);
    }
}

// The loudest stage piece with the loudest effects piling up on it, several
// landing on the same mixing period, and both fight calls at once: the
// final mix stays under full scale.
TEST_F(SoundLevels, ABusyBattleNeverReachesFullScale) {
    const Bytes& loudest = levels::LoudestStagePiece();
    ASSERT_FALSE(loudest.empty());
    const std::vector<std::string> names = {"wave\\003.wav",     "wave\\005.wav",     "wave\\3d_008.wav",
                                            "wave\\3d_007.wav", "wave\\3d_017.wav", "wave\\3d_011.wav",
                                            "wave\\3d_024.wav", "wave\\3d_018.wav", "wave\\3d_022.wav",
                                            "wave\\3d_003.wav", "wave\\3d_025.wav"};
    std::vector<Bytes> effects;
    for (const std::string& n : names) effects.push_back(Shipped(n));
    const std::size_t second = 44100;
    std::vector<MixerCapture::Cue> cues = {{0, 0}, {0, 1}};
    // Every 150 ms three of the hits together, cycling through them.
    for (std::size_t k = 0; k < 200; ++k) {
        const std::size_t frame = second + k * second * 15 / 100;
        for (int j = 0; j < 3; ++j) cues.push_back({frame, 2 + int((k + std::size_t(j) * 3) % 9)});
    }
    const AudioClip mix = Capture().RenderSession(&loudest, effects, cues, 32 * second);
    ASSERT_GT(mix.Frames(), 30 * second);
    PrintHeader("Busy battle: the loudest stage piece, three hits every 150 ms, both fight calls");
    const LoudnessReport r = MeasureLoudness(mix);
    PrintRow("final mix", mix, r);
    EXPECT_EQ(r.clippedSamples, 0);
    EXPECT_LT(r.samplePeakDb, -0.1);

    // The two calls alone keep well under full scale.
    const AudioClip calls = Capture().RenderSession(nullptr, effects, {{0, 0}, {0, 1}}, second * 3 / 2);
    PrintRow("fight calls", calls, MeasureLoudness(calls));
    EXPECT_LT(MeasureLoudness(calls).samplePeakDb, -1.0);
}

// A held tone, restarted while it still sounds, fades out instead of
// stopping dead: no sample-to-sample step beyond the tone's own slope.
TEST_F(SoundLevels, ASoundRestartedWhileSoundingFadesInsteadOfClicking) {
    const int rate = 22050, length = rate;  // one second of 8-bit mono
    // The format fields are little-endian: 0x22, 0x56 is 22050. It appears as both sample rate and
    // byte rate because a mono 8-bit frame is one byte.
    Bytes wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
                 0x22, 0x56, 0, 0, 0x22, 0x56, 0, 0, 1, 0, 8, 0, 'd', 'a', 't', 'a'};
    for (int shift = 0; shift < 32; shift += 8) wav.push_back(std::uint8_t(length >> shift));
    for (int i = 0; i < length; ++i) {
        // The tone swells over its first 10 ms, about 220 samples, so its own start adds no sharp
        // step to the measurement.
        const double rise = std::min(1.0, i / (0.01 * rate));
        // 8-bit WAV samples are unsigned with silence at 128. An amplitude of 100 keeps them
        // between 28 and 228, inside a byte.
        wav.push_back(std::uint8_t(std::lround(128 + 100 * rise * std::sin(2 * 3.14159265 * 200 * i / rate))));
    }
    const std::size_t second = 44100;
    // The second cue comes at half a second, while the one-second tone still has about half its
    // length to play.
    const AudioClip clip = Capture().RenderSession(nullptr, {wav}, {{0, 0}, {second / 2, 0}}, second * 2);
    ASSERT_GT(clip.Frames(), second);
    float steepest = 0;
    for (const std::vector<float>& c : clip.channels)
        for (std::size_t i = 1; i < c.size(); ++i) steepest = std::max(steepest, std::fabs(c[i] - c[i - 1]));
    // The tone itself moves at most 2 pi f / rate x its amplitude per frame.
    const float ownSlope = float(2 * 3.14159265 * 200 / 44100.0 * 100 / 128);
    // The tone's own slope is about 0.022 per frame, so the limit is about 0.045. Cutting the tone
    // dead at its crest would make a step of about 0.78.
    EXPECT_LT(steepest, 2.0f * ownSlope);
}

}  // namespace

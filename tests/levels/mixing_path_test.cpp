// The mixing path as the game drives it, through the real SDL mixer: every
// stop and restart of a sound (through CDSBuffer, as the banks play them)
// and every stop of the music ramps out instead of cutting, and hits piling
// up in one mixed block over the loudest stage piece reach no rail anywhere
// in the chain and duck the music only briefly. The figures are printed for
// the record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "host/sdl/sdl_mix_bus.h"
#include "host/sdl/sdl_mixer_device.h"
#include "platform/data_path_hooks.h"
#include "platform/direct_sound.h"
#include "platform/sound_buffer.h"
#include "tests/levels/mixer_capture.h"
#include "tests/tools/shipped_pack.h"

namespace {

using levels::MixerCapture;
using tools::AudioClip;
using tools::Bytes;

constexpr std::size_t SECOND = 44100;
constexpr std::size_t BLOCK = 1024;  // the mixer's period
constexpr double PI = 3.14159265358979;

// One second of a 200 Hz tone, 8-bit mono at 22,050 Hz as the pack's sounds
// are, rising over 10 ms; `amplitude` of 128.
Bytes ToneWav(double amplitude) {
    const int rate = 22050, length = rate;
    Bytes wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
                 0x22, 0x56, 0, 0, 0x22, 0x56, 0, 0, 1, 0, 8, 0, 'd', 'a', 't', 'a'};
    for (int shift = 0; shift < 32; shift += 8) wav.push_back(std::uint8_t(length >> shift));
    for (int i = 0; i < length; ++i) {
        const double rise = std::min(1.0, i / (0.01 * rate));
        wav.push_back(std::uint8_t(std::lround(128 + amplitude * rise * std::sin(2 * PI * 200 * i / rate))));
    }
    const std::size_t riff = wav.size() - 8;
    for (int b = 0; b < 4; ++b) wav[4 + std::size_t(b)] = std::uint8_t(riff >> (8 * b));
    return wav;
}

// The largest step between neighbouring samples of either channel.
float SteepestStep(const AudioClip& clip) {
    float steepest = 0;
    for (const std::vector<float>& c : clip.channels)
        for (std::size_t i = 1; i < c.size(); ++i) steepest = std::max(steepest, std::fabs(c[i] - c[i - 1]));
    return steepest;
}

float PeakOf(const AudioClip& clip, std::size_t from, std::size_t to) {
    float peak = 0;
    for (const std::vector<float>& c : clip.channels)
        for (std::size_t i = from; i < std::min(to, c.size()); ++i) peak = std::max(peak, std::fabs(c[i]));
    return peak;
}

// Sound objects over the shared capture's sound backend, loading their WAV
// files from this directory by name.
class MixingPath : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(testing_tools::ShippedPack().empty()) << "the build makes the pack";
        ASSERT_TRUE(levels::SharedCapture().Ready()) << "the mixer and the synthesiser open";
        savedHooks = GetDataPathHooks();
        InstallDataPathHooks({[](const char* name) { return name; }, [] {}});
        host::SetAudio(&levels::SharedCapture().Audio());
        ASSERT_TRUE(CreateSound(nullptr));
    }
    void TearDown() override {
        sound.reset();
        ReleaseSound();
        // The sound object closed the backend's device: open it again for the next test.
        levels::SharedCapture().Audio().OpenDevice();
        host::SetAudio(nullptr);
        InstallDataPathHooks(savedHooks);
    }
    void LoadTone(double amplitude) {
        const Bytes wav = ToneWav(amplitude);
        std::ofstream("mixing_tone.wav", std::ios::binary).write(reinterpret_cast<const char*>(wav.data()),
                                                                  std::streamsize(wav.size()));
        sound = std::make_unique<CDSBuffer>();
        ASSERT_TRUE(sound->DSBufferCreate("mixing_tone.wav"));
    }

    DataPathHooks savedHooks;
    std::unique_ptr<CDSBuffer> sound;
};

// Each way a sounding play ends early, done by the game at about 46 ms.
struct StopCase {
    const char* what;
    bool loop;
    void (*stop)(std::unique_ptr<CDSBuffer>& sound);
};

TEST_F(MixingPath, EveryStopAndRestartOfASoundRampsOutWithoutAClick) {
    const StopCase cases[] = {
        {"restarted by Play", false, [](std::unique_ptr<CDSBuffer>& s) { s->Play(false); }},
        {"rewound", false, [](std::unique_ptr<CDSBuffer>& s) { s->Rewind(); }},
        {"looping, rewound", true, [](std::unique_ptr<CDSBuffer>& s) { s->Rewind(); }},
        {"released while sounding", false, [](std::unique_ptr<CDSBuffer>& s) { s.reset(); }},
    };
    // The tone itself moves at most 2 pi f / rate x its amplitude per frame.
    const float ownSlope = float(2 * PI * 200 / 44100.0 * 100 / 128);
    std::printf("\n| %-24s | %-26s |\n", "sound stopped", "largest step (full scale 1)");
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.what);
        LoadTone(100);
        const std::vector<MixerCapture::Cue> cues = {{0, 0}, {2 * BLOCK, 1}};
        const bool loop = c.loop;
        const AudioClip clip = levels::SharedCapture().RenderScript(
            nullptr, cues,
            [this, &c, loop](int step) {
                if (step == 0 && sound) sound->Play(loop);
                if (step == 1 && sound) c.stop(sound);
            },
            SECOND * 3 / 2);
        ASSERT_GT(PeakOf(clip, 0, clip.Frames()), 0.5f) << "the tone was heard";
        const float steepest = SteepestStep(clip);
        std::printf("| %-24s | %26.4f |\n", c.what, double(steepest));
        EXPECT_LT(steepest, 2.0f * ownSlope);
        sound.reset();
    }
}

// The music stopped while it plays (a scene's end, or the next piece
// starting) dies away over a few milliseconds instead of stopping dead.
TEST_F(MixingPath, StoppingTheMusicRampsItOut) {
    const Bytes& piece = levels::LoudestStagePiece();
    ASSERT_FALSE(piece.empty());
    const std::size_t stopAt = 2 * SECOND;
    const AudioClip clip = levels::SharedCapture().RenderScript(&piece, {}, [](int) {}, 3 * SECOND, stopAt);
    ASSERT_GT(clip.Frames(), stopAt);
    // Its last half millisecond before the silence, against the music's
    // level before the stop.
    std::size_t end = clip.Frames();
    while (end > stopAt && clip.channels[0][end - 1] == 0 && clip.channels[1][end - 1] == 0) --end;
    ASSERT_LT(end, clip.Frames()) << "the music stopped";
    const float before = PeakOf(clip, stopAt - SECOND / 2, stopAt);
    const float last = PeakOf(clip, end - SECOND / 2000, end);
    std::printf("\nmusic stopped: last 0.5 ms peaks at %.4f against %.4f before\n", double(last), double(before));
    ASSERT_GT(before, 0.05f);
    EXPECT_LT(last, 0.1f * before);
}

// `count` hits started in one mixed block, again and again over the loudest
// stage piece; what each stage of the chain saw.
struct PileUp {
    int count;
    bool sameSound;  // one sound from several fighters at once
};

TEST_F(MixingPath, HitsPiledIntoOneBlockReachNoRailAndDuckTheMusicOnlyBriefly) {
    const std::vector<std::string> hits = {"wave\\3d_008.wav", "wave\\3d_011.wav", "wave\\3d_024.wav",
                                           "wave\\3d_018.wav", "wave\\3d_022.wav", "wave\\3d_003.wav",
                                           "wave\\3d_004.wav", "wave\\3d_005.wav", "wave\\3d_006.wav"};
    std::vector<Bytes> effects;
    for (const std::string& name : hits) effects.push_back(testing_tools::ShippedFile(name).value_or(Bytes{}));
    // Several instances of each, as the banks hold them for fighters hitting at once.
    std::vector<Bytes> instances;
    for (int copy = 0; copy < 8; ++copy) instances.insert(instances.end(), effects.begin(), effects.end());
    const Bytes& piece = levels::LoudestStagePiece();
    ASSERT_FALSE(piece.empty());

    std::printf("\n| %-16s | %12s | %12s | %13s | %11s | %11s |\n", "hits in a block", "integer sum",
                "output rails", "summed peak", "output peak", "deepest cut");
    for (const PileUp p : {PileUp{2, false}, PileUp{3, false}, PileUp{4, false}, PileUp{8, false}, PileUp{8, true}}) {
        SCOPED_TRACE(p.count);
        std::vector<MixerCapture::Cue> cues;
        for (std::size_t group = 0; group < 8; ++group)
            for (int j = 0; j < p.count; ++j) {
                const int sound = p.sameSound ? 1 : int((group + std::size_t(j)) % hits.size());
                cues.push_back({SECOND + group * SECOND / 2, sound + int(hits.size()) * j});
            }
        host::GetMixBus()->ResetStats();
        const AudioClip mix = levels::SharedCapture().RenderSession(&piece, instances, cues, 11 * SECOND / 2);
        const host::MixStats stats = host::GetMixBus()->Stats();
        const tools::LoudnessReport r = tools::MeasureLoudness(mix);
        std::printf("| %2d %-13s | %12lld | %12lld | %8.1f dBFS | %6.1f dBFS | %8.1f dB |\n", p.count,
                    p.sameSound ? "of one sound" : "different", stats.integerRailSamples, stats.outputRailSamples,
                    tools::ToDb(stats.peakBeforeLimiter), r.samplePeakDb, tools::ToDb(stats.lowestGain));
        EXPECT_EQ(stats.integerRailSamples, 0);
        EXPECT_EQ(stats.outputRailSamples, 0);
        EXPECT_EQ(r.clippedSamples, 0);
        EXPECT_LT(r.samplePeakDb, -0.5);
        // A cut deeper than this would be heard as the music pumping.
        EXPECT_GT(tools::ToDb(stats.lowestGain), -6.0);
    }
}

}  // namespace

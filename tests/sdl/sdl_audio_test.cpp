// The SDL_mixer sound and music backends with the game's own pack, on SDL's
// dummy audio driver: every sound effect loads and plays, every piece loads
// and starts, the winner piece ends by itself, and the shared device
// outlives the sound object for the music.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/data_file.h"
#include "app/work_dir_fixture.h"
#include "host/image.h"
#include "host/midi_length.h"
#include "host/sdl/sdl_audio.h"
#include "host/sdl/sdl_music.h"
#include "platform/direct_music.h"
#include "platform/direct_sound.h"
#include "platform/error_log.h"
#include "platform/midi_bytes.h"
#include "platform/sound_buffer.h"
#include "built_pack.h"

namespace {

std::string Name(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The mean size of the next mixed 16-bit stereo samples, over `frames`
// frames of output however slowly the machine mixes them: silence (or a
// synthesiser without instruments) stays near 0.
double MeanLoudnessOver(long long frames) {
    static std::atomic<long long> sum, count;
    sum = 0;
    count = 0;
    Mix_SetPostMix(
        [](void*, Uint8* stream, int len) {
            const Sint16* samples = reinterpret_cast<const Sint16*>(stream);
            long long total = 0;
            for (int i = 0; i < len / 2; ++i) total += std::abs(int(samples[i]));
            sum += total;
            count += len / 2;
        },
        nullptr);
    const Uint32 start = SDL_GetTicks();
    while (count < 2 * frames && SDL_GetTicks() - start < 10000) SDL_Delay(5);
    Mix_SetPostMix(nullptr, nullptr);
    return count ? double(sum) / double(count) : 0.0;
}

constexpr double AUDIBLE = 20.0;

// Runs in a fresh directory holding only a link to the built pack, so the
// error log and any extraction land there.
class SdlAudioTest : public WorkDirTest {
protected:
    void SetUp() override {
        WorkDirTest::SetUp();
        ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
        g_errorLogStarted = false;
        host::SetAudio(&audio);
        host::SetMusic(&music);
        OpenDataFile();
    }
    void TearDown() override {
        sounds.clear();
        ReleaseSound();
        ReleaseMusic();
        CloseDataFile();
        host::SetAudio(nullptr);
        host::SetMusic(nullptr);
        WorkDirTest::TearDown();
    }
    static bool LogWritten() { return std::filesystem::exists("dxerror.log"); }

    host::SdlAudio audio;
    host::SdlMusic music;
    std::vector<std::unique_ptr<CDSBuffer>> sounds;
};

TEST_F(SdlAudioTest, EverySoundOfThePackLoadsAndPlays) {
    ASSERT_TRUE(CreateSound(nullptr));
    for (int id = 0; id < 8; ++id) sounds.push_back(std::make_unique<CDSBuffer>());
    for (int id = 0; id < 26; ++id) sounds.push_back(std::make_unique<CDS3DBuffer>());
    for (size_t i = 0; i < sounds.size(); ++i) {
        const std::string name = i < 8 ? Name("wave\\%03d.wav", int(i)) : Name("wave\\3d_%03d.wav", int(i) - 8);
        SCOPED_TRACE(name);
        ASSERT_TRUE(sounds[i]->DSBufferCreate(name.c_str()));
        EXPECT_TRUE(sounds[i]->Play(false));
    }
    EXPECT_EQ(sounds.size(), 34u);
    EXPECT_GT(Mix_Playing(-1), 0);
    EXPECT_GT(MeanLoudnessOver(4096), AUDIBLE);
    // A looping sound keeps sounding; a replayed one starts over.
    EXPECT_TRUE(sounds[1]->Play(true));
    EXPECT_TRUE(sounds[1]->Play(false));
    EXPECT_FALSE(LogWritten());
    EXPECT_EQ(g_dataExtractor, nullptr);
}

TEST_F(SdlAudioTest, EveryPieceLoadsAndStartsAndTheWinnerPieceEndsByItself) {
    ASSERT_TRUE(CreateMusic(nullptr));
    for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(g_directMusic->Play(slot, Name("midi\\%03d.mid", slot).c_str()));
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(g_directMusic->PlaySlot(slot, slot != 1));
        EXPECT_TRUE(g_directMusic->IsPlaying());
        // The synthesiser has its instruments: the piece is heard.
        EXPECT_GT(MeanLoudnessOver(16384), AUDIBLE);
    }
    // It ends at the end its file gives, not when the synthesiser's last
    // notes have died away seconds later.
    std::vector<unsigned char> winner;
    ASSERT_TRUE(host::ReadWholeFile(ResolveDataPath("midi\\001.mid"), &winner));
    ReleaseDataPath();
    const long long length = host::MidiLengthMs(winner.data(), winner.size());
    ASSERT_GT(length, 0);
    const Uint32 start = SDL_GetTicks();
    ASSERT_TRUE(g_directMusic->PlaySlot(1, false));
    while (g_directMusic->IsPlaying() && SDL_GetTicks() - start < 30000) SDL_Delay(20);
    EXPECT_FALSE(g_directMusic->IsPlaying());
    EXPECT_LT(SDL_GetTicks() - start, length + 1000);
    EXPECT_FALSE(LogWritten());
}

TEST_F(SdlAudioTest, ReleasingSoundLeavesTheMusicPlayingOnTheSharedDevice) {
    ASSERT_TRUE(CreateSound(nullptr));
    ASSERT_TRUE(CreateMusic(nullptr));
    ASSERT_TRUE(g_directMusic->Play(0, "midi\\000.mid"));
    ASSERT_TRUE(g_directMusic->PlaySlot(0, true));
    sounds.push_back(std::make_unique<CDSBuffer>());
    ASSERT_TRUE(sounds[0]->DSBufferCreate("wave\\001.wav"));
    ASSERT_TRUE(sounds[0]->Play(true));

    ReleaseSound();
    SDL_Delay(100);
    EXPECT_TRUE(g_directMusic->IsPlaying());
    sounds.clear();  // a buffer outliving its device is harmless
    ReleaseMusic();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(LogWritten());
}

// A time-code division would set the synthesiser logging in an endless loop
// on the audio thread; such a piece fails to load, as a missing one does.
TEST_F(SdlAudioTest, APieceInTimeCodeIsRefusedWithItsLine) {
    ASSERT_TRUE(CreateMusic(nullptr));
    std::filesystem::create_directory("midi");
    WriteWholeFile("midi/050.mid", midi_bytes::TimeCodeTune(2));
    EXPECT_FALSE(g_directMusic->Play(5, "midi\\050.mid"));
    EXPECT_FALSE(g_directMusic->PlaySlot(5, true));
    EXPECT_EQ(ReadWholeFile("dxerror.log"), "DirectMusic エラー : CDirectMusic::Play:ファイルがロードできません。\n");
    // The same piece in ticks a beat plays.
    WriteWholeFile("midi/050.mid", midi_bytes::Tune(2));
    EXPECT_TRUE(g_directMusic->Play(5, "midi\\050.mid"));
}

}  // namespace

// The music object over the recording engine: every failing step's log line,
// loading into slots, starting, looping and the end of a piece played once.
#include "platform/direct_music.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/data_file.h"
#include "host/fake/fake_music.h"
#include "platform/midi_bytes.h"
#include "platform/platform_log_fixture.h"

namespace {

using host::FakeMusic;

// Runs the music object over a fake engine that records loaded pieces and starts. Play loads a
// file into a numbered slot without sounding it, and PlaySlot starts what the slot holds, so a
// test loads first and starts second. A load also borrows a path from the data file layer, and
// g_dataExtractor being null afterwards shows that it was given back.
const std::string P = "DirectMusic エラー : ";

class MusicTest : public PlatformLogTest {
protected:
    void SetUp() override {
        PlatformLogTest::SetUp();
        std::filesystem::create_directory("midi");
        // The files hold one, two and three notes, so their bytes differ and a test can tell which
        // one was loaded.
        for (int slot = 0; slot < 3; ++slot)
            WriteWholeFile("midi/00" + std::to_string(slot) + ".mid", midi_bytes::Tune(slot + 1));
        host::SetMusic(&fake);
    }
    // The music is released before its engine is taken away, and the working directory goes last.
    void TearDown() override {
        ReleaseMusic();
        host::SetMusic(nullptr);
        PlatformLogTest::TearDown();
    }
    // Loads midi\000.mid .. midi\00<n-1>.mid into slots 0 .. n-1.
    void LoadSlots(int n) {
        for (int slot = 0; slot < n; ++slot)
            ASSERT_TRUE(g_directMusic->Play(slot, ("midi\\00" + std::to_string(slot) + ".mid").c_str()));
    }

    FakeMusic fake;
};

// An engine step to break and the one line it must log, without the common prefix.
struct InitFailure {
    host::FakeMusicStep step;
    const char* line;
};

// A failed set-up still leaves an object whose calls can be made without checking, so the caller
// needs no special case for a silent game.
TEST_F(MusicTest, EachFailingEngineStepWritesItsLineAndTheGameRunsWithoutMusic) {
    const InitFailure cases[] = {
        {host::FAKE_MUSIC_LOADER, "CDirectMusic::Init:Loader objectの作成に失敗しました。"},
        {host::FAKE_MUSIC_PERFORMANCE, "CDirectMusic::Init:Performance objectの作成に失敗しました。"},
        {host::FAKE_MUSIC_INIT_AUDIO, "CDirectMusic::Init:イニシャライズに失敗しました。"},
    };
    for (const InitFailure& c : cases) {
        SCOPED_TRACE(c.line);
        g_errorLogStarted = false;
        fake = FakeMusic();
        fake.Fail(c.step);
        EXPECT_FALSE(CreateMusic(nullptr));
        EXPECT_EQ(LogLines(), std::vector<std::string>{P + c.line});
        g_directMusic->Play(0, "midi\\000.mid");
        // Even a load into a broken engine gives its path back.
        EXPECT_EQ(g_dataExtractor, nullptr);
        g_directMusic->PlaySlot(0, true);
        g_directMusic->StopAll();
        // When just the audio initialisation fails, the loader and performance were already
        // created, so nothing is asserted about whether a piece starts.
        if (c.step != host::FAKE_MUSIC_INIT_AUDIO) {
            EXPECT_TRUE(fake.started.empty());
            EXPECT_FALSE(g_directMusic->IsPlaying());
        }
    }
}

// The file itself loads, as the log line shows: the failure comes at the download, which needs the
// performance. The piece is then dropped again.
TEST_F(MusicTest, WithoutAPerformancePiecesFailToDownload) {
    fake.Fail(host::FAKE_MUSIC_PERFORMANCE);
    CreateMusic(nullptr);
    g_errorLogStarted = false;
    EXPECT_FALSE(g_directMusic->Play(0, "midi\\000.mid"));
    EXPECT_EQ(LogLines(), std::vector<std::string>{P + "CDirectMusic::Play:ダウンロードに失敗しました。"});
    EXPECT_TRUE(fake.pieces.empty());
}

struct LoadFailure {
    const char* what;
    // Empty where the path alone causes the failure.
    std::optional<host::FakeMusicStep> step;  // the step made to fail
    const char* path;
    std::vector<std::string> lines;
};

// Slot 3 holds a good piece before each case. A failed load must not leave that piece behind, so
// the slot ends up empty and PlaySlot refuses it.
TEST_F(MusicTest, FailedLoadsLogTheirLineLeaveTheSlotEmptyAndReleaseThePath) {
    WriteWholeFile("midi/009.mid", "RIFF not a midi file");
    const LoadFailure cases[] = {
        {"missing file", std::nullopt, "midi\\050.mid", {P + "CDirectMusic::Play:ファイルがロードできません。"}},
        {"null path", std::nullopt, nullptr, {P + "CDirectMusic::Play:ファイルがロードできません。"}},
        {"not a MIDI file", std::nullopt, "midi\\009.mid", {P + "CDirectMusic::Play:ファイルがロードできません。"}},
        {"parameter", host::FAKE_MUSIC_MIDI_PARAMETER, "midi\\000.mid",
         {P + "CDirectMusic::Play:パラメータの設定に失敗しました。"}},
        {"download", host::FAKE_MUSIC_DOWNLOAD, "midi\\000.mid", {P + "CDirectMusic::Play:ダウンロードに失敗しました。"}},
    };
    ASSERT_TRUE(CreateMusic(nullptr));
    for (const LoadFailure& c : cases) {
        SCOPED_TRACE(c.what);
        g_errorLogStarted = false;
        // Removed so that a case which logs nothing reads as empty instead of showing the lines of
        // the case before.
        std::filesystem::remove("dxerror.log");
        ASSERT_TRUE(g_directMusic->Play(3, "midi\\001.mid"));  // the slot held a piece
        if (c.step) fake.Fail(*c.step);
        EXPECT_FALSE(g_directMusic->Play(3, c.path));
        EXPECT_EQ(LogLines(), c.lines);
        // Covers both pieces: the earlier one was released and the new one was not kept.
        EXPECT_TRUE(fake.pieces.empty());
        EXPECT_EQ(g_dataExtractor, nullptr);
        EXPECT_FALSE(g_directMusic->PlaySlot(3, false));
        if (c.step) fake.Fail(*c.step, false);
    }
}

// While one resolved path is outstanding, the next request yields null and the load fails. That
// failed load also releases the outstanding entry, so the same call succeeds the second time.
TEST_F(MusicTest, ANullPathWhileAnotherEntryIsOutIsAFailedLoad) {
    ASSERT_TRUE(CreateMusic(nullptr));
    ASSERT_NE(ResolveDataPath("data\\charadata.dat"), nullptr);  // left out by someone else
    EXPECT_FALSE(g_directMusic->Play(0, "midi\\000.mid"));
    EXPECT_EQ(LogLines(), std::vector<std::string>{P + "CDirectMusic::Play:ファイルがロードできません。"});
    EXPECT_TRUE(fake.pieces.empty());
    EXPECT_TRUE(g_directMusic->Play(0, "midi\\000.mid"));
}

TEST_F(MusicTest, LoadingReadsTheWholeFileIntoItsSlotWithoutStartingIt) {
    ASSERT_TRUE(CreateMusic(nullptr));
    LoadSlots(3);
    EXPECT_EQ(g_dataExtractor, nullptr);
    ASSERT_EQ(fake.pieces.size(), 3u);
    // The first piece must equal the one-note file byte for byte, which shows that the read was
    // not cut short.
    EXPECT_EQ(fake.pieces.begin()->second, midi_bytes::Tune(1));
    EXPECT_TRUE(fake.started.empty());
    EXPECT_FALSE(g_directMusic->IsPlaying());
    // Loading a slot again replaces its piece.
    ASSERT_TRUE(g_directMusic->Play(0, "midi\\002.mid"));
    // Still three: the old piece of slot 0 was released when the new one took its place.
    EXPECT_EQ(fake.pieces.size(), 3u);
    for (int slot : {-1, 100}) {
        EXPECT_FALSE(g_directMusic->Play(slot, "midi\\000.mid"));
        EXPECT_FALSE(g_directMusic->PlaySlot(slot, true));
    }
    ReleaseMusic();
    EXPECT_TRUE(fake.closed);
    EXPECT_TRUE(fake.pieces.empty());
}

// One sequence on one object, where each step starts from the state left by the step before.
TEST_F(MusicTest, StartingPiecesLoopingRestartingAndTheEmptySlot) {
    ASSERT_TRUE(CreateMusic(nullptr));
    LoadSlots(2);
    ASSERT_TRUE(g_directMusic->PlaySlot(0, true));
    EXPECT_TRUE(g_directMusic->IsPlaying());
    EXPECT_TRUE(fake.looping);
    fake.EndPiece();  // a looping piece never ends
    EXPECT_TRUE(g_directMusic->IsPlaying());

    // Starting the playing slot again starts it over.
    ASSERT_TRUE(g_directMusic->PlaySlot(0, true));
    EXPECT_EQ(fake.started.size(), 2u);
    // The same piece was started twice, not loaded again as a second one.
    EXPECT_EQ(fake.started[0], fake.started[1]);

    // An empty slot is refused and the piece goes on.
    EXPECT_FALSE(g_directMusic->PlaySlot(7, false));
    EXPECT_TRUE(g_directMusic->IsPlaying());

    // The winner piece, played once, ends by itself.
    ASSERT_TRUE(g_directMusic->PlaySlot(1, false));
    EXPECT_FALSE(fake.looping);
    EXPECT_TRUE(g_directMusic->IsPlaying());
    fake.EndPiece();
    EXPECT_FALSE(g_directMusic->IsPlaying());

    g_directMusic->PlaySlot(0, true);
    g_directMusic->StopAll();
    EXPECT_FALSE(g_directMusic->IsPlaying());
}

// Starting waits until the engine reports the piece as playing. A refused start returns false; an
// engine that never reports it must still let the call return.
TEST_F(MusicTest, AStartThatFailsOrNeverReportsPlayingDoesNotHoldTheGame) {
    ASSERT_TRUE(CreateMusic(nullptr));
    LoadSlots(1);
    fake.Fail(host::FAKE_MUSIC_PLAY);
    EXPECT_FALSE(g_directMusic->PlaySlot(0, true));
    EXPECT_FALSE(g_directMusic->IsPlaying());
    fake.Fail(host::FAKE_MUSIC_PLAY, false);

    fake.reportsPlaying = false;
    EXPECT_TRUE(g_directMusic->PlaySlot(0, true));  // returns after its bounded wait
    // More than one query shows that the status was asked repeatedly before the wait gave up.
    EXPECT_GT(fake.isPlayingQueries, 1);
    EXPECT_FALSE(g_directMusic->IsPlaying());
}

}  // namespace

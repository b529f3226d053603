// Start-up and shut-down: the full-screen flag file, the summary log line,
// and whole runs of the program on the fake backends down both roads to the
// end (the window closed, or the game asking to quit).
#include "game/startup.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/app_fixture.h"
#include "host/failure_log.h"
#include "platform/direct_input.h"
#include "platform/direct_music.h"
#include "platform/error_log.h"
#include "tests/support/scripted_window.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class StartupTest : public AppTest {
protected:
    StartupTest() { startPlatform = false; }
    void SetUp() override {
        AppTest::SetUp();
        g_errorLogStarted = false;
        scripted.clock = &clock;
        host::SetWindowSystem(&scripted);
    }

    testsupport::ScriptedWindowSystem scripted;
};

TEST_F(StartupTest, TheFlagFileChoosesFullScreenOnlyForANonZeroNumber) {
    struct Case {
        const char* contents;  // null: no file
        bool fullScreen;
    };
    for (const Case& c : {Case{nullptr, false}, Case{"0", false}, Case{"1", true}, Case{"-3", true},
                          Case{"", false}, Case{"full", false}, Case{" 7\n", true}}) {
        std::remove("fullflag.txt");
        if (c.contents != nullptr) {
            WriteWholeFile("fullflag.txt", c.contents);
        }
        EXPECT_EQ(ReadFullScreenFlag(), c.fullScreen) << (c.contents ? c.contents : "(no file)");
    }
}

TEST_F(StartupTest, AFailingPlatformObjectLogsItsLinesThenTheSummary) {
    EXPECT_TRUE(InitDirectX(&window, true));
    ReleaseDirectX();
    EXPECT_EQ(ReadWholeFile("dxerror.log"), "");

    // A working graphics device but a sound device that fails at its second step.
    audio.Fail(host::FAKE_AUDIO_COOPERATIVE_LEVEL);
    EXPECT_FALSE(InitDirectX(&window, true));
    EXPECT_NE(g_direct3d->device, nullptr);
    EXPECT_EQ(Lines(ReadWholeFile("dxerror.log")),
              (std::vector<std::string>{"DirectSound エラー : CDirectSound::Init:協調レベルの設定に失敗しました。",
                                        "DirectXの処理でエラーが発生しました。"}));
    ReleaseDirectX();

    // Every object is attempted whatever failed before it.
    g_errorLogStarted = false;
    audio.Fail(host::FAKE_AUDIO_COOPERATIVE_LEVEL, false);
    input.Fail(host::FAKE_INPUT_OPEN);
    graphics.fail.displayMode = true;
    EXPECT_FALSE(InitDirectX(&window, true));
    EXPECT_TRUE(audio.deviceOpen);
    EXPECT_NE(g_directMusic, nullptr);
    std::vector<std::string> lines = Lines(ReadWholeFile("dxerror.log"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front().rfind("DirectX Graphics エラー : ", 0), 0u) << lines.front();
    EXPECT_EQ(lines.back(), "DirectXの処理でエラーが発生しました。");
}

TEST_F(StartupTest, ClosingTheWindowTearsEverythingDownAndEndsWithZero) {
    scripted.script = [](host::WindowEvent* event) {
        if (g_app == nullptr || g_app->GetSceneId() != SCENE_MENU) {
            return false;
        }
        *event = host::WindowEvent{host::WINDOW_EVENT_CLOSE, host::WINDOW_KEY_OTHER, false};
        return true;
    };
    EXPECT_EQ(GameMain(), 0);
    // Between frames the loop sleeps until the next one is due: time passes
    // in sleeps, and a look at the queue comes only once or twice a frame.
    EXPECT_GT(clock.sleptMs, 0);
    EXPECT_GT(clock.sleptMs * 10, static_cast<int>(clock.now) * 8) << clock.sleptMs << " of " << clock.now;
    EXPECT_STREQ(scripted.lastDesc.title, "クオルベニクス");
    EXPECT_EQ(scripted.lastDesc.clientWidth, 640);
    EXPECT_EQ(scripted.lastDesc.clientHeight, 480);
    EXPECT_FALSE(scripted.lastDesc.fullScreen);
    EXPECT_TRUE(scripted.madeIcon);
    EXPECT_TRUE(scripted.destroyed);
    EXPECT_EQ(g_app, nullptr);
    EXPECT_EQ(g_hwnd, nullptr);
    EXPECT_EQ(g_direct3d, nullptr);
    EXPECT_EQ(g_directInput, nullptr);
    // Nothing extracted from the pack is left behind.
    for (const std::string& name : ListWorkDir()) {
        EXPECT_EQ(name, "dxerror.log");
    }
}

TEST_F(StartupTest, EscapeOnTheFirstSceneAfterLoadingEndsTheProgramByTheRootsRoad) {
    WriteWholeFile("fullflag.txt", "1");
    scripted.script = [](host::WindowEvent* event) {
        static bool sent = false;
        if (sent || g_app == nullptr || g_app->GetSceneId() != SCENE_MENU) {
            return false;
        }
        sent = true;
        *event = host::WindowEvent{host::WINDOW_EVENT_KEY_DOWN, host::WINDOW_KEY_ESCAPE, false};
        return true;
    };
    EXPECT_EQ(GameMain(), 0);
    EXPECT_TRUE(scripted.lastDesc.fullScreen);
    EXPECT_TRUE(scripted.destroyed);
    EXPECT_EQ(g_app, nullptr);
    EXPECT_EQ(g_direct3d, nullptr);
}

TEST_F(StartupTest, AWindowThatCannotBeMadeEndsAtOnceWithOneLineAndExitOne) {
    scripted.failCreate = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameMain(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quorvenix2: no display: the game window cannot be opened\n");
    EXPECT_EQ(g_app, nullptr);
    EXPECT_EQ(g_direct3d, nullptr);
    EXPECT_EQ(ListWorkDir(), std::vector<std::string>{"dxerror.log"});
    EXPECT_EQ(ReadWholeFile("dxerror.log"), "no display: the game window cannot be opened\n");
}

// A window with no drawing device in it would stay black for ever: the
// host's reason and what the game needs go to the standard error stream and
// the error log, and the run ends with 1.
TEST_F(StartupTest, AWindowThatCannotBeDrawnInEndsWithOneLineSayingWhyAndExitOne) {
    host::ClearFailures();
    InstallHostFailureLog();
    host::ReportFailure("OpenGL", "OpenGL 3.3 is needed; found OpenGL 2.1 Mesa", nullptr);
    graphics.fail.depthFormats = {D3DFMT_D24S8, D3DFMT_D15S1, D3DFMT_D24X8, D3DFMT_D24X4S4, D3DFMT_D32, D3DFMT_D16};
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameMain(), 1);
    const std::string line =
        "cannot draw: [OpenGL] OpenGL 3.3 is needed; found OpenGL 2.1 Mesa; the game needs OpenGL 3.3 (core "
        "profile) in its window";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quorvenix2: " + line + "\n");
    EXPECT_EQ(g_app, nullptr);
    EXPECT_EQ(g_direct3d, nullptr);
    EXPECT_TRUE(scripted.destroyed);
    const std::vector<std::string> lines = Lines(ReadWholeFile("dxerror.log"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "[OpenGL] OpenGL 3.3 is needed; found OpenGL 2.1 Mesa");
    EXPECT_EQ(lines.back(), line);
    host::SetFailureSink(nullptr);
    host::ClearFailures();
}

}  // namespace

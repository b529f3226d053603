// The whole program, run as a person runs it: from a clean working directory
// holding only the program and its pack, under the test's X display with the
// dummy audio driver; the window is closed from outside as the close box does.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <X11/keysym.h>

#include "platform/midi_bytes.h"
#include "png_file.h"
#include "x11_window_probe.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t WHITE_RGB = 0xFFFFFF;
constexpr std::uint32_t BLACK_RGB = 0x000000;
// A pixel in a corner that no text or picture covers.
constexpr int PROBE_X = 632;
constexpr int PROBE_Y = 8;

using Clock = std::chrono::steady_clock;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qx-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::copy_file(fs::path(QX_DATA_DIR) / "quorvenix2", dir_ / "quorvenix2");
    }
    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        fs::remove_all(dir_);
    }

    void CopyPack() { fs::copy_file(fs::path(QX_DATA_DIR) / "quorvenix2.dat", dir_ / "quorvenix2.dat"); }

    // noOpenGl: the OpenGL library cannot be loaded, so no OpenGL window can be made.
    // noDisplay: no X or Wayland display is named; the standard error stream
    // goes to "stderr.txt".
    void Start(bool noOpenGl = false, bool noDisplay = false) {
        pid_ = fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            if (chdir(dir_.c_str()) != 0) {
                _exit(127);
            }
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The game's own objects are leak-checked by the unit tests; at the
            // end of a whole run the system's driver libraries are unloaded with
            // caches the leak checker can no longer attribute. Memory errors
            // still abort the run.
            setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
            if (noOpenGl) {
                setenv("SDL_OPENGL_LIBRARY", "/nonexistent/libGL.so.1", 1);
            }
            if (noDisplay) {
                unsetenv("DISPLAY");
                unsetenv("WAYLAND_DISPLAY");
                if (!std::freopen("stderr.txt", "w", stderr)) {
                    _exit(127);
                }
            }
            execl("./quorvenix2", "quorvenix2", static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    // False when the program ended (or the time ran out) before its window showed.
    bool WaitForWindow(X11WindowProbe& probe) {
        auto deadline = Clock::now() + std::chrono::seconds(120);
        while (Clock::now() < deadline) {
            if (probe.FindWindowOf(pid_)) {
                return true;
            }
            if (waitpid(pid_, &status_, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Watches the probe pixel until the title's black screen follows the
    // white loading screen.
    bool WaitForTitle(const X11WindowProbe& probe) {
        auto deadline = Clock::now() + std::chrono::seconds(120);
        bool sawLoadingScreen = false;
        while (Clock::now() < deadline) {
            std::uint32_t pixel = probe.PixelAt(PROBE_X, PROBE_Y);
            if (pixel == WHITE_RGB) {
                sawLoadingScreen = true;
            }
            if (sawLoadingScreen && pixel == BLACK_RGB) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Starts the program and waits until it has loaded and shows the title.
    // Without the pack the loading screen can be gone between two looks at
    // the window on a busy machine; the title's failed music start is the
    // sign that it was reached.
    void StartAndWaitForTitleMusicFailure(X11WindowProbe& probe) {
        EXPECT_TRUE(probe.Connected());
        Start();
        EXPECT_TRUE(WaitForWindow(probe)) << "the program ended before showing its window";
        const auto deadline = Clock::now() + std::chrono::seconds(120);
        while (Clock::now() < deadline && ReadFile(dir_ / "dxerror.log").find(kMusicLoadFailure) == std::string::npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_NE(ReadFile(dir_ / "dxerror.log").find(kMusicLoadFailure), std::string::npos)
            << "the title never tried its music";
    }

    static constexpr const char* kMusicLoadFailure = "CDirectMusic::Play:ファイルがロードできません。";

    void StartAndWaitForFirstScene(X11WindowProbe& probe) {
        EXPECT_TRUE(probe.Connected());
        Start();
        EXPECT_TRUE(WaitForWindow(probe)) << "the program ended before showing its window";
        EXPECT_TRUE(WaitForTitle(probe)) << "the loading screen never gave way to the title";
    }

    // The program's exit status after the close request; -1 when it hangs.
    int CloseAndWait(const X11WindowProbe& probe) {
        EXPECT_TRUE(probe.RequestClose());
        return WaitForExit();
    }

    int WaitForExit() {
        auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < deadline) {
            if (waitpid(pid_, &status_, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    std::vector<std::string> FilesLeft() const {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(dir_)) {
            names.push_back(item.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Holds a key long enough for a frame to read it, then lets it go; a
    // direction is let go before the menus' 100 ms repeat steps it again.
    void Tap(const X11WindowProbe& probe, unsigned long keysym, int holdMs, int thenWaitMs) {
        ASSERT_TRUE(probe.SendKey(keysym, true));
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        ASSERT_TRUE(probe.SendKey(keysym, false));
        std::this_thread::sleep_for(std::chrono::milliseconds(thenWaitMs));
    }

    fs::path dir_;
    pid_t pid_ = -1;
    int status_ = 0;
};

TEST_F(GameRunTest, StartsLoadsEverythingAndClosesCleanly) {
    CopyPack();
    X11WindowProbe probe;
    StartAndWaitForFirstScene(probe);
    ASSERT_FALSE(HasFailure());

    EXPECT_EQ(probe.Width(), 640);
    EXPECT_EQ(probe.Height(), 480);
    EXPECT_EQ(probe.Title(), "クオルベニクス");
    int x = 0, y = 0, screenWidth = 0, screenHeight = 0;
    probe.Position(&x, &y);
    probe.ScreenSize(&screenWidth, &screenHeight);
    EXPECT_EQ(x, (screenWidth - 640) / 2);
    EXPECT_EQ(y, (screenHeight - 480) / 2);

    // Let a few frames with the rate line pass, then keep a picture of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels = probe.Capture(&width, &height);
    ASSERT_FALSE(pixels.empty());
    EXPECT_TRUE(WritePngFile("game_window.png", width, height, pixels));
    std::printf("window picture: %s\n", fs::absolute("game_window.png").c_str());

    EXPECT_EQ(CloseAndWait(probe), 0);
    // Nothing failed, so no error log was started, and no extracted entry is left.
    EXPECT_EQ(FilesLeft(), (std::vector<std::string>{"quorvenix2", "quorvenix2.dat"}));
}

TEST_F(GameRunTest, APressSkipsTheTitleToTheMainMenuWhereEscapeEndsTheProgram) {
    CopyPack();
    X11WindowProbe probe;
    StartAndWaitForFirstScene(probe);
    ASSERT_FALSE(HasFailure());
    // The first steps of the title leave the screen's left edge black; the
    // main menu's title picture covers it.
    const std::uint32_t titleEdge = probe.PixelAt(0, 240);
    EXPECT_EQ(titleEdge, BLACK_RGB);
    // The first keyboard pad's confirm key.
    ASSERT_TRUE(probe.SendKey(XK_i, true));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(probe.SendKey(XK_i, false));
    // The main menu comes up from white over the title picture.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    std::uint32_t edge = probe.PixelAt(0, 240);
    EXPECT_NE(edge, titleEdge);
    EXPECT_NE(edge, WHITE_RGB) << "the white fade has cleared";
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels = probe.Capture(&width, &height);
    ASSERT_FALSE(pixels.empty());
    EXPECT_TRUE(WritePngFile("main_menu.png", width, height, pixels));
    std::printf("main menu picture: %s\n", fs::absolute("main_menu.png").c_str());
    ASSERT_TRUE(probe.PressKey(XK_Escape));
    EXPECT_EQ(WaitForExit(), 0);
}

TEST_F(GameRunTest, EscapeOnTheFirstSceneEndsTheProgramFromInside) {
    CopyPack();
    X11WindowProbe probe;
    StartAndWaitForFirstScene(probe);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(probe.PressKey(XK_Escape));
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_EQ(FilesLeft(), (std::vector<std::string>{"quorvenix2", "quorvenix2.dat"}));
}

TEST_F(GameRunTest, WithoutThePackLogsTheFailuresAndStillEndsCleanly) {
    X11WindowProbe probe;
    StartAndWaitForTitleMusicFailure(probe);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(CloseAndWait(probe), 0);
    EXPECT_EQ(FilesLeft(), (std::vector<std::string>{"dxerror.log", "quorvenix2"}));
}

// The synthesiser cannot play a time-code division: it would log without end
// on the audio thread, and the exit would wait for the audio lock for ever.
TEST_F(GameRunTest, ATitlePieceInTimeCodeIsRefusedAndTheProgramEndsPromptly) {
    fs::create_directory(dir_ / "midi");
    std::ofstream(dir_ / "midi" / "000.mid", std::ios::binary) << midi_bytes::TimeCodeTune(4);
    X11WindowProbe probe;
    StartAndWaitForTitleMusicFailure(probe);
    ASSERT_FALSE(HasFailure());
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const auto closing = Clock::now();
    EXPECT_EQ(CloseAndWait(probe), 0);
    EXPECT_LT(Clock::now() - closing, std::chrono::seconds(10));
}

TEST_F(GameRunTest, WithoutOpenGlAPlainWindowOpensAndTheGameRunsWithoutDrawing) {
    CopyPack();
    X11WindowProbe probe;
    ASSERT_TRUE(probe.Connected());
    Start(true);
    ASSERT_TRUE(WaitForWindow(probe)) << "the program ended before showing its window";
    EXPECT_EQ(probe.Width(), 640);
    EXPECT_EQ(probe.Height(), 480);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(CloseAndWait(probe), 0);

    std::string log = ReadFile(dir_ / "dxerror.log");
    EXPECT_NE(log.find("DirectX Graphics エラー : CDirect3D::Init:デバイスの作成に失敗しました。\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find("\nDirectXの処理でエラーが発生しました。\n"), std::string::npos) << log;
    EXPECT_EQ(FilesLeft(), (std::vector<std::string>{"dxerror.log", "quorvenix2", "quorvenix2.dat"}));
}

TEST_F(GameRunTest, WithoutADisplayOneLineSaysSoAndTheProgramEndsWithOne) {
    CopyPack();
    Start(false, true);
    const auto started = Clock::now();
    EXPECT_EQ(WaitForExit(), 1);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(20));
    EXPECT_EQ(ReadFile(dir_ / "stderr.txt"), "quorvenix2: no display: the game window cannot be opened\n");
    EXPECT_EQ(ReadFile(dir_ / "dxerror.log"), "no display: the game window cannot be opened\n");
    EXPECT_EQ(FilesLeft(), (std::vector<std::string>{"dxerror.log", "quorvenix2", "quorvenix2.dat", "stderr.txt"}));
}

// Title, main menu, player setup (the second player made a computer
// player), character select, handicap, rounds to win, stage select, and a
// few seconds of battle, all with the first keyboard pad.
TEST_F(GameRunTest, KeyboardPlayerWalksTheMenusIntoABattleAgainstTheComputer) {
    CopyPack();
    X11WindowProbe probe;
    StartAndWaitForFirstScene(probe);
    ASSERT_FALSE(HasFailure());
    constexpr int CONFIRM_MS = 150;
    constexpr int DIRECTION_MS = 80;
    Tap(probe, XK_i, CONFIRM_MS, 1500);   // title -> main menu
    Tap(probe, XK_i, CONFIRM_MS, 1500);   // single battle -> player setup
    Tap(probe, XK_Down, DIRECTION_MS, 300);
    Tap(probe, XK_Right, DIRECTION_MS, 300);  // the second slot: computer
    Tap(probe, XK_i, CONFIRM_MS, 1500);   // -> character select
    Tap(probe, XK_i, CONFIRM_MS, 800);    // the human's pick
    Tap(probe, XK_i, CONFIRM_MS, 1500);   // the computer's pick shown at once
    Tap(probe, XK_i, CONFIRM_MS, 1500);   // handicap: go on
    Tap(probe, XK_i, CONFIRM_MS, 1500);   // rounds to win
    Tap(probe, XK_i, CONFIRM_MS, 500);    // stage
    // The battle runs on with the computer players fighting: the picture
    // keeps changing.
    std::this_thread::sleep_for(std::chrono::milliseconds(4000));
    int width = 0, height = 0;
    const std::vector<std::uint32_t> earlier = probe.Capture(&width, &height);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    std::vector<std::uint32_t> pixels = probe.Capture(&width, &height);
    ASSERT_EQ(pixels.size(), 640u * 480u);
    EXPECT_NE(pixels, earlier) << "the battle stands still";
    EXPECT_TRUE(WritePngFile("battle_play.png", width, height, pixels));
    std::printf("battle picture: %s\n", fs::absolute("battle_play.png").c_str());
    // The first two players' status panels fill the top band, the stage the middle.
    auto litShare = [&](int top, int bottom) {
        int lit = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 640; ++x) lit += (pixels[y * 640 + x] & 0xFFFFFF) != 0;
        }
        return static_cast<double>(lit) / ((bottom - top) * 640);
    };
    EXPECT_GT(litShare(0, 64), 0.3) << "no status panels";
    EXPECT_GT(litShare(120, 400), 0.5) << "no stage";
    EXPECT_FALSE(fs::exists(dir_ / "dxerror.log")) << ReadFile(dir_ / "dxerror.log");

    // Escape leaves the battle for the title, where Escape ends the program.
    ASSERT_TRUE(probe.PressKey(XK_Escape));
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_EQ(probe.PixelAt(PROBE_X, PROBE_Y), BLACK_RGB) << "the title is not back";
    ASSERT_TRUE(probe.PressKey(XK_Escape));
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_FALSE(fs::exists(dir_ / "dxerror.log")) << ReadFile(dir_ / "dxerror.log");
}

}  // namespace

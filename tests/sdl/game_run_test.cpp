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
#include "game_screens.h"
#include "png_file.h"
#include "x11_window_probe.h"

namespace fs = std::filesystem;
using namespace game_screens;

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

    // How much OpenGL the program finds.
    enum class Gl {
        AS_IS,
        MISSING,  // the library cannot be loaded, so no OpenGL window can be made
        OLD,      // the driver offers OpenGL 2.1 and nothing newer
    };
    // noDisplay: no X or Wayland display is named. Without a display or
    // OpenGL as it is, the standard error stream goes to "stderr.txt".
    void Start(Gl gl = Gl::AS_IS, bool noDisplay = false) {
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
            if (gl == Gl::MISSING) {
                setenv("SDL_OPENGL_LIBRARY", "/nonexistent/libGL.so.1", 1);
            }
            if (gl == Gl::OLD) {
                setenv("MESA_GL_VERSION_OVERRIDE", "2.1", 1);
            }
            if (noDisplay) {
                unsetenv("DISPLAY");
                unsetenv("WAYLAND_DISPLAY");
            }
            if ((noDisplay || gl != Gl::AS_IS) && !std::freopen("stderr.txt", "w", stderr)) {
                _exit(127);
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
    static constexpr const char* kDeviceFailure = "DirectX Graphics エラー : CDirect3D::Init:デバイスの作成に失敗しました。\n";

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

    // Captures the window until two pictures in a row show what `shows` looks
    // for (one alone may be caught while the game puts a frame in place), for
    // at most a minute; the last picture taken is left in *last. When the time
    // runs out, that picture is kept as "unanswered.png".
    template <class Shows>
    bool WaitFor(const X11WindowProbe& probe, Shows shows, Picture* last = nullptr) {
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        Picture picture;
        int inARow = 0;
        while (inARow < 2 && Clock::now() < deadline) {
            int width = 0, height = 0;
            picture = Picture(probe.Capture(&width, &height));
            inARow = shows(picture) ? inARow + 1 : 0;
            if (inARow < 2) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (inARow < 2 && WritePngFile("unanswered.png", WIDTH, HEIGHT, picture.Pixels()))
            std::printf("the last picture waited on: %s\n", fs::absolute("unanswered.png").c_str());
        if (last != nullptr) *last = std::move(picture);
        return inARow == 2;
    }

    // Holds the key down until the screen answers it, so the game has surely
    // read it, then lets it go. A key is never pressed twice in a row: a press
    // straight after its own release could fall between two frames and go
    // unseen, while a frame that reads a new key has read the last one's release.
    template <class Shows>
    bool HoldUntil(const X11WindowProbe& probe, unsigned long keysym, Shows shows, Picture* last = nullptr) {
        EXPECT_NE(keysym, lastKey_) << "the same key again before the game saw it let go";
        lastKey_ = keysym;
        if (!probe.SendKey(keysym, true)) return false;
        const bool shown = WaitFor(probe, shows, last);
        return probe.SendKey(keysym, false) && shown;
    }

    // Holds the key on the title until the main menu shows; false when the
    // title ran on to its logo first, as it does without a skip.
    bool SkipTitle(const X11WindowProbe& probe, unsigned long keysym, Picture* mainMenu) {
        bool ranOn = false;
        const bool shown = HoldUntil(
            probe, keysym,
            [&](const Picture& p) {
                ranOn = ranOn || ShowsTitleLogoOnBlack(p);
                return ShowsMainMenu(p);
            },
            mainMenu);
        EXPECT_TRUE(shown) << "the main menu never showed";
        EXPECT_FALSE(ranOn) << "the title ran on to its logo";
        return shown && !ranOn;
    }

    fs::path dir_;
    pid_t pid_ = -1;
    int status_ = 0;
    unsigned long lastKey_ = 0;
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
    // main menu's title picture covers it once its white fade has cleared.
    EXPECT_EQ(probe.PixelAt(0, 240), BLACK_RGB);
    // The first keyboard pad's confirm key.
    Picture mainMenu;
    ASSERT_TRUE(SkipTitle(probe, XK_i, &mainMenu));
    EXPECT_TRUE(WritePngFile("main_menu.png", WIDTH, HEIGHT, mainMenu.Pixels()));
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

// With no OpenGL, or one older than 3.3, the window would stay black: one
// line on the standard error stream says what was found and what is needed,
// the error log holds it after the host's own reason, and the run ends with 1.
TEST_F(GameRunTest, WithoutOpenGl33OneLineSaysWhatWasFoundAndTheProgramEndsWithOne) {
    struct Case {
        Gl gl;
        const char* found;  // what the line names
    };
    for (const Case c : {Case{Gl::OLD, "found OpenGL 2.1"}, Case{Gl::MISSING, "no OpenGL context"}}) {
        SCOPED_TRACE(c.found);
        fs::remove(dir_ / "dxerror.log");
        fs::remove(dir_ / "stderr.txt");
        fs::remove(dir_ / "quorvenix2.dat");
        CopyPack();
        const auto started = Clock::now();
        Start(c.gl);
        EXPECT_EQ(WaitForExit(), 1);
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(20));
        const std::string said = ReadFile(dir_ / "stderr.txt");
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(said.rfind("quorvenix2: cannot draw: [OpenGL] ", 0), 0u) << said;
        EXPECT_NE(said.find(c.found), std::string::npos) << said;
        EXPECT_NE(said.find("the game needs OpenGL 3.3"), std::string::npos) << said;
        const std::string log = ReadFile(dir_ / "dxerror.log");
        EXPECT_NE(log.find(kDeviceFailure), std::string::npos) << log;
        EXPECT_NE(log.find(said.substr(std::string("quorvenix2: ").size())), std::string::npos) << log;
    }
    // The failed OpenGL window attempts say SDL's own reason.
    EXPECT_NE(ReadFile(dir_ / "dxerror.log").find("[SDL window] no window with OpenGL: "), std::string::npos);
}

TEST_F(GameRunTest, WithoutADisplayOneLineSaysSoAndTheProgramEndsWithOne) {
    CopyPack();
    Start(Gl::AS_IS, true);
    const auto started = Clock::now();
    EXPECT_EQ(WaitForExit(), 1);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(20));
    EXPECT_EQ(ReadFile(dir_ / "stderr.txt"), "quorvenix2: no display: the game window cannot be opened\n");
    // The error log holds SDL's own reason first.
    const std::string log = ReadFile(dir_ / "dxerror.log");
    EXPECT_EQ(log.rfind("[SDL video] SDL's video cannot start: ", 0), 0u) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_NE(log.find("\nno display: the game window cannot be opened\n"), std::string::npos) << log;
    EXPECT_EQ(FilesLeft(), (std::vector<std::string>{"dxerror.log", "quorvenix2", "quorvenix2.dat", "stderr.txt"}));
}

// Title, main menu, player setup (the second player made a computer
// player), character select, handicap, rounds to win, stage select, and a
// battle, all from the keyboard: the first pad's keys, its confirm key
// taking turns with the second pad's where the menus read every pad. Each
// key is sent once the screen it is meant for is up, and held until that
// screen answers it, however slowly the game runs.
TEST_F(GameRunTest, KeyboardPlayerWalksTheMenusIntoABattleAgainstTheComputer) {
    CopyPack();
    X11WindowProbe probe;
    StartAndWaitForFirstScene(probe);
    ASSERT_FALSE(HasFailure());
    constexpr unsigned long CONFIRM = XK_i, SECOND_CONFIRM = XK_z;
    ASSERT_TRUE(SkipTitle(probe, CONFIRM, nullptr));

    // Single battle, which fades into the player setup.
    PlayerSetupView setup;
    ASSERT_TRUE(HoldUntil(probe, SECOND_CONFIRM, [&](const Picture& p) {
        setup = ReadPlayerSetup(p);
        return setup.row >= 0;
    })) << "no player setup";
    EXPECT_EQ(setup.row, 0);
    EXPECT_EQ(setup.control, 0) << "the first player is not human";
    // The second row, made a computer player. A held direction repeats every
    // 100 ms, so a step too many is taken back.
    const auto deadline = Clock::now() + std::chrono::seconds(120);
    while (setup.row != 1 || setup.control < 1 || setup.control > 5) {
        ASSERT_LT(Clock::now(), deadline) << "row " << setup.row << ", control " << setup.control;
        const unsigned long key = setup.row == 1 ? XK_Right : setup.row < 1 ? XK_Down : XK_Up;
        // The same key once more only after the game has surely seen it let
        // go: turning to the other direction instead walked away from the
        // row on a busy machine, where every hold overshoots.
        if (key == lastKey_) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            lastKey_ = 0;
        }
        const PlayerSetupView before = setup;
        ASSERT_TRUE(HoldUntil(probe, key, [&](const Picture& p) {
            setup = ReadPlayerSetup(p);
            return setup.row >= 0 && (setup.row != before.row || setup.control != before.control);
        })) << "the player setup did not answer a direction";
    }

    Picture characterSelect;
    ASSERT_TRUE(HoldUntil(probe, SECOND_CONFIRM, ShowsCharacterSelect, &characterSelect)) << "no character select";
    // The human's pick; the computer players' picks show 300 ms later.
    // lastMiss: a time before the last picture without them was taken.
    Picture shown;
    auto lastMiss = Clock::now(), lastLook = lastMiss;
    ASSERT_TRUE(HoldUntil(probe, CONFIRM, [&](const Picture& p) {
        if (ShowsComputerPicks(p, characterSelect) || ShowsHandicaps(p)) return true;
        lastMiss = lastLook;
        lastLook = Clock::now();
        return false;
    }, &shown)) << "the computer players' picks never showed";
    // The screen goes on by itself two seconds after the picks show; confirm
    // goes on at once. It is pressed only while the picks are surely that
    // recent, so that it cannot fall through to the handicaps.
    unsigned long handicapKey = SECOND_CONFIRM;
    Picture handicaps;
    if (!ShowsHandicaps(shown) && Clock::now() - lastMiss < std::chrono::milliseconds(500)) {
        ASSERT_TRUE(HoldUntil(probe, SECOND_CONFIRM, ShowsHandicaps, &handicaps)) << "no handicaps";
        handicapKey = CONFIRM;
    } else {
        ASSERT_TRUE(WaitFor(probe, ShowsHandicaps, &handicaps)) << "no handicaps";
    }
    Picture roundsToWin;
    ASSERT_TRUE(HoldUntil(probe, handicapKey, [&](const Picture& p) { return ShowsRoundsToWin(p, handicaps); },
                          &roundsToWin))
        << "no rounds to win";
    const unsigned long roundsKey = handicapKey == CONFIRM ? SECOND_CONFIRM : CONFIRM;
    ASSERT_TRUE(HoldUntil(probe, roundsKey, [&](const Picture& p) { return ShowsStageSelect(p, roundsToWin); }))
        << "no stage select";
    // The stage: the screen fades to black and the battle starts.
    const unsigned long stageKey = roundsKey == CONFIRM ? SECOND_CONFIRM : CONFIRM;
    ASSERT_TRUE(HoldUntil(probe, stageKey, [](const Picture& p) { return IsCovered(p) || ShowsBattle(p); }))
        << "the stage select never faded out";

    Picture earlier;
    ASSERT_TRUE(WaitFor(probe, ShowsBattle, &earlier))
        << "no battle: no health bars at the top";
    // The battle runs on with the computer players fighting: the picture
    // keeps changing.
    Picture battle;
    EXPECT_TRUE(WaitFor(probe, [&](const Picture& p) { return p.Valid() && p.Pixels() != earlier.Pixels(); },
                        &battle))
        << "the battle stands still";
    EXPECT_TRUE(WritePngFile("battle_play.png", WIDTH, HEIGHT, battle.Pixels()));
    std::printf("battle picture: %s\n", fs::absolute("battle_play.png").c_str());
    EXPECT_GT(TopBandLitShare(battle), 0.3) << "no status panels";
    EXPECT_GT(MiddleLitShare(battle), 0.5) << "no stage";
    EXPECT_FALSE(fs::exists(dir_ / "dxerror.log")) << ReadFile(dir_ / "dxerror.log");

    // Escape leaves the battle for the title, where Escape ends the program.
    ASSERT_TRUE(probe.PressKey(XK_Escape));
    EXPECT_TRUE(WaitFor(probe, ShowsTitle)) << "the title is not back";
    ASSERT_TRUE(probe.PressKey(XK_Escape));
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_FALSE(fs::exists(dir_ / "dxerror.log")) << ReadFile(dir_ / "dxerror.log");
}

}  // namespace

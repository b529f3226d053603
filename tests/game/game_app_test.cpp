// The application root on the fake clock and the fake backends: pads, frame
// pacing, the rate line, scene switching, Escape and F1, destruction order.
#include "game/game_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/app_fixture.h"
#include "app/fade.h"
#include "app/frame_interval.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "platform/camera.h"
#include "platform/player_controller.h"
#include "tests/support/scripted_scene.h"
#include "world/game_object.h"
#include "world/world_registry.h"

namespace {

// What the test scenes did, in order: "create 1", "update 1", "draw 1", ...
std::vector<std::string> g_sceneLog;
// Each scene id's script: its codes front first, then 0; Escape goes to the root.
std::map<int, testsupport::SceneScript> g_scenes;

// Creates an empty script for an id no test has prepared, and leaves any codes already queued
// alone. The pointer handed to the scene stays good while other ids are added, because std::map
// never moves its elements.
testsupport::SceneScript* ScriptOf(int sceneId) {
    testsupport::SceneScript& script = g_scenes[sceneId];
    script.log = &g_sceneLog;
    script.acceptsEscape = false;
    return &script;
}

std::unique_ptr<CScene> CreateTestScene(int sceneId) {
    return std::make_unique<testsupport::ScriptedScene>(ScriptOf(sceneId), sceneId);
}

// Counts whole-line matches only, so "update 1" does not also count "update 10".
int CountLog(const std::string& entry) {
    int count = 0;
    for (const std::string& line : g_sceneLog) {
        count += line == entry ? 1 : 0;
    }
    return count;
}

class GameAppTest : public AppTest {
protected:
    // The log and the scripts are globals of the file, so entries and unused codes of one test
    // would otherwise reach the next.
    void SetUp() override {
        AppTest::SetUp();
        g_sceneLog.clear();
        g_scenes.clear();
    }
    // Kept out of SetUp because pacing counts from the root's creation and pads are made with it:
    // a test sets the clock, controllers or speed first.
    void MakeRoot() { g_app = std::make_unique<CGameApp>(CreateTestScene); }

    // Moves the clock one millisecond at a time up to `until`, calling the
    // root as the message loop does; returns the times at which frames ran.
    std::vector<std::uint32_t> RunUntil(std::uint32_t until) {
        // A frame is recognised by a rise in the device's present count, so this needs a working
        // device. The plain comparison with `until` also means it cannot run across the clock's
        // wrap to zero.
        std::vector<std::uint32_t> frames;
        while (clock.now < until) {
            clock.Advance(1);
            int before = Device().presents;
            g_app->Update();
            if (Device().presents != before) {
                frames.push_back(clock.now);
            }
        }
        return frames;
    }
};

TEST_F(GameAppTest, MakesJoystickPadsFirstThenUpToTwoKeyboardPads) {
    struct Case {
        int controllers;
        int pads;
        int firstKeyboardPad;  // -1: none
    };
    for (const Case& c : {Case{0, 2, 0}, Case{7, 8, 7}, Case{8, 8, -1}, Case{12, 8, -1}}) {
        // SetUp has already started the platform with its own controller count. The count is read
        // when input starts, so each case shuts down, sets the fake and starts again; the
        // assignment also clears the keys held in the previous case.
        ReleaseDirectX();
        input = host::FakeInput();
        input.attached = c.controllers;
        InitDirectX(&window, true);
        MakeRoot();
        EXPECT_EQ(g_padCount, c.pads) << c.controllers << " controllers";

        // Cursor up (key map A), T (key map B), and every stick to the left.
        input.keys[0xC8] = 0x80;
        input.keys[0x14] = 0x80;
        for (host::JoystickState& state : input.controllers) {
            state.x = -1000;
        }
        // The first frame at the starting pace is due after 34 ms, so 40 ms lets one frame run and
        // read the devices.
        clock.Advance(40);
        g_app->Update();
        for (int i = 0; i < g_padCount; ++i) {
            bool keyboardA = i == c.firstKeyboardPad;
            // The first test matters when there is no keyboard pad: -1 + 1 is 0, which would mark
            // joystick pad 0 as key map B. With seven controllers the second keyboard pad would be
            // index 8, past the last pad, so only key map A appears.
            bool keyboardB = c.firstKeyboardPad >= 0 && i == c.firstKeyboardPad + 1;
            EXPECT_EQ(g_pads[i]->Held(PAD_UP), keyboardA || keyboardB) << "pad " << i;
            EXPECT_EQ(g_pads[i]->Held(PAD_LEFT), !keyboardA && !keyboardB) << "pad " << i;
        }
        for (int i = g_padCount; i < MAX_PADS; ++i) {
            EXPECT_EQ(g_pads[i], nullptr);
        }
        // The root goes before the next case releases the platform objects, the same order as in
        // TearDown.
        g_app.reset();
    }
}

TEST_F(GameAppTest, FramePeriodsFollowEachPacingModesPattern) {
    // Whole milliseconds cannot express most of these rates, so the periods alternate: mode 0
    // gives 34 + 33 + 33 = 100 ms for three frames, or 30 a second. Mode 3 needs all nine columns
    // to show its cycle, 12 + 8 * 11 = 100 ms.
    const int expected[6][9] = {
        {34, 33, 33, 34, 33, 33, 34, 33, 33}, {25, 25, 25, 25, 25, 25, 25, 25, 25},
        {16, 17, 17, 16, 17, 17, 16, 17, 17}, {12, 11, 11, 11, 11, 11, 11, 11, 11},
        {8, 9, 9, 8, 9, 9, 8, 9, 9},          {5, 5, 5, 5, 5, 5, 5, 5, 5},
    };
    for (int mode = 0; mode < 6; ++mode) {
        for (int n = 0; n < 9; ++n) {
            EXPECT_EQ(FramePeriod(mode, n), expected[mode][n]) << "mode " << mode << " n " << n;
        }
    }
}

TEST_F(GameAppTest, FramesRunWhenTheirPeriodHasPassedAndThePatternRestartsEachSecond) {
    // A start other than zero shows that due times are relative to the root's creation: 5000 + 34
    // = 5034, then 33 and 33 more.
    clock.now = 5000;
    MakeRoot();
    std::vector<std::uint32_t> frames = RunUntil(5200);
    EXPECT_EQ(frames, (std::vector<std::uint32_t>{5034, 5067, 5100, 5134, 5167, 5200}));

    // Mode 4: the first frame of each rate window waits 8 ms, the next two 9.
    RunUntil(6000);  // closes the window at 6000, where a frame also ran
    // The pace changes exactly on the window boundary, so the new pattern starts at its first
    // entry: 6000 + 8 = 6008, then 6017 and 6026, and 8 again for 6034.
    g_speedMode = 4;
    frames = RunUntil(6052);
    EXPECT_EQ(frames, (std::vector<std::uint32_t>{6008, 6017, 6026, 6034, 6043, 6052}));
}

TEST_F(GameAppTest, TheClockWrappingAroundDoesNotStopThePacing) {
    // Sixteen milliseconds before the 32-bit clock wraps. The first frame is due 34 ms later, at
    // 34 - 16 = 18, or 0x12, and the following one at 0x33 lies beyond the 40 steps. The loop is
    // written out because RunUntil would stop at once with a target below the current time.
    clock.now = 0xFFFFFFF0u;
    MakeRoot();
    std::vector<std::uint32_t> frames;
    for (int i = 0; i < 40; ++i) {
        clock.Advance(1);
        int before = Device().presents;
        g_app->Update();
        if (Device().presents != before) {
            frames.push_back(clock.now);
        }
    }
    EXPECT_EQ(frames, (std::vector<std::uint32_t>{0x12u}));
}

TEST_F(GameAppTest, ShowsTheRateLineFromTheFirstFrameAndAMeasuredRateAfterOneSecond) {
    MakeRoot();
    RunUntil(999);
    ASSERT_FALSE(Device().texts.empty());
    for (const host::FakeText& text : Device().texts) {
        // No rate exists until a full window has been measured, so every frame up to 999 ms shows
        // zero.
        EXPECT_EQ(text.text, "FPS 0.00");
    }
    const host::FakeText& line = Device().texts.back();
    EXPECT_EQ(line.rect.left, 0);
    // One 16-pixel line at the foot of the 480-pixel screen: 480 - 16 = 464.
    EXPECT_EQ(line.rect.top, 464);
    EXPECT_EQ(line.rect.right, 640);
    EXPECT_EQ(line.rect.bottom, 480);
    EXPECT_EQ(line.color, 0xFFFFFFFFu);
    EXPECT_EQ(line.format, DT_VCENTER);
    EXPECT_EQ(line.fontHeight, 16);

    // 30 frames in the first 1000 ms (the last at 1000 itself).
    RunUntil(1034);
    EXPECT_FLOAT_EQ(g_fps, 30.0f);
    EXPECT_EQ(Device().texts.back().text, "FPS 30.00");
}

TEST_F(GameAppTest, AStallRunsOneLateFrameWithTheMeasuredInterval) {
    MakeRoot();
    RunUntil(100);
    EXPECT_EQ(GetFrameInterval(), 33);
    int updates = CountLog("update 0");
    // Frames ran at 34, 67 and 100, so this puts the clock at 200. About three periods have
    // passed, but the missed frames are dropped: the second Update at the same time does nothing,
    // and the interval reports the real 100 ms.
    clock.Advance(100);
    g_app->Update();
    g_app->Update();
    EXPECT_EQ(CountLog("update 0"), updates + 1);
    EXPECT_EQ(GetFrameInterval(), 100);
}

// A clock whose sleeps are logged among the device's calls.
class SleepLoggingClock : public host::FakeClock {
public:
    explicit SleepLoggingClock(host::FakeGraphics* graphics) : graphics(graphics) {}
    // Logging into the graphics call list puts sleeps and device calls in one sequence. The base
    // call still has to run, since it is what makes the fake time pass.
    void Sleep(int milliseconds) override {
        graphics->Log("Sleep " + std::to_string(milliseconds));
        FakeClock::Sleep(milliseconds);
    }
    host::FakeGraphics* graphics;
};

TEST_F(GameAppTest, AFrameWithTimeToSpareReachesTheWindowBeforeTheSleepAndATightOrLateOneOverlapsTheNext) {
    SleepLoggingClock slow(&graphics);
    host::SetClock(&slow);
    // Declared after `slow`, so it is destroyed first and the fixture's clock is back in place
    // before `slow` goes away, even when an ASSERT leaves the test early.
    struct PutBack {
        host::Clock* clock;
        ~PutBack() { host::SetClock(clock); }
    } putBack{&clock};
    // Each frame's update takes this long on the clock, in frames of 25 ms.
    static int s_updateMs = 0;
    g_speedMode = 1;
    g_app = std::make_unique<CGameApp>([](int) -> std::unique_ptr<CScene> {
        struct SlowScene : CScene {
            int Update() override {
                // The cast relies on the installed clock being a FakeClock. The duration is a
                // static because a local class cannot use the automatic variables of the function
                // around it.
                static_cast<host::FakeClock*>(host::GetClock())->Advance(static_cast<std::uint32_t>(s_updateMs));
                return EXIT_STAY;
            }
            void Draw() override {}
        };
        return std::make_unique<SlowScene>();
    });
    struct Case {
        int updateMs;
        std::vector<std::string> afterPresent;  // the calls after the frame's Present
    };
    // What is left of the 25 ms decides the calls: 25 - 22 = 3 ms still finishes the present
    // before sleeping, 25 - 23 = 2 ms only sleeps, and from 25 ms on there is nothing to wait for.
    for (const Case& c : {Case{10, {"FinishPresent", "Sleep 15"}}, Case{22, {"FinishPresent", "Sleep 3"}},
                          Case{23, {"Sleep 2"}}, Case{24, {"Sleep 1"}}, Case{25, {}}, Case{50, {}}}) {
        s_updateMs = c.updateMs;
        slow.Advance(40);  // the frame is due
        g_app->Update();
        g_app->IdleUntilFrameDue();
        // Searching from the back finds the latest Present; base() of that reverse iterator is the
        // element just after it, where the comparison starts.
        const auto present = std::find(graphics.calls.rbegin(), graphics.calls.rend(), "Present");
        ASSERT_NE(present, graphics.calls.rend()) << c.updateMs;
        EXPECT_EQ(std::vector<std::string>(present.base(), graphics.calls.end()), c.afterPresent) << c.updateMs;
        graphics.calls.clear();
    }
    g_app.reset();
}

TEST_F(GameAppTest, TheNextSceneIsMadeAndDrawnInTheFrameTheLoadingSceneEnds) {
    MakeRoot();
    // One code is used per update, so the loading scene stays for the frame at 34 and ends in the
    // one at 67.
    g_scenes[SCENE_LOADING].codes = {EXIT_STAY, EXIT_FINISHED};
    LoadTexture(7, "graphic\\menu.png", 0xFF000000u, D3DX_DEFAULT, false);
    RunUntil(67);
    // The old scene is deleted before the new one is created, so the two never overlap. The menu
    // is drawn without an update of its own, and that frame still presents once.
    EXPECT_EQ(g_sceneLog, (std::vector<std::string>{"create 0", "update 0", "draw 0", "update 0", "delete 0",
                                                    "create 1", "draw 1"}));
    EXPECT_EQ(g_app->GetSceneId(), SCENE_MENU);
    EXPECT_EQ(GetTexture(7), nullptr);
    EXPECT_EQ(Device().presents, 2);
    EXPECT_EQ(g_speedMode, 2);
    // The switch changes the pace but not the position in the pattern: this is the third frame of
    // the window, and mode 2 gives 17 ms there. A restarted pattern would give 16, and a frame at
    // 83.
    EXPECT_EQ(RunUntil(67 + 17), (std::vector<std::uint32_t>{84}));
}

TEST_F(GameAppTest, TheRootDrawsTheFaderOverTheSceneAndStepsItOnceAFrame) {
    MakeRoot();
    g_fader->FadeOut(20);
    std::vector<int> after;               // the fader's alpha after each frame
    std::vector<std::uint32_t> drawn;     // the alpha of the last quad each frame drew
    for (int frame = 0; frame < 14; ++frame) {
        const int presents = Device().presents;
        const size_t draws = Device().draws.size();
        // Steps until exactly one more frame has been presented, so the test does not depend on
        // the pace.
        while (Device().presents == presents) {
            clock.Advance(1);
            g_app->Update();
        }
        after.push_back(g_fader->GetAlpha());
        // The top byte of the vertex colour is its alpha. A frame that added no draw is noted as
        // 0.
        drawn.push_back(Device().draws.size() > draws ? Device().draws.back().vertices[0].diffuse >> 24 : 0);
    }
    // Twelve steps of 20 reach 240; the thirteenth would be 260 and is held at 255.
    EXPECT_EQ(after, (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 255, 255}));
    // Drawn before its step, over everything the scene drew.
    EXPECT_EQ(drawn, (std::vector<std::uint32_t>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 255}));
    EXPECT_TRUE(g_fader->IsFadedOut());
}

TEST_F(GameAppTest, SceneIdsFollowTheSwitchTable) {
    struct Case {
        int from, code, to;
    };
    // Codes with no rule for a scene give back the same id, such as 12 for the menu or 10 for the
    // battle.
    const Case cases[] = {
        {SCENE_LOADING, 10, SCENE_MENU},  {SCENE_LOADING, 20, SCENE_LOADING}, {SCENE_MENU, 11, SCENE_BATTLE},
        {SCENE_MENU, 20, SCENE_END},      {SCENE_MENU, 12, SCENE_MENU},       {SCENE_MENU, 10, SCENE_MENU},
        {SCENE_BATTLE, 11, SCENE_WINNER}, {SCENE_BATTLE, 20, SCENE_MENU},     {SCENE_BATTLE, 10, SCENE_BATTLE},
        {SCENE_WINNER, 10, SCENE_MENU},   {SCENE_WINNER, 20, SCENE_MENU},     {SCENE_WINNER, 11, SCENE_WINNER},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextSceneId(c.from, c.code), c.to) << c.from << " on " << c.code;
    }
}

TEST_F(GameAppTest, SwitchesSetThePaceAndTheMenuEndsTheProgram) {
    g_optBattleSpeed = 5;
    MakeRoot();
    g_scenes[SCENE_LOADING].codes = {EXIT_FINISHED};
    // The queue belongs to the id, not to one scene object, so three successive menu scenes each
    // take the next code.
    g_scenes[SCENE_MENU].codes = {EXIT_NEXT, 21, EXIT_BACK};
    g_scenes[SCENE_BATTLE].codes = {EXIT_STAY, EXIT_BACK};

    auto frame = [&] {
        // Longer than the slowest period, 34 ms, so every call runs one frame at any pace.
        clock.Advance(40);
        return g_app->Update();
    };
    frame();  // loading -> menu
    frame();  // menu -> battle, at the battle's speed
    EXPECT_EQ(g_app->GetSceneId(), SCENE_BATTLE);
    EXPECT_EQ(g_speedMode, 5);
    frame();
    frame();  // battle -> menu
    EXPECT_EQ(g_app->GetSceneId(), SCENE_MENU);
    EXPECT_EQ(g_speedMode, 2);
    g_sceneLog.clear();
    frame();  // any other code makes the same scene anew
    EXPECT_EQ(g_sceneLog, (std::vector<std::string>{"update 1", "delete 1", "create 1", "draw 1"}));

    int presents = Device().presents;
    EXPECT_EQ(frame(), 0);  // menu returns 20: the end
    EXPECT_EQ(g_app->GetSceneId(), SCENE_END);
    EXPECT_EQ(g_app->GetScene(), nullptr);
    // The ending frame is still presented, with the rate line as its last text, although no scene
    // is left to draw.
    EXPECT_EQ(Device().presents, presents + 1);
    EXPECT_EQ(Device().texts.back().text.rfind("FPS", 0), 0u);
}

TEST_F(GameAppTest, WithoutADeviceOrInputFramesStillRunAndOnlyKeyboardPadsExist) {
    ReleaseDirectX();
    // Failures have to be set before InitDirectX, which is where the devices are opened. With
    // input closed, the three attached controllers give no pads.
    graphics.fail.displayMode = true;
    input.Fail(host::FAKE_INPUT_OPEN);
    input.attached = 3;
    InitDirectX(&window, true);
    ASSERT_EQ(g_direct3d->device, nullptr);
    MakeRoot();
    EXPECT_EQ(g_padCount, 2);
    for (std::uint32_t t = 1; t <= 100; ++t) {
        clock.now = t;
        g_app->Update();
    }
    // No device means no presents to count, so the scene's log stands in: frames at 34, 67 and
    // 100.
    EXPECT_EQ(CountLog("update 0"), 3);
    EXPECT_EQ(CountLog("draw 0"), 3);
}

TEST_F(GameAppTest, EscapeAndF1ReachTheSceneOncePerKeyPress) {
    MakeRoot();
    auto key = [](host::WindowKey which, bool repeat) {
        host::WindowEvent event{};
        event.type = host::WINDOW_EVENT_KEY_DOWN;
        event.key = which;
        event.repeat = repeat;
        // Events reach the scene straight from this call; no frame has to run, and the clock never
        // moves in this test.
        HandleWindowEvent(event);
    };
    key(host::WINDOW_KEY_ESCAPE, false);
    key(host::WINDOW_KEY_ESCAPE, true);
    key(host::WINDOW_KEY_ESCAPE, true);
    key(host::WINDOW_KEY_F1, false);
    key(host::WINDOW_KEY_F1, true);
    key(host::WINDOW_KEY_ESCAPE, true);
    EXPECT_EQ(CountLog("escape 0"), 1);
    EXPECT_EQ(CountLog("f1 0"), 1);
    // The repeat flag alone marks a new press: no key-up event was sent, yet this one counts.
    key(host::WINDOW_KEY_ESCAPE, false);
    key(host::WINDOW_KEY_OTHER, false);
    EXPECT_EQ(CountLog("escape 0"), 2);
    EXPECT_EQ(CountLog("f1 0"), 1);
}

// An object in the world that notes when it is deleted.
bool g_worldObjectAlive = false;

class WorldObject : public CEffectObject {
public:
    WorldObject() { g_worldObjectAlive = true; }
    ~WorldObject() override { g_worldObjectAlive = false; }
};

// Seen from the scene's destructor: the root deletes its scene first.
struct Snapshot {
    // All start false, so the checks also fail if the scene's destructor never runs.
    bool padsAlive = false;
    bool faderAlive = false;
    bool soundsAlive = false;
    bool worldAlive = false;
    bool cameraAlive = false;
} g_atSceneDelete;

class WatchingScene : public testsupport::ScriptedScene {
public:
    WatchingScene() : ScriptedScene(ScriptOf(0), 0) {}
    ~WatchingScene() override {
        // The values follow the order of Snapshot's fields. The sound test expects the single
        // instance of sound 1 that the test loads.
        g_atSceneDelete = {g_pads[0] != nullptr, g_fader != nullptr, g_soundCount[1] == 1, g_worldObjectAlive,
                           g_camera != nullptr};
    }
};

TEST_F(GameAppTest, DestroyingTheRootDeletesTheSceneFirstAndEverythingItOwns) {
    g_app = std::make_unique<CGameApp>([](int) -> std::unique_ptr<CScene> { return std::make_unique<WatchingScene>(); });
    // The world has to exist before an object can be registered in it.
    InitWorld();
    RegisterObject(std::make_unique<WorldObject>());
    g_camera = new CD3Dcamera_2D();
    LoadSound(1, "wave\\001.wav", 1);
    LoadTexture(3, "graphic\\menu.png", 0xFF000000u, D3DX_DEFAULT, false);
    g_app.reset();

    EXPECT_TRUE(g_atSceneDelete.padsAlive);
    EXPECT_TRUE(g_atSceneDelete.faderAlive);
    EXPECT_TRUE(g_atSceneDelete.soundsAlive);
    EXPECT_TRUE(g_atSceneDelete.worldAlive);
    EXPECT_TRUE(g_atSceneDelete.cameraAlive);
    // After the root is gone its globals must be back to null or zero, not left pointing at
    // deleted objects.
    EXPECT_FALSE(g_worldObjectAlive);
    EXPECT_EQ(g_camera, nullptr);
    for (CPlayerController* pad : g_pads) {
        EXPECT_EQ(pad, nullptr);
    }
    EXPECT_EQ(g_fader, nullptr);
    EXPECT_EQ(GetTexture(3), nullptr);
    EXPECT_EQ(g_sounds[1][0], nullptr);
    EXPECT_EQ(g_soundCount[1], 0);
}

}  // namespace

// A menu's held-key repeat as the player meets it: the root's frames on the
// fake clock, the key read from the keyboard, late frames included. A tap
// shorter than the repeat moves the cursor once however the frames fall; a
// longer hold moves it again every 100 ms.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/app_fixture.h"
#include "game/game_app.h"
#include "app/match_settings.h"
#include "frontend/menu_option.h"

namespace {

constexpr int KEY_DOWN_ARROW = 0xD0;

CMenuOption* g_screen = nullptr;

std::unique_ptr<CScene> CreateOptionScreen(int) {
    auto screen = std::make_unique<CMenuOption>();
    g_screen = screen.get();
    return screen;
}

class MenuRepeatTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetDefaultOptions();
        g_app = std::make_unique<CGameApp>(CreateOptionScreen);
        RunFor(1000);  // the screen has slid in
    }
    void TearDown() override {
        g_screen = nullptr;
        AppTest::TearDown();
    }

    // The message loop: the clock moves a millisecond at a time and the root
    // is called each time, as when the machine keeps up.
    void RunFor(int ms) {
        for (int i = 0; i < ms; ++i) {
            clock.Advance(1);
            g_app->Update();
        }
    }
    // A stretch the machine spends elsewhere: no frame runs until it is over.
    void Stall(int ms) { clock.Advance(static_cast<std::uint32_t>(ms)); }
    void SetKey(bool down) { input.keys[KEY_DOWN_ARROW] = down ? 0x80 : 0; }
};

TEST_F(MenuRepeatTest, ATapShorterThanTheRepeatMovesOnceHoweverLateTheFrames) {
    struct Case {
        const char* what;
        int stallBefore;  // a late frame just before the key goes down
        int heldBeforeStall;
        int stallWhileHeld;
        int tap;
    } cases[] = {
        {"steady frames, 60 ms", 0, 0, 0, 60},
        {"steady frames, 99 ms", 0, 0, 0, 99},
        {"a 150 ms frame right after the press", 0, 20, 150, 80},
        {"a 90 ms frame in the middle of the tap", 0, 30, 90, 70},
        {"a 200 ms frame as the key goes down", 200, 0, 0, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = g_screen->GetCursor();
        Stall(c.stallBefore);
        SetKey(true);
        RunFor(c.heldBeforeStall);
        Stall(c.stallWhileHeld);
        // The key went up while the machine was busy, or comes up now.
        const int heldLeft = c.tap - c.heldBeforeStall - c.stallWhileHeld;
        if (heldLeft > 0) RunFor(heldLeft);
        SetKey(false);
        RunFor(300);
        EXPECT_EQ(g_screen->GetCursor(), before + 1);
    }
}

TEST_F(MenuRepeatTest, AHeldKeyMovesAgainEveryHundredMilliseconds) {
    const int before = g_screen->GetCursor();
    SetKey(true);
    RunFor(250);  // moves at about 0, 100 and 200 ms
    SetKey(false);
    RunFor(300);
    EXPECT_EQ(g_screen->GetCursor(), before + 3);
}

}  // namespace

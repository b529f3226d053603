// Rounds to win: the cursor starts on the last choice, wraps, and only a
// confirm writes it.
#include "frontend/menu_honsu.h"

#include "setup_screen_fixture.h"

using MenuHonsuTest = SetupScreenTest;

TEST_F(MenuHonsuTest, ConfirmWritesTheItemUnderTheCursor) {
    struct Case {
        int start;
        int button;
        int expected;
    };
    const Case cases[] = {
        {4, -1, 4},          // starts on the last choice
        {1, PAD_UP, 6},      // up on the first selects the sixth
        {6, PAD_DOWN, 1},    // down on the sixth selects the first
        {3, PAD_DOWN, 4},
    };
    for (const Case& c : cases) {
        g_winPointsNeeded = c.start;
        CMenuHonsu screen;
        if (c.button >= 0) Press(screen, {c.button});
        EXPECT_EQ(PressUntilExit(screen, PAD_ATTACK), 10);
        EXPECT_EQ(g_winPointsNeeded, c.expected) << "from " << c.start;
    }
}

TEST_F(MenuHonsuTest, CancelKeepsTheValue) {
    g_winPointsNeeded = 2;
    CMenuHonsu screen;
    Press(screen, {PAD_DOWN});
    // The code comes 11 updates after the one that read the cancel.
    Pad(0).Set(PAD_JUMP, true);
    EXPECT_EQ(Step(screen, 11), 0);
    EXPECT_EQ(Step(screen), 20);
    EXPECT_EQ(g_winPointsNeeded, 2);
}

TEST_F(MenuHonsuTest, HoldingDownForASecondStepsTenTimes) {
    CMenuHonsu screen;
    Pad(1).Set(PAD_DOWN, true);
    Step(screen, 50);  // 50 frames of 20 ms
    Pad(1).Set(PAD_DOWN, false);
    Press(screen, {PAD_ATTACK});
    Step(screen, 12);
    EXPECT_EQ(g_winPointsNeeded, 1 + 10 % 6);
}

TEST_F(MenuHonsuTest, AStoredValueOutsideTheListStartsOnTheFirstItem) {
    g_winPointsNeeded = 40;
    CMenuHonsu screen;
    Press(screen, {PAD_ATTACK});
    EXPECT_EQ(g_winPointsNeeded, 1);
}

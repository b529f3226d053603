// The player setup: control types by slot, the last slot in use, leaving.
#include "frontend/menu_player.h"

#include "setup_screen_fixture.h"

using MenuPlayerTest = SetupScreenTest;

TEST_F(MenuPlayerTest, ControlTypesCycleWithinTheSlotsRange) {
    struct Case {
        int slot;
        int from;
        int button;
        int expected;
    };
    // Two pads: slots 0 and 1 may be human but never off, slots 2 to 7 the reverse.
    const Case cases[] = {
        {0, 5, PAD_RIGHT, 0}, {1, 0, PAD_LEFT, 5},  {1, 4, PAD_RIGHT, 5},
        {3, 1, PAD_LEFT, 6},  {3, 6, PAD_RIGHT, 1}, {2, 5, PAD_RIGHT, 6},
    };
    for (const Case& c : cases) {
        SetDefaultPlayerSetups(2);
        g_players[c.slot].control = c.from;
        CMenuPlayer screen;
        for (int down = 0; down < c.slot; ++down) {
            Press(screen, {PAD_DOWN});
            Step(screen, 5);
        }
        Press(screen, {c.button});
        EXPECT_EQ(g_players[c.slot].control, c.expected) << "slot " << c.slot << " from " << c.from;
    }
}

TEST_F(MenuPlayerTest, ConfirmRecordsTheHighestSlotInUseAndLeavesAfterTheSlide) {
    g_lastPlayerSlot = 7;
    CMenuPlayer screen;
    // Accepted during the slide-in; the code comes 11 updates after the leave.
    Pad(0).Set(PAD_ATTACK, true);
    EXPECT_EQ(Step(screen), 0);
    Pad(0).Set(PAD_ATTACK, false);
    EXPECT_EQ(g_lastPlayerSlot, 3);
    EXPECT_EQ(Step(screen, 10), 0);
    EXPECT_EQ(Step(screen), 10);
}

TEST_F(MenuPlayerTest, CancelLeavesBackWithoutTouchingTheLastSlot) {
    g_lastPlayerSlot = 5;
    CMenuPlayer screen;
    EXPECT_EQ(PressUntilExit(screen, PAD_JUMP, 1), 20);
    EXPECT_EQ(g_lastPlayerSlot, 5);
}

TEST_F(MenuPlayerTest, UpAndLeftTogetherChangeTheNewRow) {
    CMenuPlayer screen;
    // From slot 0 up wraps to slot 7, which is off; left makes it level 5.
    Press(screen, {PAD_UP, PAD_LEFT});
    EXPECT_EQ(g_players[7].control, 5);
    EXPECT_EQ(g_players[0].control, CONTROL_HUMAN);
}

TEST_F(MenuPlayerTest, HeldDirectionRepeatsEveryHundredMilliseconds) {
    g_players[2].control = 1;
    CMenuPlayer screen;
    Press(screen, {PAD_DOWN});
    Step(screen, 5);
    Press(screen, {PAD_DOWN});
    Step(screen, 5);
    // 20 ms frames: one step at once, then one every five frames.
    Pad(0).Set(PAD_RIGHT, true);
    Step(screen, 11);
    EXPECT_EQ(g_players[2].control, 1 + 3);
}

// Character select: humans on their own pads, then the computer players
// automatically (with or without repeats) or by hand.
#include "frontend/menu_chara.h"

#include "setup_screen_fixture.h"

using MenuCharaTest = SetupScreenTest;

TEST_F(MenuCharaTest, HumansChooseOnTheirOwnPads) {
    CMenuChara screen;
    Press(screen, {PAD_RIGHT}, 0);
    Press(screen, {PAD_LEFT}, 1);
    Step(screen, 5);
    Press(screen, {PAD_LEFT}, 1);
    EXPECT_EQ(g_players[0].chara, 1);
    EXPECT_EQ(g_players[1].chara, 7);  // 1 - 1 - 1 wraps from 0 to 7
}

TEST_F(MenuCharaTest, AutomaticPicksRepeatOnlyWhenTheOptionAllowsIt) {
    struct Case {
        int comSelect;
        int expected2;
        int expected3;
    };
    // Both computers roll character 0, which the first human plays.
    const Case cases[] = {{0, 2, 3}, {1, 0, 0}};
    for (const Case& c : cases) {
        SetDefaultPlayerSetups(2);
        g_players[1].chara = 1;
        g_optComSelect = c.comSelect;
        CMenuChara screen;
        Press(screen, {PAD_ATTACK}, 0);
        ForceRandomResults({0, 0});
        // The picks show 300 ms after the humans are done, the screen leaves 2 s later.
        int code = Press(screen, {PAD_ATTACK}, 1);
        int frames = 2;
        while (code == 0 && frames < 400) {
            code = Step(screen);
            ++frames;
        }
        EXPECT_EQ(code, 10);
        EXPECT_GE(frames * 20, 2300);
        EXPECT_LE(frames * 20, 2300 + 11 * 20 + 60);
        EXPECT_EQ(g_players[2].chara, c.expected2) << "option " << c.comSelect;
        EXPECT_EQ(g_players[3].chara, c.expected3) << "option " << c.comSelect;
    }
}

TEST_F(MenuCharaTest, SevenHumansOnDifferentCharactersLeaveTheEighthToTheComputer) {
    UsePads(7);
    SetDefaultPlayerSetups(7);
    for (int i = 0; i < 7; ++i) g_players[i].control = CONTROL_HUMAN;
    g_players[7].control = 3;
    g_lastPlayerSlot = 7;
    // The humans play characters 0 to 6; the computer rolls 0 and steps on to the free one.
    CMenuChara screen;
    for (int i = 0; i < 6; ++i) Press(screen, {PAD_ATTACK}, i);
    ForceRandomResults({0});
    Press(screen, {PAD_ATTACK}, 6);
    EXPECT_EQ(g_players[7].chara, 7);
}

TEST_F(MenuCharaTest, CancelUnlocksALockedHumanElseLeavesBack) {
    UsePads(3);
    SetDefaultPlayerSetups(2);  // pad 2 belongs to a computer slot
    struct Case {
        int lockFirst;
        int cancelPad;
        int expected;
    };
    const Case cases[] = {{1, 0, 0}, {0, 0, 20}, {0, 2, 20}};
    for (const Case& c : cases) {
        CMenuChara screen;
        if (c.lockFirst) Press(screen, {PAD_ATTACK}, c.cancelPad);
        int code = Press(screen, {PAD_JUMP}, c.cancelPad);
        for (int f = 0; f < 20 && code == 0; ++f) code = Step(screen);
        EXPECT_EQ(code, c.expected) << "pad " << c.cancelPad << " locked " << c.lockFirst;
    }
}

TEST_F(MenuCharaTest, RandomPickWaitsForTheSlotsTimer) {
    CMenuChara screen;
    Press(screen, {PAD_RIGHT}, 0);
    ForceRandomResults({16384});  // 4.0001 of 0..8
    Press(screen, {PAD_THROW}, 0);
    EXPECT_EQ(g_players[0].chara, 1);
    Step(screen, 5);
    Press(screen, {PAD_THROW}, 0);
    EXPECT_EQ(g_players[0].chara, 4);
}

TEST_F(MenuCharaTest, ManualComputerPickWalksTheComputerSlots) {
    g_optComSelect = 2;
    // Computers only: cancel on the first leaves back, confirm on the last forward.
    SetDefaultPlayerSetups(0);
    {
        CMenuChara screen;
        EXPECT_EQ(PressUntilExit(screen, PAD_JUMP), 20);
    }
    {
        CMenuChara screen;
        Press(screen, {PAD_RIGHT});
        for (int i = 0; i < 3; ++i) Press(screen, {PAD_ATTACK});
        EXPECT_EQ(PressUntilExit(screen, PAD_ATTACK), 10);
        EXPECT_EQ(g_players[0].chara, 1);
    }
    // With humans, cancel on the first computer goes back to the humans' choice.
    SetDefaultPlayerSetups(2);
    CMenuChara screen;
    Press(screen, {PAD_ATTACK}, 0);
    Press(screen, {PAD_ATTACK}, 1);
    EXPECT_EQ(Press(screen, {PAD_JUMP}), 0);
    Press(screen, {PAD_RIGHT}, 0);
    EXPECT_EQ(g_players[0].chara, 1);  // the human is choosing again
}

// Stage select: wrapping, the random pick and what a confirm writes.
#include "frontend/menu_stage.h"

#include "app/random.h"
#include "setup_screen_fixture.h"

using MenuStageTest = SetupScreenTest;

TEST_F(MenuStageTest, ConfirmWritesTheStageAndClearsThePlayedFlag) {
    struct Case {
        int start;
        int button;
        int expected;
    };
    const Case cases[] = {
        {1, -1, 1},           // starts on the stage of the last match
        {2, PAD_RIGHT, 0},
        {0, PAD_LEFT, 2},
        {9, -1, 0},           // a stored index past the end wraps to the first
    };
    for (const Case& c : cases) {
        g_stageIndex = c.start;
        g_stagePlayed = true;
        CMenuStage screen;
        if (c.button >= 0) Press(screen, {c.button});
        Press(screen, {PAD_ATTACK});
        EXPECT_EQ(g_stageIndex, c.expected) << "from " << c.start;
        EXPECT_FALSE(g_stagePlayed);
    }
}

TEST_F(MenuStageTest, RandomPickMapsTheTopEndToTheLastStage) {
    CMenuStage screen;
    ForceRandomResults({RANDOM_MAX});
    Press(screen, {PAD_THROW});
    Press(screen, {PAD_ATTACK});
    EXPECT_EQ(g_stageIndex, 2);
}

TEST_F(MenuStageTest, RandomPickWaitsForTheRepeatTimer) {
    CMenuStage screen;
    Press(screen, {PAD_RIGHT});  // stage 1; the timer starts again
    ForceRandomResults({0});
    Pad(0).Set(PAD_THROW, true);
    Step(screen);
    Pad(0).Set(PAD_THROW, false);
    Press(screen, {PAD_ATTACK});
    EXPECT_EQ(g_stageIndex, 1);
}

TEST_F(MenuStageTest, CancelLeavesTheStageAsItWas) {
    g_stageIndex = 1;
    CMenuStage screen;
    Press(screen, {PAD_RIGHT});
    EXPECT_EQ(PressUntilExit(screen, PAD_JUMP), 20);
    EXPECT_EQ(g_stageIndex, 1);
    EXPECT_TRUE(g_stagePlayed);
}

// The main menu's item places, cursor moves, confirm and the cancels on quit.
#include "frontend/menu_main.h"

#include <gtest/gtest.h>

#include "app/match_settings.h"
#include "frontend/menu_fixture.h"

namespace {

// Drives the main menu through scripted pads and checks its cursor, sounds, exit codes and
// drawing. Each step polls the pads before updating the menu, and an update returns 0 until the
// menu is left. Some tests move the cursor directly to reach an item without waiting for the
// repeat timer. Sounds pile up until taken, so tests take them before the action they measure.
class MenuMainTest : public MenuTest {
protected:
    int Step(CMenuMain& menu) {
        Poll();
        return menu.Update();
    }
    // A press: held for one update, then let go for one.
    int Press(CMenuMain& menu, int button, int pad = 0) {
        Hold(button, true, pad);
        int code = Step(menu);
        Hold(button, false, pad);
        // The second update sees the button up, so the next press counts as new. It is skipped
        // once a code has come back, or that code would be lost.
        if (code == 0) code = Step(menu);
        return code;
    }
};

TEST_F(MenuMainTest, ItemsLieOnTheTwoArcs) {
    CMenuMain menu;
    struct Place {
        int position;
        float x, y;
    };
    for (Place p : {Place{1, 192, 340}, Place{2, 203.99f, 380}, Place{5, 444.97f, 360}, Place{6, 421.55f, 400}}) {
        EXPECT_NEAR(menu.GetItemX(p.position), p.x, 0.01) << p.position;
        EXPECT_FLOAT_EQ(menu.GetItemY(p.position), p.y) << p.position;
    }
    EXPECT_EQ(menu.GetCursor(), MAIN_ITEM_SINGLE);
}

TEST_F(MenuMainTest, EachDirectionLeadsToItsItem) {
    // From each item: up, down, left, right.
    struct Moves {
        int from;
        int to[4];
    };
    const int steps[4] = {-1, 1, -3, 3};
    // Positions 3 and 4 hold no item, so a move that would stop there lands on another one: from
    // 2, down goes to 5, and from 5, up goes to 2. Moves past either end wrap, so 1 up gives 6.
    for (Moves m : {Moves{1, {6, 2, 5, 5}}, Moves{2, {1, 5, 6, 5}}, Moves{5, {2, 6, 2, 1}}, Moves{6, {5, 1, 2, 2}}}) {
        for (int d = 0; d < 4; ++d) {
            CMenuMain menu;
            menu.MoveCursor(m.from - MAIN_ITEM_SINGLE);
            ASSERT_EQ(menu.GetCursor(), m.from);
            // Drops the sound of the move that set up the starting item, leaving just the tested
            // move's sound.
            TakeSounds();
            menu.MoveCursor(steps[d]);
            EXPECT_EQ(menu.GetCursor(), m.to[d]) << "from " << m.from << " by " << steps[d];
            EXPECT_EQ(TakeSounds(), std::vector<int>{0});
        }
    }
}

TEST_F(MenuMainTest, AFirstPressMovesAtOnceAndAHeldDirectionEveryHundredMilliseconds) {
    SetFrameInterval(10);
    CMenuMain menu;
    Hold(PAD_DOWN, true, 1);
    Step(menu);
    EXPECT_EQ(menu.GetCursor(), MAIN_ITEM_TEAM);
    int moves = 1;
    for (int i = 1; i < 100; ++i) {
        int before = menu.GetCursor();
        Step(menu);
        moves += menu.GetCursor() != before ? 1 : 0;
    }
    // One move comes at once and nine repeats follow in the 99 later updates of 10 ms. Every move
    // changes the item, so comparing cursors misses none.
    EXPECT_EQ(moves, 10);
}

TEST_F(MenuMainTest, ConfirmLeavesByTheItemWithItsSoundEvenRightAfterAMove) {
    struct Case {
        int moveFromSingle;
        int code;
        int teamMode;
    };
    for (Case c : {Case{0, 11, 0}, Case{1, 11, 1}, Case{4, 12, -1}, Case{-2, 21, -1}}) {
        // The value -1 shows whether the confirm wrote the mode: options and quit must leave it
        // alone.
        g_teamMode = -1;
        CMenuMain menu;
        Hold(PAD_RIGHT);
        Step(menu);  // to options: the repeat timer starts again
        Hold(PAD_RIGHT, false);
        // The cursor is on options, four past single, so 4 is taken off first. For -2 the move is
        // -6, from 5 to -1, which wraps to quit.
        menu.MoveCursor(c.moveFromSingle - 4);
        TakeSounds();
        EXPECT_EQ(Press(menu, PAD_ATTACK, 1), c.code);
        EXPECT_EQ(g_teamMode, c.teamMode);
        EXPECT_EQ(TakeSounds(), std::vector<int>{1});
    }
}

TEST_F(MenuMainTest, CancelJumpsToQuitAndTheFifthCancelThereGoesBackToTheTitle) {
    CMenuMain menu;
    EXPECT_EQ(Press(menu, PAD_JUMP), 0);
    EXPECT_EQ(menu.GetCursor(), MAIN_ITEM_QUIT);
    EXPECT_EQ(TakeSounds(), std::vector<int>{0});
    // The cancel that jumped to quit is not counted, so four more still return 0 and the next one
    // leaves.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Press(menu, PAD_JUMP), 0);
    EXPECT_EQ(TakeSounds(), std::vector<int>(4, 1));
    EXPECT_EQ(Press(menu, PAD_JUMP), 22);
}

TEST_F(MenuMainTest, MovingOffQuitClearsTheCountAndTwoPadsCountTwice) {
    CMenuMain menu;
    Press(menu, PAD_JUMP);  // to quit
    // One short of leaving. If the count outlived the move to options and back, the first cancel
    // after it would already return 22.
    for (int i = 0; i < 4; ++i) Press(menu, PAD_JUMP);
    SetFrameInterval(100);
    Press(menu, PAD_UP);  // to options
    Press(menu, PAD_DOWN);  // back to quit
    EXPECT_EQ(menu.GetCursor(), MAIN_ITEM_QUIT);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Press(menu, PAD_JUMP), 0) << "press " << i;
    Hold(PAD_JUMP, true, 0);
    Hold(PAD_JUMP, true, 1);
    EXPECT_EQ(Step(menu), 22);
}

TEST_F(MenuMainTest, TheSelectedItemIsDrawnLastOverTheTitlePictureAndUnderTheWhiteFade) {
    CMenuMain menu;
    menu.Update();
    menu.Draw();
    // Picture, logo, drink, ring, three items, the selected one, the fade.
    ASSERT_EQ(Device().draws.size(), 9u);
    EXPECT_FLOAT_EQ(Device().draws[7].world.m[3][0], 192);
    EXPECT_EQ(Device().draws[7].vertices[0].diffuse >> 24, 255u);
    // The top byte of the colour is its alpha: unselected items are half transparent, the selected
    // one opaque.
    EXPECT_EQ(Device().draws[6].vertices[0].diffuse >> 24, 128u);
    EXPECT_EQ(Device().draws[8].vertices[0].diffuse >> 24, 255u - 6);
}

}  // namespace

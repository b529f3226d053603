// The options screen: editing, wrapping, the end row, and commit only on leaving by it.
#include "frontend/menu_option.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/match_settings.h"
#include "frontend/menu_fixture.h"

namespace {

// Drives the options screen through scripted pads and checks the shown text, the edited values and
// the stored options. The screen takes the stored values when it is built and edits its own
// copies, so a test sets the globals first and finds them unchanged until the screen starts to
// leave from the end row. Leaving then takes a slide before the exit code is returned, so the
// commit and the code are checked at different updates.
class MenuOptionTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        SetDefaultOptions();
        // Every update lets the 100 ms repeat act again.
        SetFrameInterval(100);
    }
    int Step(CMenuOption& screen) {
        Poll();
        return screen.Update();
    }
    // A press: held for one update, then let go for one.
    int Press(CMenuOption& screen, int button, int pad = 0) {
        Hold(button, true, pad);
        int code = Step(screen);
        Hold(button, false, pad);
        return code != 0 ? code : Step(screen);
    }
    // A label without text returns null, which must not be used to build a string.
    static std::string Shown(const CMenuLabel& label) { return label.GetText() != nullptr ? label.GetText() : ""; }
};

TEST_F(MenuOptionTest, ShowsTheStoredValuesAndWrapsAtBothEnds) {
    // 5 is the last battle speed: right wraps it to 0, left brings it back to 5, and confirm wraps
    // it again.
    g_optBattleSpeed = 5;
    g_optNextStage = 1;
    CMenuOption screen;
    EXPECT_EQ(Shown(screen.GetValueLabel(0)), "200fps");
    EXPECT_EQ(Shown(screen.GetValueLabel(9)), "ランダム");
    EXPECT_EQ(Shown(screen.GetRowLabel(OPTION_END_ROW)), "設定終了");
    EXPECT_EQ(screen.GetRowLabel(0).color, 0xFFFF0000u);
    EXPECT_EQ(screen.GetRowLabel(1).color, 0xFFFFFFFFu);

    Press(screen, PAD_RIGHT);
    EXPECT_EQ(Shown(screen.GetValueLabel(0)), "30fps");
    Press(screen, PAD_LEFT);
    EXPECT_EQ(Shown(screen.GetValueLabel(0)), "200fps");
    // Confirm on a value row steps it forward like right.
    Press(screen, PAD_ATTACK);
    EXPECT_EQ(screen.GetValue(0), 0);
    EXPECT_EQ(TakeSounds(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(g_optBattleSpeed, 5) << "nothing is committed before the end row";
}

TEST_F(MenuOptionTest, TheCursorWrapsAndTheEndRowOnlySoundsToLeftAndRight) {
    CMenuOption screen;
    Press(screen, PAD_UP);
    EXPECT_EQ(screen.GetCursor(), OPTION_END_ROW);
    EXPECT_EQ(screen.GetRowLabel(OPTION_END_ROW).color, 0xFFFF0000u);
    EXPECT_EQ(screen.GetRowLabel(0).color, 0xFFFFFFFFu);
    TakeSounds();
    Press(screen, PAD_LEFT);
    Press(screen, PAD_RIGHT);
    EXPECT_EQ(TakeSounds(), (std::vector<int>{0, 0}));
    Press(screen, PAD_DOWN);
    EXPECT_EQ(screen.GetCursor(), 0);
}

TEST_F(MenuOptionTest, CancelGoesToTheEndRowAndASecondCancelCommitsAndLeavesAfterTheSlide) {
    CMenuOption screen;
    Press(screen, PAD_DOWN);
    Press(screen, PAD_RIGHT);  // view: one step on
    TakeSounds();
    EXPECT_EQ(Press(screen, PAD_JUMP, 1), 0);
    EXPECT_EQ(screen.GetCursor(), OPTION_END_ROW);
    EXPECT_EQ(TakeSounds(), std::vector<int>{0});
    EXPECT_EQ(g_optView, 0);

    // Held and stepped by hand, because a press helper would run two updates and hide which one
    // commits.
    Hold(PAD_JUMP);
    EXPECT_EQ(Step(screen), 0);
    EXPECT_EQ(g_optView, 1) << "committed as the screen starts to leave";
    EXPECT_EQ(TakeSounds(), std::vector<int>{2});
    int updates = 1;
    int code = 0;
    // The limit makes a screen that never leaves fail the checks below instead of looping forever.
    while (code == 0 && updates < 50) {
        code = Step(screen);
        ++updates;
    }
    EXPECT_EQ(code, 20);
    // The update that commits counts as the first, and the slide out takes eleven more.
    EXPECT_EQ(updates, 12);
    EXPECT_FLOAT_EQ(screen.GetRowLabel(3).x, -256);
    EXPECT_FLOAT_EQ(screen.GetValueLabel(3).x, 640);
}

TEST_F(MenuOptionTest, InputWithinAHundredMillisecondsOfAChangeIsLost) {
    SetFrameInterval(16);
    CMenuOption screen;
    Press(screen, PAD_RIGHT);
    EXPECT_EQ(screen.GetValue(0), 3);
    Press(screen, PAD_ATTACK);  // 32 ms after the change
    EXPECT_EQ(screen.GetValue(0), 3);
    // The change came on update 1 and the refused confirm on update 3. These five end at update 9,
    // so the next confirm falls on update 10, 9 * 16 = 144 ms after the change, past the 100 ms
    // wait.
    for (int i = 0; i < 5; ++i) Step(screen);
    Press(screen, PAD_ATTACK);
    EXPECT_EQ(screen.GetValue(0), 4);
}

TEST_F(MenuOptionTest, ConfirmOnTheEndRowCommitsEveryEditedValue) {
    CMenuOption screen;
    // Step each row's value on by one, then confirm the end row.
    for (int row = 0; row < OPTION_COUNT; ++row) {
        Press(screen, PAD_RIGHT);
        Press(screen, PAD_DOWN);
    }
    TakeSounds();
    Hold(PAD_ATTACK);
    Hold(PAD_JUMP, true, 1);  // confirm is taken first and leaves
    Step(screen);
    // Leaving by cancel plays sound 2, so a lone 1 shows that confirm acted and cancel did not.
    EXPECT_EQ(TakeSounds(), std::vector<int>{1});
    for (int row = 0; row < OPTION_COUNT; ++row) {
        const OptionInfo& option = g_optionInfo[row];
        // A default already at its highest wraps to 0. Battle speed starts at 2, so it becomes 3.
        int expected = option.byDefault + 1 > option.highest ? 0 : option.byDefault + 1;
        EXPECT_EQ(*option.value, expected) << "row " << row;
    }
}

TEST_F(MenuOptionTest, DrawsTheCaptionRowsAndValuesAsText) {
    CMenuOption screen;
    // Eleven updates finish the slide in, so the left edges checked below are the resting places.
    for (int i = 0; i < 11; ++i) Step(screen);
    screen.Draw();
    // The order is fixed: the caption at 0, ten option rows and the end row at 1 to 11, then ten
    // values at 12 to 21. The end row has no value.
    ASSERT_EQ(Device().texts.size(), 22u);
    EXPECT_EQ(Device().texts[0].text, "設定");
    EXPECT_EQ(Device().texts[0].rect.top, 40);
    EXPECT_EQ(Device().texts[11].text, "設定終了");
    EXPECT_EQ(Device().texts[11].rect.left, 128);
    EXPECT_EQ(Device().texts[12].text, "60fps");
    EXPECT_EQ(Device().texts[12].rect.left, 400);
    EXPECT_EQ(Device().texts[12].color, 0xFF00FFFFu);
}

}  // namespace

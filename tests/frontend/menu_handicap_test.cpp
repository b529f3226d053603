// The handicap screen: the value steps and texts, the slot panels, the
// defaults panel and what leaving writes.
#include "frontend/menu_handicap.h"

#include <string>
#include <vector>

#include "app/game_data.h"
#include "frontend/menu_label.h"
#include "setup_screen_fixture.h"

// Drives the handicap screen with scripted presses and reads the outcome from the globals it
// edits: the player slots, the panel's defaults and the HP mode. Two tests call the step functions
// directly and one reads the drawn texts. Presses mostly go through Act, which lets five updates
// pass first, because a press that comes before the repeat timer has run out is ignored. The
// fixture lends character 0 a record with 9000 base HP for the texts of the character HP mode.
class MenuHandicapTest : public SetupScreenTest {
protected:
    void SetUp() override {
        SetupScreenTest::SetUp();
        chara.baseMaxHp = 9000;
        g_charaData[0] = &chara;
    }
    void TearDown() override {
        // The record is a member of the fixture, not a heap object, so the global pointer to it is
        // cleared before the base class tears down.
        g_charaData[0] = nullptr;
        SetupScreenTest::TearDown();
    }

    // Steps over the repeat wait, then presses.
    void Act(CScene& screen, std::initializer_list<int> buttons) {
        Step(screen, 5);
        Press(screen, buttons);
    }
    // From the top buttons: the defaults panel, on row k.
    void OpenPanelAt(CScene& screen, int k) {
        // Left moves from the decide button to the one that opens the panel. The panel opens on
        // row 0, so k presses of down reach row k.
        Act(screen, {PAD_LEFT});
        Act(screen, {PAD_ATTACK});
        for (int i = 0; i < k; ++i) Act(screen, {PAD_DOWN});
    }

    CCharaData chara;
};

TEST_F(MenuHandicapTest, NumbersStopAtTheirEnds) {
    struct Case {
        int value;
        // The sign is the direction and a size of 2 takes the large step: 5000 - 10000 is -5000,
        // which stops at 1000. A step of 0 still clamps and writes the text, so 0 becomes 1000.
        int step;
        int expected;
        const char* text;
    };
    // The maximum-HP row: small step 1000, large 10000, range 1000..100000.
    const Case cases[] = {
        {100000, 2, 100000, "100000"}, {5000, -2, 1000, "1000"}, {5000, -1, 4000, "4000"},
        {99000, 1, 100000, "100000"},  {0, 0, 1000, "1000"},
    };
    for (const Case& c : cases) {
        CMenuLabel label;
        int value = c.value;
        CMenuHandicap::StepNumber(c.step, 1000, 10000, 1000, 100000, &label, value);
        EXPECT_EQ(value, c.expected) << c.value << " by " << c.step;
        EXPECT_STREQ(label.GetText(), c.text);
    }
}

TEST_F(MenuHandicapTest, ListsWrapAndUseOnlyTheSign) {
    const char* const texts[] = {"a", "b", "c"};
    struct Case {
        int value;
        int step;
        int expected;
    };
    // 2 + 1 reaches the count of 3 and wraps to 0. A step of -2 moves by one, so 0 wraps to 2, and
    // 1 by 2 gives 2 rather than 0. Step 0 brings the stray value 7 into the list as 7 % 3 = 1.
    const Case cases[] = {{2, 1, 0}, {0, -2, 2}, {1, 2, 2}, {7, 0, 1}};
    for (const Case& c : cases) {
        CMenuLabel label;
        int value = c.value;
        CMenuHandicap::StepList(c.step, 3, &label, texts, value);
        EXPECT_EQ(value, c.expected);
        EXPECT_STREQ(label.GetText(), texts[c.expected]);
    }
}

TEST_F(MenuHandicapTest, CharacterHpModeShowsTheBaseHpAndTheFactor) {
    g_hpMode = 1;
    struct Case {
        int rate;
        int step;
        int expected;
        const char* text;
    };
    // Index 13 (factor 10) plus one wraps to 0 (factor 1/5).
    const Case cases[] = {{3, 0, 3, " 9000 x 1/2"}, {4, 0, 4, " 9000 x 1"}, {13, 1, 0, " 9000 x 1/5"}};
    for (const Case& c : cases) {
        g_players[0].maxHpRate = c.rate;
        CMenuHandicap screen;
        // ShowItem applies the step and renews the label itself, so no press is needed; a step of
        // 0 leaves the index as it was.
        screen.ShowItem(0, 0, c.step);
        EXPECT_EQ(g_players[0].maxHpRate, c.expected);
        Device().texts.clear();
        screen.Draw();
        int found = 0;
        for (const auto& t : Device().texts) found += t.text == c.text;
        EXPECT_EQ(found, 1) << c.text;
    }
}

TEST_F(MenuHandicapTest, DecideTurnsPercentagesIntoFactorsAndCancelDoesNot) {
    g_players[1].mobility = 150;
    g_players[1].attack = 250;
    {
        CMenuHandicap screen;
        // Cancel leaves the rate at 1.0 although the percentage is already 150. The decide on the
        // second screen divides by 100: 150 gives 1.5 and 250 gives 2.5.
        EXPECT_EQ(PressUntilExit(screen, PAD_JUMP), 20);
        EXPECT_FLOAT_EQ(g_players[1].mobilityRate, 1.0f);
    }
    CMenuHandicap screen;
    EXPECT_EQ(PressUntilExit(screen, PAD_ATTACK), 10);
    EXPECT_FLOAT_EQ(g_players[1].mobilityRate, 1.5f);
    EXPECT_FLOAT_EQ(g_players[1].attackRate, 2.5f);
}

TEST_F(MenuHandicapTest, EditingASlotsItemWithTheLargeStep) {
    CMenuHandicap screen;
    Act(screen, {PAD_UP});      // choose a slot (slot 0)
    Act(screen, {PAD_RIGHT});   // slot 1
    Act(screen, {PAD_ATTACK});  // edit it
    // Throw held together with right selects the large step, so 10000 grows by 10000.
    Act(screen, {PAD_RIGHT, PAD_THROW});
    EXPECT_EQ(g_players[1].maxHp, 20000);
    Act(screen, {PAD_DOWN});
    Act(screen, {PAD_DOWN});    // mobility
    Act(screen, {PAD_LEFT});
    EXPECT_EQ(g_players[1].mobility, 99);
    EXPECT_EQ(g_players[0].maxHp, 10000);
}

TEST_F(MenuHandicapTest, OneRowLayoutGoesBackToTheButtonsFromASlot) {
    CMenuHandicap screen;
    Act(screen, {PAD_DOWN});  // to the slots
    Act(screen, {PAD_UP});    // back to the buttons, so confirm decides
    Step(screen, 5);
    EXPECT_EQ(PressUntilExit(screen, PAD_ATTACK), 10);
}

TEST_F(MenuHandicapTest, TwoRowLayoutMovesBetweenTheRowsAndBackToTheButtons) {
    struct Case {
        const char* name;
        int lastSlot;
        unsigned inUse;  // bit i: slot i is in use
        std::vector<int> moves;
        int slot;  // the slot a confirm then edits; -1: back at the buttons
    };
    // Slots 0 to 3 form the top row and 4 to 7 the bottom one. With seven slots, up reaches 4,
    // right 5, and up again 5 - 4 = 1. In the 0x2F mask bit 4 is clear, so up lands on 5.
    const Case cases[] = {
        {"up from the buttons reaches the bottom row", 7, 0xFF, {PAD_UP}, 4},
        {"down from the buttons stays in the top row", 7, 0xFF, {PAD_DOWN}, 0},
        {"down from the top row", 7, 0xFF, {PAD_DOWN, PAD_DOWN}, 4},
        {"up from the top row goes back", 7, 0xFF, {PAD_DOWN, PAD_UP}, -1},
        {"down from the bottom row goes back", 7, 0xFF, {PAD_UP, PAD_DOWN}, -1},
        {"left wraps within the bottom row", 7, 0xFF, {PAD_UP, PAD_LEFT}, 7},
        {"up from the bottom row", 6, 0x7F, {PAD_UP, PAD_RIGHT, PAD_UP}, 1},
        {"five: down lands on the one slot below", 4, 0x1F, {PAD_DOWN, PAD_RIGHT, PAD_DOWN}, 4},
        {"five: alone in its row it stays", 4, 0x1F, {PAD_UP, PAD_RIGHT}, 4},
        {"a slot that is off is passed over", 5, 0x2F, {PAD_UP}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left 1000 extra HP in its slot; the check against 10000 below needs
        // all slots back at the default.
        ResetHandicaps();
        g_lastPlayerSlot = c.lastSlot;
        for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
            g_players[i].control = (c.inUse >> i & 1u) ? CONTROL_HUMAN : CONTROL_EMPTY;
        }
        CMenuHandicap screen;
        for (int button : c.moves) Act(screen, {button});
        Step(screen, 5);
        if (c.slot < 0) {
            EXPECT_EQ(PressUntilExit(screen, PAD_ATTACK), 10);  // the buttons: decide
            continue;
        }
        Act(screen, {PAD_ATTACK});  // edit the chosen slot
        Act(screen, {PAD_RIGHT});   // its maximum HP + 1000
        for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
            EXPECT_EQ(g_players[i].maxHp, i == c.slot ? 11000 : 10000) << "slot " << i;
        }
    }
}

TEST_F(MenuHandicapTest, PanelRowConfirmSetsEverySlotIncludingThoseThatAreOff) {
    g_handicapDefaults[2] = 1;
    CMenuHandicap screen;
    OpenPanelAt(screen, 2);
    Act(screen, {PAD_LEFT});  // 少量 to 極小
    EXPECT_EQ(g_handicapDefaults[2], 0);
    // Editing the row changes the default alone. The slots keep their 4 until the confirm copies
    // the row's value to them.
    for (const PlayerSetup& p : g_players) EXPECT_EQ(p.mpGain, 4);
    Act(screen, {PAD_ATTACK});
    for (const PlayerSetup& p : g_players) EXPECT_EQ(p.mpGain, 0);
}

TEST_F(MenuHandicapTest, PanelHpModeSwitchesItemZeroWithoutChangingValues) {
    CMenuHandicap screen;
    OpenPanelAt(screen, 0);
    Act(screen, {PAD_RIGHT});
    EXPECT_EQ(g_hpMode, 1);
    // Row 1 now edits the factor: 13 plus one wraps to 0, and confirm hands it out.
    g_defaultMaxHpRate = 13;
    // The 13 was stored after the screen had been built, so the step has to work on the global and
    // not on a copy taken at construction.
    Act(screen, {PAD_DOWN});
    Act(screen, {PAD_RIGHT});
    EXPECT_EQ(g_defaultMaxHpRate, 0);
    EXPECT_EQ(g_players[0].maxHp, 10000);
    Act(screen, {PAD_ATTACK});
    for (const PlayerSetup& p : g_players) EXPECT_EQ(p.maxHpRate, 0);
    EXPECT_EQ(g_players[0].maxHp, 10000);
}

TEST_F(MenuHandicapTest, ResetRowPutsEverythingBack) {
    g_players[2].guard = 900;
    g_handicapDefaults[4] = 700;
    CMenuHandicap screen;
    OpenPanelAt(screen, 0);
    Act(screen, {PAD_RIGHT});  // character HP mode
    Act(screen, {PAD_UP});     // wraps to 戻る
    Act(screen, {PAD_UP});     // 初期化
    Act(screen, {PAD_ATTACK});
    EXPECT_EQ(g_hpMode, 0);
    EXPECT_EQ(g_players[2].guard, 200);
    EXPECT_EQ(g_handicapDefaults[4], 100);
    // 戻る closes the panel: the top buttons take confirm again.
    Act(screen, {PAD_DOWN});
    Act(screen, {PAD_ATTACK});
    Step(screen, 5);
    Act(screen, {PAD_RIGHT});  // back to 決定
    EXPECT_EQ(PressUntilExit(screen, PAD_ATTACK), 10);
}

TEST_F(MenuHandicapTest, PanelConfirmWaitsForTheRepeatTimer) {
    g_handicapDefaults[3] = 150;
    CMenuHandicap screen;
    OpenPanelAt(screen, 3);
    // Uses Press and not Act, so the timer started by the last cursor move is still running and
    // the confirm is dropped. The Act below waits first and gets through.
    Press(screen, {PAD_ATTACK});  // straight after the cursor moved
    EXPECT_EQ(g_players[0].mobility, 100);
    Act(screen, {PAD_ATTACK});
    EXPECT_EQ(g_players[0].mobility, 150);
}

// Default player setups, options and handicaps.
#include "app/match_settings.h"

#include <gtest/gtest.h>

namespace {

// The numbers are 0 for human, 1 for the lowest computer level and 6 for empty. Pads fill slots
// from the front, but no further than slot 3: seven pads still give four humans. Character and
// team equal the slot number whatever the pad count.
TEST(MatchSettingsTest, ControlDependsOnThePadsThatExist) {
    struct Case {
        int padCount;
        int expected[PLAYER_SLOT_COUNT];
    };
    const Case cases[] = {
        {2, {0, 0, 1, 1, 6, 6, 6, 6}},  // two keyboard pads
        {7, {0, 0, 0, 0, 6, 6, 6, 6}},  // five controllers and two keyboards
        {0, {1, 1, 1, 1, 6, 6, 6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.padCount);
        SetDefaultPlayerSetups(c.padCount);
        for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
            EXPECT_EQ(g_players[i].control, c.expected[i]) << "slot " << i;
            EXPECT_EQ(g_players[i].chara, i);
            EXPECT_EQ(g_players[i].team, i);
        }
    }
    EXPECT_EQ(g_players[6].colorR, 192);
    EXPECT_EQ(g_players[6].colorG, 255);
    EXPECT_EQ(g_players[6].colorB, 128);
    EXPECT_EQ(g_players[1].colorB, 255);
}

// Every field is first moved off its default, so one that the reset missed would keep its odd
// value and fail.
TEST(MatchSettingsTest, ResetHandicapsRestoresEverySlotAndThePanel) {
    for (PlayerSetup& player : g_players) {
        player.maxHp = 1;
        player.attack = 999;
        player.attackRate = 9.99f;
        player.startMp = 3;
        player.winPoints = 4;
    }
    g_hpMode = 1;
    // Row 5 must come back as 200, which shows that the panel rows are rewritten along with the
    // player slots.
    g_handicapDefaults[5] = 1;
    ResetHandicaps();
    for (const PlayerSetup& player : g_players) {
        EXPECT_EQ(player.maxHp, 10000);
        EXPECT_EQ(player.attack, 100);
        EXPECT_EQ(player.attackRate, 1.0f);
        EXPECT_EQ(player.startMp, 0);
        EXPECT_EQ(player.winPoints, 4);  // kept by the battle, not a handicap
    }
    EXPECT_EQ(g_hpMode, 0);
    const int panel[10] = {0, 10000, 4, 100, 100, 200, 5, 4, 0, 0};
    for (int row = 0; row < 10; ++row) EXPECT_EQ(g_handicapDefaults[row], panel[row]) << "row " << row;
}

}  // namespace

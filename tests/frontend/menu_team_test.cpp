// Team select: moving among the slots in use, changing teams, refusing one team.
#include "frontend/menu_team.h"

#include "setup_screen_fixture.h"

using MenuTeamTest = SetupScreenTest;

TEST_F(MenuTeamTest, DefaultTeamsAreAcceptedAtOnce) {
    CMenuTeam screen;
    EXPECT_EQ(PressUntilExit(screen, PAD_ATTACK), 10);
}

TEST_F(MenuTeamTest, OneTeamForEverySlotIsRefused) {
    for (int i = 0; i < 4; ++i) g_players[i].team = 3;
    // A slot that is off does not count.
    g_players[5].team = 0;
    CMenuTeam screen;
    TakeSounds();
    for (int f = 0; f < 30; ++f) EXPECT_EQ(Press(screen, {PAD_ATTACK}), 0);
    EXPECT_EQ(TakeSounds(), std::vector<int>(30, 2));
    EXPECT_EQ(PressUntilExit(screen, PAD_JUMP), 20);
}

TEST_F(MenuTeamTest, CursorSkipsSlotsThatAreOffAndTeamsWrap) {
    CMenuTeam screen;
    // Up from slot 0 with slots 4 to 7 off reaches slot 3.
    Press(screen, {PAD_UP});
    Step(screen, 5);
    Press(screen, {PAD_RIGHT});
    EXPECT_EQ(g_players[3].team, 4);
    // Down wraps to slot 0, whose team 0 wraps to 7 on left.
    Step(screen, 5);
    Press(screen, {PAD_DOWN});
    Step(screen, 5);
    Press(screen, {PAD_LEFT});
    EXPECT_EQ(g_players[0].team, 7);
    EXPECT_EQ(g_players[3].team, 4);
}

// Standing counts, the round result, the best player and the match end.
#include "tests/world/world_fixture.h"
#include "world/teams.h"

namespace {

using testsupport::TestFighter;

// Plays out rounds by knocking fighters down and asking who has won. CountTeams has to run first,
// because it fills the standing counts that DecideWinner reads; a knock-out then lowers them by
// itself. DecideWinner names the winning team and the best player and hands out the win point, and
// MarkWinners afterwards tells whether the points are enough to end the match. The counts, the
// player setups and the result are globals shared by these steps.
class TeamsTest : public WorldTest {
protected:
    // Fighters in slots 0..n-1 on the given teams.
    void AddFighters(std::initializer_list<int> teams) {
        int slot = 0;
        // The comma operator finishes the assignment before slot is raised, so the fighter and its
        // array entry share one index.
        for (int team : teams) fighters[slot] = AddFighter(slot, 600 + 100 * slot, 400, team), ++slot;
    }

    // Far more damage than the fighters have HP. It goes through OnDamaged, so the team's count
    // follows without another CountTeams.
    void KnockOut(int slot) { fighters[slot]->OnDamaged(-100000, 0); }

    TestFighter* fighters[FIGHTER_SLOTS] = {};
};

// Two left standing on different teams still leave the round open, and until it is decided there
// is no best player, hence -1.
TEST_F(TeamsTest, FreeForAllIsDecidedWhenOneFighterIsLeft) {
    AddFighters({0, 1, 2, 3});
    CountTeams();
    EXPECT_EQ(DecideWinner(), ROUND_GOING);
    EXPECT_EQ(GetBestPlayer(), -1);
    KnockOut(0);
    KnockOut(3);
    EXPECT_EQ(DecideWinner(), ROUND_GOING);
    KnockOut(1);
    EXPECT_EQ(DecideWinner(), ROUND_WON);
    EXPECT_EQ(g_winTeam, 2);
    EXPECT_EQ(GetBestPlayer(), 2);
    EXPECT_EQ(fighters[2]->wonRound, 1);
    EXPECT_EQ(fighters[1]->wonRound, 0);
    EXPECT_EQ(g_players[2].winPoints, 1);
}

// Team 1 is out only when slots 2 and 3 are both down. The best player is slot 0, yet the win and
// the match go to slot 1 as well.
TEST_F(TeamsTest, TeamBattleRewardsEveryMemberOfTheStandingTeam) {
    AddFighters({0, 0, 1, 1});
    CountTeams();
    EXPECT_EQ(g_teamAlive[0], 2);
    KnockOut(1);
    KnockOut(2);
    EXPECT_EQ(DecideWinner(), ROUND_GOING);
    KnockOut(3);
    EXPECT_EQ(DecideWinner(), ROUND_WON);
    EXPECT_EQ(g_winTeam, 0);
    EXPECT_EQ(GetBestPlayer(), 0);
    EXPECT_EQ(fighters[0]->wonRound, 1);
    EXPECT_EQ(fighters[1]->wonRound, 1);  // knocked out, still on the winning side
    EXPECT_TRUE(MarkWinners(1));
    EXPECT_TRUE(g_players[0].matchWinner);
    EXPECT_TRUE(g_players[1].matchWinner);
    EXPECT_FALSE(g_players[2].matchWinner);
}

// Slots 0 and 2 stand on the same team. With equal HP the lower slot is kept, and a single HP more
// is enough for slot 2 to take over.
TEST_F(TeamsTest, EqualHpMakesTheLowerSlotTheBestPlayer) {
    AddFighters({1, 0, 1});
    fighters[2]->hp = fighters[0]->hp;
    CountTeams();
    KnockOut(1);
    DecideWinner();
    EXPECT_EQ(g_bestPlayer, 0);
    fighters[2]->hp += 1;
    DecideWinner();
    EXPECT_EQ(g_bestPlayer, 2);
}

// No team is left standing, so the winner is -1, no point is given and the match cannot end, even
// with one win needed.
TEST_F(TeamsTest, LastFightersDownInTheSameFrameDrawAndEndNoMatch) {
    AddFighters({0, 1});
    CountTeams();
    KnockOut(0);
    KnockOut(1);
    EXPECT_EQ(DecideWinner(), ROUND_DRAW);
    EXPECT_EQ(g_winTeam, -1);
    EXPECT_FALSE(MarkWinners(1));
    EXPECT_EQ(g_players[0].winPoints, 0);
}

// Slot 2 is not playing and slot 1 has no team, so neither was counted. Reporting them out must
// not take a count below 0, and team 0 is left as the only one standing.
TEST_F(TeamsTest, OnlyPlayingFightersWithAValidTeamAreCounted) {
    AddFighters({0, 1, 2});
    g_players[2].control = CONTROL_EMPTY;
    fighters[1]->team = NO_TEAM;
    CountTeams();
    EXPECT_EQ(g_teamAlive[0], 1);
    EXPECT_EQ(g_teamAlive[1], 0);
    EXPECT_EQ(g_teamAlive[2], 0);
    TeamMemberOut(2);
    TeamMemberOut(1);
    TeamMemberOut(7);  // an empty slot
    EXPECT_EQ(g_teamAlive[2], 0);
    EXPECT_EQ(DecideWinner(), ROUND_WON);
}

// The win raises slot 0 from 1 point to 2, one short of the 3 needed, so nobody is marked.
TEST_F(TeamsTest, MatchEndsWhenTheBestPlayerReachesTheRoundsNeeded) {
    AddFighters({0, 1});
    g_winPointsNeeded = 3;
    g_players[0].winPoints = 1;
    CountTeams();
    KnockOut(1);
    DecideWinner();
    EXPECT_EQ(g_players[0].winPoints, 2);
    EXPECT_FALSE(MarkWinners(3));
    EXPECT_FALSE(g_players[0].matchWinner);
}

TEST_F(TeamsTest, SixRoundsNeededEndTheMatchOnTheSixthWin) {
    AddFighters({0, 1});
    g_winPointsNeeded = 6;
    bool over = false;
    int rounds = 0;
    // The limit of 10 keeps a match that fails to end from looping forever. The loser is stood up
    // by hand and the teams are counted again, since the last round left its team at 0.
    while (!over && rounds < 10) {
        fighters[1]->knockedOut = 0;
        fighters[1]->hp = 1000;
        CountTeams();
        KnockOut(1);
        DecideWinner();
        over = MarkWinners(g_winPointsNeeded);
        ++rounds;
    }
    EXPECT_TRUE(over);
    EXPECT_EQ(rounds, 6);
    EXPECT_EQ(g_players[0].winPoints, 6);
}

// Four wins with 2 needed stop at 2.
TEST_F(TeamsTest, WinPointsStopAtTheRoundsNeeded) {
    g_winPointsNeeded = 2;
    for (int i = 0; i < 4; ++i) AddWinPoint(5);
    EXPECT_EQ(g_players[5].winPoints, 2);
    g_winPointsNeeded = 99;  // a broken setting is held to the offered 1..6
    for (int i = 0; i < 10; ++i) AddWinPoint(5);
    EXPECT_EQ(g_players[5].winPoints, 6);
}

// The fighter's own team decides, so slot 0 is linked with slot 2 and not with slot 1, nor with
// itself. The rebuild starts afresh: once slot 2 is no longer playing, its earlier contact is
// gone.
TEST_F(TeamsTest, TeammatesComeFromTheFightersOwnTeams) {
    AddFighters({0, 1, 0});
    // Left over from an earlier team battle: in this free-for-all the setups
    // still say slots 0 and 1 are one team.
    g_players[0].team = g_players[1].team = 4;
    for (TestFighter* f : {fighters[0], fighters[1], fighters[2]}) RebuildTeammates(f);
    EXPECT_FALSE(fighters[0]->HasContact(fighters[1]));
    EXPECT_TRUE(fighters[0]->HasContact(fighters[2]));
    EXPECT_TRUE(fighters[2]->HasContact(fighters[0]));
    EXPECT_FALSE(fighters[0]->HasContact(fighters[0]));

    g_players[2].control = CONTROL_EMPTY;
    RebuildTeammates(fighters[0]);
    EXPECT_FALSE(fighters[0]->HasContact(fighters[2]));
}

}  // namespace

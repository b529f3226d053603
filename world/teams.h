// Standing fighters per team, the round result, the best player of the
// winning side and the match winners.
#pragma once

class CActor;

constexpr int TEAM_COUNT = 8;

enum RoundResult {
    ROUND_GOING = 0,
    ROUND_WON = 1,
    ROUND_DRAW = 2,
};

extern int g_teamAlive[TEAM_COUNT];  // standing fighters by team number
extern int g_roundResult;            // a RoundResult
extern int g_winTeam;                // the winning team; -1 after a draw
extern int g_bestPlayer;             // slot of the winning side's member with most HP; -1 before

// Round start: counts the playing fighters of every team.
void CountTeams();
// A fighter was knocked out: its team has one standing member less.
void TeamMemberOut(int slot);
// Every frame until decided: going on, won by the one team left, or drawn.
int DecideWinner();
// After a won round: marks the match winners once the best player has the
// rounds needed; true when the match is over.
bool MarkWinners(int pointsNeeded);
// The best player once a result is decided, else -1.
int GetBestPlayer();

// One more won round for the player in slot, up to the rounds needed.
void AddWinPoint(int slot);
// The body's teammates: every other playing fighter on the same team; its
// contacts then start from them.
void RebuildTeammates(CActor* body);

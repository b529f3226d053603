// Team survival and the round and match results.
#include "world/teams.h"

#include <algorithm>

#include "app/match_settings.h"
#include "world/chara.h"
#include "world/world_registry.h"

int g_teamAlive[TEAM_COUNT];
int g_roundResult = ROUND_GOING;
int g_winTeam = 0;
int g_bestPlayer = -1;

namespace {

constexpr int MOST_WIN_POINTS = 6;

bool ValidTeam(int team) { return team >= 0 && team < TEAM_COUNT; }

bool Playing(int slot) { return g_players[slot].control != CONTROL_EMPTY; }

}  // namespace

void CountTeams() {
    std::fill(std::begin(g_teamAlive), std::end(g_teamAlive), 0);
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        CChara* fighter = g_fighters[slot];
        // A team number outside 0..7 would index past the counts; it is not counted.
        if (fighter && Playing(slot) && ValidTeam(fighter->GetTeam())) {
            ++g_teamAlive[fighter->GetTeam()];
        }
    }
    g_roundResult = ROUND_GOING;
    g_winTeam = 0;
    g_bestPlayer = 0;
}

void TeamMemberOut(int slot) {
    if (slot < 0 || slot >= FIGHTER_SLOTS || !g_fighters[slot]) return;
    int team = g_fighters[slot]->GetTeam();
    if (ValidTeam(team) && g_teamAlive[team] > 0) --g_teamAlive[team];
}

int DecideWinner() {
    int standing = -1;
    for (int team = 0; team < TEAM_COUNT; ++team) {
        if (g_teamAlive[team] <= 0) continue;
        if (standing >= 0) {
            g_roundResult = ROUND_GOING;
            g_winTeam = 0;
            g_bestPlayer = 0;
            return ROUND_GOING;
        }
        standing = team;
    }
    if (standing < 0) {
        // The last fighters went down in the same frame.
        g_winTeam = -1;
        g_roundResult = ROUND_DRAW;
        return ROUND_DRAW;
    }
    g_winTeam = standing;
    g_bestPlayer = -1;
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        CChara* fighter = g_fighters[slot];
        if (!fighter || fighter->GetTeam() != standing) continue;
        if (g_bestPlayer < 0 || fighter->hp > g_fighters[g_bestPlayer]->hp) g_bestPlayer = slot;
        fighter->OnRoundWin();
    }
    g_roundResult = ROUND_WON;
    return ROUND_WON;
}

bool MarkWinners(int pointsNeeded) {
    if (g_roundResult != ROUND_WON || g_bestPlayer < 0 || g_bestPlayer >= FIGHTER_SLOTS) {
        return false;
    }
    // Reaching the rounds needed ends the match; points never pass it.
    if (g_players[g_bestPlayer].winPoints < pointsNeeded) return false;
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        if (g_fighters[slot] && g_fighters[slot]->GetTeam() == g_winTeam) {
            g_players[slot].matchWinner = true;
        }
    }
    return true;
}

int GetBestPlayer() { return g_roundResult != ROUND_GOING ? g_bestPlayer : -1; }

void AddWinPoint(int slot) {
    if (slot < 0 || slot >= FIGHTER_SLOTS) return;
    int most = std::clamp(g_winPointsNeeded, 1, MOST_WIN_POINTS);
    g_players[slot].winPoints = std::min(g_players[slot].winPoints + 1, most);
}

void RebuildTeammates(CActor* body) {
    body->ClearTeammates();
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        CChara* fighter = g_fighters[slot];
        if (!fighter || fighter == body || !Playing(slot)) continue;
        // The fighters' own teams decide, not the setups: in free-for-all a
        // setup may still hold a team number from an earlier team battle.
        if (fighter->GetTeam() == body->GetTeam()) body->AddTeammate(fighter);
    }
    body->ResetContacts();
}

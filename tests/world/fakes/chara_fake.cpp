// Test version of the fighter operations the world calls.
#include <algorithm>

#include "app/match_settings.h"
#include "world/chara.h"
#include "world/teams.h"

// Passes a fighter's knockout and round win on to the team code by slot, and adds MP from a table.
CChara::CChara() { kind = KIND_CHARA; }
CChara::~CChara() = default;

void CChara::OnKnockout() { TeamMemberOut(slot); }

void CChara::OnRoundWin() {
    wonRound = 1;
    AddWinPoint(slot);
}

// Each index is clamped, so slot -1 reads player 0 and size 5 reads column 2.
void CChara::GainMP(int size) {
    int level = std::clamp(g_players[std::clamp(slot, 0, PLAYER_SLOT_COUNT - 1)].mpGain, 0, 4);
    AddMP(g_mpGainTable[level][std::clamp(size, 0, 2)]);
}

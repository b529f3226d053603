// The fighter operations the world registry, the round result and the item
// pickup call.
#include "world/chara.h"

#include <algorithm>

#include "app/game_app.h"
#include "app/match_settings.h"
#include "battle/status_panel.h"
#include "platform/player_controller.h"
#include "world/teams.h"

// Frames the MP-gain pose shows after a bottle.
constexpr int MP_GAIN_POSE_FRAMES = 50;

CChara::CChara() {
    kind = KIND_CHARA;
    controller = g_padCount > 0 ? g_pads[0] : nullptr;
}

CChara::~CChara() {
    delete hudPanel;
    if (isCom) delete controller;
}

void CChara::OnKnockout() {
    TeamMemberOut(slot);
    recoverPresses = 0;
}

void CChara::OnRoundWin() {
    wonRound = 1;
    AddWinPoint(slot);
    if (hudPanel) hudPanel->OnWinPoint(1);
}

void CChara::GainMP(int kind) {
    const PlayerSetup& player = g_players[std::clamp(slot, 0, PLAYER_SLOT_COUNT - 1)];
    AddMP(g_mpGainTable[std::clamp(player.mpGain, 0, 4)][std::clamp(kind, 0, 2)]);
    mpGainPose = MP_GAIN_POSE_FRAMES;
}

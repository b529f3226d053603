// The players of the figure screens' tests: people 0..count-1 on characters
// 0..count-1, all but the last of eight winners (seven against one is the
// most winners).
#pragma once

#include "app/match_settings.h"

inline void SetFigurePlayers(int count) {
    SetDefaultPlayerSetups(count);
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        g_players[i].control = i < count ? CONTROL_HUMAN : CONTROL_EMPTY;
        g_players[i].chara = i < count ? i : 0;
        g_players[i].matchWinner = i < count && i < 7;
    }
    g_lastPlayerSlot = count - 1;
}

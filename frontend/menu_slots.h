// What the setup screens ask of a player slot, and the bank ids of the
// menu pictures they show (loaded by the menu host, named in bank_ids.h).
#pragma once

#include "app/bank_ids.h"
#include "app/match_settings.h"

inline bool SlotInUse(int slot) { return g_players[slot].control != CONTROL_EMPTY; }
inline bool SlotIsHuman(int slot) { return g_players[slot].control == CONTROL_HUMAN; }
inline bool SlotIsCom(int slot) {
    return g_players[slot].control >= CONTROL_COM_LOWEST && g_players[slot].control < CONTROL_EMPTY;
}


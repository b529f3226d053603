// What the battle's display reads of a fighter (see fighter_info.h).
#include "battle/fighter_info.h"

#include "app/match_settings.h"
#include "world/chara.h"

bool IsComFighter(const CChara* fighter) {
    if (!fighter || fighter->slot < 0 || fighter->slot >= PLAYER_SLOT_COUNT) return false;
    int control = g_players[fighter->slot].control;
    return control >= CONTROL_COM_LOWEST && control < CONTROL_EMPTY;
}

// Fighters do not load their pictures yet.
CD3Dtexture* FighterFace(CChara*) { return nullptr; }

// What the setup screens ask of a player slot, and the bank ids of the
// menu pictures they show (loaded by the menu host).
#pragma once

#include "app/match_settings.h"

inline bool SlotInUse(int slot) { return g_players[slot].control != CONTROL_EMPTY; }
inline bool SlotIsHuman(int slot) { return g_players[slot].control == CONTROL_HUMAN; }
inline bool SlotIsCom(int slot) {
    return g_players[slot].control >= CONTROL_COM_LOWEST && g_players[slot].control < CONTROL_EMPTY;
}

constexpr int TEX_MENU_MARKERS = 0;        // player markers, 20 x 20 cells
constexpr int TEX_MENU_CONTROL_TYPES = 11; // human, levels, off: 40 x 40 cells
constexpr int TEX_MENU_PLAYER_NUMBERS = 12;
constexpr int TEX_MENU_HONSU_ITEMS = 13;
constexpr int TEX_MENU_PLAYER_CAPTION = 14;
constexpr int TEX_MENU_CHARA_CAPTION = 15;
constexpr int TEX_MENU_HONSU_CAPTION = 16;
constexpr int TEX_MENU_COM_BADGE = 17;     // 32 x 12 cells
constexpr int TEX_MENU_TEAM_ICONS = 18;    // 16 x 16 cells
constexpr int TEX_MENU_TEAM_CAPTION = 19;
constexpr int TEX_MENU_STAGE_CAPTION = 40;
constexpr int TEX_MENU_FACE_FIRST = 50;    // + character
constexpr int TEX_MENU_FIGURE_FIRST = 100; // + character
constexpr int TEX_MENU_NAME_FIRST = 150;   // + character
constexpr int TEX_MENU_STAGE_THUMB_FIRST = 200;  // + 2 x stage

// The player pads: pad i serves player slot i. The application root makes
// them at start-up and deletes them at shut-down; the world, the battle and
// the menus read them.
#pragma once

class CPlayerController;

constexpr int MAX_PADS = 8;
constexpr int MAX_KEYBOARD_PADS = 2;

extern CPlayerController* g_pads[MAX_PADS];
extern int g_padCount;

// One pad per game controller found (at most eight), then keyboard pads in
// the free slots (at most two: key map A, then key map B).
void CreatePlayerPads();
// Deletes every pad; no pads are left.
void DeletePlayerPads();

// The match a battle test starts from: the pack's data open, an empty
// world, default setups and options, and two human players (slots 0 and 1)
// on the first stage, each for himself.
#pragma once

#include "app/data_file.h"
#include "app/fade.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "world/world_registry.h"

// Opens the pack (the caller has linked it) and sets the match up; the
// caller checks g_dataFile. The fader is the caller's to delete.
inline void SetUpTwoPlayerMatch() {
    OpenDataFile();
    InitWorld();
    LoadGameData();
    SetDefaultPlayerSetups(0);
    SetDefaultOptions();
    ResetHandicaps();
    for (PlayerSetup& p : g_players) p.control = CONTROL_EMPTY;
    g_players[0].control = CONTROL_HUMAN;
    g_players[1].control = CONTROL_HUMAN;
    g_lastPlayerSlot = 1;
    g_teamMode = 0;
    g_stageIndex = 0;
    g_stagePlayed = false;
    g_fader = new CFade(0, 0, 0);
}

// Undoes SetUpTwoPlayerMatch after the scene is gone.
inline void TearDownMatch() {
    delete g_fader;
    g_fader = nullptr;
    ClearWorld();
    FreeGameData();
    CloseDataFile();
    g_lastPlayerSlot = 0;
}

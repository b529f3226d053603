// The built pack open with the game's tables and the menus' pictures, for
// tests that lay out or draw menu screens from the shipped data.
#pragma once

#include <gtest/gtest.h>

#include "app/data_file.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "built_pack.h"

// A fatal failure when the build made no pack; call under
// ASSERT_NO_FATAL_FAILURE.
inline void OpenMenuPack() {
    ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
    OpenDataFile();
    ASSERT_NE(g_dataFile, nullptr);
    LoadGameData();
    LoadMenuTextures();
}

// Frees what OpenMenuPack loaded and leaves one player again.
inline void CloseMenuPack() {
    FreeTextures();
    FreeGameData();
    CloseDataFile();
    g_lastPlayerSlot = 0;
}

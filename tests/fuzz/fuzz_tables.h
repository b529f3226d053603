// Both data tables go through LoadGameData; the target's file is the input,
// the other a fixed one.
#pragma once

#include "app/data_file.h"
#include "app/game_data.h"
#include "fuzz_dir.h"

namespace fuzz {

inline void LoadTablesAndUseThem() {
    LoadGameData();
    // Every character record is there afterwards, as the fighters expect;
    // the sums the round start makes from it must not overflow.
    long long total = 0;
    for (const CCharaData* record : g_charaData) {
        if (!record) std::abort();
        total += 2 * record->bodyX + 2 * record->bodyY + 2 * record->strongHoldFrames + record->throwCarry;
    }
    for (const CAtkData* record : g_atkData)
        if (record) total += record->damage + static_cast<long long>(record->damagePerCharge * 50);
    if (total == -1) std::abort();  // keeps the sums from being optimised away
    FreeGameData();
}

}  // namespace fuzz

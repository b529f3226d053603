// The world tests' stage (see test_stage.h).
#include "tests/support/test_stage.h"

#include <algorithm>

#include "tests/support/world_recorders.h"

namespace testsupport {

void TestStage::Load() {
    // The first index is the column and the second the row, so filling column by column clears the
    // map before the cells below are set.
    for (auto& column : collision) std::fill(std::begin(column), std::end(column), CELL_EMPTY);
    for (auto& column : collision) column[5] = CELL_SOLID;
    // Both ends count: eleven platform cells, with the solid one right after them.
    for (int c = 12; c <= 22; ++c) collision[c][9] = CELL_PLATFORM;
    collision[23][9] = CELL_SOLID;
    g_groundFriction = 0.5f;
}

void TestStage::SpawnFootDust(CActor* body) { Record().dust.push_back({true, body}); }
void TestStage::SpawnTrailDust(CActor* body) { Record().dust.push_back({false, body}); }

}  // namespace testsupport

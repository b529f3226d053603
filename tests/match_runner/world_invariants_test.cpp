// The runner's --check on one fighter: inside the map from above too, and no
// move that runs on for good.
#include "bench/match_runner/world_invariants.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/world/fighter_fixture.h"

class WorldInvariantsTest : public FighterTest {};

TEST_F(WorldInvariantsTest, AFighterHighAboveTheMapOrInAMoveThatNeverEndsIsFlagged) {
    StartFighting();
    struct Case {
        float y;
        int reaction, action, timer;
        const char* fault;  // what the fighter's line says; empty: nothing about it
    };
    const Case cases[] = {
        {3400, REACT_NORMAL, ACT_NONE, 0, ""},
        {3500, REACT_NORMAL, ACT_NONE, 0, "flew out of the map"},
        {3500, REACT_HELD, ACT_NONE, 0, ""},  // a holder takes it where it goes
        {GROUND_Y, REACT_NORMAL, ACT_SPECIAL, 3599, ""},
        {GROUND_Y, REACT_NORMAL, ACT_SPECIAL, 3600, "action 20 has not ended in 3600 frames"},
        {GROUND_Y, REACT_NORMAL, ACT_NONE, 9000, ""},  // standing about is no move
    };
    for (const Case& c : cases) {
        fighter->pos[1] = c.y;
        fighter->reaction = c.reaction;
        fighter->actionState = c.action;
        fighter->actionTimer = c.timer;
        const std::string fault = CheckWorldInvariants();
        const bool aboutFighter = fault.rfind("fighter 0: ", 0) == 0;
        if (*c.fault) {
            EXPECT_TRUE(aboutFighter && fault.find(c.fault) != std::string::npos) << fault;
        } else {
            EXPECT_FALSE(aboutFighter) << fault;
        }
    }
}

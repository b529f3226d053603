// What the world asks of the battle when nothing or something else answers:
// the running stage map follows the maps made and deleted, and with no
// effects installed hits and HP changes show nothing.
#include "tests/world/world_fixture.h"
#include "world/world_effects.h"

namespace {

using testsupport::Record;
using testsupport::TestActor;

class WorldSeamsTest : public WorldTest {};

TEST_F(WorldSeamsTest, TheMapMadeLastRunsAndDeletingAnotherLeavesIt) {
    ASSERT_EQ(g_stageMap, stage.get());
    auto other = std::make_unique<CStageMap>();
    EXPECT_EQ(g_stageMap, other.get());
    g_stage = nullptr;
    stage.reset();
    EXPECT_EQ(g_stageMap, other.get());
    other.reset();
    EXPECT_EQ(g_stageMap, nullptr);

    // Without a map nothing stands and nothing falls.
    TestActor body;
    body.Setup(NO_TEAM, 1000, 500);
    EXPECT_FALSE(body.TestFloor(1000, 384));
    body.acc[1] = 0;
    body.ApplyGravity();
    EXPECT_EQ(body.acc[1], 0);
}

TEST_F(WorldSeamsTest, WithoutEffectsHitsAndHpChangesShowNothing) {
    // The same hits first with the recorder installed, so that they are
    // known to show something, then with no effects at all.
    for (bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "installed" : "removed");
        if (!installed) effects.Stop();
        testsupport::ClearRecord();
        TestActor body;
        body.Setup(NO_TEAM, 1000, 417);
        body.hpMax = body.hp = 100;
        body.mpMax = 100;
        body.TakeHit(1, 1, -10, REACT_HIT, DIR_LEFT, 10, true, 0);
        body.AddMP(5);
        body.guarding = 1;
        body.TakeHit(1, 1, -10, REACT_HIT, DIR_LEFT, 10, true, 0);
        EXPECT_EQ(body.hp, 90);
        EXPECT_EQ(Record().popups.empty(), !installed);
        for (CGameObject* effect : g_effects) EXPECT_EQ(effect, nullptr);
    }
}

}  // namespace

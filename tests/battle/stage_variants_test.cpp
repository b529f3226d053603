// The three stages: start positions by layout and stage, and stage 1's
// drifting crowds, sliding waterfall and scenery drawing order.
#include "battle/stage_variants.h"

#include "app/data_file.h"
#include "app/match_settings.h"
#include "battle_fixture.h"
#include "built_pack.h"
#include "platform/d3d_object.h"
#include "world/chara.h"

namespace {

class StageVariantTest : public BattleTest {
protected:
    // The slot count is a global shared with other tests, so it is put back after each one.
    void TearDown() override {
        g_lastPlayerSlot = 0;
        BattleTest::TearDown();
    }
};

TEST_F(StageVariantTest, StartPositionsByLayoutAndStage) {
    // x and facing are the same in all three stages, while y holds the floor height per stage. Two
    // players stand on the ground at 384. With four or eight, the first half of the slots starts
    // on upper floors and the second half on the ground: in the layout of eight, slots 1 and 5
    // share x 1056 at different heights.
    struct Case { int lastSlot, slot; float x; float y[3]; int facing; } cases[] = {
        {1, 0, 992, {384, 384, 384}, DIR_RIGHT},   {0, 1, 1248, {384, 384, 384}, DIR_LEFT},
        {3, 0, 992, {576, 576, 640}, DIR_RIGHT},   {2, 1, 1248, {512, 576, 640}, DIR_LEFT},
        {3, 2, 992, {384, 384, 384}, DIR_RIGHT},   {3, 3, 1248, {384, 384, 384}, DIR_LEFT},
        {4, 0, 928, {576, 576, 640}, DIR_RIGHT},   {7, 1, 1056, {576, 576, 640}, DIR_RIGHT},
        {5, 2, 1184, {576, 576, 640}, DIR_LEFT},   {7, 3, 1312, {576, 576, 640}, DIR_LEFT},
        {7, 5, 1056, {384, 384, 384}, DIR_RIGHT},  {7, 6, 1184, {384, 384, 384}, DIR_LEFT},
    };
    CStage01 one;
    CStage02 two;
    CStage03 three;
    // No stage is loaded here: the start positions come from the classes, not from the stage
    // files.
    CStage* stages[3] = {&one, &two, &three};
    for (const Case& c : cases) {
        g_lastPlayerSlot = c.lastSlot;
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(stages[s]->stageNo, s + 1);
            CChara fighter;
            fighter.CreateBodyBox(-20, 60, 20, -60);
            // Turned the wrong way first, so a placement that left the facing alone would fail.
            fighter.facing = c.facing == DIR_RIGHT ? DIR_LEFT : DIR_RIGHT;
            stages[s]->PlaceFighter(c.slot, &fighter);
            EXPECT_FLOAT_EQ(fighter.GetX(), c.x) << c.lastSlot << "/" << c.slot << " stage " << s + 1;
            // The feet are put one unit above the floor, for example at 577 for a floor at 576.
            EXPECT_FLOAT_EQ(fighter.GetBottom(), c.y[s] + 1) << c.lastSlot << "/" << c.slot << " stage " << s + 1;
            EXPECT_EQ(fighter.GetFacing(), c.facing) << c.lastSlot << "/" << c.slot;
        }
    }
}

TEST_F(StageVariantTest, NoStartOfTheShippedStagesIsInsideTheMap) {
    ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
    OpenDataFile();
    CStage01 one;
    CStage02 two;
    CStage03 three;
    CStage* stages[3] = {&one, &two, &three};
    for (CStage* stage : stages) {
        stage->Load();
        // The highest slot of each of the three layouts, so the inner loop visits every place a
        // full layout uses.
        for (int last : {1, 3, 7}) {
            g_lastPlayerSlot = last;
            for (int slot = 0; slot <= last; ++slot) {
                CChara fighter;
                fighter.CreateBodyBox(-20, 60, 20, -60);
                stage->PlaceFighter(slot, &fighter);
                // The cell the feet stand in is open, so the landing test
                // sees the fighter arrive from above.
                const int row = static_cast<int>(fighter.GetBottom()) / MAP_CELL_SIZE;
                const int column = static_cast<int>(fighter.GetX()) / MAP_CELL_SIZE;
                EXPECT_EQ(stage->GetCell(column, row), CELL_EMPTY)
                    << "stage " << stage->stageNo << " layout " << last << " slot " << slot;
            }
        }
    }
    CloseDataFile();
}

TEST_F(StageVariantTest, CrowdsDriftAndWrapWhileTheWaterSlidesDownTheStrip) {
    CStage01 stage;
    stage.Load();
    ASSERT_NE(stage.waterfall, nullptr);
    // Ten pairs of vertices, one pair for each level of the strip from top to bottom.
    EXPECT_EQ(stage.waterfall->GetVertexCount(), 20);
    for (int frame = 1; frame <= 285; ++frame) {
        stage.Update();
        if (frame == 25) {
            D3Dvertex* v = nullptr;
            ASSERT_TRUE(stage.waterfall->vb_lock(&v));
            // The 25th update used waterfallFrame 24.
            EXPECT_NEAR(v[0].v, 1 - 24 / 50.0f, 1e-5);
            // The lock is released before the loop goes on, because the next update writes to the
            // same buffer.
            stage.waterfall->vb_unlock();
            EXPECT_EQ(stage.waterfallFrame, 25);
        }
        if (frame == 284) {
            // 2784 is still allowed; the next step takes crowd 0 past the edge and sends it back
            // to -680.
            EXPECT_FLOAT_EQ(stage.crowdX[0], 2784);
        }
    }
    EXPECT_FLOAT_EQ(stage.crowdX[0], -680);
    // Crowd 3 moves 4 units per update and has reached only 2164 by then, so each crowd wraps on
    // its own.
    EXPECT_FLOAT_EQ(stage.crowdX[3], 1024 + 4 * 285);
    stage.Update();
    D3Dvertex* v = nullptr;
    ASSERT_TRUE(stage.waterfall->vb_lock(&v));
    // waterfallFrame 35 (285 mod 50) at this update.
    EXPECT_NEAR(v[0].v, 1 - 35 / 50.0f, 1e-5);
    // The bottom pair is one full texture further on than the top pair, so the strip shows the
    // picture exactly once.
    EXPECT_NEAR(v[19].v, 1 + 1 - 35 / 50.0f, 1e-5);
    EXPECT_EQ(v[0].u, 0);
    EXPECT_EQ(v[19].u, 1);
    EXPECT_NEAR(v[0].x, 1970, 1e-3);
    EXPECT_NEAR(v[0].y, 1260, 1e-3);
    // The strip is not straight: its u = 0 edge runs from x 1970 at the top, y 1260, to x 1720 at
    // the bottom, y 300.
    EXPECT_NEAR(v[18].x, 1720, 1e-3);
    EXPECT_NEAR(v[19].x, 2000, 1e-3);
    EXPECT_NEAR(v[19].y, 300, 1e-3);
    stage.waterfall->vb_unlock();
}

TEST_F(StageVariantTest, SceneryIsDrawnFromTheBackCrowdForward) {
    CStage01 stage;
    stage.Load();
    // Set before the update, which turns it into v = 1 - 25 / 50 = 0.5 for the draw checked below.
    stage.waterfallFrame = 25;
    stage.Update();
    size_t before = DrawCount();
    stage.DrawBackground();
    // The background of the flat ground that stands in for the missing stage
    // file, then crowds 3 down to 0 at 99 - i, before1, the waterfall and before2.
    ASSERT_EQ(DrawCount() - before, 8u);
    const float depths[8] = {100, 96, 97, 98, 99, 98, 97, 96};
    const auto& draws = Device().draws;
    for (int i = 1; i < 8; ++i) {
        const auto& draw = draws[before + i];
        EXPECT_FLOAT_EQ(draw.world.m[3][2], depths[i]) << i;
        // The crowds are drawn without the depth test. Crowd 3 comes first at depth 96 and crowd 0
        // last at 99, so with the test on the nearer crowd 3 would cover the later ones. The
        // scenery from index 5 on uses the test again.
        EXPECT_EQ(draw.zEnable != 0, i >= 5) << i;
    }
    const auto& water = draws[before + 6];
    // A triangle strip of 20 vertices makes 20 - 2 = 18 triangles.
    EXPECT_EQ(water.primitiveCount, 18);
    // White at about half opacity, so what lies behind shows through the water.
    EXPECT_EQ(water.vertices[0].diffuse, 0x80FFFFFFu);
    EXPECT_NEAR(water.vertices[0].v, 0.5f, 1e-5);  // top pair at waterfallFrame 25
    EXPECT_NEAR(water.vertices[19].v, 1.5f, 1e-5);
}

}  // namespace

// Stage objects: the values each size gets, the entry from above or beyond
// a wall, a bottle breaking or being taken, an obstacle throwing chips, and
// the short-lived leftovers.
#include <algorithm>

#include "battle/obstacle.h"
#include "battle/shatter_effect.h"
#include "battle/stage.h"
#include "battle/vesk_bottle.h"
#include "battle/particles.h"
#include "battle_fixture.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/world_recorders.h"

namespace {

// The tests never hand stage_ to a bottle or an obstacle, yet read its counts after one breaks or
// is taken, so the stage has to be there before the first object is made. As a member it is new
// for each test.
class StageObjectTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Two of each are counted as present, so one removal shows as 1 and a second, unwanted one
        // would show as 0.
        stage_.bottleMax = stage_.obstacleMax = 3;
        stage_.bottleCount = stage_.obstacleCount = 2;
        stage_.dustR = 10, stage_.dustG = 20, stage_.dustB = 30;
    }
    void TearDown() override {
        BattleTest::TearDown();
    }
    template <class T>
    static int CountEffects() {
        auto all = Effects();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](CGameObject* e) {
            return dynamic_cast<T*>(e) != nullptr;
        }));
    }

    CStage stage_;
};

// The 3D sound bank on a recording device for one test, released on any road out.
struct RecordedSounds {
    RecordedSounds() {
        recorder.Start();
        testsupport::ClearRecord();
    }
    ~RecordedSounds() { recorder.Stop(); }
    testsupport::SoundRecorder recorder;
};

// Random results for a size draw of RandomRange(0, n): 0, the middle, the top.
constexpr int R_LOW = 0, R_MID = 16384, R_TOP = 32767;

TEST_F(StageObjectTest, EachSizeGetsItsBoxWeightHpAndMp) {
    struct Case { int r; int size; float half; float weight; int hp; int mp; };
    for (Case c : {Case{R_LOW, 0, 31, 100, 200, 0}, Case{R_MID, 1, 47, 200, 400, 1},
                   Case{R_TOP, 2, 63, 300, 600, 2}}) {
        // The size is drawn in the constructor, so the result must be queued before the object is
        // made. For the bottle's three sizes 16384 is half of the range: 3 * 0.5 = 1.5, cut to
        // size 1.
        ForceRandomResults({c.r});
        CVeskBottle bottle(SPAWN_ABOVE);
        EXPECT_EQ(bottle.size, c.size);
        EXPECT_EQ(bottle.GetBoxRight(), c.half);
        EXPECT_EQ(bottle.GetBoxBottom(), -c.half);
        EXPECT_EQ(bottle.weight, c.weight);
        EXPECT_EQ(bottle.hpMax, c.hp);
        EXPECT_EQ(bottle.hp, c.hp);
        EXPECT_EQ(bottle.mp, c.mp);
        EXPECT_EQ(bottle.itemType, 1);
        EXPECT_EQ(bottle.GetKind(), KIND_ITEM);
    }
    struct ObstacleCase { int r; int size; float half; float weight; int hp; };
    // An obstacle has two sizes where a bottle has three, so the same top draw gives 1 here and 2
    // above.
    for (ObstacleCase c : {ObstacleCase{R_LOW, 0, 31, 100, 1000},
                           ObstacleCase{R_TOP, 1, 63, 200, 3000}}) {
        ForceRandomResults({c.r});
        CObstacle obstacle(SPAWN_ABOVE);
        EXPECT_EQ(obstacle.size, c.size);
        EXPECT_EQ(obstacle.GetBoxLeft(), -c.half);
        EXPECT_EQ(obstacle.weight, c.weight);
        EXPECT_EQ(obstacle.hp, c.hp);
        EXPECT_EQ(obstacle.mp, 0);
        EXPECT_EQ(obstacle.GetKind(), KIND_OBSTACLE);
    }
}

TEST_F(StageObjectTest, ObjectsEnterFromAboveOrBeyondAWallAndEndUpInside) {
    // Size 0 (box half 31); then the mode draw, x or y, and the direction.
    struct Case { int modeR; int mode; float x; float y; float vxSign; int facing; };
    // The mode draws are quarter steps of 32768, so they give modes 3, 4, 5 and 6. With a box half
    // of 31, x 159 puts the left edge at 159 - 31 = 128, x 97 puts the right edge at that same
    // 128, and x 2142 puts the left edge at 2111 for the entry from the right.
    for (Case c : {Case{R_LOW, 3, 159, 1710, -1, DIR_LEFT},        // 225 degrees
                   Case{8192, 3, 159, 1710, -1, DIR_LEFT},         // 4 counts as above
                   Case{R_MID, 5, 97, 640, 1, DIR_RIGHT},
                   Case{24576, 6, 2142, 640, -1, DIR_LEFT}}) {
        // The results are used up in the order the constructor draws, so another draw ahead of
        // these would shift them all.
        ForceRandomResults({R_LOW, c.modeR, R_LOW, R_LOW});
        CObstacle obstacle(SPAWN_RANDOM);
        EXPECT_NEAR(obstacle.GetX(), c.x, 1e-3) << c.mode;
        EXPECT_NEAR(obstacle.GetY(), c.y, 1e-3) << c.mode;
        EXPECT_GT(obstacle.GetVX() * c.vxSign, 0) << c.mode;
        EXPECT_EQ(obstacle.facing, c.facing) << c.mode;
        EXPECT_NEAR(obstacle.GetVX() * obstacle.GetVX() + obstacle.GetVY() * obstacle.GetVY(),
                    256, 1e-2);
        // No Move comes first: one ground update alone has to bring the box between the walls. In
        // the mode 5 case its left edge starts at 97 - 31 = 66.
        obstacle.UpdateGround();
        EXPECT_GE(obstacle.GetLeft(), WALL_LEFT);
        EXPECT_LE(obstacle.GetRight(), WALL_RIGHT);
    }
}

TEST_F(StageObjectTest, ABottleBreaksOnlyBelowZeroHpIntoFortyFramesOfPieces) {
    RecordedSounds sounds;
    ForceRandomResults({R_LOW});
    auto* bottle = new CVeskBottle(SPAWN_ABOVE);
    // The pool owns the bottle from here on. The raw pointer stays usable because nothing below
    // clears the pool, and a dead bottle is still there to ask.
    ASSERT_GE(RegisterObject(std::unique_ptr<CGameObject>(bottle)), 0);
    // Size 0 has 200 HP, so this leaves exactly 0, which does not break the bottle; the next point
    // lost does.
    bottle->AddHP(-200);
    EXPECT_FALSE(bottle->IsDead());
    EXPECT_EQ(CountEffects<CEffectShatter>(), 0);
    EXPECT_TRUE(testsupport::Record().sounds.empty());
    bottle->AddHP(-1);
    EXPECT_TRUE(bottle->IsDead());
    // The break sounds once, where the bottle is.
    const std::vector<testsupport::SoundCall> breaks = testsupport::SoundsWithId(16);
    EXPECT_EQ(testsupport::Record().sounds.size(), 1u);
    EXPECT_EQ(breaks.size(), 1u);
    if (!breaks.empty()) {
        EXPECT_FLOAT_EQ(breaks[0].x, bottle->GetX());
        EXPECT_FLOAT_EQ(breaks[0].y, bottle->GetY());
    }
    EXPECT_EQ(stage_.bottleCount, 1);
    ASSERT_EQ(CountEffects<CEffectShatter>(), 1);
    CEffectShatter* shatter = nullptr;
    for (CGameObject* e : Effects()) {
        if (auto* s = dynamic_cast<CEffectShatter*>(e)) shatter = s;
    }
    EXPECT_EQ(shatter->shardCount, 36);
    EXPECT_EQ(shatter->lifetime, 40);
    bottle->AddHP(-50);  // knocked out once only
    EXPECT_EQ(stage_.bottleCount, 1);
    EXPECT_EQ(testsupport::Record().sounds.size(), 1u);
}

TEST_F(StageObjectTest, ATakenBottleLeavesAnEmptyBottleThatRisesAndFades) {
    ForceRandomResults({R_TOP});
    auto* bottle = new CVeskBottle(SPAWN_ABOVE);
    ASSERT_GE(RegisterObject(std::unique_ptr<CGameObject>(bottle)), 0);
    bottle->SetPos(500, 400, 0);
    bottle->OnPickedUp();
    EXPECT_TRUE(bottle->IsDead());
    EXPECT_EQ(stage_.bottleCount, 1);
    ASSERT_EQ(CountEffects<CVeskEmpty>(), 1);
    CVeskEmpty* empty = nullptr;
    for (CGameObject* e : Effects()) {
        if (auto* s = dynamic_cast<CVeskEmpty*>(e)) empty = s;
    }
    // Each pass is one frame: Update, then Move, then the drawing. On frame 50 the loop breaks
    // after Move, so there are 50 steps of 4 units and y ends at 400 + 200 = 600.
    for (int frame = 1; frame <= 50; ++frame) {
        empty->Update();
        empty->Move();
        if (empty->IsDead()) {
            EXPECT_EQ(frame, 50);
            break;
        }
        empty->DrawLate();
        // The top byte of the diffuse colour is the alpha. It holds for 25 frames and then falls:
        // the value on frame 26 matches 255 * 24 / 25 = 244.8, cut to 244.
        std::uint32_t alpha = LastDraw().vertices[0].diffuse >> 24;
        if (frame <= 25) {
            EXPECT_EQ(alpha, 255u) << frame;
        } else if (frame == 26) {
            EXPECT_EQ(alpha, 244u);
        }
    }
    // Needed besides the check in the loop, which is not reached if the empty bottle does not die
    // at all.
    EXPECT_TRUE(empty->IsDead());
    EXPECT_NEAR(empty->GetY(), 400 + 4 * 50, 1e-3);
}

TEST_F(StageObjectTest, AnObstacleThrowsChipsOnLandingAndStrikesAndBurstsWhenDestroyed) {
    ForceRandomResults({R_TOP});
    auto* obstacle = new CObstacle(SPAWN_ABOVE);
    ASSERT_GE(RegisterObject(std::unique_ptr<CGameObject>(obstacle)), 0);
    obstacle->OnLanded();
    EXPECT_EQ(CountEffects<CObstacleChip>(), 2);
    obstacle->TakeHit(0, 0, 0, REACT_NORMAL, DIR_RIGHT, 10, false, 0);
    EXPECT_EQ(CountEffects<CObstacleChip>(), 2);
    // Nothing updates the chips in this test, so they pile up: 2 from landing and 2 for each of
    // these three reactions make 8.
    for (int reaction : {REACT_HIT, REACT_BLOWN, REACT_SPIN})
        obstacle->TakeHit(0, 0, 0, reaction, DIR_RIGHT, 10, false, 0);
    EXPECT_EQ(CountEffects<CObstacleChip>(), 8);
    // Emptied so that the counts below hold the burst alone. A loss of 3001 takes even the full
    // 3000 HP below zero.
    ClearPool(g_effects, EFFECT_POOL_SIZE, g_effectNext, g_effectHead);
    obstacle->AddHP(-3001);
    EXPECT_TRUE(obstacle->IsDead());
    EXPECT_EQ(stage_.obstacleCount, 1);
    EXPECT_EQ(CountEffects<CObstacleChip>(), 4);
    EXPECT_EQ(CountEffects<CEffectSprite>(), 16);
}

TEST_F(StageObjectTest, ChipsFlyOutToTheirSideAndFallUntilBelowTheMap) {
    for (int direction : {DIR_RIGHT, DIR_LEFT}) {
        CObstacleChip chip(1000, 0, 5, direction);
        EXPECT_GT(chip.GetVY(), 0);
        EXPECT_EQ(chip.GetVX() > 0, direction == DIR_RIGHT);
        int frames = 0;
        while (!chip.IsDead() && frames < 200) {
            chip.Update();
            chip.Move();
            ++frames;
        }
        EXPECT_TRUE(chip.IsDead());
        EXPECT_LT(chip.GetY(), -64);
    }
}

}  // namespace

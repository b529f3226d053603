// Histories, the capped motion step and its stop, homing and effect ageing.
#include "platform/camera.h"
#include "platform/direct3d.h"
#include "tests/world/world_fixture.h"

namespace {

using testsupport::TestActor;

// Objects are driven by hand here, and floats compare exactly because the values are whole numbers
// or halves; only the camera test needs a tolerance.
class GameObjectTest : public WorldTest {};

TEST_F(GameObjectTest, HistoryLookupClampsAgeAndStartsAtZero) {
    CGameObject object;
    for (int x = 1; x <= 3; ++x) {
        object.SetPos(static_cast<float>(x), 0, 0);
        // Update records the position set before it, so age 2 is x = 1 here. A negative age reads
        // as age 0.
        object.Update();
    }
    EXPECT_EQ(object.GetPastX(), 3);
    EXPECT_EQ(object.GetPastX(-5), 3);
    EXPECT_EQ(object.GetPastX(2), 1);
    EXPECT_EQ(object.GetPastX(50), 0);  // never recorded yet

    for (int x = 4; x <= 120; ++x) {
        object.SetPos(static_cast<float>(x), static_cast<float>(-x), 0);
        object.facing = x % 2 ? DIR_LEFT : DIR_RIGHT;
        object.Update();
    }
    // The newest sample is x = 120, so age 99 gives 120 - 99 = 21, and age 150 is clamped to it.
    EXPECT_EQ(object.GetPastX(99), 21);
    EXPECT_EQ(object.GetPastX(150), 21);
    EXPECT_EQ(object.GetPastY(1), -119);
    EXPECT_EQ(object.GetPastFacing(0), DIR_RIGHT);
    EXPECT_EQ(object.GetPastFacing(1), DIR_LEFT);
}

// The object starts at the origin, so dx and dy are also the expected position after one step.
struct StepCase {
    float vx, vy;
    float dx, dy;
};

TEST_F(GameObjectTest, MotionStepCapsSidewaysAndFallingButNotRising) {
    // The cap is 24 per step on x both ways and on negative y, so -30 becomes -24 while a rise of
    // 50 stays whole.
    const StepCase cases[] = {
        {30, 0, 24, 0}, {-30, 0, -24, 0}, {10, 0, 10, 0}, {0, 50, 0, 50}, {0, -30, 0, -24},
    };
    for (const StepCase& c : cases) {
        CGameObject object;
        object.SetVX(c.vx);
        object.SetVY(c.vy);
        object.Integrate();
        EXPECT_EQ(object.GetX(), c.dx) << c.vx << "," << c.vy;
        EXPECT_EQ(object.GetY(), c.dy) << c.vx << "," << c.vy;
        EXPECT_EQ(object.GetVX(), c.vx);  // the stored velocity is never capped
    }
}

TEST_F(GameObjectTest, AccelerationChangesVelocityAfterTheStep) {
    CGameObject object;
    object.SetAX(0.5f);
    // The first step moves by the old speed 0 and only then adds 0.5, which the second step uses.
    object.Integrate();
    EXPECT_EQ(object.GetX(), 0);
    object.Integrate();
    EXPECT_EQ(object.GetX(), 0.5f);
}

TEST_F(GameObjectTest, StopMotionHaltsTheStepButKeepsDepthMotion) {
    CGameObject object;
    object.SetVX(6);
    object.SetVY(-3);
    object.SetAX(1);
    object.SetAY(-1);
    object.SetVZ(2);
    object.StopMotion();
    // Two steps, because leftover acceleration would first show in the speed and a step later in
    // the position.
    object.Integrate();
    object.Integrate();
    EXPECT_EQ(object.GetX(), 0);
    EXPECT_EQ(object.GetY(), 0);
    EXPECT_EQ(object.GetVX(), 0);
    EXPECT_EQ(object.GetVY(), 0);
    EXPECT_EQ(object.GetZ(), 4);
}

TEST_F(GameObjectTest, MoveTakesGravityFromTheStage) {
    CGameObject object;
    // The first Move only gains falling speed; the second lowers y by 1.
    object.Move();
    object.Move();
    EXPECT_EQ(object.GetY(), -1);
    CEffectObject effect;
    effect.Move();
    effect.Move();
    EXPECT_EQ(effect.GetY(), 0);
}

TEST_F(GameObjectTest, FindTargetSkipsOwnTeamKnockedOutAndSamePlace) {
    CGameObject seeker;
    seeker.team = 1;
    seeker.SetPos(500, 400, 0);
    seeker.homingMode = 7;
    AddFighter(0, 800, 400, 1);                  // own team
    AddFighter(1, 900, 400)->knockedOut = 1;     // down
    AddFighter(2, 500, 400);                     // exactly here
    // A search that finds nobody leaves the mode alone, so 7 stays and 2 is not stored.
    seeker.FindTarget(2);
    EXPECT_EQ(seeker.target, nullptr);
    EXPECT_EQ(seeker.homingMode, 7);

    AddFighter(3, 700, 400);
    CChara* nearer = AddFighter(4, 350, 400);
    seeker.SetVX(5);
    seeker.SetVY(5);
    seeker.FindTarget(2);
    EXPECT_EQ(seeker.target, nearer);
    EXPECT_EQ(seeker.homingMode, 2);
    EXPECT_EQ(seeker.GetVX(), 0);  // x-only homing drops the x speed
    EXPECT_EQ(seeker.GetVY(), 5);
}

TEST_F(GameObjectTest, FindTargetTieKeepsTheLowerSlotAndExcludesTheGivenObject) {
    CGameObject seeker;
    seeker.SetPos(1000, 400, 0);
    CChara* left = AddFighter(2, 900, 400);
    CChara* right = AddFighter(6, 1100, 400);
    // Both are 100 away, so slot 2 wins over slot 6.
    seeker.FindTarget(0);
    EXPECT_EQ(seeker.target, left);
    seeker.FindTarget(0, left);
    EXPECT_EQ(seeker.target, right);
}

TEST_F(GameObjectTest, HomeAtSpeedFlipsInsideTheTargetsSpanAndChasesVertically) {
    CGameObject seeker;
    seeker.SetPos(1000, 1000, 0);
    seeker.target = AddFighter(0, 1005, 400);  // box spans x 989..1021, y 368..432
    seeker.homingMode = 0;
    // x = 1000 lies inside 989..1021, so each call turns the seeker round: -3 first, then 3.
    seeker.HomeAtSpeed(3);
    EXPECT_EQ(seeker.facing, DIR_LEFT);
    EXPECT_EQ(seeker.GetVX(), -3);
    EXPECT_EQ(seeker.GetVY(), -3);  // the target is below
    seeker.HomeAtSpeed(3);
    EXPECT_EQ(seeker.facing, DIR_RIGHT);
    EXPECT_EQ(seeker.GetVX(), 3);

    // Now the box lies above, so vy turns positive.
    seeker.SetPos(1000, 100, 0);
    seeker.homingMode = 3;  // y only: x untouched
    seeker.HomeAtSpeed(3);
    EXPECT_EQ(seeker.facing, DIR_RIGHT);
    EXPECT_EQ(seeker.GetVY(), 3);
}

TEST_F(GameObjectTest, HomeWithAccelSteersAndClampsSpeed) {
    CGameObject seeker;
    seeker.SetPos(1000, 1000, 0);
    seeker.target = AddFighter(0, 500, 400);
    seeker.SetVX(-20);
    seeker.SetVY(9);
    // Steering goes into the acceleration; the speed itself is only cut to the limit, so 9 becomes
    // 8 although the target is below.
    seeker.HomeWithAccel(8, 0.5f);
    EXPECT_EQ(seeker.facing, DIR_LEFT);
    EXPECT_EQ(seeker.acc[0], -0.5f);
    EXPECT_EQ(seeker.acc[1], -0.5f);
    EXPECT_EQ(seeker.GetVX(), -8);
    EXPECT_EQ(seeker.GetVY(), 8);
}

TEST_F(GameObjectTest, PostUpdateForgetsATargetMarkedForRemoval) {
    CGameObject seeker;
    CChara* fighter = AddFighter(0, 500, 400);
    seeker.target = fighter;
    seeker.PostUpdate();
    EXPECT_EQ(seeker.target, fighter);
    fighter->Kill();
    // Kill only marks the fighter; the target must be dropped while it still exists, before
    // removal leaves the pointer dangling.
    seeker.PostUpdate();
    EXPECT_EQ(seeker.target, nullptr);
}

TEST_F(GameObjectTest, ScreenPositionFollowsEveryMotionStepThroughTheCamera) {
    int savedWidth = g_screenWidth, savedHeight = g_screenHeight;
    g_screenWidth = 640;
    g_screenHeight = 480;
    CD3Dcamera_2D camera;  // maps a point to the same pixel
    g_camera = &camera;
    CGameObject object;
    object.SetPos(10, 20, 0);
    object.SetVX(5);
    object.Integrate();
    // The camera is local, so the global pointer is cleared before it goes out of scope; Integrate
    // has already stored the screen position.
    g_camera = nullptr;
    g_screenWidth = savedWidth;
    g_screenHeight = savedHeight;
    EXPECT_NEAR(object.screenPos[0], 15, 1e-3);
    EXPECT_NEAR(object.screenPos[1], 20, 1e-3);
}

TEST_F(GameObjectTest, EffectAgeStopsAt99999) {
    CEffectObject effect;
    effect.Update();
    EXPECT_EQ(effect.age, 1);
    effect.age = 99998;
    effect.Update();
    effect.Update();
    EXPECT_EQ(effect.age, 99999);
}

}  // namespace

// The computer opponent driving real fighters: hold lengths and cool-downs,
// the charge-and-release road of a super, threat zones and the answers to
// them, recovery mashing, target choice, movement and attacks in reach.
#include "world/com_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/game_data.h"
#include "tests/world/world_fixture.h"
#include "world/chara.h"

namespace {

constexpr float GROUND_Y = 416;  // centre of a 64-unit body standing on the test map's row 5

class ComControllerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (int i = 0; i < CHARA_COUNT; ++i) {
            saved[i] = g_charaData[i];
            records[i].strongHoldFrames = 12;
            records[i].throwChargeFrames = 20;
            records[i].jumpBoostFrames = 8;
            g_charaData[i] = &records[i];
        }
    }

    void TearDown() override {
        WorldTest::TearDown();
        for (int i = 0; i < CHARA_COUNT; ++i) g_charaData[i] = saved[i];
    }

    // A fighter ready to act: on the ground, free, with the record's timings.
    testsupport::TestFighter* AddReadyFighter(int slot, float x, int charaId = 0, int mp = 0) {
        testsupport::TestFighter* f = AddFighter(slot, x, GROUND_Y);
        f->charaId = charaId;
        f->mp = mp;
        f->airborne = 0;
        f->strongHoldFrames = 12;
        f->strongLength = 24;
        f->throwChargeFrames = 20;
        f->throwMinFrames = 10;
        f->maxCombo = 3;
        f->dirReleaseAge = 5000;  // as the round reset leaves it: no dash window open
        Settle(f);
        return f;
    }

    // A computer-steered fighter; its controller is returned.
    CComController* AddComFighter(int slot, float x, int level, int charaId = 0, int mp = 0) {
        testsupport::TestFighter* f = AddReadyFighter(slot, x, charaId, mp);
        f->SetComControl(level);
        return static_cast<CComController*>(f->controller);
    }

    // Every history entry holds the fighter's present state, as if it had
    // stood so for 100 frames.
    static void SettleObject(CGameObject* o) {
        for (int i = 0; i < HISTORY_LENGTH; ++i) {
            o->histX[i] = o->pos[0];
            o->histY[i] = o->pos[1];
            o->histFacing[i] = o->facing;
        }
    }

    static void Settle(CChara* c) {
        SettleObject(c);
        for (int i = 0; i < HISTORY_LENGTH; ++i) {
            c->histReaction[i] = c->reaction;
            c->histGuard[i] = c->guarding;
            c->actionHistory[i] = c->actionState;
            c->chargeHistory[i] = c->charge;
        }
    }

    CCharaData records[CHARA_COUNT];
    CCharaData* saved[CHARA_COUNT] = {};
};

// Frames in a row, from now, that button is held while the fighter updates.
int HeldRun(CChara* fighter, int button, int limit = 200) {
    int run = 0;
    for (int i = 0; i < limit; ++i) {
        fighter->Update();
        if (!fighter->controller->Held(button)) break;
        ++run;
    }
    return run;
}

TEST_F(ComControllerTest, LevelsSetDelaysMashesAndHoldsFromTheRecord) {
    struct Case {
        int control;  // level asked for
        int delay, specialMash, fullMash, recoverMash, attackHold, throwHold;
    };
    const Case cases[] = {
        {0, 45, 8, 8, 10, 10, 18},  // 12 x 0.9 = 10.8, 20 x 0.9 = 18
        {2, 25, 4, 3, 5, 8, 14},
        {4, 5, 2, 1, 3, 6, 10},
        {7, 5, 2, 1, 3, 6, 10},  // clamped to the strongest
        {-3, 45, 8, 8, 10, 10, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        testsupport::TestFighter* f = AddReadyFighter(0, 500);
        CComController com(f, c.control);
        EXPECT_EQ(com.delay, c.delay);
        EXPECT_EQ(com.specialMash, c.specialMash);
        EXPECT_EQ(com.fullMash, c.fullMash);
        EXPECT_EQ(com.recoverMash, c.recoverMash);
        EXPECT_EQ(com.attackHold, c.attackHold);
        EXPECT_EQ(com.throwHold, c.throwHold);
        EXPECT_EQ(com.zoneCount, -1);
        EXPECT_EQ(com.plan, PLAN_SUPER_MAX);
    }
}

TEST_F(ComControllerTest, PlanPeriodAndJumpThresholdFollowThePlayerSetup) {
    g_players[3].mpGain = 1;
    g_players[3].mobilityRate = 1.5f;  // boost 8 + 3 = 11
    CComController fast(AddReadyFighter(3, 500), 4);
    EXPECT_EQ(fast.planPeriod, 300);
    EXPECT_FLOAT_EQ(fast.highJumpThreshold, (20 - 11) * 32.0f);

    g_players[4].mpGain = 0;
    g_players[4].mobilityRate = 0.2f;  // 8 - 4 = 4
    CComController slow(AddReadyFighter(4, 900), 4);
    EXPECT_EQ(slow.planPeriod, 500);
    EXPECT_FLOAT_EQ(slow.highJumpThreshold, (20 - 4) * 32.0f);
}

TEST_F(ComControllerTest, LightAttackHoldStaysBelowTheStrongThresholdAndCoolsDown) {
    struct Case {
        int level, hold, coolDown;
    };
    for (const Case c : {Case{4, 6, 18}, Case{0, 10, 30}}) {
        SCOPED_TRACE(c.level);
        ClearWorld();
        CComController* com = AddComFighter(0, 500, c.level);
        CChara* f = com->fighter;
        com->StartAttack();
        EXPECT_EQ(com->state, COM_ATTACK);
        EXPECT_EQ(com->coolDown, c.coolDown);
        EXPECT_EQ(HeldRun(f, PAD_ATTACK), c.hold);
        // The fighter let go in time: a light attack, not the strong build-up.
        EXPECT_EQ(f->actionState, ACT_LIGHT);

        // The cool-down blocks the next start until it has run out.
        f->EndAction();
        Settle(f);
        com->coolDown = 1;
        com->StartAttack();
        EXPECT_EQ(com->state, COM_IDLE);
        com->coolDown = 0;
        com->StartAttack();
        EXPECT_EQ(com->state, COM_ATTACK);
    }
}

TEST_F(ComControllerTest, HoldsAreClampedByTheFightersOwnThresholds) {
    CComController* com = AddComFighter(0, 500, 0);
    CChara* f = com->fighter;
    f->strongHoldFrames = 4;
    f->strongLength = 8;
    f->throwChargeFrames = 0;
    com->StartAttack();
    EXPECT_EQ(com->holdLength, 4);
    com->state = COM_IDLE;
    com->coolDown = 0;
    com->StartStrongAttack();  // 10 + 4 capped at the strong length
    EXPECT_EQ(com->holdLength, 8);
    com->state = COM_IDLE;
    com->coolDown = 0;
    com->StartThrow();  // never below one frame
    EXPECT_EQ(com->holdLength, 1);
    EXPECT_EQ(com->coolDown, 3);

    // A fighter already in an action refuses every start.
    com->state = COM_IDLE;
    com->coolDown = 0;
    f->actionHistory[f->histCursor] = ACT_LIGHT;
    com->StartPowerThrow();
    EXPECT_EQ(com->state, COM_IDLE);
}

TEST_F(ComControllerTest, FullChargeSuperIsMashedInTheZoneAndLetGo) {
    CComController* com = AddComFighter(0, 1000, 4, 0, 95);
    CChara* f = com->fighter;
    AddReadyFighter(1, 1300);  // its full-charge zone spans x 700..1300

    // Down and throw mashed until the fighter charges, then throw alone.
    bool downBeforeCharge = false;
    bool downWhileCharging = false;
    int throwPresses = 0;
    int frames = 0;
    while (f->actionState != ACT_SUPER_CHARGE && frames < 60) {
        f->Update();
        ++frames;
        downBeforeCharge |= com->Held(PAD_DOWN);
        throwPresses += com->Triggered(PAD_THROW);
    }
    ASSERT_EQ(f->actionState, ACT_SUPER_CHARGE);
    EXPECT_TRUE(downBeforeCharge);
    EXPECT_EQ(throwPresses, 5);  // -20 + 5 x 4 reaches 0

    int lastPress = frames;
    while (f->actionState == ACT_SUPER_CHARGE && frames < 400) {
        f->Update();
        ++frames;
        if (com->Held(PAD_DOWN)) downWhileCharging = true;
        if (com->Triggered(PAD_THROW)) lastPress = frames;
    }
    EXPECT_FALSE(downWhileCharging);
    // It stopped at trunc(0.9 x 45) and the fighter let the move go 30
    // frames after the last press.
    EXPECT_GE(f->charge, 40);
    // Charged fast and full enough, it comes out as the full-charge super.
    EXPECT_EQ(f->actionState, ACT_SUPER_MAX);
    EXPECT_EQ(frames - lastPress, 30);
    EXPECT_EQ(com->plan, PLAN_SUPER_MAX);
    EXPECT_EQ(com->state, COM_IDLE);
}

TEST_F(ComControllerTest, PlanStepsDownWithTimeAndRisesWithMp) {
    CComController* com = AddComFighter(0, 500, 4);
    CChara* f = com->fighter;
    com->planPeriod = 50;
    for (int i = 0; i < 49; ++i) com->UpdatePlan();
    EXPECT_EQ(com->plan, PLAN_SUPER_MAX);
    com->UpdatePlan();
    EXPECT_EQ(com->plan, PLAN_SUPER);
    for (int i = 0; i < 100; ++i) com->UpdatePlan();
    EXPECT_EQ(com->plan, PLAN_SPECIAL);  // never below the special

    // A running move holds the plan still.
    f->actionHistory[f->histCursor] = ACT_SPECIAL;
    f->mp = 95;
    com->UpdatePlan();
    EXPECT_EQ(com->plan, PLAN_SPECIAL);
    f->actionHistory[f->histCursor] = ACT_NONE;
    com->UpdatePlan();  // 95 MP pays for the full-charge super at once
    EXPECT_EQ(com->plan, PLAN_SUPER_MAX);
}

TEST_F(ComControllerTest, SpecialChargeIsLetGoInTheZoneOnceChargedEnough) {
    struct Case {
        int mp, charge, coolDown;
        bool released;
    };
    const Case cases[] = {
        {40, 35, 0, false},  // below trunc(0.9 x 40)
        {40, 36, 0, true},
        {100, 50, 0, true},  // the most a charge takes
        {40, 36, 3, false},  // the cool-down holds the release back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charge);
        ClearWorld();
        CComController* com = AddComFighter(0, 1000, 4, 1, c.mp);
        CChara* f = com->fighter;
        f->actionState = ACT_SPECIAL_CHARGE;
        f->charge = c.charge;
        Settle(f);
        AddReadyFighter(1, 1200);  // its running-special zone spans x 1000..1200
        com->plan = PLAN_SPECIAL;
        com->state = COM_SPECIAL_CHARGE;
        com->holdLength = 2;
        com->coolDown = c.coolDown + (c.coolDown > 0 ? 1 : 0);  // one is spent on entry
        com->OnUpdate();
        if (c.released) {
            EXPECT_EQ(com->state, COM_IDLE);
            EXPECT_EQ(com->coolDown, 10);
            EXPECT_EQ(com->plan, PLAN_SUPER_MAX);
            EXPECT_FALSE(com->Held(PAD_ATTACK));
        } else {
            EXPECT_EQ(com->state, COM_SPECIAL_CHARGE);
            EXPECT_TRUE(com->Held(PAD_ATTACK));
            EXPECT_FALSE(com->Held(PAD_DOWN));  // already charging: the button alone
        }
    }
}

TEST_F(ComControllerTest, AFullChargeOutsideAZoneItCannotReachIsLetGoAfterAWhile) {
    for (int waited : {599, 600}) {
        ClearWorld();
        CComController* com = AddComFighter(0, 1000, 4, 0, 40);
        CChara* f = com->fighter;
        f->actionState = ACT_SPECIAL_CHARGE;
        f->charge = 36;  // trunc(0.9 x 40): charged enough
        f->actionTimer = waited - 1;  // the fighter's update counts this frame
        Settle(f);
        testsupport::TestFighter* o = AddReadyFighter(1, 1100);
        o->pos[1] = GROUND_Y + 700;  // its running-special zone starts 956 above the ground
        Settle(o);
        com->plan = PLAN_SPECIAL;
        com->state = COM_SPECIAL_CHARGE;
        f->Update();
        EXPECT_EQ(com->state, waited >= 600 ? COM_IDLE : COM_SPECIAL_CHARGE) << waited;
    }
}

TEST_F(ComControllerTest, AFullChargeWaitedOutIsLetGoEvenWithNoTarget) {
    for (int waited : {599, 600}) {
        ClearWorld();
        CComController* com = AddComFighter(0, 1000, 4, 0, 100);
        CChara* f = com->fighter;
        f->actionState = ACT_SUPER_CHARGE;
        f->charge = 45;  // trunc(0.9 x (100 - 50)): charged enough
        f->actionTimer = waited - 1;
        Settle(f);
        com->plan = PLAN_SUPER_MAX;
        com->state = COM_SUPER_CHARGE;
        f->Update();
        if (waited >= 600) {
            // Let go: no more presses, so the charge releases by itself.
            EXPECT_EQ(com->state, COM_IDLE);
            EXPECT_EQ(com->coolDown, 10);
            EXPECT_FALSE(com->Held(PAD_THROW));
        } else {
            EXPECT_EQ(com->state, COM_SUPER_CHARGE);
        }
    }
}

// A charge it went on pressing for through the end of a round, which the
// fighter cannot start in the next: the MP it has left does not pay for it.
TEST_F(ComControllerTest, AChargeThatCannotStartIsGivenUp) {
    struct Case {
        const char* what;
        int state, mp;
    } cases[] = {
        {"super charge without a super's MP", COM_SUPER_CHARGE, 20},
        {"special charge without a special's MP", COM_SPECIAL_CHARGE, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearWorld();
        CComController* com = AddComFighter(0, 1000, 3, 0, c.mp);
        CChara* f = com->fighter;
        AddReadyFighter(1, 1100);  // presses nothing
        com->plan = c.state == COM_SUPER_CHARGE ? PLAN_SUPER : PLAN_SPECIAL;
        com->state = c.state;
        com->holdLength = 3;
        com->stepCounter = 0;
        com->mashPhase = MASH_PRESSED;
        int frames = 0;
        while (com->state == c.state && frames < 2000) {
            f->Update();
            f->PostUpdate();
            ++frames;
        }
        EXPECT_EQ(frames, 1);
        EXPECT_EQ(f->mp, c.mp);  // nothing was spent
    }
}

TEST_F(ComControllerTest, ThreatZonesByTheOpponentsDelayedAction) {
    struct Case {
        const char* name;
        int charaId, action, mp, charge, facing;
        int type, duration;
        ComRect zone;  // relative to the opponent at x 2000, y 416
    };
    const Case cases[] = {
        {"strong attack", 0, ACT_STRONG, 0, 0, DIR_RIGHT, ZONE_GUARD, 0, {0, 120, 192, -120}},
        {"strong mirrored", 0, ACT_STRONG, 0, 0, DIR_LEFT, ZONE_GUARD, 0, {-192, 120, 0, -120}},
        {"upward strong", 0, ACT_UP_STRONG, 0, 0, DIR_RIGHT, ZONE_GUARD, 0,
         {-128, 256, 128, -40}},
        {"weak special charge", 0, ACT_SPECIAL_CHARGE, 30, 10, DIR_RIGHT, ZONE_COUNTER, 0,
         {-192, 192, 192, -192}},
        {"special charge spending all", 3, ACT_SPECIAL_CHARGE, 30, 26, DIR_RIGHT, ZONE_GUARD, 66,
         {0, 100, 388, -100}},
        {"strong special charge", 4, ACT_SPECIAL_CHARGE, 60, 40, DIR_LEFT, ZONE_GUARD, 70,
         {-416, 256, 0, -64}},
        {"special", 7, ACT_SPECIAL, 0, 5, DIR_RIGHT, ZONE_GUARD, 55, {64, 64, 500, -600}},
        {"super charge with MP to spare", 1, ACT_SUPER_CHARGE, 100, 40, DIR_RIGHT, ZONE_COUNTER,
         0, {-192, 192, 192, -192}},
        {"super charge near the end", 1, ACT_SUPER_CHARGE, 90, 40, DIR_RIGHT, ZONE_GUARD, 70,
         {0, 80, 256, -80}},
        {"super", 0, ACT_SUPER, 0, 0, DIR_RIGHT, ZONE_COUNTER, 0, {-224, 192, 224, -192}},
        {"full-charge super", 1, ACT_SUPER_MAX, 0, 10, DIR_RIGHT, ZONE_GUARD, 60,
         {0, 80, 256, -80}},
        {"full-charge super 5", 5, ACT_SUPER_MAX, 0, 10, DIR_RIGHT, ZONE_GUARD, 20,
         {-400, 400, 400, -400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearWorld();
        CComController* com = AddComFighter(0, 500, 4);
        testsupport::TestFighter* o = AddReadyFighter(1, 2000, c.charaId, c.mp);
        o->facing = c.facing;
        o->actionState = c.action;
        o->charge = c.charge;
        Settle(o);
        com->BuildThreatZones();
        ASSERT_EQ(com->zoneCount, 1);
        EXPECT_EQ(com->zoneTypes[0], c.type);
        if (c.type == ZONE_GUARD) {
            EXPECT_EQ(com->zoneDurations[0], c.duration);
        }
        EXPECT_FLOAT_EQ(com->threatZones[0].left, 2000 + c.zone.left);
        EXPECT_FLOAT_EQ(com->threatZones[0].right, 2000 + c.zone.right);
        EXPECT_FLOAT_EQ(com->threatZones[0].top, GROUND_Y + c.zone.top);
        EXPECT_FLOAT_EQ(com->threatZones[0].bottom, GROUND_Y + c.zone.bottom);
    }
}

TEST_F(ComControllerTest, ThreatZonesSkipTeammatesIdleFightersAndReadTheDelayedPast) {
    CComController* com = AddComFighter(0, 500, 4);
    testsupport::TestFighter* mate = AddReadyFighter(1, 600);
    mate->team = com->fighter->team;
    mate->actionState = ACT_STRONG;
    Settle(mate);
    AddReadyFighter(2, 700);  // idle opponent
    testsupport::TestFighter* late = AddReadyFighter(3, 800);
    late->actionState = ACT_STRONG;  // only now: the delayed past still shows it idle
    late->actionHistory[late->histCursor] = ACT_STRONG;
    testsupport::TestFighter* other = AddReadyFighter(4, 900);
    other->actionState = ACT_GRAB;
    Settle(other);

    com->BuildThreatZones();
    ASSERT_EQ(com->zoneCount, 1);
    EXPECT_EQ(com->zoneTypes[0], ZONE_NONE);  // a grab threatens no zone
}

TEST_F(ComControllerTest, StrongLevelsGuardAThreatAndWeakLevelsDoNot) {
    for (int level : {4, 2}) {
        SCOPED_TRACE(level);
        ClearWorld();
        CComController* com = AddComFighter(0, 1100, level);
        testsupport::TestFighter* o = AddReadyFighter(1, 1000);
        o->actionState = ACT_STRONG;  // facing right, its zone reaches x 1000..1192
        Settle(o);
        com->fighter->Update();
        if (level == 4) {
            EXPECT_EQ(com->state, COM_GUARD);
            EXPECT_TRUE(com->Held(PAD_DOWN));
            EXPECT_TRUE(com->fighter->IsGuarding());
        } else {
            EXPECT_NE(com->state, COM_GUARD);
            EXPECT_FALSE(com->Held(PAD_DOWN));
        }
    }
}

TEST_F(ComControllerTest, StrongLevelsCounterAWeakChargeWithALightAttack) {
    for (int level : {4, 3, 2}) {
        SCOPED_TRACE(level);
        ClearWorld();
        CComController* com = AddComFighter(0, 1100, level);
        // Behind the fighter, out of its reach: only the counter can attack.
        testsupport::TestFighter* o = AddReadyFighter(1, 1000, 0, 30);
        o->actionState = ACT_SPECIAL_CHARGE;
        o->charge = 10;
        Settle(o);
        com->OnUpdate();
        if (level >= 3) {
            EXPECT_EQ(com->state, COM_ATTACK);
            EXPECT_TRUE(com->Held(PAD_ATTACK));
        } else {
            EXPECT_EQ(com->state, COM_IDLE);
            EXPECT_FALSE(com->Held(PAD_ATTACK));
        }
    }
}

TEST_F(ComControllerTest, InItsZoneItTurnsRoundAndAboveItDropsThrough) {
    // Facing away from the target whose zone it stands in: one frame of walking.
    CComController* com = AddComFighter(0, 1000, 4, 0, 95);
    com->fighter->facing = DIR_LEFT;
    Settle(com->fighter);
    AddReadyFighter(1, 1100);  // full-charge zone x 500..1100, around the fighter
    com->OnUpdate();
    EXPECT_EQ(com->moveCommand, COM_WALK_RIGHT);
    EXPECT_TRUE(com->Held(PAD_RIGHT));
    com->fighter->facing = DIR_RIGHT;
    com->OnUpdate();
    EXPECT_EQ(com->moveCommand, COM_MOVE_NONE);

    // Standing on a platform above the zone: down and jump.
    ClearWorld();
    com = AddComFighter(0, 1000, 4, 1, 95);
    CChara* f = com->fighter;
    f->pos[1] = GROUND_Y + 800;
    Settle(f);
    AddReadyFighter(1, 1300);  // zone y 216..616 below the feet at 1184
    com->OnUpdate();
    EXPECT_EQ(com->verticalCommand, COM_DROP);
    EXPECT_TRUE(com->Held(PAD_DOWN));
    EXPECT_TRUE(com->Held(PAD_JUMP));
    // In the air it asks for nothing.
    f->airborne = 1;
    com->OnUpdate();
    EXPECT_EQ(com->verticalCommand, COM_VERTICAL_NONE);
}

TEST_F(ComControllerTest, GuardEndsWhenTheFighterCannotGuard) {
    CComController* com = AddComFighter(0, 1100, 4);
    com->StartGuard(40);
    com->StartGuard(10);  // never shortens
    EXPECT_EQ(com->guardTime, 40);
    com->fighter->airborne = 1;  // in the air the fighter does not guard
    com->fighter->Update();
    com->fighter->Update();
    EXPECT_EQ(com->state, COM_IDLE);
}

TEST_F(ComControllerTest, ThreatReleasesARunningChargeAndPressesNothingMore) {
    // A super release left standing would mash the throw and charge on.
    for (int charging : {ACT_SPECIAL_CHARGE, ACT_SUPER_CHARGE}) {
        CComController* com = AddComFighter(0, 1100, 3, 0, 60);
        CChara* f = com->fighter;
        f->actionState = charging;
        Settle(f);
        com->state = charging == ACT_SPECIAL_CHARGE ? COM_SPECIAL_CHARGE : COM_SUPER_CHARGE;
        testsupport::TestFighter* o = AddReadyFighter(1, 1000);
        o->actionState = ACT_STRONG;
        Settle(o);
        for (int frame = 0; frame < 3; ++frame) {
            com->OnUpdate();
            EXPECT_EQ(com->state, COM_IDLE) << charging;
            for (int b = 0; b < PAD_BUTTON_COUNT; ++b) EXPECT_FALSE(com->Held(b)) << charging << " " << b;
        }
        EXPECT_EQ(com->plan, PLAN_SUPER_MAX);
        ClearWorld();
    }
}

TEST_F(ComControllerTest, HitFighterMashesJumpUnlessAThreatCoversIt) {
    CComController* com = AddComFighter(0, 1100, 4);  // recover half-period 3
    CChara* f = com->fighter;
    testsupport::TestFighter* o = AddReadyFighter(1, 1000);
    o->actionState = ACT_STRONG;
    Settle(o);

    f->reaction = 11;  // carried: no zone stops the presses
    Settle(f);
    std::vector<int> presses;
    for (int frame = 0; frame < 12; ++frame) {
        com->OnUpdate();
        if (com->Triggered(PAD_JUMP)) presses.push_back(frame);
    }
    EXPECT_EQ(presses, (std::vector<int>{0, 6}));

    f->reaction = REACT_HIT;  // stunned inside the opponent's zone
    Settle(f);
    for (int frame = 0; frame < 12; ++frame) {
        com->OnUpdate();
        EXPECT_FALSE(com->Held(PAD_JUMP)) << frame;
    }
}

TEST_F(ComControllerTest, AStaleEntryOfTypeNoneStillCountsWhereItOverlaps) {
    CComController* com = AddComFighter(0, 1100, 4, 0, 60);
    CChara* f = com->fighter;
    testsupport::TestFighter* o = AddReadyFighter(1, 3000);  // far away, grabbing
    o->actionState = ACT_GRAB;
    Settle(o);
    const ComRect stale = {1000, GROUND_Y + 100, 1200, GROUND_Y - 100};  // covers the fighter

    // Free, the fighter neither guards nor counters an entry of type none.
    com->threatZones[0] = stale;
    com->BuildThreatZones();
    ASSERT_EQ(com->zoneCount, 1);
    ASSERT_EQ(com->zoneTypes[0], ZONE_NONE);
    EXPECT_FALSE(com->ReactToThreats());
    EXPECT_EQ(com->state, COM_IDLE);

    // Charging, it lets the charge go.
    f->actionState = ACT_SPECIAL_CHARGE;
    Settle(f);
    com->state = COM_SPECIAL_CHARGE;
    com->OnUpdate();
    EXPECT_EQ(com->state, COM_IDLE);  // let go: nothing pressed until the special comes out
    EXPECT_FALSE(com->Held(PAD_ATTACK));

    // Stunned, it stops mashing.
    f->actionState = ACT_NONE;
    f->reaction = REACT_HIT;
    Settle(f);
    com->state = COM_IDLE;
    com->OnUpdate();
    EXPECT_FALSE(com->Held(PAD_JUMP));

    // Without the overlap the mash goes on.
    com->threatZones[0] = {};
    com->OnUpdate();
    EXPECT_TRUE(com->Held(PAD_JUMP));
}

TEST_F(ComControllerTest, TargetPrefersAWeakOpponentThatIsHardlyFarther) {
    CComController* com = AddComFighter(0, 1000, 4);
    testsupport::TestFighter* mate = AddReadyFighter(1, 1001);
    mate->team = com->fighter->team;
    testsupport::TestFighter* down = AddReadyFighter(2, 1002);
    down->knockedOut = 1;
    testsupport::TestFighter* near = AddReadyFighter(3, 1010);   // 100 squared
    testsupport::TestFighter* weak = AddReadyFighter(4, 1020);   // 400 squared
    weak->hp = 50;
    testsupport::TestFighter* weaker = AddReadyFighter(5, 1030);  // 900: too far past the nearest
    weaker->hp = 10;

    com->ChooseTarget();
    EXPECT_EQ(com->nearest, near);
    EXPECT_FLOAT_EQ(com->nearestDistance, 100);
    EXPECT_EQ(com->target, weak);
    EXPECT_FLOAT_EQ(com->targetDistance, 400);

    weak->hp = 1000;
    com->ChooseTarget();
    EXPECT_EQ(com->target, near);  // the weak one left is 800 farther
}

TEST_F(ComControllerTest, FarZoneIsReachedByADoubleTapDash) {
    CComController* com = AddComFighter(0, 300, 4, 0, 95);
    CChara* f = com->fighter;
    AddReadyFighter(1, 1500);  // zone from x 900: a gap of 584
    std::vector<int> taps;
    for (int frame = 0; frame < 12; ++frame) {
        f->Update();
        if (com->Triggered(PAD_RIGHT)) taps.push_back(frame);
    }
    EXPECT_EQ(com->moveCommand, COM_DASH_RIGHT);
    EXPECT_EQ(taps, (std::vector<int>{0, 7}));
    EXPECT_EQ(f->moveState, MOVE_DASH);
    EXPECT_TRUE(com->Held(PAD_RIGHT));
}

TEST_F(ComControllerTest, ADashTurnsOutOfASkidInTheAirButWaitsForOneOnTheGround) {
    for (int airborne : {0, 1}) {
        CComController* com = AddComFighter(0, 1900, 4, 0, 95);
        CChara* f = com->fighter;
        AddReadyFighter(1, 600);  // the zone lies far to the left: a dash
        f->moveState = MOVE_SKID;
        f->airborne = airborne;
        f->vel[0] = 8;  // still sliding to the right
        bool tapped = false;
        for (int frame = 0; frame < 12; ++frame) {
            com->OnUpdate();
            tapped = tapped || com->Held(PAD_LEFT);
        }
        EXPECT_EQ(com->moveCommand, COM_DASH_LEFT);
        EXPECT_EQ(tapped, airborne == 1) << airborne;
        ClearWorld();
    }
}

TEST_F(ComControllerTest, ZoneAboveAsksForAJumpThatIsLetGoAfterThirtyFrames) {
    CComController* com = AddComFighter(0, 1000, 4, 0, 95);
    CChara* f = com->fighter;
    AddReadyFighter(1, 1200);
    testsupport::TestFighter* o = static_cast<testsupport::TestFighter*>(g_fighters[1]);
    o->pos[1] = GROUND_Y + 800;  // zone bottom 468 above the fighter's top
    Settle(o);
    f->airborne = 1;
    f->vel[1] = 5;  // rising keeps asking
    int held = 0;
    bool letGo = false;
    for (int frame = 0; frame < 31; ++frame) {
        com->OnUpdate();
        if (com->Held(PAD_JUMP)) ++held;
        else letGo = frame == 29;
    }
    EXPECT_EQ(com->verticalCommand, COM_SOMERSAULT);  // 468 exceeds (20 - 8) x 32
    EXPECT_TRUE(letGo);
    EXPECT_EQ(held, 30);
}

TEST_F(ComControllerTest, WithoutMpOrItemsItStaysButStillAttacksInReach) {
    CComController* com = AddComFighter(0, 1000, 4, 0, 0);
    AddReadyFighter(1, 1100);  // 100 ahead
    com->OnUpdate();
    EXPECT_FALSE(com->zoneValid);
    EXPECT_EQ(com->moveCommand, COM_MOVE_NONE);
    EXPECT_EQ(com->state, COM_ATTACK);
    EXPECT_TRUE(com->Held(PAD_ATTACK));

    // An item gives it somewhere to go.
    ClearWorld();
    com = AddComFighter(0, 1000, 4, 0, 0);
    SettleObject(AddBottle(1600, GROUND_Y));
    com->OnUpdate();
    EXPECT_TRUE(com->zoneValid);
    EXPECT_EQ(com->moveCommand, COM_DASH_RIGHT);
}

TEST_F(ComControllerTest, ABottleChasedTooLongIsGivenUpForTheNextOne) {
    // Without MP it goes for the nearest bottle; this one hangs above every
    // jump, so it is left after a while and the farther one is chased.
    CComController* com = AddComFighter(0, 1000, 1, 0, 0);
    testsupport::TestFighter* foe = AddReadyFighter(1, 2500);
    CGameObject* high = AddBottle(1050, GROUND_Y + 1200);
    CGameObject* far = AddBottle(2600, GROUND_Y);
    SettleObject(high);
    SettleObject(far);
    int chased = 0;
    for (com->OnUpdate(); com->zoneObject == high && chased < 2000; com->OnUpdate()) ++chased;
    EXPECT_GT(chased, 600);
    EXPECT_LT(chased, 2000);
    com->OnUpdate();
    EXPECT_EQ(com->item, far);
    EXPECT_EQ(com->zoneObject, far);
    for (int i = 0; i < 2000; ++i) com->OnUpdate();
    EXPECT_EQ(com->zoneObject, foe) << "both bottles given up, it goes for its target";

    // A new bottle in the same place as a given-up one is chased afresh.
    RemoveObject(high);
    RemoveObject(far);
    CGameObject* fresh = AddBottle(2600, GROUND_Y);
    SettleObject(fresh);
    com->OnUpdate();
    EXPECT_EQ(com->zoneObject, fresh);
}

TEST_F(ComControllerTest, ObjectsLeavingTheWorldAreForgottenByTheController) {
    CComController* com = AddComFighter(0, 1000, 4, 0, 0);
    testsupport::TestFighter* foe = AddReadyFighter(1, 1300);
    CGameObject* bottle = AddBottle(1600, GROUND_Y);
    SettleObject(bottle);
    SettleObject(AddObstacle(1100, GROUND_Y));
    com->OnUpdate();
    ASSERT_EQ(com->target, foe);
    ASSERT_EQ(com->item, bottle);
    ASSERT_NE(com->obstacle, nullptr);
    ASSERT_EQ(com->zoneObject, bottle);

    RemoveObject(bottle);  // picked up
    EXPECT_EQ(com->item, nullptr);
    EXPECT_EQ(com->zoneObject, nullptr);
    EXPECT_FALSE(com->zoneValid);
    ClearObjectPools();  // a round start
    EXPECT_EQ(com->obstacle, nullptr);
    SetFighter(1, nullptr);
    EXPECT_EQ(com->target, nullptr);
    EXPECT_EQ(com->nearest, nullptr);
    com->OnUpdate();  // and it decides on from what is left
}

TEST_F(ComControllerTest, AttackInReachPicksTheMoveByDistance) {
    struct Case {
        const char* name;
        float dx, dy;
        bool guarding;
        int forced;  // next random draw; -1 none
        int state;
    };
    const Case cases[] = {
        {"close", 100, 0, false, -1, COM_ATTACK},
        {"behind", -100, 0, false, -1, COM_IDLE},
        {"too close", 20, 0, false, -1, COM_IDLE},
        {"above", 100, 200, false, -1, COM_UP_ATTACK},
        {"guarding at grab range", 200, 0, true, -1, COM_THROW},
        {"grab by chance", 200, 0, false, 32767, COM_THROW},
        {"strike by chance", 200, 0, false, 0, COM_ATTACK},
        {"far guarding", 300, 0, true, -1, COM_POWER_THROW},
        {"far", 300, 0, false, 0, COM_STRONG},
        {"out of reach", 320, 0, false, -1, COM_IDLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearWorld();
        CComController* com = AddComFighter(0, 1000, 4);
        testsupport::TestFighter* o = AddReadyFighter(1, 1000 + c.dx);
        o->pos[1] += c.dy;
        o->guarding = c.guarding;
        Settle(o);
        com->ChooseTarget();
        com->FindNearestObstacle();
        if (c.forced >= 0) ForceRandomResults({c.forced});
        com->AttackInReach();
        EXPECT_EQ(com->state, c.state);
        ClearForcedRandomResults();
    }
}

TEST_F(ComControllerTest, FacingLeftCountsReachTheOtherWay) {
    CComController* com = AddComFighter(0, 1000, 4);
    com->fighter->facing = DIR_LEFT;
    SettleObject(AddObstacle(1000 - 256, GROUND_Y));  // the far edge counts facing left
    com->FindNearestObstacle();
    com->AttackInReach();
    EXPECT_EQ(com->state, COM_THROW);
}

}  // namespace

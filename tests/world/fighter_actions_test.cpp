// The fighter's action machine driven through a scripted pad: attacks,
// combos, grabs and throws, charges, guarding, walking, jumping and recovery.
#include "tests/world/fighter_fixture.h"
#include "world/hold_attack.h"

namespace {

using testsupport::CCharaTest;

// Steps a fighter one frame at a time with a list of held buttons and checks the state it lands
// in. SetUp brings a test into a running fight, Frame and Frames then advance it, and the checks
// read the fighter's fields, its call counters in calls, and the recorded sounds by id. Frame
// counts are exact throughout: a block of frames that must leave a state unchanged is usually
// followed by the single frame that must change it. An extra frame added anywhere in such a
// sequence moves the later checks off their boundary.
class FighterActionTest : public FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        StartFighting();
    }

    // One press of the buttons, then a frame with only the rest held.
    void Tap(std::initializer_list<int> pressed, std::initializer_list<int> rest = {}) {
        // The second frame matters as much as the first: it releases the button, so the next Tap
        // is a new press and not a longer hold. A Tap therefore takes two frames, which counts in
        // timed sequences.
        Frame(pressed);
        Frame(rest);
    }

    // An enemy in front of the fighter, inside its grab box but clear of its
    // body (touching bodies push apart and slip out of an open grab).
    CCharaTest* EnemyInReach() {
        // The gap of 100 suits the grab tests. A test that needs a closer target moves the enemy
        // again afterwards, as the light attack test does with 70.
        CCharaTest* enemy = AddChara(1);
        enemy->introPose = 0;
        enemy->SetPos(fighter->GetX() + 100, fighter->GetY(), 0);
        enemy->airborne = 0;
        return enemy;
    }
};

// Three held frames give a length of 3. The attack starts in the release frame, is still running
// two frames later and is gone on the third, so the length counts the frames after the starting
// one.
TEST_F(FighterActionTest, TapGivesALightAttackAsLongAsTheTap) {
    Frames(3, {PAD_ATTACK});
    EXPECT_EQ(fighter->actionState, ACT_ATTACK_HELD);
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_LIGHT);
    EXPECT_EQ(fighter->actionLength, 3);
    EXPECT_EQ(fighter->comboCount, 1);
    EXPECT_FLOAT_EQ(fighter->GetVX(), 4);
    ASSERT_NE(fighter->attackObj, nullptr);
    EXPECT_EQ(fighter->attackObj->knockMode, KNOCK_FORWARD);
    EXPECT_EQ(fighter->attackObj->reaction, REACT_PUSH);
    EXPECT_EQ(testsupport::SoundsWithId(7).size(), 1u);
    Frames(2, {});
    EXPECT_EQ(fighter->actionState, ACT_LIGHT);
    // The pointer is kept because the fighter drops its own in the next frame. It is only printed
    // in the failure message and must not be dereferenced there, since the object has been removed
    // by then.
    CAttackObject* hit = fighter->attackObj;
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    EXPECT_EQ(fighter->attackObj, nullptr);
    EXPECT_EQ(g_attacks[0], nullptr) << hit;  // killed and removed
}

// The hold turns strong on its 14th frame: 1 + 12 frames still leave the ordinary hold, and one
// more changes it. The release comes after 15 held frames and gives a length of 14, one less than
// the frames held, unlike the light attack, where the two are equal.
TEST_F(FighterActionTest, HoldingPastTheThresholdBuildsTheStrongAttack) {
    Frame({PAD_ATTACK});
    Frames(12, {PAD_ATTACK});
    EXPECT_EQ(fighter->actionState, ACT_ATTACK_HELD);
    Frame({PAD_ATTACK});
    EXPECT_EQ(fighter->actionState, ACT_STRONG_HELD);
    // A strong attack adds no combo point; the light attack adds its point when it comes out.
    EXPECT_EQ(fighter->comboCount, 0);
    Frame({PAD_ATTACK});
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_STRONG);
    EXPECT_EQ(fighter->actionLength, 14);
    EXPECT_EQ(fighter->calls.strongStart, 1);
    EXPECT_EQ(fighter->calls.strongUpdate, 1);  // in the same frame as the start
    EXPECT_EQ(fighter->calls.timerAtStrongStart, 0);
    ASSERT_NE(fighter->attackObj, nullptr);
    EXPECT_EQ(fighter->attackObj->knockMode, KNOCK_UP_FORWARD);
    Frames(13, {});
    EXPECT_EQ(fighter->actionState, ACT_STRONG);
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    // The update also runs in the frame that ends the attack: 1 in the starting frame, 13 while it
    // lasts and 1 at the end make 15.
    EXPECT_EQ(fighter->calls.strongUpdate, 15);
}

// The button is never released here. After 14 + 12 = 26 held frames the attack comes out anyway,
// with the length stopped at 24.
TEST_F(FighterActionTest, StrongBuildUpEndsByItselfAtTheLongestLength) {
    Frames(14, {PAD_ATTACK});
    EXPECT_EQ(fighter->actionState, ACT_STRONG_HELD);
    Frames(12, {PAD_ATTACK});
    EXPECT_EQ(fighter->actionState, ACT_STRONG);
    EXPECT_EQ(fighter->actionLength, 24);
}

// Three light attacks fill the combo. The fourth press goes straight to the finisher in its own
// frame, without passing through the held state, and the count returns to 0 at that moment and not
// when the finisher ends.
TEST_F(FighterActionTest, ComboLimitGivesTheFinisherAndStartsCountingAgain) {
    for (int i = 0; i < 3; ++i) {
        Tap({PAD_ATTACK});
        Frame({});  // the one-frame light attack ends
        ASSERT_EQ(fighter->actionState, ACT_NONE);
    }
    EXPECT_EQ(fighter->comboCount, 3);
    Frame({PAD_ATTACK});
    EXPECT_EQ(fighter->actionState, ACT_COMBO_END);
    EXPECT_EQ(fighter->comboCount, 0);
    // The finisher's wind-up lasts 24 frames: 23 leave it in place and the next turns it into a
    // strong attack of the longest length, 24.
    Frames(23, {});  // the button is ignored
    EXPECT_EQ(fighter->actionState, ACT_COMBO_END);
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_STRONG);
    EXPECT_EQ(fighter->actionLength, 24);
}

TEST_F(FighterActionTest, OneComboPointDecaysPer1000IdleFrames) {
    fighter->comboCount = 2;
    // The decay is timed by the action timer, so it is zeroed to make the 1000 frames start here.
    // The timer returns to 0 when a point is lost, which starts the wait for the next one.
    fighter->actionTimer = 0;
    Frames(999, {});
    EXPECT_EQ(fighter->comboCount, 2);
    Frame({});
    EXPECT_EQ(fighter->comboCount, 1);
    EXPECT_EQ(fighter->actionTimer, 0);
}

TEST_F(FighterActionTest, UpwardAttacksUseTheUpwardHits) {
    Frame({PAD_UP, PAD_ATTACK});
    EXPECT_EQ(fighter->actionState, ACT_UP_ATTACK_HELD);
    // Up is let go together with the attack button and the upward attack still comes out, so the
    // direction is settled at the press and not at the release.
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_UP_LIGHT);
    EXPECT_FLOAT_EQ(fighter->GetVX(), 0);  // no forward step
    ASSERT_NE(fighter->attackObj, nullptr);
    EXPECT_EQ(fighter->attackObj->knockMode, KNOCK_UP_TOWARD);
    // The one-frame light attack has to be over before the next press, or the following 14 frames
    // would not count as a full hold.
    Frames(2, {});

    Frames(14, {PAD_UP, PAD_ATTACK});
    EXPECT_EQ(fighter->actionState, ACT_UP_STRONG_HELD);
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_UP_STRONG);
    EXPECT_EQ(fighter->actionLength, 13);
    ASSERT_NE(fighter->attackObj, nullptr);
    EXPECT_EQ(fighter->attackObj->reaction, REACT_BLOWN);
    EXPECT_EQ(fighter->attackObj->guardDamage, 5);
    EXPECT_EQ(testsupport::SoundsWithId(10).size(), 1u);
    // The upward strong attack does not go through the strong start call that the forward one
    // makes.
    EXPECT_EQ(fighter->calls.strongStart, 0);
}

TEST_F(FighterActionTest, AttackFromAWalkSlowsToThreeQuartersWalk) {
    Frames(3, {PAD_RIGHT});
    Frame({PAD_RIGHT, PAD_ATTACK});
    EXPECT_EQ(fighter->actionState, ACT_ATTACK_HELD);
    EXPECT_EQ(fighter->moveState, MOVE_WALK);
    // The walking speed is 4, so three quarters of it is 3. The walk itself goes on while the
    // button is held.
    EXPECT_FLOAT_EQ(fighter->GetVX(), 3);
}

// Nine held frames are too few even though the enemy is already listed as a victim; the carrying
// test holds for twelve and succeeds. Being listed is not yet being caught.
TEST_F(FighterActionTest, GrabReleasedTooSoonCatchesNothing) {
    CCharaTest* enemy = EnemyInReach();
    Frame({PAD_THROW});
    EXPECT_EQ(fighter->actionState, ACT_GRAB);
    Frames(8, {PAD_THROW});
    EXPECT_TRUE(HasListedVictim(fighter->grabObj));
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    EXPECT_EQ(fighter->grabObj, nullptr);
    Frame({});
    EXPECT_EQ(enemy->reaction, REACT_NORMAL);  // let go with the grab
}

TEST_F(FighterActionTest, GrabCarriesAsLongAsHeldThenThrows) {
    CCharaTest* enemy = EnemyInReach();
    Frame({PAD_THROW});
    Frames(11, {PAD_THROW});
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_CARRY);
    // The carry lasts as long as the button was held: 1 + 11 = 12 frames. The throw that follows
    // also runs for 12.
    EXPECT_EQ(fighter->actionLength, 12);
    EXPECT_EQ(enemy->holder, fighter->grabObj);
    Frames(11, {});
    EXPECT_EQ(fighter->actionState, ACT_CARRY);
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_THROW);
    // The fighter lets go of its grab object as the throw begins, not when the throw action ends.
    EXPECT_EQ(fighter->grabObj, nullptr);
    EXPECT_EQ(fighter->calls.throwReleases, 1);
    EXPECT_EQ(testsupport::SoundsWithId(13).size(), 1u);
    Frames(11, {});
    EXPECT_EQ(fighter->actionState, ACT_THROW);
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_NONE);
}

// The grab becomes a power grab within 31 held frames, with or without a victim. What follows
// differs: releasing it empty just ends the action, while holding it on with an enemy caught leads
// to a power carry of 60 frames with no release.
TEST_F(FighterActionTest, PowerGrabNeedsAVictimToCarry) {
    Frame({PAD_THROW});
    Frames(30, {PAD_THROW});
    EXPECT_EQ(fighter->actionState, ACT_POWER_GRAB);
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_NONE);  // nobody caught

    CCharaTest* enemy = EnemyInReach();
    Frame({PAD_THROW});
    Frames(30, {PAD_THROW});
    ASSERT_EQ(fighter->actionState, ACT_POWER_GRAB);
    Frames(30, {PAD_THROW});
    EXPECT_EQ(fighter->actionState, ACT_POWER_CARRY);
    EXPECT_EQ(fighter->actionLength, 60);
    EXPECT_NE(enemy->holder, nullptr);
    EXPECT_EQ(fighter->calls.throwButtons, 2);
}

TEST_F(FighterActionTest, SpecialChargeNeedsMpAndEnoughPresses) {
    // With no MP the presses are used up and no light attack comes out.
    for (int i = 0; i < 6; ++i) Tap({PAD_DOWN, PAD_ATTACK}, {PAD_DOWN});
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    EXPECT_EQ(fighter->comboCount, 0);
    fighter->EndAction();

    fighter->mp = 30;
    // At this charge speed four presses are not enough and the fifth starts the charge. The charge
    // test with speed 9 gets there in three.
    g_players[0].chargeSpeed = 4;
    for (int i = 0; i < 4; ++i) Tap({PAD_DOWN, PAD_ATTACK}, {PAD_DOWN});
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    Frame({PAD_DOWN, PAD_ATTACK});
    EXPECT_EQ(fighter->actionState, ACT_SPECIAL_CHARGE);
    EXPECT_EQ(fighter->charge, 5);
    EXPECT_EQ(fighter->calls.specialChargeStart, 1);
    EXPECT_EQ(fighter->calls.specialChargeUpdate, 1);  // acted on in the entering frame

    // Thirty frames after the last press the special goes off.
    Frames(29, {});
    EXPECT_EQ(fighter->actionState, ACT_SPECIAL_CHARGE);
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_SPECIAL);
    EXPECT_EQ(fighter->calls.chargeAtStart, 5);
    // The special costs its charge: 30 - 5 = 25.
    EXPECT_EQ(fighter->mp, 25);
    EXPECT_EQ(fighter->actionTimer, 0);
    EXPECT_EQ(fighter->calls.specialUpdate, 1);
    // The entering frame, the 29 waiting frames and the release frame make 31.
    EXPECT_EQ(fighter->calls.specialChargeUpdate, 31);  // the release frame included
    Frames(CCharaTest::MOVE_FRAMES, {});
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    EXPECT_EQ(fighter->charge, 0);
}

// Reaching the full charge does not settle which super comes out. Released soon after the 40 mark
// it is the full one, but after 200 more frames of charging it falls back to the ordinary super.
TEST_F(FighterActionTest, FullChargeSuperIsJudgedAgainEveryFrame) {
    struct Case {
        int extraFrames;  // charging past the 40 mark, pressing every 20 frames
        int move;
    };
    for (Case c : {Case{0, ACT_SUPER_MAX}, Case{200, ACT_SUPER}}) {
        // MP is refilled in each round because a super takes 50 on top of its charge, which would
        // leave too little for the second round.
        fighter->mp = 100;
        g_players[0].chargeSpeed = 4;
        for (int i = 0; i < 4; ++i) Tap({PAD_DOWN, PAD_THROW}, {PAD_DOWN});
        ASSERT_EQ(fighter->actionState, ACT_NONE);
        Tap({PAD_DOWN, PAD_THROW});
        ASSERT_EQ(fighter->actionState, ACT_SUPER_CHARGE);
        for (int i = 0; i < 10; ++i) Tap({PAD_THROW});
        EXPECT_EQ(fighter->superCharge, 40);
        EXPECT_EQ(fighter->superMax, 1);
        for (int f = 0; f < c.extraFrames; f += 20) {
            // The charge is released 30 frames after the last press, so a press every 20 frames
            // keeps it going. With 200 extra frames this loop runs ten times.
            Frames(19, {});
            Frame({PAD_THROW});
        }
        Frames(30, {});
        EXPECT_EQ(fighter->actionState, c.move) << c.extraFrames;
        const int charge = fighter->calls.chargeAtStart;
        // The cost is the charge plus 50, so a charge of 40 would leave 100 - 90 = 10. The charge
        // is read from the record because it differs between the cases.
        EXPECT_EQ(fighter->mp, 100 - (charge + 50));
        Frames(CCharaTest::MOVE_FRAMES, {});
        EXPECT_EQ(fighter->actionState, ACT_NONE);
    }
    EXPECT_EQ(fighter->calls.superMaxStart, 1);
    EXPECT_EQ(fighter->calls.superStart, 1);
}

// A single press with down held is too few to start the charge, yet it is already taken as a
// charge press, so neither a charge nor a grab begins.
TEST_F(FighterActionTest, ChargePressesBlockTheGrab) {
    fighter->mp = 100;
    Frame({PAD_DOWN, PAD_THROW});
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    EXPECT_EQ(fighter->grabObj, nullptr);
}

TEST_F(FighterActionTest, HitDuringAChargeCostsMpAndEndsIt) {
    struct Case {
        int chargeState;
        int charge;
        int superMax;
        int lost;
    };
    // An interrupted charge loses half its value, rounded down: 21 gives 10. A super adds 50, so
    // 30 gives 15 + 50 = 65. A super at its maximum loses the full charge as well: 44 + 50 = 94.
    for (Case c : {Case{ACT_SUPER_CHARGE, 30, 0, 65}, Case{ACT_SPECIAL_CHARGE, 21, 0, 10},
                   Case{ACT_SUPER_CHARGE, 44, 1, 94}}) {
        fighter->mp = 100;
        // The hit of the previous round would still be running, since it lasts 30 frames and a
        // round takes one, so the reaction is put back by hand.
        fighter->reaction = REACT_NORMAL;
        fighter->actionState = c.chargeState;
        fighter->charge = c.charge;
        fighter->superCharge = c.charge;
        fighter->superMax = c.superMax;
        fighter->superPressAge = fighter->specialPressAge = 0;
        // A nearly empty gauge makes the refill visible: the interruption must bring it back to
        // its maximum.
        fighter->guardGauge = 3;
        fighter->TakeHit(0, 0, 0, REACT_HIT, DIR_LEFT, 30, false, 0);
        // The hit's effect on the charge is checked after a frame has run, since the action
        // machine answers it there.
        Frame({});
        EXPECT_EQ(fighter->mp, 100 - c.lost) << c.charge;
        EXPECT_EQ(fighter->actionState, ACT_NONE);
        EXPECT_FLOAT_EQ(fighter->guardGauge, fighter->guardGaugeMax);
    }
}

TEST_F(FighterActionTest, HitEndsARunningAttackAndAHoldMakesItSlipFree) {
    Frame({PAD_ATTACK});
    fighter->TakeHit(0, 0, 0, REACT_HELD, DIR_LEFT, 30, false, 0);
    Frame({PAD_ATTACK});
    EXPECT_EQ(fighter->reaction, REACT_NORMAL);  // slipped free

    // The held attack survived the attempt to hold the fighter: the release still gives a light
    // attack. Two held frames make its length 2, so it is still running after these two frames.
    Frames(2, {});
    ASSERT_EQ(fighter->actionState, ACT_LIGHT);
    ASSERT_NE(fighter->attackObj, nullptr);
    CAttackObject* hit = fighter->attackObj;
    fighter->TakeHit(0, 0, 0, REACT_HIT, DIR_LEFT, 30, false, 0);
    Frame({});
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    EXPECT_EQ(fighter->attackObj, nullptr);
    EXPECT_EQ(g_attacks[0], nullptr) << hit;
}

TEST_F(FighterActionTest, ACatchWhoseHolderIsGoneInTheSameFrameStillEndsTheAction) {
    Frames(6, {PAD_ATTACK});
    Frame({});
    ASSERT_EQ(fighter->actionState, ACT_LIGHT);
    // Caught by a carrying grab that its own thrower lost in this frame.
    auto* grab = RegisterAndKeep(new CHoldAttack());
    ASSERT_NE(grab, nullptr);
    fighter->TakeHit(0, 0, 0, REACT_CARRIED, DIR_LEFT, 40, false, 0);
    fighter->holder = grab;
    // The grab is killed before the frame runs, so the fighter meets a catch and a dead holder at
    // once. It must come free and still drop its attack, instead of treating the lost holder as if
    // no catch had happened.
    grab->Kill();
    Frame({});
    EXPECT_EQ(fighter->reaction, REACT_NORMAL);
    EXPECT_EQ(fighter->holder, nullptr);
    EXPECT_EQ(fighter->actionState, ACT_NONE);
    EXPECT_EQ(fighter->attackObj, nullptr);
}

// Down stays pressed for all 320 frames, but the guard holds for 200 of them and the gauge ends at
// -100. The first frame without down lifts it to 0 at once, and from there it gains one per frame.
TEST_F(FighterActionTest, GuardGaugeRunsDownThenRefillsFromZero) {
    int guardedFrames = 0;
    for (int i = 0; i < 320; ++i) {
        Frame({PAD_DOWN});
        guardedFrames += fighter->IsGuarding();
    }
    EXPECT_EQ(guardedFrames, 200);
    EXPECT_FLOAT_EQ(fighter->guardGauge, -100);
    Frame({});
    EXPECT_FLOAT_EQ(fighter->guardGauge, 0);
    Frame({});
    EXPECT_FLOAT_EQ(fighter->guardGauge, 1);
}

TEST_F(FighterActionTest, SecondPressInsideTheWindowDashes) {
    struct Case {
        int gap;
        int move;
    };
    // The second press may come at most ten frames after the first: nine empty frames make it the
    // tenth, ten make it the eleventh and it is only a walk. The two presses point in opposite
    // directions, so the window does not ask for the same direction twice.
    for (Case c : {Case{9, MOVE_DASH}, Case{10, MOVE_WALK}}) {
        fighter->SetPos(1000, fighter->GetY(), 0);
        // The pause lets the previous movement die down and its last press grow too old to pair
        // with the next one.
        Frames(40, {});
        ASSERT_EQ(fighter->moveState, MOVE_STAND);
        Frame({PAD_LEFT});
        Frames(c.gap, {});
        Frame({PAD_RIGHT});
        EXPECT_EQ(fighter->moveState, c.move) << c.gap;
        EXPECT_EQ(fighter->facing, DIR_RIGHT);
        EXPECT_FLOAT_EQ(fighter->GetVX(), c.move == MOVE_DASH ? 8 : 4);
    }
    // Letting go of a dash skids.
    Frames(2, {});
    // This press pairs with the right press that ended the last case, two empty frames earlier, so
    // one more press is enough for a dash.
    Frame({PAD_RIGHT});
    ASSERT_EQ(fighter->moveState, MOVE_DASH);
    Frame({});
    EXPECT_EQ(fighter->moveState, MOVE_SKID);
    EXPECT_EQ(fighter->sliding, 1);
}

TEST_F(FighterActionTest, DownAndJumpDropsThroughAPlatformButNotTheGround) {
    const float onGround = fighter->GetBottom();
    // On the platform of columns 12..22, 256 above the ground.
    fighter->SetPos(1000, 800, 0);
    // The fighter is placed in the air and needs time to fall onto the platform.
    Frames(40, {});
    ASSERT_EQ(fighter->airborne, 0);
    ASSERT_FLOAT_EQ(fighter->GetBottom(), onGround + 256);
    Frames(2, {PAD_DOWN});  // down alone keeps it standing there
    EXPECT_FLOAT_EQ(fighter->GetBottom(), onGround + 256);
    Frame({PAD_DOWN, PAD_JUMP});
    EXPECT_LT(fighter->GetVY(), 0);  // no take-off
    Frames(40, {});
    EXPECT_EQ(fighter->airborne, 0);
    EXPECT_FLOAT_EQ(fighter->GetBottom(), onGround);  // landed on the ground below
    Frames(3, {PAD_DOWN, PAD_JUMP});
    Frames(10, {});
    EXPECT_FLOAT_EQ(fighter->GetBottom(), onGround);  // solid ground holds
}

TEST_F(FighterActionTest, HoldingDownBrakesASkidHalfAgainAsHard) {
    for (bool braking : {false, true}) {
        SCOPED_TRACE(braking);
        fighter->SetPos(1000, fighter->GetY(), 0);
        Frames(40, {});
        // Two presses one frame apart make the dash that the skid needs.
        Frame({PAD_RIGHT});
        Frame({});
        Frame({PAD_RIGHT});
        ASSERT_EQ(fighter->moveState, MOVE_DASH);
        Frame({});  // the skid begins
        ASSERT_EQ(fighter->moveState, MOVE_SKID);
        // The friction a frame sets slows the next one.
        Frame(braking ? std::initializer_list<int>{PAD_DOWN} : std::initializer_list<int>{});
        const float before = fighter->GetVX();
        // The first of the two frames only sets the friction, so the speed lost is measured over
        // the second: 0.5 normally and 0.5 * 1.5 = 0.75 with down held. The list type is spelled
        // out because a bare braced list cannot be an operand of the conditional operator.
        Frame(braking ? std::initializer_list<int>{PAD_DOWN} : std::initializer_list<int>{});
        EXPECT_NEAR(before - fighter->GetVX(), braking ? 0.75f : 0.5f, 1e-4);
    }
}

TEST_F(FighterActionTest, SomersaultGetsTwoBoostPeriodsAndSpinsInTheFirst) {
    testsupport::ClearRecord();
    int boosted = 0;
    int spinning = 0;
    for (int i = 0; i < 30; ++i) {
        Frame({PAD_UP, PAD_JUMP});
        // The exact comparison works because 20 and 19 are whole numbers that a float holds
        // exactly.
        boosted += fighter->GetVY() == 19.0f;  // 20, then a frame of gravity
        spinning += fighter->somersault;
    }
    // Two boost periods of 8 frames give 16 boosted frames. The spin covers 8 of the 30 frames and
    // the jump sound is made once, so the second period brings neither again.
    EXPECT_EQ(boosted, 16);
    EXPECT_EQ(spinning, 8);
    EXPECT_EQ(testsupport::SoundsWithId(0).size(), 1u);
}

TEST_F(FighterActionTest, LettingGoInTheAirEndsTheBoostForGood) {
    Frames(3, {PAD_JUMP});
    EXPECT_FLOAT_EQ(fighter->GetVY(), 19);
    Frame({});
    Frame({PAD_JUMP});
    // Gravity takes 1 per frame, so two frames without a boost bring 19 down to 17. A boost that
    // came back with the second press would show 19 again.
    EXPECT_LT(fighter->GetVY(), 18);
}

TEST_F(FighterActionTest, RecoveryPressesShortenTheStunAndEndInAHop) {
    fighter->mp = 50;
    g_players[0].recovery = 5;
    fighter->ResetForRound();
    // The pose and MP are written after the reset, so nothing it does to them reaches the checks.
    fighter->introPose = 0;
    fighter->mp = 50;
    Frames(3, {});
    fighter->TakeHit(0, 0, 0, REACT_HIT, DIR_LEFT, 30, false, 0);
    Frame({PAD_JUMP});
    EXPECT_EQ(fighter->recoverPresses, 1);
    EXPECT_GE(fighter->reactionTimer, 7);
    EXPECT_EQ(fighter->mp, 49);
    int presses = 1;
    // A press needs an empty frame before it to count as new. The limit of ten ends the loop if
    // the stun never does, and the check after it then fails.
    while (fighter->reaction == REACT_HIT && presses < 10) {
        Frame({});
        Frame({PAD_JUMP});
        ++presses;
    }
    EXPECT_EQ(fighter->reaction, REACT_NORMAL);
    // Each press in the stun costs one MP, so the MP left must match the number of presses.
    EXPECT_EQ(fighter->mp, 50 - presses);
    EXPECT_GT(fighter->GetVY(), 0);  // the recovery hop
    EXPECT_EQ(fighter->recoverPresses, 0);
}

TEST_F(FighterActionTest, OnlyAPressAtMostTwentyFramesOldMakesTheRecoveryAHop) {
    struct Case {
        int framesAfterPress;
        bool hop;
    };
    const Case cases[] = {{1, true}, {20, true}, {21, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesAfterPress);
        fighter->mp = 50;
        fighter->TakeHit(0, 0, 0, REACT_HIT, DIR_LEFT, 100, false, 0);
        Frame({PAD_JUMP});
        ASSERT_EQ(fighter->recoverPresses, 1);
        // The stun runs out by itself that many frames after the press.
        fighter->reactionTimer = fighter->reactionDuration - c.framesAfterPress;
        Frames(c.framesAfterPress - 1, {});
        ASSERT_EQ(fighter->reaction, REACT_HIT);
        Frame({});
        ASSERT_EQ(fighter->reaction, REACT_NORMAL);
        EXPECT_EQ(fighter->GetVY() > 0, c.hop);
        Frames(40, {});  // back on the ground
    }
}

}  // namespace

namespace {

// The two charges are stored apart, so switching to one leaves the other as it was. With speed 9 a
// special press adds 10, and the special goes on from its kept 10 to 20 when the fighter returns
// to it.
TEST_F(FighterActionTest, OtherChargeSwitchesBetweenTheChargeStatesAndKeepsItsValue) {
    fighter->mp = 100;
    g_players[0].chargeSpeed = 9;
    for (int i = 0; i < 3; ++i) Tap({PAD_DOWN, PAD_ATTACK}, {PAD_DOWN});
    ASSERT_EQ(fighter->actionState, ACT_SPECIAL_CHARGE);
    EXPECT_EQ(fighter->specialCharge, 10);
    for (int i = 0; i < 3; ++i) Tap({PAD_DOWN, PAD_THROW}, {PAD_DOWN});
    ASSERT_EQ(fighter->actionState, ACT_SUPER_CHARGE);
    EXPECT_EQ(fighter->superCharge, 7);
    EXPECT_EQ(fighter->specialCharge, 10);
    Tap({PAD_ATTACK});  // down is needed outside the special's own state
    EXPECT_EQ(fighter->actionState, ACT_SUPER_CHARGE);
    // One press is enough to switch back, whereas the first entry took three.
    Tap({PAD_DOWN, PAD_ATTACK});
    EXPECT_EQ(fighter->actionState, ACT_SPECIAL_CHARGE);
    EXPECT_EQ(fighter->specialCharge, 20);
    EXPECT_EQ(fighter->superCharge, 7);
    // The start call is made again on the return, not just on the first entry.
    EXPECT_EQ(fighter->calls.specialChargeStart, 2);
    Tap({PAD_ATTACK});  // inside it, with MP left, down is not
    EXPECT_EQ(fighter->specialCharge, 30);
}

// With a recovery of 5 the step is drawn from 2 to 7 while there is MP to pay, and from 1 to 4
// without it. Forcing the highest random result makes the steps exactly 7 and 4.
TEST_F(FighterActionTest, PressesWhileHeldAdvanceByARandomStepAndCostTwoMp) {
    g_players[0].recovery = 5;
    fighter->ResetForRound();
    fighter->introPose = 0;
    fighter->mp = 10;
    fighter->TakeHit(0, 0, 0, REACT_CARRIED, DIR_LEFT, 100, false, 0);
    const int before = fighter->reactionTimer;
    ForceRandomResults({32767});  // the top of 2..recovery + 2
    Frame({PAD_JUMP});
    EXPECT_EQ(fighter->reactionTimer - before, 7);
    EXPECT_EQ(fighter->mp, 8);
    fighter->mp = 0;
    ForceRandomResults({32767});  // the top of 1..recovery - 1
    // This frame releases the button, and the timer is read after it so that the difference covers
    // the second press alone.
    Frame({});
    const int beforeEmpty = fighter->reactionTimer;
    Frame({PAD_JUMP});
    EXPECT_EQ(fighter->reactionTimer - beforeEmpty, 4);
    // A press without MP still counts as a recovery press, though its step is smaller.
    EXPECT_EQ(fighter->recoverPresses, 2);
}

}  // namespace

namespace {

TEST_F(FighterActionTest, LightAttackLandsOnAnEnemyInFront) {
    CCharaTest* enemy = EnemyInReach();
    // The light attack needs a closer target than the grab does, so the enemy is moved from 100 to
    // 70.
    enemy->SetPos(fighter->GetX() + 70, fighter->GetY(), 0);
    const int hpBefore = enemy->hp;
    Tap({PAD_ATTACK});
    Frame({});
    EXPECT_EQ(enemy->hp, hpBefore - 30);  // damage min fraction 1: the full light damage
    EXPECT_EQ(enemy->reaction, REACT_NORMAL);  // an idle fighter is only pushed
    EXPECT_GT(enemy->GetVX(), 0);
    // One hit sound means that the attack struck the enemy once.
    EXPECT_EQ(testsupport::SoundsWithId(8).size(), 1u);
}

}  // namespace

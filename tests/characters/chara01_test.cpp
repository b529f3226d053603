// Character 01: the leaping strong attack, the drops of the special, and the
// super's reach, rise, dive, slam and recovery.
#include "characters/chara01.h"

#include <vector>

#include "characters/chara01_attacks.h"
#include "characters/chara_pattern.h"
#include "tests/characters/chara_fixture.h"
#include "world/attack_object.h"

namespace {

using testsupport::SoundsWithId;
using testsupport::TestFighter;

class Chara01Test : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        fighter = AddChara<CChara01>(0, 1000, 416);  // standing on row 5
    }

    static std::vector<CChara01Drop*> Drops() { return Pooled<CChara01Drop>(); }

    // The cast gives null both when no grab was made and when the grab is of another class, so one
    // null check on the result covers both.
    CChara01Grab* StartSuper(int state, int c) {
        return dynamic_cast<CChara01Grab*>(CharacterTest::StartSuper(fighter, state, c));
    }
    // This one hides the base method of the same name, so the base call needs its qualifier to
    // compile.
    void SuperFrame() { CharacterTest::SuperFrame(fighter); }

    CChara01* fighter = nullptr;
};

// The strong attack is stepped by hand here, without the world's frame. The first update and move
// run before the counting starts, so the eight frames counted below come after them: a rise of 8
// that is spent in eight frames loses 1 a frame, although the move has gravity switched off.
TEST_F(Chara01Test, StrongAttackLeapsAndStrikesFromTheTop) {
    fighter->actionState = ACT_STRONG;
    fighter->actionTimer = 0;
    fighter->StrongAttackStart();
    fighter->StrongAttackUpdate();
    fighter->Integrate();
    EXPECT_FLOAT_EQ(fighter->GetVX(), 8);
    EXPECT_FALSE(fighter->UsesGravity());
    int frame = 0;
    while (!fighter->attackObj && frame < 20) {
        fighter->SelectCell();
        EXPECT_EQ(fighter->bodyCell, 20);
        Step(fighter, &CChara01::StrongAttackUpdate);
        ++frame;
    }
    EXPECT_EQ(frame, 8);  // vy 8 falls to 0
    // Held in a local so that the checks at t 4 and t 5 ask the same object, whatever the
    // fighter's own pointer holds by then.
    CAttackObject* hit = fighter->attackObj;
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->knockMode, KNOCK_DOWN_FORWARD);
    EXPECT_EQ(hit->guardDamage, 5);
    EXPECT_EQ(SoundsWithId(10).size(), 1u);
    fighter->SelectCell();
    EXPECT_EQ(fighter->bodyCell, -1);  // the overlay shows the strike

    // Here t counts from the strike. The hit lives through t 4 and is dead at t 5, and the move
    // itself ends at t 25, which leaves twenty frames in which the fighter can no longer hit.
    for (int t = 1; t <= 25; ++t) {
        Step(fighter, &CChara01::StrongAttackUpdate);
        if (t == 4) {
            EXPECT_FALSE(hit->IsDead());
        }
        if (t == 5) {
            EXPECT_TRUE(hit->IsDead());
            fighter->SelectCell();
            EXPECT_EQ(fighter->bodyCell, 35);
        }
        EXPECT_EQ(fighter->actionState, t < 25 ? ACT_STRONG : ACT_NONE) << t;
    }
}

// The drops come to c / 5 + 1 with the division truncated: c 5 gives 2, c 14 gives 2 + 1 = 3 and c
// 50 gives 11. The case of 14 is the one that would show rounding up.
TEST_F(Chara01Test, SpecialDropsOnePerFiveFramesScaledByTheCharge) {
    struct Case {
        int c;
        int drops;
    };
    for (Case c : {Case{5, 2}, Case{14, 3}, Case{50, 11}}) {
        // Drops of the case before would otherwise be counted in this one.
        ClearObjectPools();
        fighter->actionState = ACT_SPECIAL;
        fighter->actionTimer = 0;
        fighter->charge = c.c;
        fighter->SpecialStart();
        fighter->SpecialUpdate();
        int frames = 0;
        while (fighter->actionState == ACT_SPECIAL && frames < 100) {
            Step(fighter, &CChara01::SpecialUpdate);
            ++frames;
            // Integer division again: no drop through frame 4, the first on frame 5, the second on
            // frame 10. Checking on each frame holds the spacing as well as the total.
            EXPECT_EQ(static_cast<int>(Drops().size()), frames / 5) << c.c;
        }
        EXPECT_EQ(static_cast<int>(Drops().size()), c.drops) << c.c;
        EXPECT_EQ(frames, 5 * c.drops) << c.c;
    }
}

TEST_F(Chara01Test, DropFallsFromAboveHitsAgainEveryFiveFramesAndGoesBelowTheStage) {
    fighter->facing = DIR_LEFT;
    fighter->charge = 10;
    auto* drop = RegisterAndKeep(std::make_unique<CChara01Drop>(fighter));
    ASSERT_NE(drop, nullptr);
    // The charge is changed after the drop exists, so a drop that read its owner's charge later
    // would show 100 here and not 120.
    fighter->charge = 0;  // the damage was fixed when it was made
    EXPECT_EQ(drop->damage, 100 + 2 * 10);
    EXPECT_FLOAT_EQ(drop->GetX(), 1000);
    EXPECT_FLOAT_EQ(drop->GetY(), 1800);
    // Facing left must give a leftward speed; the test holds its range of 1 to 8 and no exact
    // value.
    EXPECT_LE(drop->GetVX(), -1);
    EXPECT_GE(drop->GetVX(), -8);
    EXPECT_EQ(SoundsWithId(12).size(), 1u);

    auto* victim = AddChara<TestFighter>(1, 1000, 416);
    // The victim is entered by hand, without a hit pass. While it is on the list the drop counts
    // it as already hit; the list is emptied on the fifth update, which is what allows the next
    // hit.
    ASSERT_TRUE(drop->AddVictim(victim));
    for (int frame = 1; frame <= 5; ++frame) {
        drop->Update();
        EXPECT_EQ(drop->HasVictim(victim), frame < 5) << frame;
    }
    int frames = 0;
    float lastY = drop->GetY();
    // At no more than 24 a frame, the way from 1800 to below -256 takes at least 86 frames, so the
    // limit of 200 leaves room for the speeding up.
    while (!drop->IsDead() && frames < 200) {
        drop->Update();
        drop->Integrate();
        EXPECT_GE(drop->GetY(), lastY - 24.001f);  // the fall is capped
        lastY = drop->GetY();
        ++frames;
    }
    EXPECT_TRUE(drop->IsDead());
    EXPECT_LT(drop->GetY(), -256);
}

// The catch, the carry up and down, the slam and the recovery, for the
// super and the full-charge super.
TEST_F(Chara01Test, SuperCatchesCarriesAndSlamsTheVictimIntoSolidGround) {
    struct Case {
        int state;
        int c;
        int holdFrames;
        float riseSpeed;
        float carryDx, carryDy;
        float impactWidth;
        int rings;
    };
    // The charge of 45 in the second row separates the parts of the formulas below: its impact
    // deals 300 + 2 * 45 = 390 and its recovery takes 95 frames, against 200 and 50 in the first
    // row.
    const Case cases[] = {
        {ACT_SUPER, 0, 55, 24, 0, -42, 384, 3},
        {ACT_SUPER_MAX, 45, 65, 28, -36, 60, 512, 4},
    };
    for (const Case& c : cases) {
        // The same fighter serves both cases, so the pools, the recorded sounds, its position and
        // its fall speed must all go back to the start.
        ClearObjectPools();
        testsupport::ClearRecord();
        fighter->SetPos(1000, 416, 0);
        fighter->SetVY(0);
        auto* victim = AddChara<TestFighter>(1, 1100, 416);
        CChara01Grab* grab = StartSuper(c.state, c.c);
        ASSERT_NE(grab, nullptr);
        EXPECT_EQ(fighter->target, victim);
        EXPECT_FALSE(fighter->IsSolid());
        EXPECT_FALSE(fighter->UsesFloor());

        Catch(grab, victim);
        EXPECT_EQ(victim->GetReaction(), REACT_CARRIED);
        EXPECT_EQ(victim->reactionDuration, c.holdFrames);
        EXPECT_EQ(victim->facing, DIR_LEFT);
        SuperFrame();
        EXPECT_EQ(fighter->superPhase, CHARA01_RISE);
        // The grab stops catching once it holds someone, but it has to stay alive until the
        // landing, because it still carries the victim.
        EXPECT_FALSE(grab->IsActive());
        EXPECT_FLOAT_EQ(fighter->GetVY(), c.riseSpeed - 0.5f);
        EXPECT_FLOAT_EQ(victim->GetX(), fighter->GetX());  // follows after the move
        EXPECT_FLOAT_EQ(victim->GetY(), fighter->GetY());
        EXPECT_TRUE(fighter->CanWalk());

        int frames = 0;
        while (fighter->superPhase == CHARA01_RISE && frames < 200) {
            SuperFrame();
            ++frames;
        }
        // The frame before the loop already took 0.5 off the speed. From 23.5 it takes 47 frames
        // to reach 0 and one more to leave the phase, 48 in all; a rise of 28 gives 56.
        EXPECT_EQ(frames, static_cast<int>(c.riseSpeed / 0.5f));
        EXPECT_EQ(SoundsWithId(14).size(), 1u);
        EXPECT_EQ(victim->GetReaction(), 11);
        EXPECT_FLOAT_EQ(victim->GetX(), fighter->GetX() + c.carryDx);
        EXPECT_FLOAT_EQ(victim->GetY(), fighter->GetY() + c.carryDy);

        // The count runs on from the rise, so the limit of 400 covers both phases together.
        while (fighter->superPhase == CHARA01_DIVE && frames < 400) {
            SuperFrame();
            ++frames;
        }
        ASSERT_EQ(fighter->superPhase, CHARA01_RECOVERY);
        EXPECT_EQ(victim->GetReaction(), REACT_NORMAL);
        EXPECT_EQ(victim->holder, nullptr);
        EXPECT_TRUE(grab->IsDead());
        EXPECT_EQ(fighter->grabObj, nullptr);
        CAttackObject* impact = fighter->attackObj;
        ASSERT_NE(impact, nullptr);
        EXPECT_FLOAT_EQ(impact->boxes[0].width, c.impactWidth);
        // The impact is placed before the fighter's last step in x, so one frame of its speed is
        // taken back to find the spot.
        EXPECT_FLOAT_EQ(impact->GetX(), fighter->GetX() - fighter->GetVX());
        EXPECT_FLOAT_EQ(impact->GetY(), 416);  // the fighter landed on top of row 5
        EXPECT_EQ(impact->damage, (c.state == ACT_SUPER ? 200 : 300) + 2 * c.c);
        EXPECT_EQ(SoundsWithId(11).size(), 1u);
        int puffs = c.state == ACT_SUPER ? 32 : 48;
        // The puffs count twice: 2 * 32 + 3 = 67 effects for the super and 2 * 48 + 4 = 100 at
        // full charge.
        EXPECT_EQ(LiveEffects(), 2 * puffs + c.rings);
        EXPECT_TRUE(fighter->UsesGravity());
        EXPECT_TRUE(fighter->UsesFloor());
        EXPECT_TRUE(fighter->CanPickUp());

        EXPECT_EQ(FinishSuper(fighter, impact), c.c + 50);
        EXPECT_EQ(fighter->actionState, ACT_NONE);
    }
}

TEST_F(Chara01Test, ReachingGrabHomesOnTheNearestEnemy) {
    AddChara<TestFighter>(1, 1300, 416);
    StartSuper(ACT_SUPER, 10);
    SuperFrame();
    EXPECT_GT(fighter->GetX(), 1000);
}

TEST_F(Chara01Test, DiveGoesThroughPlatformsOntoSolidGround) {
    // Above the platform run: the dive passes row 9 and lands on row 5.
    fighter->SetPos(1000, 900, 0);
    auto* victim = AddChara<TestFighter>(1, 1050, 900);
    CChara01Grab* grab = StartSuper(ACT_SUPER, 0);
    Catch(grab, victim);
    int frames = 0;
    // Waiting for the recovery, and not for a change of phase, takes in the rise and the dive in
    // one loop.
    while (fighter->superPhase != CHARA01_RECOVERY && frames < 500) {
        SuperFrame();
        ++frames;
    }
    // A dive stopped by the platform would leave the impact higher than 416, the height at which
    // the fighter stands on row 5.
    EXPECT_FLOAT_EQ(fighter->attackObj->GetY(), 416);  // the impact where it landed
}

}  // namespace

// The shared move blocks: the strong hit from the record, body hits, landing
// on solid ground and the turning body.
#include "characters/chara_pattern.h"

#include "tests/characters/chara_fixture.h"
#include "world/attack_object.h"

namespace {

using testsupport::TestFighter;

// These tests call the shared helpers directly on a plain test body and read the result at once,
// without running the world. The records come from the base fixture: slot 0 uses character record
// 0, and attack record i deals 100 * (i + 1).
class PatternTest : public CharacterTest {};

TEST_F(PatternTest, StrongHitScalesTheRecordAndReplacesTheCurrentAttack) {
    struct Case {
        StrongHitForm form;
        int damage;
        float force;
        int reactionTime;
    };
    // The first three numbers of a form scale the record's damage 101, force 10 and reaction time
    // 21. In the second row 50.5 becomes 50 and 6.3 becomes 6, while the force stays a float.
    const Case cases[] = {
        {{1, 1, 1, 5, KNOCK_DOWN_FORWARD, REACT_BLOWN}, 101, 10, 21},
        {{0.5f, 0.2f, 0.3f, 2, KNOCK_FORWARD, REACT_HIT}, 50, 2, 6},  // truncated
        {{0.75f, 0.5f, 0.75f, 3, KNOCK_FORWARD, REACT_HIT}, 75, 5, 15},
    };
    auto* fighter = AddChara<TestFighter>(0, 1000, 400);
    CAttackObject* previous = nullptr;
    for (const Case& c : cases) {
        CAttackObject* hit = MakeStrongHit(fighter, c.form);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(fighter->attackObj, hit);
        EXPECT_EQ(hit->damage, c.damage);
        EXPECT_FLOAT_EQ(hit->force, c.force);
        EXPECT_EQ(hit->reactionTime, c.reactionTime);
        EXPECT_EQ(hit->guardDamage, c.form.guardDamage);
        EXPECT_EQ(hit->knockMode, c.form.knockMode);
        EXPECT_EQ(hit->reaction, c.form.reaction);
        EXPECT_TRUE(hit->guardable);
        EXPECT_TRUE(hit->attached);
        EXPECT_EQ(hit->hitSound, 8);
        EXPECT_EQ(hit->stars[0], 2);
        if (previous) {
            // The replaced hit is only marked dead. No world step runs here, so the old pointer
            // can still be read.
            EXPECT_TRUE(previous->IsDead());
        }
        previous = hit;
    }
}

TEST_F(PatternTest, StrongHitWithoutARecordMakesNothingAndEndsThePreviousHit) {
    auto* fighter = AddChara<TestFighter>(0, 1000, 400);
    CAttackObject* previous = MakeStrongHit(fighter, {1, 1, 1, 5, KNOCK_FORWARD, REACT_BLOWN});
    ASSERT_NE(previous, nullptr);
    delete g_charaData[0];
    // The slot is cleared after the delete because teardown frees the game data again and would
    // otherwise delete the record twice.
    g_charaData[0] = nullptr;
    EXPECT_EQ(MakeStrongHit(fighter, {1, 1, 1, 5, KNOCK_FORWARD, REACT_BLOWN}), nullptr);
    EXPECT_EQ(fighter->attackObj, nullptr);
    EXPECT_TRUE(previous->IsDead());
}

TEST_F(PatternTest, BodyHitTakesTheAttackRecordAndTheChargeGrowsItsDamage) {
    auto* fighter = AddChara<TestFighter>(0, 1000, 400);
    fighter->charge = 10;
    CAttackObject* hit = MakeBodyHit(fighter, -20, 20, 60, -20, 1);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(fighter->attackObj, hit);
    // The last argument picks attack record 1, which has damage 200 and 2 more per point of
    // charge, so charge 10 gives 220.
    EXPECT_EQ(hit->damage, 200 + 2 * 10);
    EXPECT_EQ(hit->reaction, REACT_SPIN);
}

TEST_F(PatternTest, OnlySolidCellsStopAFall) {
    // The test map: row 5 solid (top 384), a platform on row 9 over columns
    // 12..22 (top 640), a solid cell at column 23 of row 9.
    struct Case {
        float x, y;  // the foot is 32 below
        bool lands;
        float landedY;
    };
    const Case cases[] = {
        {1000, 370, true, 416},  // foot 338 in row 5
        {1000, 420, false, 0},   // foot 388 in row 6, empty
        {1000, 630, false, 0},   // foot 598 in the platform row: passes
        {1500, 1, false, 0},     // foot below 0, row 0 empty
        {1500, 620, true, 672},  // column 23, row 9 solid
    };
    auto* fighter = AddChara<TestFighter>(0, 0, 0);
    for (const Case& c : cases) {
        fighter->SetPos(c.x, c.y, 0);
        EXPECT_EQ(LandOnSolidGround(fighter), c.lands) << c.x << "," << c.y;
        // A landing puts the foot on the top of the cell, so the body rests 32 above it: 384 + 32
        // = 416 and 640 + 32 = 672. Without a landing the height must stay untouched.
        EXPECT_FLOAT_EQ(fighter->GetY(), c.lands ? c.landedY : c.y);
    }
}

TEST_F(PatternTest, TurningBodySpinsAgainstTheFacing) {
    auto* fighter = AddChara<TestFighter>(0, 1000, 400);
    fighter->actionTimer = 2;
    ShowTurningBody(fighter);
    EXPECT_EQ(fighter->bodyCell, 10);
    EXPECT_TRUE(fighter->rotateBody);
    // The angle is kept as a positive turn, so -80 reads as 280. Facing left at the same timer
    // gives the opposite sign, 80.
    EXPECT_FLOAT_EQ(fighter->angle, 280);  // -80
    fighter->facing = DIR_LEFT;
    ShowTurningBody(fighter);
    EXPECT_FLOAT_EQ(fighter->angle, 80);
}

}  // namespace

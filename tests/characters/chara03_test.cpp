// Character 03 in a running world: the three-step strong attack, the level
// roll, and the giant's super with its landing on solid ground, its ground
// hits or bounces, and its doubled body box.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/game_data.h"
#include "characters/chara03.h"
#include "tests/characters/chara_fixture.h"
#include "world/attack_object.h"
#include "world/world_frame.h"

namespace {

constexpr float AIR_Y = 800;
constexpr float GROUND_TOP = 384;  // row 5 of the test map is solid
// The same base is subtracted in CurrentAttack to get the record's index back.
constexpr int ATTACK_DAMAGE_BASE = 1000;  // record i deals 1000 + i

class Chara03Test : public CharacterDrawTest {
protected:
    void SetUp() override {
        CharacterDrawTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so this one has to
        // stop by itself before it uses what the base did not finish.
        if (HasFatalFailure()) return;
        // The slot holds an owning raw pointer, so the old record is freed before it is replaced.
        // Index 2 is the charaId given to the fighter below.
        delete g_charaData[2];
        g_charaData[2] = NewRecord();
        for (int i = 8; i <= 11; ++i) {
            auto* attack = new CAtkData;
            attack->damage = ATTACK_DAMAGE_BASE + i;
            attack->damageMin = 1;
            attack->knockMode = KNOCK_FORWARD;
            attack->reaction = REACT_HIT;
            attack->attached = true;
            g_atkData[i] = attack;
        }
        fighter = AddChara<CChara03>(0, 1000, AIR_Y);
        fighter->charaId = 2;
        fighter->ResetForRound();
        fighter->introPose = 0;
        Place(1000, AIR_Y, DIR_RIGHT);
    }

    void Place(float x, float y, int facing) { CharacterDrawTest::Place(fighter, x, y, facing); }
    void Release(int state, int c) { CharacterDrawTest::Release(fighter, state, c); }

    // Attack record index of the current attack; -1 for none.
    int CurrentAttack() const {
        // Damage 1011 gives 11. The result is an index just for hits that take their damage from
        // these records, as in the roll and the super; a strong hit of 50 would give -950.
        return fighter->attackObj ? fighter->attackObj->damage - ATTACK_DAMAGE_BASE : -1;
    }

    int RunMove(int limit = 2000) { return CharacterDrawTest::RunMove(fighter, limit); }

    CChara03* fighter = nullptr;
};

TEST_F(Chara03Test, StrongAttackIsWeakWeakFullTwentyFramesApartAndLastsSixtyFrames) {
    Place(1000, AIR_Y, DIR_LEFT);
    Release(ACT_STRONG, 0);
    EXPECT_FLOAT_EQ(fighter->GetVX(), -8);
    struct Hit {
        int frame, damage, guardDamage, knockMode, reaction;
    };
    // The values are copied at the moment of the hit, because the attack object may be gone by the
    // time they are compared.
    std::vector<Hit> hits;
    const CAttackObject* last = nullptr;
    int frame = 0;
    // A hit is noted once, when its pointer first differs from that of the frame before. Since
    // last also becomes null on frames without an attack, a later hit is noted even if it is given
    // the same address.
    auto record = [&] {
        const CAttackObject* hit = fighter->attackObj;
        if (hit && hit != last) {
            hits.push_back({frame, hit->damage, hit->guardDamage, hit->knockMode, hit->reaction});
        }
        last = hit;
    };
    // Release has already made the first hit, so it is recorded as frame 0 before any world step.
    record();
    while (fighter->actionState == ACT_STRONG && frame < 100) {
        ++frame;
        WorldStep();
        record();
    }
    EXPECT_EQ(frame, 60);
    ASSERT_EQ(hits.size(), 3u);
    // Record strong damage 101: the weak hits take half, truncated.
    const Hit expected[] = {{0, 50, 2, KNOCK_FORWARD, REACT_HIT},
                            {20, 50, 2, KNOCK_FORWARD, REACT_HIT},
                            {40, 101, 3, KNOCK_UP_FORWARD, REACT_BLOWN}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].frame, expected[i].frame) << i;
        EXPECT_EQ(hits[i].damage, expected[i].damage) << i;
        EXPECT_EQ(hits[i].guardDamage, expected[i].guardDamage) << i;
        EXPECT_EQ(hits[i].knockMode, expected[i].knockMode) << i;
        EXPECT_EQ(hits[i].reaction, expected[i].reaction) << i;
    }
    EXPECT_EQ(testsupport::SoundsWithId(9).size(), 3u);
}

TEST_F(Chara03Test, RollLastsChargePlusFiveFramesWithABoxEveryFourthStep) {
    struct Case {
        int c;
        int facing;
        float speed;
        int frames;
        size_t boxes;
    };
    // Both speeds fit 12 + 0.16 * c: 12.8 at c 5 and 20 at c 50. A box on steps 0, 4 and 8 makes 3
    // in ten frames; in 55 frames the last falls on step 52, which makes 14.
    for (const Case& test : {Case{5, DIR_LEFT, -12.8f, 10, 3}, Case{50, DIR_RIGHT, 20, 55, 14}}) {
        ClearObjectPools();
        // The sounds stand for the boxes in the count below, so those of the case before must be
        // gone.
        testsupport::ClearRecord();
        sounds.Start();
        Place(1000, AIR_Y, test.facing);
        Release(ACT_SPECIAL, test.c);
        EXPECT_EQ(CurrentAttack(), 8);
        EXPECT_FLOAT_EQ(fighter->GetVX(), test.speed);
        EXPECT_EQ(RunMove(), test.frames) << "c " << test.c;
        EXPECT_EQ(testsupport::SoundsWithId(19).size(), test.boxes) << "c " << test.c;
        EXPECT_FLOAT_EQ(fighter->GetY(), AIR_Y);  // no gravity: the roll stays level
        EXPECT_EQ(fighter->moveState, MOVE_SKID);
        EXPECT_EQ(fighter->rollStep, 0);
        EXPECT_EQ(fighter->attackObj, nullptr);
    }
}

TEST_F(Chara03Test, NormalSuperSlamsThroughThePlatformOntoSolidGroundThenNineGroundHits) {
    // Measured before the release, because the getter gives the doubled value during the super. It
    // is a signed offset from the position, negative below it, so subtracting twice the value from
    // the ground's top gives a height above the ground.
    const float bottom = fighter->GetBoxBottom();
    Release(ACT_SUPER, 0);
    EXPECT_FLOAT_EQ(fighter->GetBoxBottom(), 2 * bottom);
    EXPECT_EQ(testsupport::SoundsWithId(23).size(), 1u);

    int frame = 0;
    while (fighter->superPhase != C03_GROUND_HITS && frame < 500) {
        ++frame;
        WorldStep();
    }
    ASSERT_EQ(fighter->superPhase, C03_GROUND_HITS);
    // x 1000 is over the platform run of row 9; only the ground row stops the fall.
    EXPECT_FLOAT_EQ(fighter->GetY(), GROUND_TOP - 2 * bottom);
    EXPECT_EQ(testsupport::SoundsWithId(11).size(), 1u);
    EXPECT_EQ(fighter->attackObj, nullptr);

    std::vector<int> groundHitFrames;
    int liveFrames = 0;
    const CAttackObject* last = nullptr;
    // The count restarts at the landing. Nine hits ten frames apart begin on frames 1 to 81, and
    // 18 live frames mean that each stays for two.
    for (frame = 1; fighter->superPhase == C03_GROUND_HITS && frame < 200; ++frame) {
        WorldStep();
        if (CurrentAttack() == 11) {
            ++liveFrames;
            if (fighter->attackObj != last) groundHitFrames.push_back(frame);
        }
        last = fighter->attackObj;
    }
    EXPECT_EQ(groundHitFrames, (std::vector<int>{1, 11, 21, 31, 41, 51, 61, 71, 81}));
    EXPECT_EQ(liveFrames, 18);
    EXPECT_EQ(fighter->superPhase, C03_RECOVERY);
    EXPECT_FLOAT_EQ(fighter->GetBoxBottom(), bottom);  // back to its own size
    EXPECT_EQ(RunMove(), 31);  // this frame and the c + 30 of the recovery
}

TEST_F(Chara03Test, FullChargeSuperBouncesByTheChargeAndEndsInRecovery) {
    // The pair 44 and 45 marks where one more landing is added; 40 and 44 give the same number, so
    // the charge counts in steps.
    for (auto [c, landings] : {std::pair{40, 3u}, std::pair{44, 3u}, std::pair{45, 4u}}) {
        ClearObjectPools();
        testsupport::ClearRecord();
        sounds.Start();
        Place(1000, AIR_Y, DIR_RIGHT);
        Release(ACT_SUPER_MAX, c);
        bool sawLandingHit = false;
        int frames = 0;
        while (fighter->superPhase != C03_RECOVERY && frames < 2000) {
            WorldStep();
            ++frames;
            if (CurrentAttack() == 10) sawLandingHit = true;
            // Checked on each frame, because the full-charge super must go from its bounces to the
            // recovery without passing through the normal super's ground hits.
            EXPECT_NE(fighter->superPhase, C03_GROUND_HITS);
        }
        EXPECT_EQ(testsupport::SoundsWithId(11).size(), landings) << "c " << c;
        EXPECT_TRUE(sawLandingHit);
        EXPECT_EQ(CurrentAttack(), 10);  // the last landing hit, dropped 2 frames on
        EXPECT_GT(fighter->GetVY(), 30);  // launched at 32, then gravity came back
        // The recovery is cut off here, so the next case starts from a finished move and the
        // fighter's own size.
        fighter->EndAction();
    }
}

TEST_F(Chara03Test, GiantLeapHomesOnTheNearestEnemyInXAndTheWallsHoldTheDoubledBox) {
    testsupport::TestFighter* enemy = AddFighter(1, 1400, GROUND_TOP + 40);
    enemy->introPose = 0;
    // The fighter faces away from the enemy on purpose, so the turn to the right in the first
    // frame can come only from the homing.
    Place(1000, AIR_Y, DIR_LEFT);
    Release(ACT_SUPER, 0);
    WorldStep();
    EXPECT_EQ(fighter->GetFacing(), DIR_RIGHT);
    EXPECT_FLOAT_EQ(fighter->GetVX(), 8);
    fighter->EndAction();

    Place(150, AIR_Y, DIR_LEFT);
    // Read while no super is running, as the undoubled reach to compare with.
    const float left = fighter->GetBoxLeft();
    // An enemy at 140, left of the fighter's 150, makes the leap press toward the wall. The edge
    // that must stop there is that of the doubled box.
    enemy->SetPos(140, GROUND_TOP + 40, 0);
    Release(ACT_SUPER, 0);
    WorldStep();
    EXPECT_FLOAT_EQ(fighter->GetBoxLeft(), 2 * left);
    EXPECT_FLOAT_EQ(fighter->GetLeft(), WALL_LEFT);
}

TEST_F(Chara03Test, BodyBoxDoublesInTheLeapingPhasesOfTheSuper) {
    struct Row {
        int state, phase;
        bool giant;
    };
    const Row rows[] = {
        {ACT_SPECIAL, 0, false},         {ACT_SUPER, C03_RISE, true},
        {ACT_SUPER_MAX, C03_FALL, true}, {ACT_SUPER, C03_GROUND_HITS, true},
        {ACT_SUPER_MAX, C03_RECOVERY, false},
    };
    // With no action running the box has its own size, which is the measure for all rows.
    fighter->actionState = ACT_NONE;
    const float ownRight = fighter->GetBoxRight();
    for (const Row& row : rows) {
        // No frame runs between setting these fields and reading the box, so the size has to
        // follow from state and phase at the moment of the call.
        fighter->actionState = row.state;
        fighter->superPhase = row.phase;
        EXPECT_FLOAT_EQ(fighter->GetBoxRight(), ownRight * (row.giant ? 2 : 1)) << row.state << "/" << row.phase;
    }
}

TEST_F(Chara03Test, BodyCellsOfTheMoves) {
    struct Row {
        int state, phase, counter, cell;
    };
    // Over the ground hits the counter steps through 33, 37, 38, 37, so rows 2 and 4 share a cell
    // on the way out and back.
    const Row rows[] = {
        {ACT_SUPER, C03_RISE, 0, 27},        {ACT_SUPER, C03_FALL, 0, 28},
        {ACT_SUPER, C03_GROUND_HITS, 1, 33}, {ACT_SUPER, C03_GROUND_HITS, 2, 37},
        {ACT_SUPER, C03_GROUND_HITS, 3, 38}, {ACT_SUPER, C03_GROUND_HITS, 4, 37},
        {ACT_SUPER_MAX, C03_RECOVERY, 0, 10},
    };
    for (const Row& row : rows) {
        fighter->actionState = row.state;
        fighter->superPhase = row.phase;
        fighter->moveCounter = row.counter;
        fighter->SelectCell();
        EXPECT_EQ(fighter->bodyCell, row.cell) << row.phase << "/" << row.counter;
    }

    // The roll turns cell 25 against the facing, 45 degrees a step.
    fighter->actionState = ACT_SPECIAL;
    // The fighter still faces right from SetUp, so two steps turn it by -90 degrees, and adding
    // 360 gives the 270 expected.
    fighter->rollStep = 2;
    fighter->SelectCell();
    EXPECT_EQ(fighter->bodyCell, 25);
    EXPECT_EQ(fighter->rotateBody, 1);
    EXPECT_FLOAT_EQ(fighter->angle, 270);  // -90 degrees, kept in 0..360
}

TEST_F(Chara03Test, ChargePictureCyclesTwentyFramesAndStartsOverAfterACutRoll) {
    fighter->LoadGraphics();
    fighter->LoadGraphics();  // the sanitizer build catches a leak or a double delete
    EXPECT_EQ(fighter->rollStep, 0);
    fighter->actionState = ACT_SPECIAL_CHARGE;
    // A value outside the twenty-frame cycle tells the two ways of handling it apart: starting
    // over gives 1 after one draw, while plain wrapping of 38 would give 18.
    fighter->rollStep = 37;  // left behind by a roll a hit ended
    fighter->DrawOverlay();
    EXPECT_EQ(fighter->rollStep, 1);
    // The draw itself moves the step on. Nineteen more draws take it from 1 to 20, which is 0
    // again.
    for (int i = 0; i < 19; ++i) fighter->DrawOverlay();
    EXPECT_EQ(fighter->rollStep, 0);
}

}  // namespace

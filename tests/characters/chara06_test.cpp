// Character 06 in a running world: the two-hit hop, the confetti bursts, the
// bomb-dropping hover with its afterimage and leap, and the confetti, bomb
// and blast objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "battle/rings.h"
#include "characters/chara06.h"
#include "characters/chara06_attacks.h"
#include "platform/direct3d.h"
#include "tests/characters/chara_fixture.h"
#include "world/world_frame.h"

namespace {

// Ground top of the test map is y 384; a body box reaching 32 below the
// position stands at 416.
constexpr float GROUND_Y = 416;
// Starting height for the air tests. It is 384 above standing height, so a hop begun here runs its
// full 20 frames without landing.
constexpr float AIR_Y = 800;
constexpr int CONFETTI_ATTACK = 18;
constexpr int BLAST_ATTACK = 21;

class Chara06Test : public CharacterDrawTest {
protected:
    // The attack records are filled before the fighter is made. The round reset comes before the
    // pad, pose and position are set, so nothing it writes can replace them.
    void SetUp() override {
        CharacterDrawTest::SetUp();
        SetPlainAttacks(CONFETTI_ATTACK, CONFETTI_ATTACK);
        SetPlainAttacks(BLAST_ATTACK, BLAST_ATTACK);
        fighter = AddChara<CChara06>(0, 1000, AIR_Y);
        fighter->ResetForRound();
        fighter->controller = &idlePad;
        fighter->introPose = 0;
        Place(1000, AIR_Y, DIR_RIGHT);
    }

    // Some tests run several cases on one fighter, and the hover sets a vertical acceleration of 1
    // as it rises. Clearing both axes keeps one case from pushing the next.
    void Place(float x, float y, int facing) {
        CharacterDrawTest::Place(fighter, x, y, facing);
        fighter->SetAX(0);
        fighter->SetAY(0);
    }
    void Release(int state, int c) { CharacterDrawTest::Release(fighter, state, c); }

    CChara06* fighter = nullptr;
};

// The distant enemy is a marker, not a target. It stands 2000 units off and is put in the victim
// list by hand, so a list that no longer holds it shows that the second hit began a new one.
TEST_F(Chara06Test, StrongHopHitsAtTakeOffAndAgainAtItsTop) {
    testsupport::TestFighter* far = AddEnemy(1, 3000, AIR_Y);
    Place(1000, GROUND_Y, DIR_LEFT);
    Release(ACT_STRONG, 0);
    EXPECT_FLOAT_EQ(fighter->GetVX(), -10);
    EXPECT_FLOAT_EQ(fighter->GetVY(), 10);
    ASSERT_NE(fighter->attackObj, nullptr);
    EXPECT_EQ(fighter->attackObj->guardDamage, 3);
    EXPECT_EQ(fighter->attackObj->knockMode, KNOCK_FORWARD);
    EXPECT_EQ(fighter->attackObj->reaction, REACT_HIT);
    ASSERT_TRUE(fighter->attackObj->AddVictim(far));

    int frames = 1;
    while (fighter->moveCounter == 0 && frames < 100) {
        EXPECT_TRUE(fighter->attackObj->HasVictim(far));
        WorldStep();
        ++frames;
    }
    // y grows upward, so the take-off speed of 10 must have fallen to 0 or below: the second hit
    // waits until the rise is over.
    EXPECT_LE(fighter->GetVY(), 0);
    ASSERT_NE(fighter->attackObj, nullptr);
    EXPECT_FALSE(fighter->attackObj->HasVictim(far));  // the second hit starts afresh
    EXPECT_GT(fighter->GetY(), GROUND_Y + 40);

    while (fighter->actionState == ACT_STRONG && frames < 100) {
        WorldStep();
        ++frames;
    }
    EXPECT_LE(fighter->actionTimer, 21);
    EXPECT_FALSE(fighter->airborne);
    EXPECT_EQ(fighter->moveState, MOVE_SKID);  // landing on the ground ends it in a skid
}

TEST_F(Chara06Test, StrongHopThatDoesNotLandEndsAtTwentyFrames) {
    Release(ACT_STRONG, 0);
    int steps = 0;
    while (fighter->actionState == ACT_STRONG && steps < 100) {
        WorldStep();
        ++steps;
    }
    EXPECT_EQ(steps, 20);
    EXPECT_TRUE(fighter->airborne);
    EXPECT_NE(fighter->moveState, MOVE_SKID);
}

// Bursts fall on frames 0, 10, 20 and so on while the move lasts. Length 27 holds three of them, 3
// * 4 = 12 shots; length 95 holds ten, the last on frame 90, for 40 shots. Both lengths fit 20 +
// 1.5 * c with the fraction dropped, 27.5 becoming 27.
TEST_F(Chara06Test, SpecialFiresABurstOfFourEveryTenFramesByTheCharge) {
    for (auto [c, length, shots] : {std::tuple{5, 27, 12}, std::tuple{50, 95, 40}}) {
        ClearObjectPools();
        Release(ACT_SPECIAL, c);
        EXPECT_EQ(fighter->moveCounter, length);
        int steps = 0;
        while (fighter->actionState == ACT_SPECIAL && steps < 200) {
            WorldStep();
            ++steps;
        }
        EXPECT_EQ(steps, length) << "c " << c;
        // The first burst can still be counted at the end, because a shot that hits nothing lasts
        // 120 frames and the longer case takes 95.
        EXPECT_EQ(Pooled<CChara06Confetti>().size(), static_cast<size_t>(shots)) << "c " << c;
    }
}

// The shots are 10 degrees apart. Facing right without tilt they leave at 15, 5, -5 and -15
// degrees, and a tilt of 30 makes that 45, 35, 25 and 15. Facing left gives the mirror image, 135
// to 165, so a positive tilt turns the fan upward on both sides.
TEST_F(Chara06Test, BurstFansForwardTurnedByItsTilt) {
    struct Case {
        int facing;
        int tiltRandom;  // RandomRange(-30, 30) of this raw value
        float tilt;
    };
    const Case cases[] = {{DIR_RIGHT, 16383, 0}, {DIR_RIGHT, 32767, 30}, {DIR_LEFT, 32767, 30}};
    constexpr float PI = 3.14159265358979f;
    for (const Case& test : cases) {
        ClearObjectPools();
        Place(1000, AIR_Y, test.facing);
        // Forced results are used up in order and the tilt takes the second, so another random
        // call ahead of it in the burst would shift this list.
        ForceRandomResults({32767, test.tiltRandom});
        Release(ACT_SPECIAL, 5);
        // The release itself fires the first burst. Ending the action before any world step leaves
        // just those four shots, still at their starting point.
        fighter->EndAction();
        const auto shots = Pooled<CChara06Confetti>();
        ASSERT_EQ(shots.size(), 4u);
        const bool left = test.facing == DIR_LEFT;
        for (int i = 0; i < 4; ++i) {
            const float degrees = left ? 165 + 10 * i - test.tilt : 15 - 10 * i + test.tilt;
            EXPECT_FLOAT_EQ(shots[i]->GetX(), left ? 968 : 1032);
            EXPECT_FLOAT_EQ(shots[i]->GetY(), AIR_Y);
            EXPECT_NEAR(shots[i]->GetVX(), 6 * std::cos(degrees * PI / 180), 1e-4) << i;
            EXPECT_NEAR(shots[i]->GetVY(), 6 * std::sin(degrees * PI / 180), 1e-4) << i;
            EXPECT_NEAR(shots[i]->GetZ(), 0.01f * i - 0.05f, 1e-6);
            EXPECT_EQ(shots[i]->GetFacing(), test.facing);
        }
    }
}

TEST_F(Chara06Test, ConfettiHitsEveryOverlappedEnemyOnceThenFades) {
    auto* shot = RegisterAndKeep(std::make_unique<CChara06Confetti>(fighter, 3, 1, 0));
    ASSERT_NE(shot, nullptr);
    testsupport::TestFighter* first = AddEnemy(1, shot->GetX() + 4, shot->GetY());
    testsupport::TestFighter* second = AddEnemy(2, shot->GetX() - 4, shot->GetY());
    WorldStep();
    EXPECT_EQ(first->counts.damaged, 1);
    EXPECT_EQ(second->counts.damaged, 1);
    EXPECT_TRUE(shot->fading);
    first->Recover();
    int frames = 1;
    // The pool is asked before the shot is touched, because the world removes the shot once its
    // fade is over and the pointer must not be used after that.
    while (Pooled<CChara06Confetti>().size() == 1 && frames < 200) {
        first->SetPos(shot->GetX(), shot->GetY(), 0);
        WorldStep();
        ++frames;
    }
    EXPECT_EQ(first->counts.damaged, 1);
    EXPECT_EQ(frames, 21);  // the hit frame, then 20 of fading
}

// The shot is a local object outside the pools and only Behave is called, so age alone ends it.
// Alpha holds 255 through step 100; step 101 gives 0.95 * 255 = 242.25, stored as 242.
TEST_F(Chara06Test, ConfettiThatHitsNothingFliesAHundredFramesAndFadesTwenty) {
    CChara06Confetti shot(fighter, 40, 9, 0);
    std::vector<int> alphas;
    int frames = 0;
    while (!shot.dead && frames < 500) {
        shot.Behave();
        alphas.push_back(shot.alpha);
        ++frames;
    }
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(alphas[99], 255);
    EXPECT_EQ(alphas[100], static_cast<int>((1 - 1 / 20.0f) * 255));
    EXPECT_FALSE(shot.IsActive());
}

// Copy i lies 2 * i frames of flight behind, so copy 0 sits on the shot and copy 4 is eight frames
// back. The copies add their light with depth off, and the shot follows with depth on.
TEST_F(Chara06Test, ConfettiDrawsFiveFadingTrailCopiesThenItself) {
    CChara06Confetti shot(fighter, 0, 0, 0);
    const size_t before = graphics.device->draws.size();
    shot.DrawLate();
    ASSERT_EQ(graphics.device->draws.size(), before + 6);
    for (int i = 0; i < 5; ++i) {
        const host::FakeDraw& draw = graphics.device->draws[before + i];
        EXPECT_EQ(draw.zEnable, 0u);
        EXPECT_EQ(draw.destBlend, static_cast<std::uint32_t>(D3DBLEND_ONE));
        EXPECT_FLOAT_EQ(draw.world.m[3][0], shot.GetX() - 2 * i * shot.GetVX());
    }
    const host::FakeDraw& last = graphics.device->draws.back();
    EXPECT_NE(last.zEnable, 0u);
    EXPECT_FLOAT_EQ(last.world.m[3][0], shot.GetX());
}

// The bomb counts match one drop every fifth frame: frames 0 to 30 give 7 in a hover of 31, and 0
// to 105 give 22 in one of 106. Early bombs wait for the hover's end like late ones.
TEST_F(Chara06Test, HoverDropsBombsThatAllGoOffAsItEnds) {
    struct Case {
        int state, c, hover, bombs;
    };
    for (const Case& test : {Case{ACT_SUPER, 0, 31, 7}, Case{ACT_SUPER_MAX, 50, 106, 22}}) {
        ClearObjectPools();
        testsupport::ClearRecord();
        Place(1000, AIR_Y, DIR_RIGHT);
        Release(test.state, test.c);
        EXPECT_EQ(fighter->moveCounter, test.hover);
        int riseAt = -1;
        std::vector<int> blastFrames;
        while (fighter->superPhase == C06_HOVER && fighter->actionTimer < 200) {
            // Read before the step, so this is the timer value at which the upward push is already
            // set: 31 - 15 = 16 in the first case, 91 in the second.
            if (riseAt < 0 && fighter->acc[1] == 1) riseAt = fighter->actionTimer;
            WorldStep();
            if (!Pooled<CChara06Blast>().empty() && blastFrames.empty()) {
                blastFrames.push_back(fighter->actionTimer);
            }
        }
        EXPECT_EQ(riseAt, test.hover - 15) << test.c;
        // Bombs step after the fighter: they go off in the frame before the hover's last.
        EXPECT_EQ(blastFrames, std::vector<int>{test.hover - 1}) << test.c;
        EXPECT_EQ(fighter->superPhase, C06_AFTERIMAGE);
        EXPECT_TRUE(Pooled<CChara06Bomb>().empty());
        EXPECT_EQ(Pooled<CChara06Blast>().size(), static_cast<size_t>(test.bombs)) << test.c;
        EXPECT_EQ(testsupport::SoundsWithId(11).size(), static_cast<size_t>(test.bombs));
        EXPECT_EQ(fighter->attackObj, nullptr);
        EXPECT_FLOAT_EQ(fighter->GetVY(), 0);
        EXPECT_FLOAT_EQ(fighter->GetVX(), 0);
        fighter->EndAction();
    }
}

TEST_F(Chara06Test, SuperEndsWithAfterimageThenASpinningLeap) {
    Release(ACT_SUPER, 0);
    std::vector<std::pair<int, int>> seen{{fighter->superPhase, 1}};
    int frames = 1;
    while (fighter->actionState != ACT_NONE && frames < 1000) {
        WorldStep();
        ++frames;
        // The step that ends the action belongs to no phase, so it must not be added to the leap's
        // count.
        if (fighter->actionState == ACT_NONE) break;
        if (seen.back().first == fighter->superPhase) {
            ++seen.back().second;
        } else {
            seen.push_back({fighter->superPhase, 1});
            if (fighter->superPhase == C06_LEAP) {
                EXPECT_GT(fighter->GetVY(), 30);  // 32, less this frame's gravity
            }
        }
    }
    // Hover timer 0..30, afterimage 0..84, leap 0..29.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 31}, {2, 85}, {3, 30}}));
}

// The fighter's state decides whether a bomb homes. The enemy is 500 to the right and 300 up, so
// homing must show on both axes. At no more than 5 units a step, 20 steps cover at most 100 on
// each.
TEST_F(Chara06Test, PlainBombHangsStillAndHomingBombDriftsToTheEnemy) {
    testsupport::TestFighter* enemy = AddEnemy(1, 1500, AIR_Y + 300);
    fighter->moveCounter = 40;
    fighter->actionTimer = 0;
    for (int state : {ACT_SUPER, ACT_SUPER_MAX}) {
        fighter->actionState = state;
        CChara06Bomb bomb(fighter);
        EXPECT_EQ(bomb.countdown, 40);
        for (int i = 0; i < 20; ++i) {
            const float x = bomb.GetX();
            const float y = bomb.GetY();
            bomb.Behave();
            bomb.Move();
            EXPECT_LE(std::abs(bomb.GetX() - x), 5.0f);
            EXPECT_LE(std::abs(bomb.GetY() - y), 5.0f);
        }
        if (state == ACT_SUPER) {
            EXPECT_FLOAT_EQ(bomb.GetX(), 1000);
            EXPECT_FLOAT_EQ(bomb.GetY(), AIR_Y);
        } else {
            EXPECT_GT(bomb.GetX(), 1040);
            EXPECT_GT(bomb.GetY(), AIR_Y + 40);
        }
        EXPECT_FALSE(bomb.dead);
    }
    (void)enemy;
}

// The teammate is 100 away and the enemy 500, so a choice by distance alone would pick the
// teammate and send the bomb left.
TEST_F(Chara06Test, HomingBombInATeamBattleChasesTheEnemyPastATeammate) {
    g_teamMode = 1;
    testsupport::TestFighter* mate = AddEnemy(1, 900, AIR_Y);  // nearer, behind
    mate->team = fighter->GetTeam();
    testsupport::TestFighter* enemy = AddEnemy(2, 1500, AIR_Y);
    fighter->actionState = ACT_SUPER_MAX;
    fighter->moveCounter = 40;
    fighter->actionTimer = 0;
    CChara06Bomb bomb(fighter);
    EXPECT_EQ(bomb.team, fighter->GetTeam());
    // The target is already set when the constructor returns, so the team mode and both teams must
    // be in place before the bomb is built.
    EXPECT_EQ(bomb.target, enemy);
    for (int i = 0; i < 10; ++i) {
        bomb.Behave();
        bomb.Move();
    }
    EXPECT_GT(bomb.GetX(), 1000);  // away from the teammate, toward the enemy
}

TEST_F(Chara06Test, BombHoldsWhatItTouchesHarmlesslyAndFreesItWhenItGoes) {
    fighter->actionState = ACT_SUPER;
    fighter->moveCounter = 3;
    fighter->actionTimer = 0;
    testsupport::TestFighter* enemy = AddEnemy(1, 1000, AIR_Y);
    auto* bomb = RegisterAndKeep(std::make_unique<CChara06Bomb>(fighter));
    ASSERT_NE(bomb, nullptr);
    // The bomb stays at 1000, where it was built. Moving the fighter off leaves the bomb alone in
    // contact with the enemy.
    fighter->SetPos(3000, AIR_Y, 0);
    WorldStep();
    EXPECT_EQ(enemy->holder, bomb);
    EXPECT_EQ(enemy->counts.damaged, 0);
    while (!Pooled<CChara06Bomb>().empty()) WorldStep();
    EXPECT_EQ(Pooled<CChara06Blast>().size(), 1u);
    // The enemy points at whatever holds it, so that pointer must be cleared when the bomb goes,
    // or it would name a deleted object.
    EXPECT_EQ(enemy->holder, nullptr);
    EXPECT_EQ(enemy->GetReaction(), REACT_NORMAL);
    EXPECT_EQ(enemy->counts.damaged, 0);  // the blast hits later, in its third frame
}

TEST_F(Chara06Test, BombWhoseFighterIsGoneGoesOffWithoutABlast) {
    fighter->actionState = ACT_SUPER;
    fighter->moveCounter = 2;
    fighter->actionTimer = 0;
    ASSERT_NE(RegisterAndKeep(std::make_unique<CChara06Bomb>(fighter)), nullptr);
    SetFighter(0, nullptr);
    fighter = nullptr;
    for (int i = 0; i < 3; ++i) WorldStep();
    EXPECT_TRUE(Pooled<CChara06Bomb>().empty());
    EXPECT_TRUE(Pooled<CChara06Blast>().empty());
}

TEST_F(Chara06Test, BlastHitsOnlyTheBodiesInsideInItsThirdFrame) {
    testsupport::TestFighter* inside = AddEnemy(1, 1100, AIR_Y);
    testsupport::TestFighter* later = AddEnemy(2, 2000, AIR_Y);
    auto* blast = RegisterAndKeep(std::make_unique<CChara06Blast>(fighter, 1000, AIR_Y));
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(testsupport::SoundsWithId(11).size(), 1u);
    int frames = 0;
    while (!Pooled<CChara06Blast>().empty() && frames < 100) {
        // Three steps are done by now, so the hit frame has passed. The blast lives for 21 steps
        // more, yet a body put at its centre takes no damage.
        if (frames == 3) later->SetPos(1000, AIR_Y, 0);
        if (frames == 1) {
            EXPECT_EQ(inside->counts.damaged, 0);
        }
        WorldStep();
        ++frames;
    }
    EXPECT_EQ(frames, 24);
    EXPECT_EQ(inside->counts.damaged, 1);
    EXPECT_EQ(later->counts.damaged, 0);
}

// A leap phase left in superPhase must not change the floor rule of a strong hop. The qualified
// call runs the base class's version for comparison.
TEST_F(Chara06Test, StrongHopKeepsTheCommonFloorRule) {
    fighter->actionState = ACT_STRONG;
    fighter->superPhase = C06_LEAP;
    EXPECT_EQ(fighter->UsesFloor(), fighter->CChara::UsesFloor());
}

// In the strong hop moveCounter picks the cell, 34 before the second hit and 35 from then on. In
// the hover animFrame does, with 35 at frame 3 and 32 at frame 5.
TEST_F(Chara06Test, BodyCellsOfTheMoves) {
    struct Row {
        int state, phase, counter, frame, cell;
    };
    const Row rows[] = {
        {ACT_STRONG, 0, 0, 0, 34},        {ACT_STRONG, 0, 1, 0, 35},
        {ACT_SUPER, C06_HOVER, 0, 3, 35}, {ACT_SUPER, C06_HOVER, 0, 5, 32},
        {ACT_SUPER_MAX, C06_AFTERIMAGE, 0, 0, 40}, {ACT_SUPER, C06_LEAP, 0, 0, 10},
    };
    for (const Row& row : rows) {
        fighter->actionState = row.state;
        fighter->superPhase = row.phase;
        fighter->moveCounter = row.counter;
        fighter->animFrame = row.frame;
        fighter->animTick = 0;
        fighter->SelectCell();
        EXPECT_EQ(fighter->bodyCell, row.cell) << "state " << row.state << " phase " << row.phase;
    }
}

TEST_F(Chara06Test, AfterimageDrawsUnmirroredOnlyAfterTheHover) {
    fighter->LoadGraphics();
    fighter->LoadGraphics();  // the sanitizer build catches a leak or a double delete
    // Facing left is the case that matters: an image that followed the facing would be flipped
    // here, and its x scale in m[0][0] would not be positive.
    Place(1000, AIR_Y, DIR_LEFT);
    fighter->actionState = ACT_SUPER;
    for (auto [phase, drawn] : {std::pair{C06_HOVER, false}, std::pair{C06_AFTERIMAGE, true},
                                std::pair{C06_LEAP, false}}) {
        fighter->superPhase = phase;
        const size_t before = graphics.device->draws.size();
        fighter->DrawExtra();
        ASSERT_EQ(graphics.device->draws.size(), before + (drawn ? 1 : 0)) << phase;
        if (!drawn) continue;
        const host::FakeDraw& draw = graphics.device->draws.back();
        EXPECT_FLOAT_EQ(draw.world.m[3][0], 1000);
        EXPECT_GT(draw.world.m[0][0], 0);  // never mirrored
        EXPECT_EQ(draw.zEnable, 0u);
    }
}

TEST_F(Chara06Test, PoseOverlayRisesDuringTicksFiftyToHundred) {
    fighter->LoadGraphics();
    fighter->introPose = 1;
    for (auto [tick, extra] : {std::pair{49, 0}, std::pair{50, 1}, std::pair{99, 1},
                               std::pair{100, 0}}) {
        fighter->animTick = tick;
        const size_t before = graphics.device->draws.size();
        fighter->DrawOverlay();
        const size_t plain = graphics.device->draws.size() - before;
        // The overlay is drawn again at the same tick with both poses off, so the difference is
        // the pose's own picture. The range is half open: tick 99 still draws it, tick 100 does
        // not.
        fighter->introPose = 0;
        fighter->winPoseStarted = 0;
        const size_t base = graphics.device->draws.size();
        fighter->DrawOverlay();
        EXPECT_EQ(plain, graphics.device->draws.size() - base + extra) << tick;
        fighter->introPose = 1;
    }
}

}  // namespace

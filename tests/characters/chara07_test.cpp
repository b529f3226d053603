// Character 07 in a running world: the sparkling dash, the fireball drift,
// the chain super with its catch, hold, release and detonation, and the
// attack objects on their own.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "app/game_data.h"
#include "characters/chara07.h"
#include "characters/chara07_attacks.h"
#include "tests/characters/chara_fixture.h"
#include "world/world_frame.h"
#include "world/world_registry.h"

namespace {

constexpr float AIR_Y = 800;
constexpr int DETONATION_RECORD = 28;

class Chara07Test : public CharacterDrawTest {
protected:
    void SetUp() override {
        CharacterDrawTest::SetUp();
        // Fireball kinds 22..25 tell themselves apart by damage.
        for (int i = 22; i <= 28; ++i) {
            // Record i carries 10 * (i - 21) damage, so 22 gives 10 and 26 gives 50, and a
            // fireball's damage tells which record it read.
            auto* attack = new CAtkData;
            attack->damage = 10 * (i - 21);
            attack->damageMin = 1;
            attack->knockMode = KNOCK_FORWARD;
            attack->reaction = REACT_HIT;
            attack->reactionTime = 10;
            // The table owns its records, so the old one is freed before its slot is filled again.
            // Deleting an empty slot's null pointer does nothing.
            delete g_atkData[i];
            g_atkData[i] = attack;
        }
        // The loop gave this record 70. At 300 it stands far above the other records, which reach
        // 60 at most, so a large drop in hp points to the detonation.
        g_atkData[DETONATION_RECORD]->damage = 300;
        g_atkData[DETONATION_RECORD]->reaction = REACT_BLOWN;
        g_atkData[DETONATION_RECORD]->knockMode = KNOCK_UP_FORWARD;
        g_atkData[DETONATION_RECORD]->force = 10;

        fighter = AddChara<CChara07>(0, 1000, AIR_Y);
        fighter->charaId = 1;
        fighter->ResetForRound();
        fighter->controller = &idlePad;
        fighter->introPose = 0;
        fighter->LoadGraphics();
        Place(1000, AIR_Y, DIR_RIGHT);
    }

    void Place(float x, float y, int facing) { CharacterDrawTest::Place(fighter, x, y, facing); }

    void Release(int state, int c) { CharacterDrawTest::Release(fighter, state, c); }

    int RunMove() { return CharacterDrawTest::RunMove(fighter, 2000); }

    template <class T>
    static std::vector<T*> Attacks() {
        return LiveIn<T>(g_attacks);
    }
    static std::vector<CChara07Spark*> Sparks() { return LiveIn<CChara07Spark>(g_effects); }

    CChara07* fighter = nullptr;
};

// ---- Attack objects.

TEST_F(Chara07Test, FireballsFlyDownAndForwardFromAheadOfTheFighter) {
    // Kind and angle differ from ball to ball, so twenty balls are made on each side and checked
    // against ranges.
    for (int facing : {DIR_RIGHT, DIR_LEFT}) {
        fighter->facing = facing;
        const float side = facing == DIR_RIGHT ? 1 : -1;
        for (int i = 0; i < 20; ++i) {
            CChara07Fireball ball(fighter);
            EXPECT_FLOAT_EQ(ball.GetX(), 1000 + 32 * side);
            EXPECT_FLOAT_EQ(ball.GetY(), AIR_Y - 10);
            EXPECT_NEAR(std::hypot(ball.GetVX(), ball.GetVY()), 16, 1e-3);
            // y grows upward, so the vertical speed is negated to give an angle below the horizon.
            // At 30 degrees a speed of 16 is about 13.9 forward and 8 down.
            const float below = std::atan2(-ball.GetVY(), std::fabs(ball.GetVX())) * 180 / 3.14159265f;
            EXPECT_GE(below, 30 - 1e-3);
            EXPECT_LE(below, 60 + 1e-3);
            EXPECT_GT(ball.GetVX() * side, 0);
            ASSERT_GE(ball.kind, 0);
            ASSERT_LE(ball.kind, 4);
            EXPECT_EQ(ball.damage, 10 * (ball.kind + 1));  // record 22 + kind
        }
    }
}

TEST_F(Chara07Test, FireballBurstsOnSolidGroundAndRingsAtTwentyFrames) {
    auto* ball = RegisterAndKeep(std::make_unique<CChara07Fireball>(fighter));
    ASSERT_NE(ball, nullptr);
    ball->SetVX(0);
    ball->SetVY(0);
    for (int i = 0; i < 20; ++i) WorldStep();
    EXPECT_EQ(ball->age, 20);
    EXPECT_TRUE(Sparks().empty());
    // The ball has hung still in the air for 20 steps, so being put in the ground is what sets it
    // off. The next step removes it, which is why the pools are asked afterwards and not the
    // pointer.
    ball->SetPos(1000, 350, 0);  // inside the ground row
    WorldStep();
    EXPECT_TRUE(Attacks<CChara07Fireball>().empty());
    const auto sparks = Sparks();
    ASSERT_EQ(sparks.size(), 5u);
    for (CChara07Spark* spark : sparks) {
        EXPECT_NEAR(spark->GetX(), 1000, 5.01);  // at most one step of its flight
        EXPECT_NEAR(spark->GetY(), 350, 5.01);
    }
}

TEST_F(Chara07Test, FireballHitsTheBodyItTouchesOnce) {
    testsupport::TestFighter* enemy = AddEnemy(1, 1200, AIR_Y);
    auto* ball = RegisterAndKeep(std::make_unique<CChara07Fireball>(fighter));
    ball->SetPos(1200, AIR_Y, 0);
    ball->SetVX(0);
    ball->SetVY(0);
    WorldStep();
    EXPECT_LT(enemy->hp, 1000);
    // The hit uses the ball up, with the same five sparks as on the ground, so it cannot strike
    // the body twice.
    EXPECT_TRUE(Attacks<CChara07Fireball>().empty());
    EXPECT_EQ(Sparks().size(), 5u);
}

TEST_F(Chara07Test, SparkStaysOpaqueForThreeQuartersOfItsLife) {
    fighter->facing = DIR_LEFT;
    CChara07Spark spark(fighter, true, 96, 10, 1, 16);
    EXPECT_FLOAT_EQ(spark.GetX(), 1000 - 96);
    EXPECT_FLOAT_EQ(spark.GetY(), AIR_Y + 10);
    const int life = spark.lifetime;
    ASSERT_GE(life, 40);
    ASSERT_LT(life, 70);
    std::vector<float> alphas;
    // The loop stops one update short of the lifetime. With a life of 40, alphas[20] comes from
    // update 21, within the opaque first 30, and the last entry from update 39, late in the fade.
    // One more update ends the spark.
    for (int i = 0; i < life - 1; ++i) {
        spark.Update();
        alphas.push_back(spark.alpha);
    }
    EXPECT_FLOAT_EQ(alphas[life / 2], 1);
    EXPECT_LT(alphas.back(), 0.5f);
    EXPECT_FALSE(spark.IsDead());
    spark.Update();
    EXPECT_TRUE(spark.IsDead());
}

// Growth takes 1 + 5 * (links - 1) steps: 36 for 8 links and 26 for 6. The reach limits equal 32 *
// (links + 1), which is 288 and 224.
TEST_F(Chara07Test, ChainsGrowOneLinkEveryFiveFramesWithinTheirReach) {
    struct Case {
        int state;
        int links;
        int framesToGrow;
        float reach;
    };
    for (const Case& test : {Case{ACT_SUPER, 8, 35, 288}, Case{ACT_SUPER_MAX, 6, 25, 224}}) {
        ClearObjectPools();
        for (auto*& chain : fighter->chains) chain = nullptr;
        fighter->facing = DIR_LEFT;
        fighter->actionState = test.state;
        auto* chain = RegisterAndKeep(std::make_unique<CChara07Chain>(fighter));
        ASSERT_NE(chain, nullptr);
        int frame = 0;
        while (chain->linkCount < test.links && frame < 100) {
            chain->Behave();
            ++frame;
        }
        // The first link comes on the first step, the last framesToGrow later.
        EXPECT_EQ(frame, test.framesToGrow + 1) << test.state;
        for (int i = 0; i < 10; ++i) chain->Behave();
        EXPECT_EQ(chain->linkCount, test.links);
        const CChara07ChainLink* first = chain->firstLink;
        if (test.state == ACT_SUPER) {
            // Straight ahead is 180 degrees when facing left, so the first link may leave up to 45
            // degrees to either side of it.
            EXPECT_GE(first->angle, 135);
            EXPECT_LE(first->angle, 225);
        }
        const CChara07ChainLink* last = chain->lastLink;
        EXPECT_LE(std::hypot(last->x - 1000, last->y - AIR_Y), test.reach + 1e-3);
        EXPECT_EQ(chain->boxCount, test.links);
        chain->Kill();
    }
}

TEST_F(Chara07Test, SparklesWrapAheadOfTheFighterAndLiftByTheirOldAngle) {
    ASSERT_NE(fighter->sparkles[C07_SPARKLES - 1], nullptr);  // made by LoadGraphics
    for (const auto& sparkle : fighter->sparkles) {
        EXPECT_GE(sparkle->forward, 0);
        EXPECT_LE(sparkle->forward, 128);
        EXPECT_GE(sparkle->angleSpeed, 10);
        EXPECT_LE(sparkle->angleSpeed, 20);
    }
    CChara07Sparkle& sparkle = *fighter->sparkles[0];
    // 127 + 4 = 131 passes 128 and wraps to 3, and 350 + 10 comes round to 0. The lift uses the
    // angle from before the update: 64 * sin(350) is about -11.1, where the new angle would give
    // 0.
    sparkle.forward = 127;
    sparkle.forwardSpeed = 4;
    sparkle.angle = 350;
    sparkle.angleSpeed = 10;
    sparkle.Update();
    EXPECT_FLOAT_EQ(sparkle.forward, 3);
    EXPECT_FLOAT_EQ(sparkle.angle, 0);
    EXPECT_NEAR(sparkle.lift, 64 * std::sin(350 * 3.14159265 / 180), 1e-3);
}

// ---- The fighter's moves.

TEST_F(Chara07Test, StrongAttackDashesWithThreeWeakHitsAndAFullOne) {
    Place(1000, AIR_Y, DIR_LEFT);
    Release(ACT_STRONG, 0);
    EXPECT_FLOAT_EQ(fighter->GetVX(), -8);
    const size_t drawsBefore = graphics.device->draws.size();
    fighter->DrawOverlay();  // the sparkles in place of the overlay pose
    EXPECT_EQ(graphics.device->draws.size() - drawsBefore, static_cast<size_t>(C07_SPARKLES));
    std::vector<std::pair<int, int>> hits;  // frame, reaction
    const CAttackObject* last = nullptr;
    int frames = 0;
    for (int frame = 0; fighter->actionState == ACT_STRONG && frame < 100; ++frame) {
        // A change of attack object marks a new hit. The frame noted is the number of world steps
        // since the release, so the hit at 0 comes from the release itself.
        if (fighter->attackObj && fighter->attackObj != last) {
            last = fighter->attackObj;
            hits.push_back({frame, last->reaction});
        }
        WorldStep();
        frames = frame + 1;
    }
    EXPECT_EQ(hits, (std::vector<std::pair<int, int>>{
                        {0, REACT_HIT}, {5, REACT_HIT}, {10, REACT_HIT}, {15, REACT_BLOWN}}));
    EXPECT_EQ(frames, 20);
    EXPECT_FLOAT_EQ(fighter->GetY(), AIR_Y);  // level
    EXPECT_EQ(Sparks().size(), 5u);
}

TEST_F(Chara07Test, SpecialDriftsBackAndFiresEveryTwoFrames) {
    // High above the ground, so no fireball lands before the count.
    constexpr float HIGH_Y = 5000;
    // One ball leaves every second frame from frame 0: 15 frames give 0 to 14, which is 8 balls,
    // and 60 give 0 to 58, which is 30. Both lengths equal c + 10.
    for (auto [c, frames, balls] : {std::tuple{5, 15, 8}, std::tuple{50, 60, 30}}) {
        ClearObjectPools();
        Place(1000, HIGH_Y, DIR_RIGHT);
        Release(ACT_SPECIAL, c);
        EXPECT_FLOAT_EQ(fighter->GetVX(), -2);
        EXPECT_FLOAT_EQ(fighter->GetVY(), 2);
        EXPECT_EQ(RunMove(), frames) << "c " << c;
        EXPECT_EQ(Attacks<CChara07Fireball>().size(), static_cast<size_t>(balls)) << "c " << c;
        EXPECT_LT(fighter->GetX(), 1000);
        EXPECT_GT(fighter->GetY(), HIGH_Y);
    }
}

TEST_F(Chara07Test, SuperChainCountAndLengthFollowTheCharge) {
    struct Case {
        int state, c, chains;
    };
    // The counts fit 2 + c / 5 with a top of 11: 40 gives 2 + 8 = 10 and 45 gives 11, while 50
    // would give 12 but stays at 11.
    for (const Case& test : {Case{ACT_SUPER, 0, 2}, Case{ACT_SUPER, 45, 11},
                             Case{ACT_SUPER_MAX, 40, 10}, Case{ACT_SUPER_MAX, 50, 11}}) {
        ClearObjectPools();
        Place(1000, AIR_Y, DIR_RIGHT);
        // The move has three stretches of c + 100, 60 and c + 40 frames, which makes 200 in all at
        // c 0 and 300 at c 50.
        Release(test.state, test.c);
        EXPECT_EQ(fighter->chainCount, test.chains);
        EXPECT_EQ(Attacks<CChara07Chain>().size(), static_cast<size_t>(test.chains));
        // RunMove counts the release frame too.
        EXPECT_EQ(RunMove() - 1, (test.c + 100) + 60 + (test.c + 40)) << test.c;
        EXPECT_TRUE(Attacks<CChara07Chain>().empty());
        EXPECT_FLOAT_EQ(fighter->GetX(), 1000);
        EXPECT_FLOAT_EQ(fighter->GetY(), AIR_Y);
    }
}

TEST_F(Chara07Test, ChainHoldsDamagesAndDetonatesOnACaughtEnemy) {
    // The release at charge 0 sends out two chains, which is why exactly one holder and one
    // inactive entry are expected further down.
    testsupport::TestFighter* enemy = AddEnemy(1, 1100, AIR_Y);
    fighter->charge = 0;
    Release(ACT_SUPER, 0);
    // The chains come out forward; run until one holds the enemy.
    int frame = 1;
    while (!enemy->holder && frame < 60) {
        WorldStep();
        ++frame;
    }
    ASSERT_NE(enemy->holder, nullptr);
    EXPECT_EQ(enemy->GetReaction(), 10);
    int holders = 0, inactive = 0;
    for (CChara07Chain* chain : Attacks<CChara07Chain>()) {
        // One chain at a time holds a body. The other still lists it as a victim but with its link
        // inactive, so both chains must have an entry.
        const CObjectLink* link = FindLink(chain->victims, enemy);
        ASSERT_NE(link, nullptr);  // caught or shared
        (link->active ? holders : inactive) += 1;
    }
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(inactive, 1);

    // The hold should cost the enemy hp without moving it, so position and hp are both noted
    // before the steps.
    const float heldX = enemy->GetX(), heldY = enemy->GetY();
    const int hpCaught = enemy->hp;
    for (int i = 0; i < 30; ++i) WorldStep();
    EXPECT_LT(enemy->hp, hpCaught);  // damaged every 10 frames
    // Links first, then the hold picture over the held body.
    const size_t drawsBefore = graphics.device->draws.size();
    // A chain draws one picture per link, and the hold picture comes once for the held body, not
    // once for each chain that lists it. Hence the single 1 added to the sum.
    size_t links = 0;
    for (CChara07Chain* chain : Attacks<CChara07Chain>()) {
        chain->Draw();
        links += static_cast<size_t>(chain->linkCount);
    }
    EXPECT_EQ(graphics.device->draws.size() - drawsBefore, links + 1);
    EXPECT_FLOAT_EQ(enemy->GetX(), heldX);
    EXPECT_FLOAT_EQ(enemy->GetY(), heldY);

    // PAD_THROW presses set the held body's escape back by 1 to 3.
    enemy->reactionTimer = 50;
    fighter->OnThrowButton();
    EXPECT_GE(enemy->reactionTimer, 47);
    EXPECT_LE(enemy->reactionTimer, 49);

    while (fighter->superPhase == 0) WorldStep();
    EXPECT_NE(enemy->holder, nullptr);  // the release keeps it held
    // hp is read again here so that damage from the hold so far does not count toward the 300. The
    // check below is an upper limit, which leaves room for further damage during the release.
    const int hpBeforeBlast = enemy->hp;
    while (fighter->superPhase == 1) WorldStep();
    EXPECT_EQ(enemy->holder, nullptr);
    EXPECT_EQ(enemy->GetReaction(), REACT_BLOWN);
    EXPECT_LE(enemy->hp, hpBeforeBlast - 300);
    EXPECT_EQ(Sparks().size() >= 10, true);
    for (CChara07Chain* chain : fighter->chains) EXPECT_EQ(chain, nullptr);
}

TEST_F(Chara07Test, EndingTheSuperReleasesTheHeldEnemyAtOnce) {
    testsupport::TestFighter* enemy = AddEnemy(1, 1100, AIR_Y);
    Release(ACT_SUPER, 0);
    for (int i = 0; i < 60 && !enemy->holder; ++i) WorldStep();
    ASSERT_NE(enemy->holder, nullptr);
    fighter->EndAction();
    // Ending the action empties the fighter's slots straight away, while the chains themselves go
    // in the next world step. The slots are therefore checked before that step and the pool after
    // it.
    for (CChara07Chain* chain : fighter->chains) EXPECT_EQ(chain, nullptr);
    WorldStep();  // the world deletes the killed chains
    EXPECT_TRUE(Attacks<CChara07Chain>().empty());
    EXPECT_EQ(enemy->holder, nullptr);
    EXPECT_NE(enemy->GetReaction(), 10);
}

TEST_F(Chara07Test, ChainsClearedBehindTheFightersBackLeaveNoEntries) {
    Release(ACT_SUPER, 10);
    ASSERT_NE(fighter->chains[0], nullptr);
    ClearObjectPools();  // a round start
    // The chains were deleted from outside the fighter, so its slots have to be emptied along with
    // them, or the three calls below would reach deleted objects.
    for (CChara07Chain* chain : fighter->chains) EXPECT_EQ(chain, nullptr);
    fighter->MessageChains(ATKMSG_FOLLOW);
    fighter->KillChains();
    fighter->OnThrowButton();
}

TEST_F(Chara07Test, ThrowReleasesBurstSparksAheadOfTheFighter) {
    fighter->facing = DIR_LEFT;
    for (auto [state, sparks] : {std::pair{ACT_THROW, 10u}, std::pair{ACT_POWER_THROW, 10u},
                                 std::pair{ACT_NONE, 0u}}) {
        ClearObjectPools();
        fighter->actionState = state;
        fighter->OnThrowRelease();
        const auto made = Sparks();
        EXPECT_EQ(made.size(), sparks) << state;
        // No world step has run since the release, so the sparks are still exactly at their
        // starting point, x 872.
        for (CChara07Spark* spark : made) EXPECT_FLOAT_EQ(spark->GetX(), 1000 - 128);
    }
}

TEST_F(Chara07Test, BodyCellsOfTheMoves) {
    struct Row {
        int state, phase, cell;
    };
    for (const Row& row : {Row{ACT_STRONG, 0, 36}, Row{ACT_SUPER, 0, 37}, Row{ACT_SUPER_MAX, 1, 27},
                           Row{ACT_SUPER, 2, 39}}) {
        fighter->actionState = row.state;
        fighter->superPhase = row.phase;
        // Both super states use the same phase numbers. The animation is set back to its start, so
        // each row checks the first cell of its pose.
        fighter->animFrame = 0;
        fighter->animTick = 0;
        fighter->SelectCell();
        EXPECT_EQ(fighter->bodyCell, row.cell) << row.state << " " << row.phase;
    }
}

}  // namespace

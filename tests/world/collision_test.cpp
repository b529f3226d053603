// The hit rule, extra hits, push-apart and item pickup.
#include "tests/world/world_fixture.h"
#include "world/attack_object.h"
#include "world/collision.h"

namespace {

using testsupport::Record;
using testsupport::SoundsWithId;
using testsupport::TestActor;
using testsupport::TestFighter;

// Shared set-up for tests that call the collision functions directly. Bodies move between the
// calls only when a pass pushes them or a test places them, so the expected positions can be
// worked out by hand.
class CollisionTest : public WorldTest {
protected:
    // A registered attack owned by owner, with a 40-unit box around (x, y).
    CAttackObject* AddAttack(CGameObject* owner, float x, float y) {
        // The four offsets run left, top, right, bottom, so an attack at (1000, 400) covers x 980
        // to 1020. The 10 after them is what a hit costs: 1000 hp becomes 990.
        auto attack = std::make_unique<CAttackObject>(owner, -20, 20, 20, -20, 10, 1.0f, 0, 30, 0,
                                                      true, false, false, KNOCK_UP, REACT_HIT, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        attack->dead = 0;
        attack->SetPos(x, y, 0);
        // The world takes ownership here. The returned pointer is only borrowed, to let a test
        // inspect the attack after a pass.
        return RegisterAndKeep(std::move(attack));
    }

    // A body knocked flying at (vx, vy).
    static void Launch(CActor& flyer, int reaction, float vx, float vy) {
        // Reaction and velocity are written straight into the actor, with no hit behind them, so
        // hp and contacts stay as they were before the clash under test.
        flyer.reaction = reaction;
        flyer.SetVX(vx);
        flyer.SetVY(vy);
    }
};

// The owner is a bare actor that is never registered. It lends the attack its team, 2, which
// spares the mate, while team 5 and the obstacle without a team both count as another side.
TEST_F(CollisionTest, AttacksHitOnlyBodiesOfAnotherSide) {
    TestActor owner;
    owner.Setup(2, 0, 0);
    TestFighter* mate = AddFighter(0, 1000, 400, 2);
    TestFighter* enemy = AddFighter(1, 1000, 400, 5);
    auto* obstacle = AddObstacle(1000, 400);
    AddAttack(&owner, 1000, 400);
    CollideAttacksBodies(g_fighters, FIGHTER_SLOTS);
    CollideAttacksBodies(g_obstacles, OBSTACLE_POOL_SIZE);
    EXPECT_EQ(mate->hp, 1000);
    EXPECT_EQ(enemy->hp, 990);
    EXPECT_EQ(obstacle->hp, 990);

    // An attack of no owner has no team, like the obstacle: no hit.
    auto* stray = AddObstacle(1500, 400);
    // At x 1500 the stray obstacle is far outside the first attack's box, so only the ownerless
    // attack could change its hp.
    AddAttack(nullptr, 1500, 400);
    CollideAttacksBodies(g_obstacles, OBSTACLE_POOL_SIZE);
    EXPECT_EQ(stray->hp, 1000);
}

// Each attack remembers its own victims. Three passes with one attack therefore cost 10 hp once,
// while a second attack starts with no victims and takes the enemy from 990 to 980, although the
// first is still in play.
TEST_F(CollisionTest, OneAttackHitsEachBodyOnceAndNeverItsOwner) {
    TestFighter* owner = AddFighter(0, 1000, 400);
    TestFighter* enemy = AddFighter(1, 1000, 400);
    CAttackObject* attack = AddAttack(owner, 1000, 400);
    for (int frame = 0; frame < 3; ++frame) CollideAttacksBodies(g_fighters, FIGHTER_SLOTS);
    EXPECT_EQ(enemy->hp, 990);
    // Called without the pass, to show that the hit itself refuses the owner and does not record
    // it as a victim.
    TryHit(owner, attack);
    EXPECT_FALSE(attack->HasVictim(owner));

    AddAttack(owner, 1000, 400);  // a second attack hits in the same frame
    CollideAttacksBodies(g_fighters, FIGHTER_SLOTS);
    EXPECT_EQ(enemy->hp, 980);
}

// The comparison includes the edges: the body's left edge, 1036 - 16 = 1020, equals the attack's
// right edge, 1000 + 20, and that counts as a hit.
TEST_F(CollisionTest, TouchingEdgesHitAndBodiesWithoutABoxAreNeverHit) {
    TestFighter* owner = AddFighter(0, 0, 0);
    TestFighter* touching = AddFighter(1, 1036, 400);  // left edge 1020 = box right edge
    TestFighter* boxless = AddFighter(2, 1000, 400);
    boxless->bodyBox.reset();
    AddAttack(owner, 1000, 400);
    CollideAttacksBodies(g_fighters, FIGHTER_SLOTS);
    EXPECT_EQ(touching->hp, 990);
    EXPECT_EQ(boxless->hp, 1000);
    // Yet the boxless body still meets others as a point.
    TestFighter* near = AddFighter(3, 1010, 400);
    // The point at x 1000 lies inside the other body's span, 994 to 1026.
    EXPECT_TRUE(BoxOverlap(boxless, near));
}

TEST_F(CollisionTest, AnAttackMarkedByItsHitStillMeetsTheRestOfThatTable) {
    struct OneShot : CAttackObject {
        using CAttackObject::CAttackObject;
        // Kills the attack from inside the hit hook, which is the moment the test is about.
        void OnHitLanded() override { Kill(); }
    };
    TestActor owner;
    owner.Setup(7, 0, 0);
    TestFighter* first = AddFighter(0, 1000, 400);
    TestFighter* second = AddFighter(1, 1000, 400);
    auto* obstacle = AddObstacle(1000, 400);
    // Built by hand because AddAttack creates a plain CAttackObject, without the overridden hook.
    auto* attack = new OneShot(&owner, -20, 20, 20, -20, 10, 1.0f, 0, 30, 0, true, false, false,
                               KNOCK_UP, REACT_HIT, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               0, 0, 0);
    attack->SetPos(1000, 400, 0);
    // Ownership passes to the world, so the raw pointer is not used after this line.
    RegisterObject(std::unique_ptr<CGameObject>(attack));
    CollideAttacksBodies(g_fighters, FIGHTER_SLOTS);
    // The kill takes effect between passes, not between bodies. Both fighters were hit in the pass
    // before, but this one skips the attack. Checking the mark after each body would spare the
    // second fighter.
    CollideAttacksBodies(g_obstacles, OBSTACLE_POOL_SIZE);
    EXPECT_EQ(first->hp, 990);
    EXPECT_EQ(second->hp, 990);
    EXPECT_EQ(obstacle->hp, 1000);
}

// One flyer meeting one other body. When clashes is false, the pair is expected to be pushed apart
// without losing hp.
struct ClashCase {
    const char* name;
    int flyerTeam, otherTeam;
    int reaction;
    float vx, vy;
    bool clashes;
};

TEST_F(CollisionTest, ExtraHitNeedsAFastFlyerOfAnotherSide) {
    // The rows bracket the speed limit: 1.9 is too slow, while 2 is enough, in either direction
    // and along either axis. Two bodies without a team do clash, unlike an ownerless attack and an
    // obstacle.
    const ClashCase cases[] = {
        {"blown", 1, 2, REACT_BLOWN, 3, 0, true},
        {"spinning", 1, 2, REACT_SPIN, 0, -2, true},
        {"too slow", 1, 2, REACT_BLOWN, 1.9f, 0, false},
        {"same team", 1, 1, REACT_BLOWN, 3, 0, false},
        {"not flying", 1, 2, REACT_HIT, 3, 0, false},
        {"no team at all", NO_TEAM, NO_TEAM, REACT_BLOWN, 3, 0, true},
        {"no team against a team", NO_TEAM, 1, REACT_SPIN, 3, 0, true},
    };
    for (const ClashCase& c : cases) {
        // New actors for each row, since contacts remembered from an earlier clash would block the
        // next one.
        TestActor flyer, other;
        flyer.Setup(c.flyerTeam, 1000, 400, 16, 32, 100);
        other.Setup(c.otherTeam, 1010, 400, 16, 32, 100);
        Launch(flyer, c.reaction, c.vx, c.vy);
        // A refused extra hit falls through to the push-apart, which moves the pair from 1000 and
        // 1010 to 999 and 1011.
        ResolveContact(&flyer, &other);
        // The loss depends on a random roll, so the test asks only whether hp fell.
        EXPECT_EQ(other.hp < 1000, c.clashes) << c.name;
        EXPECT_EQ(flyer.hp < 1000, c.clashes) << c.name;
        if (!c.clashes) {
            EXPECT_EQ(flyer.GetX(), 999) << c.name;  // pushed apart instead
            EXPECT_EQ(other.GetX(), 1011) << c.name;
        }
    }
}

TEST_F(CollisionTest, ExtraHitLaunchesTheOtherLikeTheFlyerAndBothRemember) {
    TestActor flyer, other, earlier;
    flyer.Setup(1, 1000, 400, 16, 32, 200);
    other.Setup(2, 1010, 400, 16, 32, 100);
    Launch(flyer, REACT_SPIN, -6, 4);
    flyer.facing = DIR_LEFT;
    flyer.guarding = 1;  // left over from this frame: it must not slow what the other gets
    flyer.AddContact(&earlier);
    // The draws are used in order, the flyer's first and the other's second. Changing the order of
    // the rolls in the code would break both hp checks below.
    ForceRandomResults({RANDOM_MAX, 0});
    EXPECT_TRUE(TryExtraHit(&flyer, &other));
    EXPECT_EQ(other.GetVX(), -6);
    EXPECT_EQ(other.GetVY(), 4);
    EXPECT_EQ(other.GetReaction(), REACT_SPIN);
    EXPECT_EQ(other.facing, DIR_LEFT);
    EXPECT_EQ(other.reactionDuration, 100);
    EXPECT_EQ(flyer.hp, 1000);       // its guard took the first roll
    EXPECT_EQ(other.hp, 840);        // its own roll: -trunc(0.8 x 200)
    // The other body inherits the flyer's earlier contacts as well as its motion.
    EXPECT_TRUE(other.HasContact(&earlier));
    EXPECT_TRUE(flyer.HasContact(&other));
    ASSERT_EQ(SoundsWithId(4).size(), 1u);
    EXPECT_EQ(SoundsWithId(4)[0].x, 1010);
    EXPECT_EQ(Record().spawns.back().kind, testsupport::SPAWN_HIT_SPARK);
    EXPECT_EQ(Record().spawns.back().colour[1], 255);

    // Known to each other: no second clash until one recovers.
    Launch(flyer, REACT_SPIN, -6, 4);
    // Speed and reaction qualify again, so the remembered contact is what refuses this clash.
    EXPECT_FALSE(TryExtraHit(&flyer, &other));
    other.Recover();
    // Both sides are cleared before the next try. The flyer needs no new launch, because the
    // refused attempt left its flight intact.
    flyer.ResetContacts();
    EXPECT_TRUE(TryExtraHit(&flyer, &other));
}

TEST_F(CollisionTest, GuardedCrashSoundsByFlightAndShowsTheGuardSpark) {
    for (int flight : {REACT_BLOWN, REACT_SPIN}) {
        // Empties the record so that the sound count and the last spawn belong to this kind of
        // flight alone.
        testsupport::ClearRecord();
        TestActor flyer, other;
        flyer.Setup(1, 1000, 400);
        other.Setup(2, 1010, 400);
        other.guarding = 1;
        Launch(flyer, flight, 5, 0);
        EXPECT_TRUE(TryExtraHit(&flyer, &other));
        EXPECT_EQ(other.GetVX(), 2.5f);  // the guard halves the push
        EXPECT_EQ(SoundsWithId(flight == REACT_BLOWN ? 6 : 5).size(), 1u);
        EXPECT_EQ(Record().spawns.back().kind, testsupport::SPAWN_GUARD_SPARK);
    }
}

TEST_F(CollisionTest, BodiesThatOptOutOrCannotBeHitNeverClash) {
    TestActor flyer, other;
    flyer.Setup(1, 1000, 400);
    other.Setup(2, 1010, 400);
    Launch(flyer, REACT_BLOWN, 5, 0);
    other.extraHit = false;
    EXPECT_FALSE(TryExtraHit(&flyer, &other));
    // Restored so that hittable is the one remaining reason for the second refusal.
    other.extraHit = true;
    other.hittable = false;
    EXPECT_FALSE(TryExtraHit(&flyer, &other));
}

TEST_F(CollisionTest, SolidBodiesSeparateByOneUnitEachAndStayAtTheSameX) {
    TestFighter* a = AddFighter(0, 1000, 400, 3);
    TestFighter* b = AddFighter(1, 1010, 400, 3);
    // The table is checked against itself. Visiting the pair in both orders would move the bodies
    // twice, to 998 and 1012.
    CollideBodies(g_fighters, g_fighters, FIGHTER_SLOTS, FIGHTER_SLOTS);
    EXPECT_EQ(a->GetX(), 999);   // each pair once per pass
    EXPECT_EQ(b->GetX(), 1011);

    // With equal x there is no side to push towards, so neither body moves.
    b->SetPos(999, 400, 0);
    CollideBodies(g_fighters, g_fighters, FIGHTER_SLOTS, FIGHTER_SLOTS);
    EXPECT_EQ(a->GetX(), 999);
    EXPECT_EQ(b->GetX(), 999);

    // One body that is not solid is enough to stop the push, even though the two overlap again at
    // 999 and 1010.
    b->solid = false;
    b->SetPos(1010, 400, 0);
    CollideBodies(g_fighters, g_fighters, FIGHTER_SLOTS, FIGHTER_SLOTS);
    EXPECT_EQ(b->GetX(), 1010);
}

TEST_F(CollisionTest, FightersAgainstObstaclesAndObstaclesAgainstEachOther) {
    TestFighter* fighter = AddFighter(0, 1000, 400);
    auto* crate = AddObstacle(1020, 400);
    auto* other = AddObstacle(1040, 400);
    CollideBodies(g_fighters, g_obstacles, FIGHTER_SLOTS, OBSTACLE_POOL_SIZE);
    EXPECT_EQ(fighter->GetX(), 999);
    EXPECT_EQ(crate->GetX(), 1021);
    EXPECT_EQ(other->GetX(), 1040);  // out of the fighter's reach
    // The crate, now at 1021, still overlaps the obstacle at 1040, so they part to 1020 and 1041.
    // The fighter takes no part in this pass.
    CollideBodies(g_obstacles, g_obstacles, OBSTACLE_POOL_SIZE, OBSTACLE_POOL_SIZE);
    EXPECT_EQ(crate->GetX(), 1020);
    EXPECT_EQ(other->GetX(), 1041);
}

TEST_F(CollisionTest, StandingFightersPickUpBottlesOnce) {
    g_players[0].mpGain = 4;
    TestFighter* fighter = AddFighter(0, 1000, 400);
    TestFighter* second = AddFighter(1, 1000, 400);
    TestFighter* downed = AddFighter(2, 1400, 400);
    downed->knockedOut = 1;
    auto* bottle = AddBottle(1000, 400, 1);
    auto* untouched = AddBottle(1400, 400, 2);
    // Both standing fighters overlap the bottle. The one in the lower slot takes it, and the
    // knocked-out fighter leaves the bottle at 1400 alone.
    CollideItems();
    EXPECT_EQ(fighter->mp, 50);
    EXPECT_EQ(second->mp, 0);  // already taken this pass
    EXPECT_EQ(bottle->pickups, 1);
    EXPECT_TRUE(bottle->IsDead());
    EXPECT_EQ(untouched->pickups, 0);
    ASSERT_EQ(SoundsWithId(2).size(), 1u);
    EXPECT_EQ(SoundsWithId(2)[0].x, 1000);

    // Only bottles are picked up, and only solid ones.
    auto* plain = RegisterAndKeep(std::make_unique<TestActor>(KIND_ITEM));
    plain->Setup(NO_TEAM, 1000, 400);
    auto* ghost = AddBottle(1000, 400, 0);
    ghost->solid = false;
    // The first bottle is dead but was not removed by the test. The unchanged sound count shows
    // that it is not taken a second time.
    CollideItems();
    EXPECT_EQ(ghost->pickups, 0);
    EXPECT_EQ(SoundsWithId(2).size(), 1u);
}

}  // namespace

// The battle frame's passes together, and a seeded soak under them.
#include <set>

#include "battle/battle_effects.h"
#include "tests/world/world_fixture.h"
#include "world/attack_object.h"
#include "world/hold_attack.h"
#include "world/teams.h"
#include "world/world_frame.h"

namespace {

using testsupport::TestActor;
using testsupport::TestBottle;
using testsupport::TestFighter;
using testsupport::TestObstacle;

// These tests run whole frames through WorldStep, so they depend on the passes working together in
// their order.
class WorldFrameTest : public WorldTest {};

TEST_F(WorldFrameTest, MarkedObjectsGoAfterTheFrameAndFightersStay) {
    TestFighter* fighter = AddFighter(0, 1000, 500);
    AddBottle(1500, 500);
    auto* crate = AddObstacle(1800, 500);
    RegisterObject(std::make_unique<CAttackObject>());
    RegisterObject(std::make_unique<CEffectObject>());
    crate->Kill();
    g_attacks[0]->Kill();
    g_effects[0]->Kill();
    fighter->Kill();
    // Kill only sets a mark. The frame deletes marked objects from the pools, but a fighter keeps
    // its slot even when marked.
    WorldStep();
    EXPECT_EQ(g_obstacles[0], nullptr);
    EXPECT_EQ(g_attacks[0], nullptr);
    EXPECT_EQ(g_effects[0], nullptr);
    EXPECT_NE(g_items[0], nullptr);
    EXPECT_EQ(g_fighters[0], fighter);
}

TEST_F(WorldFrameTest, AHitInTheFrameLaunchesTheVictimWhichThenFallsAndLands) {
    // Standing height: a centre at 417 puts the bottom at 385, where the victim must come down
    // again.
    TestFighter* attacker = AddFighter(0, 1000, 417);
    TestFighter* victim = AddFighter(1, 1030, 417);
    victim->weight = 0;
    auto* attack = new CAttackObject(attacker, -10, 20, 40, -20, 10, 1.0f, 12, 5, 0, true, true,
                                     false, KNOCK_UP_FORWARD, REACT_HIT, 0, 0, 3, 4, 0, 0, 0, 0,
                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    RegisterObject(std::unique_ptr<CGameObject>(attack));
    WorldStep();
    EXPECT_EQ(victim->hp, 990);
    EXPECT_GT(victim->GetY(), 417);  // moved in the same frame
    EXPECT_EQ(victim->airborne, 1);
    // Marked after its one hit so that it cannot strike again during the flight.
    attack->Kill();
    // The limit of 200 frames makes a victim that never lands a failure rather than an endless
    // loop.
    for (int i = 0; i < 200 && victim->GetReaction() != REACT_NORMAL; ++i) WorldStep();
    EXPECT_EQ(victim->GetReaction(), REACT_NORMAL);
    EXPECT_EQ(victim->GetBottom(), 385);
    EXPECT_EQ(victim->counts.landings, 1);
}

TEST_F(WorldFrameTest, PickedUpBottleAndAKnockedOutObstacleLeaveInTheSameFrame) {
    AddFighter(0, 1000, 417);
    AddBottle(1000, 417, 2);
    struct Breakable : TestObstacle {
        // Marks itself when knocked out, so the hit and the removal can happen in one frame.
        void OnKnockout() override { Kill(); }
    };
    auto* crate = RegisterAndKeep(std::make_unique<Breakable>());
    crate->Setup(NO_TEAM, 1600, 417, 16, 32, 100, 5);
    TestActor owner;
    owner.Setup(3, 0, 0);
    auto* attack = new CAttackObject(&owner, -20, 20, 20, -20, 50, 1.0f, 0, 5, 0, true, false,
                                     false, KNOCK_UP, REACT_HIT, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0, 0, 0, 0, 0, 0, 0);
    attack->SetPos(1600, 417, 0);
    RegisterObject(std::unique_ptr<CGameObject>(attack));
    WorldStep();
    EXPECT_EQ(g_items[0], nullptr);
    EXPECT_EQ(g_obstacles[0], nullptr);
    EXPECT_EQ(attack->victims, nullptr);  // unlinked before the obstacle went
}

TEST_F(WorldFrameTest, PopupsLiveTheirTimeInTheEffectPool) {
    SetWorldEffects(&BattleEffects());  // the real popup, in place of the recorder
    TestFighter* fighter = AddFighter(0, 1000, 417);
    fighter->OnDamaged(-10, 0);  // a fighter's HP changes only here
    ASSERT_NE(g_effects[0], nullptr);
    // The popup lives through 146 frames and is gone after the 147th.
    for (int i = 0; i < 146; ++i) WorldStep();
    EXPECT_NE(g_effects[0], nullptr);
    WorldStep();
    EXPECT_EQ(g_effects[0], nullptr);
}

// ---- Seeded soak ----

class WorldSoakTest : public WorldTest {
protected:
    // Both ends are included: 0.999 is added to high and the fraction is cut off, so Pick(0, 3)
    // draws from 0 to 3.999 and gives 0 to 3. The cut goes toward zero, so low must not be
    // negative.
    static int Pick(int low, int high) {
        return static_cast<int>(RandomRange(static_cast<float>(low), static_cast<float>(high) + 0.999f));
    }

    // Addresses of everything the world holds now. The checks look pointers up in this set without
    // following them, so a stale one is found without reading freed memory.
    std::set<const CGameObject*> Registered() const {
        std::set<const CGameObject*> all;
        for (auto* f : g_fighters) if (f) all.insert(f);
        for (auto* o : g_attacks) if (o) all.insert(o);
        for (auto* o : g_effects) if (o) all.insert(o);
        for (auto* o : g_items) if (o) all.insert(o);
        for (auto* o : g_obstacles) if (o) all.insert(o);
        return all;
    }

    // A pool is an array plus a free list of slot numbers, linked through next from head and ended
    // by -1. Every slot must be either free or occupied, never both or neither, so the two counts
    // add up to size.
    static void CheckPool(CGameObject** pool, int size, const int* next, int head, int kind) {
        std::set<int> free;
        for (int i = head; i != -1; i = next[i]) {
            // Range first, since i indexes both arrays. A slot seen twice ends the walk, which
            // would otherwise run forever.
            ASSERT_TRUE(i >= 0 && i < size);
            ASSERT_TRUE(free.insert(i).second) << "free list loops";
            ASSERT_EQ(pool[i], nullptr) << "free slot " << i << " is occupied";
        }
        int occupied = 0;
        for (int i = 0; i < size; ++i) {
            if (!pool[i]) continue;
            ++occupied;
            ASSERT_EQ(pool[i]->slot, i);
            ASSERT_EQ(pool[i]->GetKind(), kind);
        }
        ASSERT_EQ(occupied + static_cast<int>(free.size()), size) << "slots leaked";
    }

    // The pools are checked first, then the references between objects are looked up in the set of
    // registered ones, so a link to a deleted object fails here.
    void CheckInvariants() {
        CheckPool(g_attacks, ATTACK_POOL_SIZE, g_attackNext, g_attackHead, KIND_ATTACK);
        CheckPool(g_effects, EFFECT_POOL_SIZE, g_effectNext, g_effectHead, KIND_EFFECT);
        CheckPool(g_items, ITEM_POOL_SIZE, g_itemNext, g_itemHead, KIND_ITEM);
        CheckPool(g_obstacles, OBSTACLE_POOL_SIZE, g_obstacleNext, g_obstacleHead, KIND_OBSTACLE);
        std::set<const CGameObject*> all = Registered();
        auto checkBody = [&](const CActor* body) {
            ASSERT_GE(body->hp, 0);
            ASSERT_LE(body->hp, body->hpMax);
            ASSERT_GE(body->mp, 0);
            ASSERT_LE(body->mp, body->mpMax);
            if (body->holder) {
                ASSERT_TRUE(all.count(body->holder)) << "holder is gone";
            }
            if (body->target) {
                ASSERT_TRUE(all.count(body->target)) << "target is gone";
            }
            for (const CObjectLink* link = body->contacts; link; link = link->next) {
                ASSERT_TRUE(all.count(link->object)) << "contact is gone";
            }
        };
        for (auto* f : g_fighters) if (f) checkBody(f);
        for (auto* o : g_items) if (o) checkBody(static_cast<CActor*>(o));
        for (auto* o : g_obstacles) if (o) checkBody(static_cast<CActor*>(o));
        for (auto* o : g_attacks) {
            if (!o) continue;
            auto* attack = static_cast<CAttackObject*>(o);
            if (attack->owner) {
                ASSERT_TRUE(all.count(attack->owner)) << "owner is gone";
            }
            int fighters = 0;
            for (CObjectLink* link = attack->victims; link; link = link->next) {
                // Checked before the next line reads the object: on failure the function returns
                // here.
                ASSERT_TRUE(all.count(link->object)) << "victim is gone";
                fighters += link->object->GetKind() == KIND_CHARA;
            }
            // The count of fighters hit may be lower than the number of fighters listed, but never
            // higher.
            ASSERT_LE(attack->fightersHit, fighters);
        }
    }

    void SpawnAttack() {
        CChara* owner = g_fighters[Pick(0, FIGHTER_SLOTS - 1)];
        CActor* near = g_fighters[Pick(0, FIGHTER_SLOTS - 1)];
        if (Pick(0, 3) == 0) {
            auto* grab = RegisterAndKeep(std::make_unique<CThrowAttack>(owner, 0, 30, 70, -30,
                                                          RandomRange(4, 20), Pick(5, 30), 40));
            // Null when the pool is full; the list may only name grabs that the world took.
            if (grab) grabs.push_back(grab);
            return;
        }
        static const int reactions[] = {REACT_HIT, REACT_BLOWN, REACT_SPIN, REACT_PUSH, 7, 12};
        auto* attack = new CAttackObject(
            Pick(0, 4) ? static_cast<CGameObject*>(owner) : nullptr, -30, 30, 30, -30,
            Pick(0, 300), RandomRange(0, 1), RandomRange(0, 30), Pick(0, 40), Pick(0, 20),
            Pick(0, 1) != 0, Pick(0, 1) != 0, false, Pick(0, 14), reactions[Pick(0, 5)], 0, 0,
            Pick(0, 25), Pick(0, 25), Pick(0, 2), 0, 0, 0, Pick(0, 2), 0, 0, 0, 0, 0, 0, 0, 0, 0);
        // Clears any removal mark left by construction, so attacks without an owner get their
        // frame too.
        attack->dead = 0;
        attack->holdMode = Pick(0, 5) == 0;
        attack->releaseOnSeparate = Pick(0, 1);
        attack->unlinkOnRelease = Pick(0, 1);
        attack->SetPos(near->GetX() + RandomRange(-40, 40), near->GetY() + RandomRange(-40, 40), 0);
        attack->SetVX(RandomRange(-8, 8));
        RegisterObject(std::unique_ptr<CGameObject>(attack));
    }

    void MessageGrabs() {
        static const int messages[] = {ATKMSG_CATCH, ATKMSG_FOLLOW, ATKMSG_POWERTHROW,
                                       ATKMSG_THROW};
        // The messages come in random order, so a grab may be told to throw or follow before it
        // caught anyone. A killed grab stays valid until the next WorldStep removes it.
        for (CThrowAttack* grab : grabs) {
            grab->Message(messages[Pick(0, 3)]);
            if (Pick(0, 4) == 0) grab->Kill();
        }
    }

    // Right after the frame's removals, before anything new is made: drop
    // the grabs the world deleted.
    void ForgetRemovedGrabs() {
        std::set<const CGameObject*> all = Registered();
        // Only addresses are compared. Waiting until new attacks are made could let one at a
        // reused address pass for the deleted grab.
        std::erase_if(grabs, [&](CThrowAttack* grab) { return !all.count(grab); });
    }

    std::vector<CThrowAttack*> grabs;
};

TEST_F(WorldSoakTest, RandomHitsKeepTheWorldConsistent) {
    SeedRandom(20240611);
    bool sawHold = false, sawClash = false;
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        TestFighter* f = AddFighter(slot, 400 + 180 * static_cast<float>(slot), 600,
                                    slot % 3);
        f->rotateByReaction = 1;
        f->weight = RandomRange(0, 300);
        f->hp = f->hpMax = 3000;
    }
    for (int frame = 0; frame < 400; ++frame) {
        // A new round starts at frames 0, 120, 240 and 360. The grabs list is emptied with the
        // pools, as clearing them deletes the grabs it names.
        if (frame % 120 == 0) {
            grabs.clear();
            ClearObjectPools();  // a round start
            for (auto* f : g_fighters) RebuildTeammates(f);
            for (int i = 0; i < 6; ++i) AddObstacle(RandomRange(200, 2000), RandomRange(450, 900));
            for (int i = 0; i < 6; ++i) AddBottle(RandomRange(200, 2000), RandomRange(450, 900), Pick(0, 2));
        }
        // Spawning, messages and marks come before the step so that one frame meets them together.
        // Removed grabs are forgotten right after it, before the next frame sends messages.
        for (int i = Pick(0, 12); i > 0; --i) SpawnAttack();
        MessageGrabs();
        for (auto* o : g_attacks) {
            if (o && Pick(0, 6) == 0) o->Kill();
        }
        for (auto* o : g_obstacles) {
            if (o && Pick(0, 80) == 0) o->Kill();  // broken mid-round
        }
        for (auto* f : g_fighters) {
            f->guarding = Pick(0, 3) == 0;
            if (Pick(0, 20) == 0) f->SetAngle(RandomRange(-14000, 14000));
        }
        WorldStep();
        ForgetRemovedGrabs();
        // Stops the run at the first broken frame and names it; an ASSERT inside CheckInvariants
        // alone would not end the test.
        ASSERT_NO_FATAL_FAILURE(CheckInvariants()) << "frame " << frame;
        for (auto* f : g_fighters) {
            sawHold = sawHold || f->holder;
            sawClash = sawClash || f->GetPastReaction() == REACT_SPIN;
        }
    }
    // The run did exercise holds and flights, not just empty frames.
    EXPECT_TRUE(sawHold);
    EXPECT_TRUE(sawClash);
    // Cleared here rather than left to TearDown so that the counts of live objects can be checked
    // for leaks.
    ClearWorld();
    EXPECT_EQ(TestFighter::live, 0);
    EXPECT_EQ(TestObstacle::live, 0);
    EXPECT_EQ(TestBottle::live, 0);
}

}  // namespace

// Pools, free lists, registration, removal and the clears.
#include "tests/world/world_fixture.h"
#include "world/attack_object.h"

namespace {

using testsupport::TestActor;
using testsupport::TestFighter;

// An effect that counts how many of its kind are alive.
class CountedEffect : public CEffectObject {
public:
    CountedEffect() { ++live; }
    ~CountedEffect() override { --live; }
    // Shared by all tests in the process, so an effect leaked by one test would upset the absolute
    // counts in the next.
    static inline int live = 0;
};

class WorldRegistryTest : public WorldTest {};

TEST_F(WorldRegistryTest, FullPoolDeletesTheObjectAndFreedSlotsAreReusedFirst) {
    // A fresh pool hands out its slots in rising order from 0.
    for (int i = 0; i < EFFECT_POOL_SIZE; ++i) ASSERT_EQ(RegisterObject(new CountedEffect), i);
    EXPECT_EQ(RegisterObject(new CountedEffect), -1);
    EXPECT_EQ(CountedEffect::live, EFFECT_POOL_SIZE);

    RemoveObject(g_effects[37]);
    EXPECT_EQ(g_effects[37], nullptr);
    EXPECT_EQ(RegisterObject(new CountedEffect), 37);

    // The free list works last in, first out. Removing 5 and then 9 leaves 9 at the head with 5
    // behind it, so the next two objects get 9 and 5, and the head becomes -1 because the pool is
    // full again.
    RemoveObject(g_effects[5]);
    RemoveObject(g_effects[9]);
    auto* first = new CountedEffect;
    EXPECT_EQ(RegisterObject(first), 9);
    EXPECT_EQ(first->slot, 9);
    EXPECT_EQ(RegisterObject(new CountedEffect), 5);
    EXPECT_EQ(g_effectHead, -1);
}

TEST_F(WorldRegistryTest, KindsGoToTheirPoolsAndOthersAreDeleted) {
    auto* attack = new CAttackObject;
    auto* item = new TestActor(KIND_ITEM);
    auto* obstacle = new TestActor(KIND_OBSTACLE);
    // Each kind has a pool of its own, so all three first registrations return slot 0.
    EXPECT_EQ(RegisterObject(attack), 0);
    EXPECT_EQ(RegisterObject(item), 0);
    EXPECT_EQ(RegisterObject(obstacle), 0);
    EXPECT_EQ(g_attacks[0], attack);
    EXPECT_EQ(g_items[0], item);
    EXPECT_EQ(g_obstacles[0], obstacle);

    // This count includes the item and the obstacle just registered. Finding it unchanged later
    // shows that the rejected actors were deleted and these two were kept.
    int before = TestActor::live;
    EXPECT_EQ(RegisterObject(new TestActor(KIND_CHARA)), -1);
    EXPECT_EQ(RegisterObject(new TestActor(0)), -1);
    // A plain effect registered as an attack or item would be used as one.
    auto* wrongClass = new CountedEffect;
    // The kind now claims an attack while the class is still an effect, so registration has to
    // look at the real type as well.
    wrongClass->kind = KIND_ATTACK;
    EXPECT_EQ(RegisterObject(wrongClass), -1);
    EXPECT_EQ(TestActor::live, before);
    EXPECT_EQ(CountedEffect::live, 0);
    EXPECT_EQ(RegisterAndKeep(new TestActor(0)), nullptr);
}

TEST_F(WorldRegistryTest, UnregisteredObjectIsDeletedWithoutTouchingAPool) {
    auto* loose = new CountedEffect;
    RemoveObject(loose);
    EXPECT_EQ(CountedEffect::live, 0);
    // The head still at 0 shows that no slot was pushed onto the free list for an object that
    // never had one.
    EXPECT_EQ(g_effectHead, 0);
    // Null has to be accepted; not crashing is all this line tests.
    RemoveObject(nullptr);
}

TEST_F(WorldRegistryTest, SetFighterReplacesAndDeletesTheOldOne) {
    auto* a = new TestFighter;
    auto* b = new TestFighter;
    SetFighter(3, a);
    EXPECT_EQ(a->slot, 3);
    // Deletes a, which must not be used from here on.
    SetFighter(3, b);
    EXPECT_EQ(TestFighter::live, 1);
    EXPECT_EQ(g_fighters[3], b);
}

TEST_F(WorldRegistryTest, ClearObjectPoolsKeepsFightersAndHandsOutSlotsFromZero) {
    TestFighter* fighter = AddFighter(0, 1000, 400);
    for (int i = 0; i < 5; ++i) RegisterObject(new CountedEffect);
    // The gap puts slot 2 at the head of the free list. The clear has to rebuild the list and not
    // just empty the slots, or the registrations below would not get 0, 1 and 2.
    RemoveObject(g_effects[2]);
    RegisterObject(new CAttackObject);
    AddObstacle(1200, 400);
    ClearObjectPools();
    EXPECT_EQ(CountedEffect::live, 0);
    EXPECT_EQ(g_fighters[0], fighter);
    EXPECT_EQ(RegisterObject(new CountedEffect), 0);
    EXPECT_EQ(RegisterObject(new CountedEffect), 1);
    EXPECT_EQ(RegisterObject(new CountedEffect), 2);
    EXPECT_EQ(RegisterObject(new CAttackObject), 0);

    ClearWorld();
    EXPECT_EQ(TestFighter::live, 0);
    EXPECT_EQ(g_fighters[0], nullptr);
}

TEST_F(WorldRegistryTest, ClearingThePoolsLeavesNoHolderOrVictimBehind) {
    TestFighter* victim = AddFighter(1, 1000, 400);
    TestActor* item = RegisterAndKeep(new TestActor(KIND_ITEM));
    item->Setup(NO_TEAM, 1000, 400);
    auto* hold = new CAttackObject;
    hold->holdMode = 1;
    hold->AddVictim(victim);
    hold->AddVictim(item);
    RegisterObject(hold);
    ClearObjectPools();  // attacks go first: the holds release their bodies
    // Only the fighter can be checked, because the item was deleted by the same clear.
    EXPECT_EQ(victim->holder, nullptr);

    // An item deleted while an attack still lists it leaves no stale link.
    auto* plain = RegisterAndKeep(new CAttackObject);
    TestActor* crate = RegisterAndKeep(new TestActor(KIND_OBSTACLE));
    plain->AddVictim(crate);
    // The crate is now both victim and owner, so its removal has two pointers to clear in an
    // attack that stays.
    plain->owner = crate;
    RemoveObject(crate);
    EXPECT_EQ(plain->victims, nullptr);
    EXPECT_EQ(plain->owner, nullptr);
}

TEST_F(WorldRegistryTest, RemovedBodyLeavesNoContactOrTeammateLink) {
    // A guarded crash keeps the fighter free, so nothing resets its contacts
    // before the broken crate goes; a later crate made at the same address
    // must not count as already met.
    TestFighter* fighter = AddFighter(0, 1000, 400);
    TestFighter* mate = AddFighter(1, 1000, 400, 0);
    TestActor* crate = RegisterAndKeep(new TestActor(KIND_OBSTACLE));
    fighter->AddContact(crate);
    crate->AddContact(fighter);
    RemoveObject(crate);
    EXPECT_EQ(fighter->contacts, nullptr);

    fighter->AddTeammate(mate);
    fighter->ResetContacts();
    // Replacing slot 1 deletes mate, and the fighter's link to it has to go with it.
    SetFighter(1, new TestFighter);
    EXPECT_EQ(fighter->teammates, nullptr);
    EXPECT_EQ(fighter->contacts, nullptr);
}

}  // namespace

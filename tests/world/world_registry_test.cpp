// Pools, free lists, registration, removal and the clears.
#include <string>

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
    // Kept across tests; it is back at 0 for each because TearDown clears the world, which deletes
    // the effects left.
    static inline int live = 0;
};

// RegisterObject returns the slot number or -1, and deletes what it refuses, so the tests follow
// objects through the pool arrays and through counts of live ones.
class WorldRegistryTest : public WorldTest {};

TEST_F(WorldRegistryTest, FullPoolDeletesTheObjectAndFreedSlotsAreReusedFirst) {
    for (int i = 0; i < EFFECT_POOL_SIZE; ++i) ASSERT_EQ(RegisterObject(std::make_unique<CountedEffect>()), i);
    EXPECT_EQ(RegisterObject(std::make_unique<CountedEffect>()), -1);
    // The refused effect is already gone here, which is why live stays at the pool's size.
    EXPECT_EQ(CountedEffect::live, EFFECT_POOL_SIZE);

    RemoveObject(g_effects[37]);
    EXPECT_EQ(g_effects[37], nullptr);
    EXPECT_EQ(RegisterObject(std::make_unique<CountedEffect>()), 37);

    // Freed slots form a stack: 5 and then 9 are given back, so 9 is handed out first and then 5.
    // The head is -1 again once nothing is free.
    RemoveObject(g_effects[5]);
    RemoveObject(g_effects[9]);
    auto* first = new CountedEffect;
    EXPECT_EQ(RegisterObject(std::unique_ptr<CGameObject>(first)), 9);
    EXPECT_EQ(first->slot, 9);
    EXPECT_EQ(RegisterObject(std::make_unique<CountedEffect>()), 5);
    EXPECT_EQ(g_effectHead, -1);
}

// Lines of text that contain part.
int LinesWith(const std::string& text, const std::string& part) {
    int count = 0;
    // This counts matches, which equals lines as long as part occurs at most once in each.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(WorldRegistryTest, AFullPoolSaysSoOncePerPoolAndRound) {
    testing::internal::CaptureStderr();
    // Three effects and two bottles too many give one message per pool, and the count of 2 below
    // shows that no other pool spoke up.
    for (int i = 0; i < EFFECT_POOL_SIZE + 3; ++i) RegisterObject(std::make_unique<CountedEffect>());
    for (int i = 0; i < ITEM_POOL_SIZE + 2; ++i) AddBottle(0, 0);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LinesWith(log, "world: the effect pool is full (512 objects)"), 1) << log;
    EXPECT_EQ(LinesWith(log, "world: the item pool is full (50 objects)"), 1) << log;
    EXPECT_EQ(LinesWith(log, "pool is full"), 2) << log;

    // The next round may say it again.
    ClearObjectPools();
    testing::internal::CaptureStderr();
    for (int i = 0; i < EFFECT_POOL_SIZE + 1; ++i) RegisterObject(std::make_unique<CountedEffect>());
    log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LinesWith(log, "world: the effect pool is full"), 1) << log;
    EXPECT_EQ(CountedEffect::live, EFFECT_POOL_SIZE);
}

TEST_F(WorldRegistryTest, KindsGoToTheirPoolsAndOthersAreDeleted) {
    auto* attack = new CAttackObject;
    auto* item = new TestActor(KIND_ITEM);
    auto* obstacle = new TestActor(KIND_OBSTACLE);
    EXPECT_EQ(RegisterObject(std::unique_ptr<CGameObject>(attack)), 0);
    EXPECT_EQ(RegisterObject(std::unique_ptr<CGameObject>(item)), 0);
    EXPECT_EQ(RegisterObject(std::unique_ptr<CGameObject>(obstacle)), 0);
    EXPECT_EQ(g_attacks[0], attack);
    EXPECT_EQ(g_items[0], item);
    EXPECT_EQ(g_obstacles[0], obstacle);

    // Taken while the item and the obstacle are alive, so an unchanged count later shows that only
    // the refused ones were deleted.
    int before = TestActor::live;
    EXPECT_EQ(RegisterObject(std::make_unique<TestActor>(KIND_CHARA)), -1);
    EXPECT_EQ(RegisterObject(std::make_unique<TestActor>(0)), -1);
    // A plain effect registered as an attack or item would be used as one.
    auto* wrongClass = new CountedEffect;
    // Registration looks at the real class as well as at kind, so changing the number is not
    // enough.
    wrongClass->kind = KIND_ATTACK;
    EXPECT_EQ(RegisterObject(std::unique_ptr<CGameObject>(wrongClass)), -1);
    EXPECT_EQ(TestActor::live, before);
    EXPECT_EQ(CountedEffect::live, 0);
    EXPECT_EQ(RegisterAndKeep(std::make_unique<TestActor>(0)), nullptr);
}

TEST_F(WorldRegistryTest, UnregisteredObjectIsDeletedWithoutTouchingAPool) {
    auto* loose = new CountedEffect;
    RemoveObject(loose);
    EXPECT_EQ(CountedEffect::live, 0);
    // The free list still starts at slot 0: the object had no slot to give back.
    EXPECT_EQ(g_effectHead, 0);
    RemoveObject(nullptr);
}

TEST_F(WorldRegistryTest, SetFighterReplacesAndDeletesTheOldOne) {
    auto* a = new TestFighter;
    auto* b = new TestFighter;
    SetFighter(3, a);
    EXPECT_EQ(a->slot, 3);
    // The world owns its fighters, so a is deleted by this call and must not be used after it.
    SetFighter(3, b);
    EXPECT_EQ(TestFighter::live, 1);
    EXPECT_EQ(g_fighters[3], b);
}

TEST_F(WorldRegistryTest, ClearObjectPoolsKeepsFightersAndHandsOutSlotsFromZero) {
    TestFighter* fighter = AddFighter(0, 1000, 400);
    for (int i = 0; i < 5; ++i) RegisterObject(std::make_unique<CountedEffect>());
    // Slot 2 is now at the front of the free list. Getting 0, 1, 2 after the clear shows that the
    // list is rebuilt, not carried over.
    RemoveObject(g_effects[2]);
    RegisterObject(std::make_unique<CAttackObject>());
    AddObstacle(1200, 400);
    ClearObjectPools();
    EXPECT_EQ(CountedEffect::live, 0);
    EXPECT_EQ(g_fighters[0], fighter);
    EXPECT_EQ(RegisterObject(std::make_unique<CountedEffect>()), 0);
    EXPECT_EQ(RegisterObject(std::make_unique<CountedEffect>()), 1);
    EXPECT_EQ(RegisterObject(std::make_unique<CountedEffect>()), 2);
    EXPECT_EQ(RegisterObject(std::make_unique<CAttackObject>()), 0);

    ClearWorld();
    EXPECT_EQ(TestFighter::live, 0);
    EXPECT_EQ(g_fighters[0], nullptr);
}

TEST_F(WorldRegistryTest, ClearingThePoolsLeavesNoHolderOrVictimBehind) {
    TestFighter* victim = AddFighter(1, 1000, 400);
    TestActor* item = RegisterAndKeep(std::make_unique<TestActor>(KIND_ITEM));
    item->Setup(NO_TEAM, 1000, 400);
    auto* hold = new CAttackObject;
    hold->holdMode = 1;
    hold->AddVictim(victim);
    hold->AddVictim(item);
    RegisterObject(std::unique_ptr<CGameObject>(hold));
    ClearObjectPools();  // attacks go first: the holds release their bodies
    // The item is deleted by the clear as well, so only the fighter, which outlives it, can be
    // asked for its holder.
    EXPECT_EQ(victim->holder, nullptr);

    // An item deleted while an attack still lists it leaves no stale link.
    auto* plain = RegisterAndKeep(std::make_unique<CAttackObject>());
    TestActor* crate = RegisterAndKeep(std::make_unique<TestActor>(KIND_OBSTACLE));
    plain->AddVictim(crate);
    // The crate is both victim and owner here, so its removal has to clear two separate references
    // in an attack that lives on.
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
    TestActor* crate = RegisterAndKeep(std::make_unique<TestActor>(KIND_OBSTACLE));
    // The link is made both ways; only the fighter's side is left to check after the crate is
    // gone.
    fighter->AddContact(crate);
    crate->AddContact(fighter);
    RemoveObject(crate);
    EXPECT_EQ(fighter->contacts, nullptr);

    fighter->AddTeammate(mate);
    fighter->ResetContacts();
    // Replacing the fighter in slot 1 deletes mate, so this path has to clean the links as
    // RemoveObject does.
    SetFighter(1, new TestFighter);
    EXPECT_EQ(fighter->teammates, nullptr);
    EXPECT_EQ(fighter->contacts, nullptr);
}

}  // namespace

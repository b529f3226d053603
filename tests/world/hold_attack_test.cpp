// Grabs: catching, carrying, throwing and letting go.
#include <cmath>

#include "tests/world/world_fixture.h"
#include "world/collision.h"
#include "world/hold_attack.h"

namespace {

using testsupport::TestFighter;

// The victim stands 40 to the right of the thrower at the same height, inside the reach of 0 to 60
// that Grab gives, so one CollideAttacksBodies pass is enough to hold it.
class HoldAttackTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        thrower = AddFighter(0, 1000, 400);
        victim = AddFighter(1, 1040, 400);
        victim->weight = 0;
    }

    // A grab in front of the thrower, registered like a fighter's grab.
    CThrowAttack* Grab(float force = 10, int holdTime = 15) {
        // The world owns the grab from here. The result is null when the attack pool is full, as
        // the grab is then deleted.
        return RegisterAndKeep(
            new CThrowAttack(thrower, 0, 20, 60, -20, force, holdTime, 40));
    }

    TestFighter* thrower = nullptr;
    TestFighter* victim = nullptr;
};

TEST_F(HoldAttackTest, TouchListsHoldsAndTurnsTheVictimTowardTheThrower) {
    CThrowAttack* grab = Grab();
    ASSERT_NE(grab, nullptr);
    // The touch alone holds the victim and costs no HP; the later messages decide what happens to
    // it.
    CollideAttacksBodies(g_fighters, FIGHTER_SLOTS);
    EXPECT_TRUE(grab->HasVictim(victim));
    EXPECT_FALSE(grab->HasVictim(thrower));
    EXPECT_EQ(victim->holder, grab);
    EXPECT_EQ(victim->GetReaction(), REACT_HELD);
    EXPECT_EQ(victim->facing, DIR_LEFT);
    EXPECT_EQ(victim->reactionDuration, 60);
    EXPECT_EQ(victim->hp, 1000);
    EXPECT_TRUE(HasListedVictim(grab));
}

TEST_F(HoldAttackTest, CatchCarriesUpsideDownAndFollowsTheThrower) {
    CThrowAttack* grab = Grab();
    CollideAttacksBodies(g_fighters, FIGHTER_SLOTS);
    grab->Message(ATKMSG_CATCH);
    EXPECT_FALSE(grab->IsActive());
    EXPECT_EQ(victim->GetX(), 1040);
    EXPECT_EQ(victim->GetY(), 400);
    EXPECT_EQ(victim->GetReaction(), 11);
    // The carry distance is 40 in front: 1000 + 40 = 1040 at the catch, and 900 - 40 = 860 once
    // the thrower faces left.
    thrower->SetPos(900, 450, 0);
    thrower->facing = DIR_LEFT;
    grab->Message(ATKMSG_FOLLOW);
    EXPECT_EQ(victim->GetX(), 860);
    EXPECT_EQ(victim->GetY(), 450);
    grab->Message(12345);  // unknown messages do nothing
    EXPECT_EQ(victim->GetX(), 860);
}

TEST_F(HoldAttackTest, ThrowPlacesTheVictimBeyondTheFrontEdgeAndLaunchesIt) {
    thrower->SetPos(516, 400, 0);  // left edge at 500
    thrower->facing = DIR_LEFT;
    victim->SetPos(480, 400, 0);
    // Facing left mirrors the reach to 456..516, which takes in the victim at 480.
    CThrowAttack* grab = Grab();
    CollideAttacksBodies(g_fighters, FIGHTER_SLOTS);
    grab->Message(ATKMSG_CATCH);
    grab->Message(ATKMSG_THROW);
    // The victim is put 64 beyond the left edge, 500 - 64 = 436. The launch is mirrored too: 135
    // degrees is up and to the left.
    EXPECT_EQ(victim->GetX(), 436);
    EXPECT_EQ(victim->holder, nullptr);
    EXPECT_EQ(victim->GetReaction(), REACT_BLOWN);
    EXPECT_NEAR(std::atan2(victim->GetVY(), victim->GetVX()) * 180 / 3.1415927, 135, 0.01);
    EXPECT_EQ(victim->hp, 999);  // a throw of no damage still costs 1 HP
    EXPECT_TRUE(victim->HasContact(thrower));

    // Removed after the frame, the grab no longer frees the flying victim.
    grab->Kill();
    RemoveObject(grab);
    EXPECT_EQ(victim->GetReaction(), REACT_BLOWN);
}

TEST_F(HoldAttackTest, PowerThrowIsStrongerLongerAndSpins) {
    // Nobody has to be held: the message raises the grab's own numbers by half, 10 to 15 and 15 to
    // 22, with the fraction of 22.5 cut off.
    CThrowAttack* grab = Grab(10, 15);
    grab->Message(ATKMSG_POWERTHROW);
    EXPECT_EQ(grab->force, 15);
    EXPECT_EQ(grab->reactionTime, 22);
    EXPECT_EQ(grab->reaction, REACT_SPIN);
}

TEST_F(HoldAttackTest, GrabThatCatchesNobodyStaysActiveUntilRemovedAndFreesOnRemoval) {
    victim->SetPos(1500, 400, 0);
    CThrowAttack* grab = Grab();
    // x = 1500 is past the reach, which ends at 1060. Since the grab stays active, the second pass
    // can still catch the victim.
    CollideAttacksBodies(g_fighters, FIGHTER_SLOTS);
    EXPECT_TRUE(grab->IsActive());
    EXPECT_EQ(grab->grabbed, 0);
    EXPECT_FALSE(HasListedVictim(grab));

    victim->SetPos(1040, 400, 0);
    CollideAttacksBodies(g_fighters, FIGHTER_SLOTS);
    ASSERT_EQ(victim->GetReaction(), REACT_HELD);
    grab->Kill();  // the thrower's action ended early
    // The victim is still held here, so the removal frees it; after a throw it has no holder and
    // its flight goes on.
    RemoveObject(grab);
    EXPECT_EQ(victim->GetReaction(), REACT_NORMAL);
    EXPECT_EQ(victim->holder, nullptr);
}

TEST_F(HoldAttackTest, VictimThatRecoversIsLetGo) {
    CThrowAttack* grab = Grab();
    CollideAttacksBodies(g_fighters, FIGHTER_SLOTS);
    grab->Message(ATKMSG_CATCH);
    // Recover clears the victim's side of the link; UpdateVictims then brings the grab's list and
    // count into line.
    victim->Recover();  // mashed out of the carry
    EXPECT_EQ(victim->holder, nullptr);
    grab->UpdateVictims();
    EXPECT_FALSE(HasListedVictim(grab));
    EXPECT_EQ(grab->fightersHit, 0);
}

TEST_F(HoldAttackTest, WithoutOwnerTheGrabMarksItselfAndBelongsToNoTeam) {
    CThrowAttack grab(nullptr, 0, 20, 60, -20, 10, 15, 40);
    EXPECT_TRUE(grab.IsDead());
    EXPECT_EQ(grab.GetTeam(), NO_TEAM);
    EXPECT_EQ(grab.GetX(), 0);
}

TEST_F(HoldAttackTest, RefusedGrabHoldsNothingAndTakesNoMessages) {
    // The victim stands inside the grab's box: a grab the world takes holds
    // it, and one the full pool refuses leaves it free through the hit pass
    // and the thrower's messages.
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full pool" : "free pool");
        // Clearing the pools also drops the grab of the first round, so both rounds start with
        // nothing held.
        ClearObjectPools();
        victim->Recover();
        victim->SetPos(1040, 400, 0);
        if (full) {
            for (int i = 0; i < ATTACK_POOL_SIZE; ++i) RegisterObject(new CAttackObject);
        }
        CThrowAttack* grab = Grab();
        EXPECT_EQ(grab == nullptr, full);
        CollideAttacksBodies(g_fighters, FIGHTER_SLOTS);
        // SendAttackMessage accepts the null of a refused grab, which a direct call of
        // grab->Message could not.
        SendAttackMessage(grab, ATKMSG_CATCH);
        if (!full) {
            EXPECT_EQ(victim->holder, grab);
            continue;
        }
        SendAttackMessage(grab, ATKMSG_THROW);
        EXPECT_EQ(victim->GetReaction(), REACT_NORMAL);
        EXPECT_EQ(victim->holder, nullptr);
    }
}

}  // namespace

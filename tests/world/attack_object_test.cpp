// Attack parameters, damage rolls, the knockback table, attachment and the
// victim list.
#include <cmath>

#include "app/game_data.h"
#include "tests/world/world_fixture.h"
#include "world/attack_object.h"

namespace {

using testsupport::Record;
using testsupport::TestActor;

// Runs CAttackObject instances against hand-placed victims and checks what a hit leaves behind:
// hit points, reaction, velocity, sounds, effects and the list of bodies already struck. The hit
// tests take a free-standing attack from MakeAttack() and pass victims straight to ApplyHit(),
// with no overlap search. The constructor tests first put a chosen record, or none, into the
// shared attack table through AtkRecordSwap, because the short constructor looks its parameters up
// there. The list and hold tests drive AddVictim(), ReleaseVictim() and UpdateVictims() by hand.
class AttackObjectTest : public WorldTest {
protected:
    // A free-standing attack at (1000, 400) with force 10 and damage 20.
    static CAttackObject* MakeAttack(int knockMode, int facing, int reaction = REACT_HIT) {
        // The later arguments show up in the sound and effect test: hit sound 7, guard sound 8,
        // smoke count 2, three stars whose rim colour starts at 4, and a spark colour starting at
        // 10. The fraction 1.0 makes each roll the whole 20, so a victim drops from 1000 to
        // exactly 980.
        auto* attack = new CAttackObject(nullptr, -20, 20, 20, -20, 20, 1.0f, 10, 30, 0, true,
                                         false, false, knockMode, reaction, 0, 0, 7, 8, 2, 1, 2, 3,
                                         3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
        attack->dead = 0;  // made without an owner, which marks it; revived for the test
        attack->team = 3;
        attack->SetPos(1000, 400, 0);
        attack->facing = facing;
        return attack;
    }

    // Measured from due right with y pointing up, so 90 is straight up, -90 straight down and 180
    // due left.
    static float LaunchDegrees(const CActor& victim) {
        return std::atan2(victim.GetVY(), victim.GetVX()) * 180.0f / 3.1415927f;
    }

    // Difference of two directions, -180..180.
    static float AngleGap(float a, float b) {
        // With inputs in -180..180, adding 540 keeps the fmod argument positive. The wrap makes
        // 180 and -180 equal: 360 + 540 = 900 leaves 180, and taking 180 off gives 0. The sign is
        // then dropped, so callers get 0..180.
        float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
        return std::fabs(d);
    }
};

// Puts a record into an attack-table slot for one test.
class AtkRecordSwap {
public:
    // The record is borrowed, not owned, so it has to outlive the swap.
    AtkRecordSwap(int number, CAtkData* record) : number(number), saved(g_atkData[number]) {
        g_atkData[number] = record;
    }
    // Runs even when a failed ASSERT leaves the test early, so later tests find the slot as it
    // was.
    ~AtkRecordSwap() { g_atkData[number] = saved; }

private:
    int number;
    CAtkData* saved;
};

// The draw picks a point between damage x fraction and the whole damage: 0 gives 5, the largest
// gives 10, and the half draw lands near 7.5 and is truncated to 7.
TEST_F(AttackObjectTest, RollDamageStaysBetweenTheFractionAndTheWholeAndIsAtLeastOne) {
    CAttackObject attack;
    attack.damage = 10;
    attack.SetDamageSpread(0.5f);
    ForceRandomResults({0, RANDOM_MAX, RANDOM_MAX / 2});
    EXPECT_EQ(attack.RollDamage(), 5);
    EXPECT_EQ(attack.RollDamage(), 10);
    EXPECT_EQ(attack.RollDamage(), 7);
    // The floor of 1 holds for an attack without damage and also for a range of 0 to 1 rolled at
    // its lowest.
    attack.damage = 0;
    EXPECT_EQ(attack.RollDamage(), 1);
    attack.damage = 1;
    attack.SetDamageSpread(0);
    ForceRandomResults({0});
    EXPECT_EQ(attack.RollDamage(), 1);
}

TEST_F(AttackObjectTest, DamageSpreadIsLimitedToZeroToOne) {
    CAttackObject attack;
    attack.SetDamageSpread(-0.2f);
    EXPECT_EQ(attack.damageMin, 0);
    // Cut to 1, the lower bound meets the upper one and a roll has no spread left.
    attack.SetDamageSpread(1.5f);
    EXPECT_EQ(attack.damageMin, 1);
    EXPECT_EQ(attack.damageMax, 1);
}

struct KnockCase {
    const char* name;
    int mode;
    int facing;
    float victimDx, victimDy;  // victim position relative to the attack
    float degrees;
};

TEST_F(AttackObjectTest, KnockbackModesLaunchAtTheirAngles) {
    // The toward modes take the side from the victim's position, not from the facing: a
    // left-facing attack still launches at 45 when the victim is level and 500 to the right, and
    // the same point counts as right too. The forward and backward modes mirror with the facing
    // while the victim stays at +10.
    const KnockCase cases[] = {
        {"forward R", KNOCK_FORWARD, DIR_RIGHT, 10, 0, 0},
        {"forward L", KNOCK_FORWARD, DIR_LEFT, 10, 0, 180},
        {"up toward, above", KNOCK_UP_TOWARD, DIR_RIGHT, 0, 50, 90},
        {"up toward, below", KNOCK_UP_TOWARD, DIR_LEFT, 0, -50, 90},
        {"up toward, level far right", KNOCK_UP_TOWARD, DIR_LEFT, 500, 0, 45},
        {"up toward, same point", KNOCK_UP_TOWARD, DIR_LEFT, 0, 0, 45},
        {"down toward, level behind", KNOCK_DOWN_TOWARD, DIR_RIGHT, -30, 0, -135},
        {"down toward, level ahead", KNOCK_DOWN_TOWARD, DIR_RIGHT, 30, 0, -45},
        {"down toward, below", KNOCK_DOWN_TOWARD, DIR_RIGHT, 0, -30, -90},
        {"up forward R", KNOCK_UP_FORWARD, DIR_RIGHT, 10, 0, 45},
        {"up forward L", KNOCK_UP_FORWARD, DIR_LEFT, 10, 0, 135},
        {"up backward R", KNOCK_UP_BACKWARD, DIR_RIGHT, 10, 0, 135},
        {"up backward L", KNOCK_UP_BACKWARD, DIR_LEFT, 10, 0, 45},
        {"down forward R", KNOCK_DOWN_FORWARD, DIR_RIGHT, 10, 0, -45},
        {"down forward L", KNOCK_DOWN_FORWARD, DIR_LEFT, 10, 0, -135},
        {"down backward R", KNOCK_DOWN_BACKWARD, DIR_RIGHT, 10, 0, -135},
        {"down backward L", KNOCK_DOWN_BACKWARD, DIR_LEFT, 10, 0, -45},
        {"drag L", KNOCK_DRAG, DIR_LEFT, 10, 0, 135},
        {"up", KNOCK_UP, DIR_LEFT, 10, 0, 90},
        {"down", KNOCK_DOWN, DIR_RIGHT, 10, 0, -90},
    };
    for (const KnockCase& c : cases) {
        CAttackObject* attack = MakeAttack(c.mode, c.facing);
        TestActor victim;
        // Weight 0 leaves the launch at the full force, which is why the speed checked below is 10
        // whatever the angle.
        victim.Setup(0, 1000 + c.victimDx, 400 + c.victimDy, 16, 32, 0);
        attack->ApplyHit(&victim);
        // A launch due left may come out as 180 or -180, so the angles cannot be compared
        // directly.
        EXPECT_LT(AngleGap(LaunchDegrees(victim), c.degrees), 0.01) << c.name;
        EXPECT_NEAR(std::hypot(victim.GetVX(), victim.GetVY()), 10, 0.001) << c.name;
        // The victim is turned against the attack's facing, even by modes that launch it backward.
        EXPECT_EQ(victim.facing, c.facing == DIR_RIGHT ? DIR_LEFT : DIR_RIGHT) << c.name;
        EXPECT_EQ(victim.GetReaction(), REACT_HIT) << c.name;
        delete attack;
    }
}

// The angle comes from the attack's own velocity, so (-3, 3) gives 135 although the attack faces
// right. Without velocity there is no direction, and the hit leaves hp, reaction and speed alone.
TEST_F(AttackObjectTest, AlongVelocityFollowsTheAttackAndAtRestOnlyShows) {
    CAttackObject* attack = MakeAttack(KNOCK_ALONG_VELOCITY, DIR_RIGHT);
    TestActor victim;
    victim.Setup(0, 1000, 400, 16, 32, 0);
    attack->SetVX(-3);
    attack->SetVY(3);
    attack->ApplyHit(&victim);
    EXPECT_NEAR(LaunchDegrees(victim), 135, 0.01);

    TestActor straightUp;
    straightUp.Setup(0, 1000, 400, 16, 32, 0);
    attack->SetVX(0);
    attack->SetVY(2);
    attack->ApplyHit(&straightUp);
    EXPECT_NEAR(LaunchDegrees(straightUp), 90, 0.01);

    // Modes 4, 5 and 99 launch nothing and end like an attack at rest. int{} gives the list a
    // single element type, which a braced range needs.
    for (int mode : {int{KNOCK_ALONG_VELOCITY}, 4, 5, 99}) {
        attack->knockMode = mode;
        // The horizontal speed is still 0 from the step above, so this brings the attack to rest.
        attack->SetVY(0);
        TestActor untouched;
        untouched.Setup(0, 1000, 400, 16, 32, 0);
        // The record grows with each hit, so the check compares against a count taken just before.
        size_t sounds = Record().sounds.size();
        attack->ApplyHit(&untouched);
        EXPECT_EQ(untouched.hp, 1000) << mode;
        EXPECT_EQ(untouched.GetReaction(), REACT_NORMAL) << mode;
        EXPECT_EQ(untouched.GetVX(), 0) << mode;
        EXPECT_EQ(Record().sounds.size(), sounds + 1) << mode;  // the hit still sounds
    }
    delete attack;
}

// Dragging shifts the victim 4 units in the facing direction and at most 4 towards the attack's
// height: (1010, 410) becomes (1014, 406). From 398 a full step would reach 402, so it stops at
// 400.
TEST_F(AttackObjectTest, DragPullsTheVictimAlongBeforeLaunching) {
    CAttackObject* attack = MakeAttack(KNOCK_DRAG, DIR_RIGHT);
    TestActor above, slightlyBelow;
    above.Setup(0, 1010, 410, 16, 32, 0);
    slightlyBelow.Setup(0, 1010, 398, 16, 32, 0);
    attack->ApplyHit(&above);
    attack->ApplyHit(&slightlyBelow);
    EXPECT_EQ(above.GetX(), 1014);
    EXPECT_EQ(above.GetY(), 406);
    EXPECT_EQ(slightlyBelow.GetY(), 400);
    EXPECT_NEAR(LaunchDegrees(above), 45, 0.01);
    delete attack;
}

TEST_F(AttackObjectTest, HeavyVictimTakesNoSpeedButTheRestOfTheHit) {
    CAttackObject* attack = MakeAttack(KNOCK_UP, DIR_RIGHT);
    TestActor heavy;
    // Weight 600 swallows the whole push of force 10, yet damage, reaction and duration still
    // apply.
    heavy.Setup(0, 1000, 400, 16, 32, 600);
    attack->ApplyHit(&heavy);
    EXPECT_EQ(heavy.GetVX(), 0);
    EXPECT_EQ(heavy.GetVY(), 0);
    EXPECT_EQ(heavy.GetReaction(), REACT_HIT);
    EXPECT_EQ(heavy.reactionDuration, 30);
    EXPECT_EQ(heavy.hp, 980);
    delete attack;
}

TEST_F(AttackObjectTest, HitAndGuardSoundAndEffectsPlayAtTheVictim) {
    CAttackObject* attack = MakeAttack(KNOCK_UP, DIR_RIGHT);
    TestActor victim;
    // Placed well away from the attack at (1000, 400), so a sound or effect played at the attack
    // would fail the position checks.
    victim.Setup(0, 1200, 300);
    attack->ApplyHit(&victim);
    ASSERT_EQ(Record().sounds.size(), 1u);
    EXPECT_EQ(Record().sounds[0].id, 7);
    EXPECT_EQ(Record().sounds[0].x, 1200);
    ASSERT_EQ(Record().spawns.size(), 3u);
    EXPECT_EQ(Record().spawns[0].kind, testsupport::SPAWN_HIT_SPARK);
    EXPECT_EQ(Record().spawns[0].colour[0], 10);
    EXPECT_EQ(Record().spawns[1].kind, testsupport::SPAWN_STARS);
    EXPECT_EQ(Record().spawns[1].count, 3);
    EXPECT_EQ(Record().spawns[1].colour[0], 4);  // rim first
    EXPECT_EQ(Record().spawns[2].kind, testsupport::SPAWN_SMOKE);
    EXPECT_EQ(Record().spawns[2].count, 2);
    EXPECT_EQ(Record().spawns[2].y, 300);

    // Without this, index 0 below would still be the unguarded hit.
    testsupport::ClearRecord();
    TestActor guarding;
    guarding.Setup(0, 1200, 300);
    guarding.guarding = 1;
    attack->ApplyHit(&guarding);
    EXPECT_EQ(Record().sounds[0].id, 8);
    EXPECT_EQ(Record().spawns[0].kind, testsupport::SPAWN_GUARD_SPARK);
    EXPECT_EQ(guarding.hp, 1000);
    delete attack;
}

TEST_F(AttackObjectTest, AttachedAttackFollowsItsOwnerAndItsBoxesMirror) {
    TestActor owner;
    owner.Setup(4, 500, 300);
    owner.facing = DIR_LEFT;
    // The slot is emptied before the attack is built, since the constructor reads its parameters
    // from there.
    AtkRecordSwap noRecord(0, nullptr);
    CAttackObject attack(&owner, 0, 10, 40, -10, 0);  // no record: neutral, attached
    EXPECT_EQ(attack.GetTeam(), 4);
    EXPECT_EQ(attack.GetFacing(), DIR_LEFT);
    EXPECT_EQ(attack.GetX(), 500);
    // Facing left mirrors the box 0..40 about x 500: the edge at 40 lands on 460 and the edge at 0
    // stays on 500.
    EXPECT_EQ(attack.boxes[0].GetWorldLeft(), 460);
    EXPECT_EQ(attack.boxes[0].GetWorldRight(), 500);
    // Nothing is called to update the attack after this move. Its position and edges follow the
    // owner as they are read: 600 + 40 = 640.
    owner.SetPos(600, 350, 0);
    owner.facing = DIR_RIGHT;
    EXPECT_EQ(attack.boxes[0].GetWorldRight(), 640);
    EXPECT_EQ(attack.GetY(), 350);
    EXPECT_EQ(attack.guardable, 1);
    EXPECT_EQ(attack.damage, 0);
}

TEST_F(AttackObjectTest, RecordParametersGrowWithChargeAndTheOwnersAttackFactor) {
    // Declared before the swap and so destroyed after it; the table never points at a freed
    // record.
    auto record = std::make_unique<CAtkData>();
    record->damage = 100;
    record->damagePerCharge = 2.5f;
    record->damageMin = 0.25f;
    record->force = 12;
    record->knockMode = KNOCK_UP_FORWARD;
    record->reaction = REACT_BLOWN;
    record->starRimColor = {1, 2, 3};
    record->starCentreColor = {4, 5, 6};
    record->hitSound = 9;
    AtkRecordSwap swap(49, record.get());

    // Gives the owner a fixed factor of 1.5, which the attack's constructor applies to the charged
    // damage.
    struct FactorFighter : testsupport::TestFighter {
        float GetAttackFactor() const override { return 1.5f; }
    } fighter;
    fighter.Setup(2, 800, 400);
    fighter.charge = 7;
    CAttackObject attack(&fighter, -5, 5, 5, -5, 75);  // clamped to record 49

    // The charge bonus has to be truncated before the factor: 117 x 1.5 = 175.5 gives 175, while
    // 117.5 x 1.5 = 176.25 would give 176.
    EXPECT_EQ(attack.damage, 175);  // trunc((100 + trunc(17.5)) x 1.5)
    EXPECT_EQ(attack.damageMin, 0.25f);
    EXPECT_EQ(attack.force, 12);
    EXPECT_EQ(attack.knockMode, KNOCK_UP_FORWARD);
    // The rim colour starts at index 1 and the centre colour at index 4.
    EXPECT_EQ(attack.stars[1], 1);
    EXPECT_EQ(attack.stars[4], 4);
    EXPECT_EQ(attack.hitSound, 9);
    EXPECT_EQ(attack.GetTeam(), 2);
}

TEST_F(AttackObjectTest, WithoutOwnerTheAttackBelongsToNoTeamAndMarksItself) {
    // With the slot empty, team and dead mark can come from nothing but the missing owner.
    AtkRecordSwap noRecord(0, nullptr);
    CAttackObject attack(nullptr, -5, 5, 5, -5, 0);
    EXPECT_EQ(attack.GetTeam(), NO_TEAM);
    EXPECT_TRUE(attack.IsDead());
}

// Outside hold mode the list is a memory of who was struck: upkeep keeps the entry, and it takes
// ClearVictims() before the same body can be added again.
TEST_F(AttackObjectTest, PlainHitListsVictimsForGood) {
    TestActor victim;  // outlives the attack that lists it
    CAttackObject attack;
    EXPECT_TRUE(attack.AddVictim(&victim));
    EXPECT_FALSE(attack.AddVictim(&victim));
    attack.UpdateVictims();
    EXPECT_TRUE(attack.HasVictim(&victim));
    attack.ClearVictims();
    EXPECT_TRUE(attack.AddVictim(&victim));
}

TEST_F(AttackObjectTest, VictimUpkeepDropsTheDeadAndReleasesTheFreed) {
    testsupport::TestFighter held, freed, gone;
    for (auto* f : {&held, &freed, &gone}) f->Setup(1, 1000, 400);
    CAttackObject hold;
    hold.holdMode = 1;
    hold.AllocBoxes(1);
    // The box spans x 960..1040, so all three fighters start inside it and the first upkeep lets
    // none go for distance.
    hold.boxes[0].Set(&hold, 0, 0, -40, 40, 40, -40, true);
    hold.SetPos(1000, 400, 0);
    for (auto* f : {&held, &freed, &gone}) hold.AddVictim(f);
    EXPECT_EQ(hold.fightersHit, 3);
    freed.Recover();  // lets go through ReleaseVictim
    // The killed fighter is merely marked; the upkeep has to find the mark, drop the entry and
    // lower fightersHit.
    gone.Kill();
    hold.UpdateVictims();
    EXPECT_EQ(hold.fightersHit, 1);
    EXPECT_TRUE(hold.HasVictim(&held));
    EXPECT_FALSE(hold.HasVictim(&freed));
    EXPECT_FALSE(hold.HasVictim(&gone));

    // Separated from the box: freed with REACT_NORMAL and released.
    held.reaction = 6;
    // Far outside 960..1040. The reaction was changed just before, so the check for REACT_NORMAL
    // shows that the upkeep reset it.
    held.SetPos(2000, 400, 0);
    hold.UpdateVictims();
    EXPECT_EQ(held.GetReaction(), REACT_NORMAL);
    EXPECT_EQ(held.holder, nullptr);
    EXPECT_EQ(hold.victims, nullptr);
    EXPECT_EQ(hold.fightersHit, 0);
}

TEST_F(AttackObjectTest, KeptReleasedVictimCannotBeHitAgain) {
    TestActor victim;
    victim.Setup(0, 1000, 400);
    CAttackObject hold;
    hold.holdMode = 1;
    // With unlinking off, a release clears the victim's holder but keeps its entry, and that entry
    // makes AddVictim() refuse it later.
    hold.unlinkOnRelease = 0;
    hold.AddVictim(&victim);
    hold.ReleaseVictim(&victim);
    hold.UpdateVictims();
    EXPECT_TRUE(hold.HasVictim(&victim));
    EXPECT_FALSE(hold.AddVictim(&victim));
    EXPECT_EQ(victim.holder, nullptr);
}

TEST_F(AttackObjectTest, ProlongHoldSetsBackEveryHeldVictimsTimer) {
    TestActor a, b;
    a.reactionTimer = b.reactionTimer = 10;
    CAttackObject hold;
    hold.holdMode = 1;
    hold.AddVictim(&a);
    hold.AddVictim(&b);
    hold.ReleaseVictim(&a);
    // The largest draw takes 3 off the timer, from 10 to 7. The victim released beforehand is
    // passed over and stays at 10.
    ForceRandomResults({RANDOM_MAX});
    hold.ProlongHold();
    EXPECT_EQ(a.reactionTimer, 10);
    EXPECT_EQ(b.reactionTimer, 7);
}

TEST_F(AttackObjectTest, DestroyedHoldLeavesNoVictimPointingAtIt) {
    TestActor victim;
    {
        // The inner block ends the hold before the victim, so its destructor must clear the holder
        // or the victim would keep a dangling pointer.
        CAttackObject hold;
        hold.holdMode = 1;
        hold.AddVictim(&victim);
        EXPECT_EQ(victim.holder, &hold);
    }
    EXPECT_EQ(victim.holder, nullptr);
}

}  // namespace

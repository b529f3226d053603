// Attack parameters, the hit with its knockback, and victim list upkeep.
#include "world/attack_object.h"

#include <algorithm>
#include <cmath>

#include "app/game_data.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "app/safe_atan2.h"
#include "world/actor.h"
#include "world/chara.h"
#include "world/collision.h"
#include "world/world_effects.h"

namespace {

// Builds an attack from a list of numbers or a numbered record, turns each hit into sound, effects
// and a launch, and tracks the bodies it has hit. The parameterised constructors end in SetParams
// and one collision box. When a victim is hit, ApplyHit picks an angle from knockMode, and
// Knockback converts it into speed and damage for the victim's TakeHit. PostUpdate prunes the
// victim list. A hold is recorded in two places, the link's active flag and the victim's holder
// pointer, and the list code keeps both in step.
constexpr float PI = 3.1415927f;
constexpr float QUARTER_PI = 0.7853982f;
constexpr float THREE_QUARTER_PI = 2.3561945f;
// Weight at which a body takes no knockback speed.
constexpr float WEIGHT_LIMIT = 600.0f;
// How far KNOCK_DRAG pulls the victim before launching it.
constexpr float DRAG_STEP = 4.0f;

}  // namespace

// The other constructors delegate here, so the kind tag is set before any parameters are loaded.
CAttackObject::CAttackObject() { kind = KIND_ATTACK; }

CAttackObject::CAttackObject(CGameObject* newOwner, float left, float top, float right,
                             float bottom, int attackNumber)
    : CAttackObject() {
    // A number outside the table takes the nearest end, so -3 selects record 0.
    int number = std::clamp(attackNumber, 0, ATK_DATA_COUNT - 1);
    // LoadParams returns without setting anything when the record is null, so that case is handled
    // here and the owner, team and position still get set.
    if (g_atkData[number]) {
        LoadParams(newOwner, number);
    } else {
        // With knockMode 0 the switch in ApplyHit finds no case, so this attack makes its sound
        // and effects but never reaches Knockback or its minimum damage of 1.
        SetParams(newOwner, 0, 0, 0, 0, 0, true, true, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                  0, 0, 0, 0, 0, 0, 0, 0);
    }
    SetSingleBox(left, top, right, bottom);
}

CAttackObject::CAttackObject(CGameObject* newOwner, float left, float top, float right,
                             float bottom, int newDamage, float newDamageMin, float newForce,
                             int newReactionTime, int newGuardDamage, bool newGuardable,
                             bool newAttached, bool unusedFlag, int newKnockMode, int newReaction,
                             int unusedValue, int durability, int newHitSound, int newGuardSound,
                             int smokeCount, int smokeR, int smokeG, int smokeB, int starCount,
                             int starRimR, int starRimG, int starRimB, int starCentreR,
                             int starCentreG, int starCentreB, int sparkR, int sparkG, int sparkB)
    : CAttackObject() {
    SetParams(newOwner, newDamage, newDamageMin, newForce, newReactionTime, newGuardDamage,
              newGuardable, newAttached, unusedFlag, newKnockMode, newReaction, unusedValue,
              durability, newHitSound, newGuardSound, smokeCount, smokeR, smokeG, smokeB, starCount,
              starRimR, starRimG, starRimB, starCentreR, starCentreG, starCentreB, sparkR, sparkG,
              sparkB);
    SetSingleBox(left, top, right, bottom);
}

CAttackObject::~CAttackObject() {
    // A body this attack still holds must not keep pointing at it.
    for (CObjectLink* link = victims; link; link = link->next) {
        auto* victim = static_cast<CActor*>(link->object);
        // The comparison matters: a victim since taken by another attack keeps its new holder.
        if (victim->holder == this) victim->holder = nullptr;
    }
    // The links go last because the loop above still walks them.
    ClearLinks(victims);
}

void CAttackObject::SetSingleBox(float left, float top, float right, float bottom) {
    AllocBoxes(1);
    boxes[0].Set(this, 0, 0, left, top, right, bottom, true);
}

void CAttackObject::SetParams(CGameObject* newOwner, int newDamage, float newDamageMin,
                              float newForce, int newReactionTime, int newGuardDamage,
                              bool newGuardable, bool newAttached, bool, int newKnockMode,
                              int newReaction, int, int, int newHitSound, int newGuardSound,
                              int smokeCount, int smokeR, int smokeG, int smokeB, int starCount,
                              int starRimR, int starRimG, int starRimB, int starCentreR,
                              int starCentreG, int starCentreB, int sparkR, int sparkG,
                              int sparkB) {
    owner = newOwner;
    float factor = 1.0f;
    if (owner) {
        team = owner->GetTeam();
        // Gives the attack a position of its own, which the getters use when it is not attached or
        // has lost its owner.
        SetPos(owner->GetX(), owner->GetY(), owner->GetZ());
        // Only actors scale damage; for any other owner the factor stays 1.
        if (auto* body = dynamic_cast<const CActor*>(owner)) factor = body->GetAttackFactor();
    } else {
        team = NO_TEAM;
        SetPos(0, 0, 0);
        // An attack created without an owner is killed at once, though its parameters are still
        // filled in below.
        Kill();
    }
    // The product is cut toward zero: damage 7 with factor 1.5 gives 10.5, stored as 10.
    damage = static_cast<int>(static_cast<float>(newDamage) * factor);
    SetDamageSpread(newDamageMin);
    force = newForce;
    reactionTime = newReactionTime;
    guardDamage = newGuardDamage;
    guardable = newGuardable ? 1 : 0;
    attached = newAttached ? 1 : 0;
    knockMode = newKnockMode;
    reaction = newReaction;
    hitSound = newHitSound;
    guardSound = newGuardSound;
    smoke[0] = smokeCount;
    smoke[1] = smokeR;
    smoke[2] = smokeG;
    smoke[3] = smokeB;
    stars[0] = starCount;
    stars[1] = starRimR;
    stars[2] = starRimG;
    stars[3] = starRimB;
    stars[4] = starCentreR;
    stars[5] = starCentreG;
    stars[6] = starCentreB;
    spark[0] = sparkR;
    spark[1] = sparkG;
    spark[2] = sparkB;
}

void CAttackObject::LoadParams(CGameObject* newOwner, int number) {
    const CAtkData* record = g_atkData[std::clamp(number, 0, ATK_DATA_COUNT - 1)];
    // Without a record the attack keeps whatever parameters it had.
    if (!record) return;
    int charge = 0;
    // Only fighters put charge into their moves; the kind tells a fighter.
    if (newOwner && newOwner->kind == KIND_CHARA)
        charge = static_cast<const CChara*>(newOwner)->GetChargeLevel();
    // The charge bonus is truncated on its own, before SetParams applies the attack factor. Damage
    // 10 with 0.33 per charge at charge 10 adds 3, giving 13; a factor of 1.5 then makes 19.
    int grown = record->damage +
                static_cast<int>(record->damagePerCharge * static_cast<float>(charge));
    SetParams(newOwner, grown, record->damageMin, record->force, record->reactionTime,
              record->guardDamage, record->guardable, record->attached, record->reservedFlag,
              record->knockMode, record->reaction, record->reserved, record->durability,
              record->hitSound, record->guardSound, record->smokeCount, record->smokeColor.r,
              record->smokeColor.g, record->smokeColor.b, record->starCount,
              record->starRimColor.r, record->starRimColor.g, record->starRimColor.b,
              record->starCentreColor.r, record->starCentreColor.g, record->starCentreColor.b,
              record->sparkColor.r, record->sparkColor.g, record->sparkColor.b);
}

void CAttackObject::AllocBoxes(int n) {
    boxCount = std::max(n, 0);
    // The previous array is freed here, so pointers to old boxes end with this call. Zero or a
    // negative count leaves no array and boxCount 0.
    boxes.reset(boxCount > 0 ? new CCollisionBox[boxCount] : nullptr);
}

void CAttackObject::SetDamageSpread(float fraction) {
    damageMin = std::clamp(fraction, 0.0f, 1.0f);
    // The upper bound is fixed at the full amount, so damage is the ceiling and the spread only
    // lowers it: fraction 0.8 on damage 10 rolls between 8 and 10.
    damageMax = 1.0f;
}

int CAttackObject::RollDamage() {
    float rolled = static_cast<float>(damage) * RandomRange(damageMin, damageMax);
    // Rolled values lose their fraction, 8.5 becoming 8. The floor of 1 also applies to an attack
    // whose damage is 0.
    return std::max(static_cast<int>(rolled), 1);
}

void CAttackObject::Knockback(CActor* victim, float radians) {
    victim->AddContact(owner);
    // Heavier bodies fly slower: weight 300 with force 10 gives 0.5 * 10 = 5. Weight must not
    // exceed the limit, or the factor turns negative and the launch reverses.
    float speed = (1.0f - victim->weight / WEIGHT_LIMIT) * force;
    // The victim is given the direction opposite to the attack's, so a hit from a right-facing
    // attack turns it left.
    int turned = GetFacing() == DIR_RIGHT ? DIR_LEFT : DIR_RIGHT;
    // Damage is passed as a negative number because it is a change to HP.
    victim->TakeHit(std::cos(radians) * speed, std::sin(radians) * speed, -RollDamage(), reaction,
                    turned, reactionTime, guardable != 0, guardDamage);
}

void CAttackObject::KnockbackDeg(CActor* victim, float degrees) {
    Knockback(victim, degrees * PI / 180.0f);
}

// With the list empty, AddVictim accepts the same bodies again, so one attack can hit them more
// than once.
void CAttackObject::ClearVictims() { ClearLinks(victims); }

void CAttackObject::ProlongHold() {
    for (CObjectLink* link = victims; link; link = link->next) {
        // Inactive links stand for victims already let go, whose timers must not be set back.
        if (!link->active) continue;
        static_cast<CActor*>(link->object)
            ->ReduceReactionTimer(static_cast<int>(RandomRange(1, 3)));
    }
}

void CAttackObject::Update() { Behave(); }

void CAttackObject::PostUpdate() {
    CGameObject::PostUpdate();
    // The dead owner is dropped before the list upkeep, so the facing and position used there
    // already come from the attack itself.
    if (owner && owner->IsDead()) owner = nullptr;
    UpdateVictims();
}

// Asks the owner at each call instead of reading the stored team, so a change of side counts
// immediately.
int CAttackObject::GetTeam() const { return owner ? owner->GetTeam() : NO_TEAM; }
bool CAttackObject::UsesGravity() const { return false; }
// This and the getters below fall back to the attack's own values when it is unattached or its
// owner is gone.
int CAttackObject::GetFacing() const { return FollowsOwner() ? owner->GetFacing() : facing; }
float CAttackObject::GetX() const { return FollowsOwner() ? owner->GetX() : pos[0]; }
float CAttackObject::GetY() const { return FollowsOwner() ? owner->GetY() : pos[1]; }
float CAttackObject::GetZ() const { return FollowsOwner() ? owner->GetZ() : pos[2]; }
float CAttackObject::GetVX() const { return FollowsOwner() ? owner->GetVX() : vel[0]; }
float CAttackObject::GetVY() const { return FollowsOwner() ? owner->GetVY() : vel[1]; }
float CAttackObject::GetVZ() const { return FollowsOwner() ? owner->GetVZ() : vel[2]; }

void CAttackObject::Message(int) {}
bool CAttackObject::IsActive() const { return true; }

void CAttackObject::ApplyHit(CActor* victim) {
    // Read before any knockback because KNOCK_DRAG moves the victim; sound and effects belong
    // where the hit landed.
    float x = victim->GetX(), y = victim->GetY(), z = victim->GetZ();
    // Guarding changes only the sound and effects here. The launch below runs either way, and
    // TakeHit receives guardable and guardDamage.
    if (guardable && victim->IsGuarding()) {
        PlaySound3D(guardSound, x, y, z, 0, 0, 0, false);
        GuardEffect(x, y, z);
    } else {
        PlaySound3D(hitSound, x, y, z, 0, 0, 0, false);
        HitEffect(x, y, z);
    }

    bool right = GetFacing() == DIR_RIGHT;
    float dx = victim->GetX() - GetX();
    float dy = victim->GetY() - GetY();
    switch (knockMode) {
    case KNOCK_FORWARD: KnockbackDeg(victim, right ? 0.0f : 180.0f); break;
    case KNOCK_UP_TOWARD:
        // fabs sends a victim upward even if it is below the attack. With dx 10 and dy 2 the angle
        // is about 11 degrees and is raised to 45; with dx -10 it is about 169 and is lowered to
        // 135.
        Knockback(victim, std::clamp(SafeAtan2(std::fabs(dy), dx), QUARTER_PI, THREE_QUARTER_PI));
        break;
    case KNOCK_DOWN_TOWARD:
        // -fabs keeps a level victim at -0, so a victim behind the attack goes
        // down and backward (atan2(-0, -x) is -pi) rather than forward.
        Knockback(victim,
                  std::clamp(SafeAtan2(-std::fabs(dy), dx), -THREE_QUARTER_PI, -QUARTER_PI));
        break;
    case KNOCK_UP_FORWARD: KnockbackDeg(victim, right ? 45.0f : 135.0f); break;
    case KNOCK_UP_BACKWARD: KnockbackDeg(victim, right ? 135.0f : 45.0f); break;
    case KNOCK_DOWN_FORWARD: KnockbackDeg(victim, right ? -45.0f : -135.0f); break;
    case KNOCK_DOWN_BACKWARD: KnockbackDeg(victim, right ? -135.0f : -45.0f); break;
    case KNOCK_DRAG: {
        victim->pos[0] += right ? DRAG_STEP : -DRAG_STEP;
        // Pulls the victim toward the attack's height without overshooting: a gap of 2.5 closes
        // fully, a gap of 10 shrinks by 4.
        if (dy > 0) victim->pos[1] -= std::min(dy, DRAG_STEP);
        else if (dy < 0) victim->pos[1] += std::min(-dy, DRAG_STEP);
        KnockbackDeg(victim, right ? 45.0f : 135.0f);
        break;
    }
    case KNOCK_UP: KnockbackDeg(victim, 90.0f); break;
    case KNOCK_DOWN: KnockbackDeg(victim, -90.0f); break;
    case KNOCK_ALONG_VELOCITY: {
        float vx = GetVX(), vy = GetVY();
        // An attack at rest has no direction to launch along, so it skips Knockback and with it
        // the damage.
        if (vx != 0 || vy != 0) Knockback(victim, SafeAtan2(vy, vx));
        break;
    }
    default: break;  // no knockback, no damage, no reaction
    }
    // Runs for every knockMode, after the launch, so an override sees the victim already hit.
    OnHitLanded();
}

bool CAttackObject::HasVictim(const CGameObject* object) const {
    // Inactive links count too, so a released victim that stays listed cannot be added again.
    return FindLink(victims, object) != nullptr;
}

bool CAttackObject::AddVictim(CActor* object) {
    if (HasVictim(object)) return false;
    PushLink(victims, object)->active = 1;
    // Overwriting holder also ends another attack's hold, since that attack's IsFreed then finds
    // the pointer changed.
    if (holdMode) object->holder = this;
    if (object->GetKind() == KIND_CHARA) ++fightersHit;
    return true;
}

void CAttackObject::ReleaseVictim(CActor* object) {
    // The link is only marked, not removed, so code walking the list can carry on. UpdateVictims
    // unlinks it later if holdMode and unlinkOnRelease are set.
    if (CObjectLink* link = FindLink(victims, object)) link->active = 0;
    object->holder = nullptr;
}

void CAttackObject::Behave() {}
void CAttackObject::OnHitLanded() {}

CObjectLink* CAttackObject::ReleaseLink(CObjectLink* previous, CObjectLink* link) {
    // The kind is read before the link is removed, while link still leads to the object.
    if (link->object->GetKind() == KIND_CHARA) fightersHit = std::max(fightersHit - 1, 0);
    return RemoveLink(victims, previous, link);
}

void CAttackObject::UpdateVictims() {
    // Trails one link behind for removal and stays null at the head. It must not advance when a
    // link is removed.
    CObjectLink* previous = nullptr;
    CObjectLink* link = victims;
    while (link) {
        auto* victim = static_cast<CActor*>(link->object);
        // Dead victims leave the list whether or not the attack holds its victims.
        if (victim->IsDead()) {
            link = ReleaseLink(previous, link);
            continue;
        }
        bool released = false;
        if (holdMode && link->active) {
            // The holder already points elsewhere, so it is left alone; clearing it could break a
            // newer hold.
            if (IsFreed(victim)) {
                link->active = 0;
                released = true;
            } else if (releaseOnSeparate && IsActive() && !HitTestAttack(victim, this)) {
                link->active = 0;
                // A hit without speed, damage or duration passes REACT_NORMAL to end the held
                // reaction, and the holder is cleared afterwards.
                victim->TakeHit(0, 0, 0, REACT_NORMAL, GetFacing(), 0, false, 0);
                victim->holder = nullptr;
                released = true;
            }
        }
        // A victim let go through ReleaseVictim leaves the list too.
        if (holdMode && unlinkOnRelease && !link->active && victim->holder != this) released = true;
        // Unlinking lets the attack hit the body again; keeping the inactive link prevents that.
        if (released && unlinkOnRelease) {
            link = ReleaseLink(previous, link);
            continue;
        }
        // The link stays, so ReleaseLink does not run and the fighter count is lowered here
        // instead.
        if (released && victim->GetKind() == KIND_CHARA) fightersHit = std::max(fightersHit - 1, 0);
        previous = link;
        link = link->next;
    }
}

bool CAttackObject::IsFreed(const CActor* victim) const { return victim->holder != this; }

void CAttackObject::HitEffect(float x, float y, float z) {
    SparkEffect(x, y, z);
    StarEffect(x, y, z);
    SmokeEffect(x, y, z);
}

void CAttackObject::GuardEffect(float x, float y, float z) {
    // A guarded hit swaps only the spark; stars and smoke keep the attack's own counts and
    // colours.
    WorldEffects().SpawnGuardSpark(x, y, z);
    StarEffect(x, y, z);
    SmokeEffect(x, y, z);
}

void CAttackObject::SparkEffect(float x, float y, float z) {
    WorldEffects().SpawnHitSpark(x, y, z, spark[0], spark[1], spark[2]);
}

void CAttackObject::StarEffect(float x, float y, float z) {
    WorldEffects().SpawnHitStars(x, y, z, stars[0], stars[1], stars[2], stars[3], stars[4],
                                 stars[5], stars[6]);
}

void CAttackObject::SmokeEffect(float x, float y, float z) {
    WorldEffects().SpawnHitSmoke(x, y, z, smoke[0], smoke[1], smoke[2], smoke[3]);
}

void CAttackObject::ForgetObject(const CGameObject* object) {
    if (owner == object) owner = nullptr;
    int removed = RemoveLinksTo(victims, object);
    // The object's kind is still read here, so this must run before the object is destroyed.
    if (removed > 0 && object->GetKind() == KIND_CHARA) {
        fightersHit = std::max(fightersHit - removed, 0);
    }
}

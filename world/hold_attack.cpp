// Holding, carrying and throwing victims.
#include "world/hold_attack.h"

#include "world/actor.h"

namespace {

constexpr float THROW_GAP = 64.0f;          // victim lands this far beyond the front edge
constexpr float POWER_THROW_FACTOR = 1.5f;
constexpr int CAUGHT_DURATION_FACTOR = 4;   // caught victims wait reaction time x 4

}  // namespace

CHoldAttack::CHoldAttack() { holdMode = 1; }

// The holder is cleared only if it is still this grab, so a victim since taken by another keeps
// its new holder. Throw clears releaseOnDestroy, which spares victims in flight the REACT_NORMAL
// hit.
CHoldAttack::~CHoldAttack() {
    for (CObjectLink* link = victims; link; link = link->next) {
        auto* victim = static_cast<CActor*>(link->object);
        if (releaseOnDestroy) victim->TakeHit(0, 0, 0, REACT_NORMAL, GetFacing(), 0, false, 0);
        if (victim->holder == this) victim->holder = nullptr;
    }
}

void CHoldAttack::Message(int) {}
bool CHoldAttack::IsActive() const { return true; }
void CHoldAttack::ApplyHit(CActor*) {}

CThrowAttack::CThrowAttack(CGameObject* newOwner, float left, float top, float right, float bottom,
                           float newForce, int holdTime, float newCarryOffset) {
    SetParams(newOwner, 0, 0, newForce, holdTime, 0, false, true, false, KNOCK_UP_FORWARD,
              REACT_BLOWN, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    SetSingleBox(left, top, right, bottom);
    carryOffset = newCarryOffset;
}

// Once grabbed is set the grab stops being active, while its victims stay listed for Carry and
// Throw.
bool CThrowAttack::IsActive() const { return !grabbed; }

// A reactionTime of 20 holds the victim for 80.
void CThrowAttack::ApplyHit(CActor* victim) {
    int towardThrower = GetFacing() == DIR_RIGHT ? DIR_LEFT : DIR_RIGHT;
    victim->TakeHit(0, 0, 0, REACT_HELD, towardThrower, reactionTime * CAUGHT_DURATION_FACTOR,
                    false, 0);
}

void CThrowAttack::Behave() {}

void CThrowAttack::Message(int code) {
    switch (code) {
    case ATKMSG_CATCH:
        grabbed = 1;
        Carry();
        break;
    case ATKMSG_THROW: Throw(); break;
    // Only changes the values, so it must arrive before ATKMSG_THROW. The time is truncated, 15
    // becoming 22, and a second message would multiply again.
    case ATKMSG_POWERTHROW:
        force *= POWER_THROW_FACTOR;
        reactionTime = static_cast<int>(static_cast<float>(reactionTime) * POWER_THROW_FACTOR);
        reaction = REACT_SPIN;
        break;
    case ATKMSG_FOLLOW: Carry(); break;
    default: break;
    }
}

// Places victims relative to the grab's own position: at x = 200 facing left with carryOffset 40
// they sit at 160. z is left as it was.
void CThrowAttack::Carry() {
    float x = GetX() + (GetFacing() == DIR_RIGHT ? carryOffset : -carryOffset);
    for (CObjectLink* link = victims; link; link = link->next) {
        if (!link->active) continue;
        auto* victim = static_cast<CActor*>(link->object);
        victim->pos[0] = x;
        victim->pos[1] = GetY();
        victim->SetReaction(REACT_CARRIED_UPSIDE_DOWN);
    }
}

void CThrowAttack::Throw() {
    // The victim is already flying when the grab goes away.
    releaseOnDestroy = 0;
    bool right = GetFacing() == DIR_RIGHT;
    // The cast gives null for an absent owner or one that is not an actor; the throw then starts
    // from the grab's own x.
    auto* thrower = dynamic_cast<const CActor*>(owner);
    float front = thrower ? (right ? thrower->GetRight() : thrower->GetLeft()) : GetX();
    for (CObjectLink* link = victims; link; link = link->next) {
        if (!link->active) continue;
        auto* victim = static_cast<CActor*>(link->object);
        // A front edge at 300 puts the victim at 364 facing right, and one at 200 puts it at 136
        // facing left.
        victim->pos[0] = right ? front + THROW_GAP : front - THROW_GAP;
        victim->pos[1] = GetY();
        // Each thrown victim is let go here, before its knockback, because the grab may outlive
        // the throw.
        victim->holder = nullptr;
        KnockbackDeg(victim, right ? 45.0f : 135.0f);
    }
}

// Links that are no longer active count too, although Carry and Throw skip them.
bool HasListedVictim(const CAttackObject* grab) { return grab && grab->victims != nullptr; }

void SendAttackMessage(CAttackObject* attack, int code) {
    if (attack) attack->Message(code);
}

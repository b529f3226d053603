// The actor: hits and reactions, HP and MP, landing, walls, friction.
#include "world/actor.h"

#include <algorithm>
#include <cmath>

#include "app/bank_ids.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "world/attack_object.h"
#include "world/stage_map.h"
#include "world/world_effects.h"
#include "world/world_registry.h"

namespace {

// Cell index of a coordinate, truncated toward zero. Far-off or broken
// positions give an index the stage clamps, never an undefined conversion.
int CellIndex(float v) {
    float cell = v / MAP_CELL_SIZE;
    // The negated test also catches NaN, for which every comparison is false, so a broken position
    // gives -100000 instead of reaching the cast.
    if (!(cell > -100000.0f)) return -100000;
    if (cell > 100000.0f) return 100000;
    return static_cast<int>(cell);
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

CActor::CActor() = default;

CActor::~CActor() {
    ClearLinks(teammates);
    ClearLinks(contacts);
}

void CActor::Update() {
    CGameObject::Update();
    histGuard[histCursor] = guarding;
    histReaction[histCursor] = reaction;
    // UpdatePosture turns the body 40 degrees per step of spin, a full turn every 9 updates. 360
    // is a multiple of 9, so the wrap to 0 causes no jump.
    spin = (spin + 1) % 360;
    if (reactionTimerOn && reactionTimer < reactionDuration) ++reactionTimer;
    // These hold for one frame only. Whatever tilts the body must set the angle again each frame,
    // and guardDamage gathers the guarded hits that UpdatePosture then takes off the gauge.
    angle = 0;
    frictionOn = 1;
    guardDamage = 0;
}

void CActor::PostUpdate() {
    CGameObject::PostUpdate();
    UpdatePosture();
    // Recover calls ReleaseVictim on the holder, so a dead holder must still exist when this runs.
    if (holder && holder->IsDead()) Recover();
}

bool CActor::UsesGravity() const {
    // The range starts at REACT_HELD, while the one in UsesFloor starts at REACT_CARRIED: states 6
    // to 9 hang without gravity but can still land.
    return !InRange(reaction, REACT_HELD, REACT_CARRIED_LIMP_TILTED_BACK);
}

void CActor::Move() {
    ApplyGravity();
    // Both values are taken before Integrate moves the body: the ground state decides whether
    // friction applies, and the old speed is needed to notice a change of direction afterwards.
    bool onGround = frictionOn && airborne == 0;
    float oldVx = vel[0];
    Integrate();
    // Carried bodies leave here, so neither friction nor the recovery timer below runs for them.
    if (!UsesFloor()) return;

    float friction = g_groundFriction * frictionFactor;
    if (onGround && vel[0] != 0) {
        // Friction is an acceleration against the motion. This frame's Integrate has already run,
        // so the value can count from the next one at the earliest.
        acc[0] = vel[0] > 0 ? -friction : friction;
        if (sliding) {
            if (!slideSoundPlayed) {
                PlaySound3D(SOUND3D_SLIDE, pos[0], pos[1], pos[2], vel[0], vel[1], vel[2], false);
                slideSoundPlayed = 1;
            }
            if (g_stageMap) g_stageMap->SpawnTrailDust(this);
        }
    } else {
        acc[0] = 0;
        slideSoundPlayed = 0;
    }

    // Friction never reverses a body: a change of sign stops it exactly.
    if (onGround && ((oldVx > 0 && vel[0] < 0) || (oldVx < 0 && vel[0] > 0))) {
        // If the speed was 0.3 before the step and is -0.2 after it, the body stops at 0. The
        // recovery test below compares with exactly 0, so without this a body could jitter around
        // rest and stay stunned.
        vel[0] = 0;
        acc[0] = 0;
        sliding = 0;
        slideSoundPlayed = 0;
    }

    // Recovery takes two stages. The timer starts only once the body lies still on the ground,
    // Update then counts it up, and a later Move recovers the body when it reaches
    // reactionDuration. Because of the else, even a duration of 0 recovers one Move after the
    // timer starts.
    if (InRange(reaction, REACT_HIT, REACT_SPIN)) {
        if (vel[0] == 0 && airborne == 0 && !reactionTimerOn) {
            reactionTimerOn = 1;
        } else if (reactionTimerOn && reactionTimer >= reactionDuration) {
            Recover();
        }
    }
}

void CActor::OnKnockout() {}
bool CActor::IsSolid() const { return true; }
bool CActor::CanPickUp() const { return true; }
int CActor::GetItemType() const { return ITEM_NONE; }
void CActor::OnPickedUp() {}
bool CActor::UsesFloor() const {
    return !InRange(reaction, REACT_CARRIED, REACT_CARRIED_LIMP_TILTED_BACK);
}
bool CActor::CanBeHit() const { return true; }
bool CActor::UsesWalls() const { return true; }
bool CActor::CanExtraHit() const { return true; }

// The body box turned by angle: each edge blends two of the unrotated edge
// magnitudes (left, top, right, bottom in turn) by how far the angle lies into
// its quadrant. Edge 0 is left, 1 top, 2 right, 3 bottom.
float CActor::RotatedBoxEdge(int edge) const {
    // Without a body box every edge is 0, so the body counts as a point at its position.
    if (!bodyBox || angle < 0 || angle >= 360) return 0;
    // Most bodies stand upright: one edge is all it takes then (q and f are 0).
    if (angle == 0) {
        float value = bodyBox->GetEdgeMagnitude(edge);
        return edge == 0 || edge == 3 ? -value : value;
    }
    // For an angle just below 360 the division can round up to 4, so the quadrant is capped at 3.
    int q = std::min(static_cast<int>(angle / 90.0f), 3);
    float f = angle - 90.0f * static_cast<float>(q);
    // With left 10 and top 40 at 30 degrees, q is 0 and f is 30: (10 * 60 + 40 * 30) / 90 = 20, so
    // the left edge lies at -20. At exactly 90 degrees the left edge takes the top magnitude, 40.
    float value = bodyBox->GetEdgeMagnitude((edge + q) % 4);
    if (f != 0) {
        value = (value * (90.0f - f) + bodyBox->GetEdgeMagnitude((edge + q + 1) % 4) * f) / 90.0f;
    }
    return edge == 0 || edge == 3 ? -value : value;
}

float CActor::GetBoxLeft() const { return RotatedBoxEdge(0); }
float CActor::GetBoxTop() const { return RotatedBoxEdge(1); }
float CActor::GetBoxRight() const { return RotatedBoxEdge(2); }
float CActor::GetBoxBottom() const { return RotatedBoxEdge(3); }

void CActor::UpdatePosture() {
    // Any reaction other than normal ends the guard, before the guard damage of the frame is taken
    // off the gauge.
    if (reaction != REACT_NORMAL) guarding = 0;
    if (guarding) {
        guardGauge -= guardDamage;
        // A gauge of exactly 0 still guards; only going below it breaks the guard.
        if (guardGauge < 0) {
            guardGauge = 0;
            guarding = 0;  // guard break
        }
    }
    if (!rotateByReaction) return;
    // Turns are mirrored for a body facing left. SetAngle wraps the negative ones, so -90 is
    // stored as 270.
    float sign = GetFacing() == DIR_RIGHT ? 1.0f : -1.0f;
    switch (reaction) {
    case REACT_HELD_UPSIDE_DOWN:
    case REACT_CARRIED_UPSIDE_DOWN:
    case REACT_CARRIED_LIMP_UPSIDE_DOWN: SetAngle(180 * sign); return;
    case REACT_HELD_TILTED:
    case REACT_CARRIED_TILTED:
    case REACT_CARRIED_LIMP_TILTED: SetAngle(90 * sign); return;
    case REACT_HELD_TILTED_BACK:
    case REACT_CARRIED_TILTED_BACK:
    case REACT_CARRIED_LIMP_TILTED_BACK: SetAngle(-90 * sign); return;
    default: break;
    }
    // The knockout is tested before the spin, so a knocked-out body lies at 90 degrees even while
    // its reaction is REACT_SPIN.
    if (reaction == REACT_BLOWN || knockedOut) SetAngle(90 * sign);
    else if (reaction == REACT_SPIN) SetAngle(static_cast<float>(spin) * 40 * sign);
    // Any other state keeps the angle set this frame (a somersault, a move).
}

void CActor::TakeHit(float vx, float vy, int damage, int reactionArg, int facingArg, int duration,
                     bool guardable, int guardDamageArg) {
    // A guarded hit halves the horizontal speed, leaves the vertical speed and the reaction alone,
    // and costs guard gauge instead of HP.
    bool guards = guardable && guarding;
    int r = reactionArg;
    if (r == REACT_NONE || InRange(r, REACT_HIT, REACT_SPIN) || r == REACT_PUSH) {
        if (guards) {
            vel[0] = vx / 2;
            acc[0] = 0;
        } else {
            vel[0] = vx;
            acc[0] = 0;
            if (r != REACT_PUSH) {
                vel[1] = vy;
                acc[1] = 0;
            }
        }
    } else if (r == REACT_NORMAL) {
        // This case returns early: damage, facing and reaction timer are left alone, and Recover
        // isn't called, so contacts and holder stay as they are.
        reaction = REACT_NORMAL;
        OnReaction();
        return;
    } else if (InRange(r, REACT_HELD, REACT_HELD_TILTED_BACK)) {
        if (IsIdle()) vel[1] = acc[1] = 0;
    } else if (InRange(r, REACT_CARRIED, REACT_CARRIED_LIMP_TILTED_BACK)) {
        vel[0] = vel[1] = acc[0] = acc[1] = 0;
    }

    if (guards) r = REACT_NONE;
    else if (r == REACT_PUSH) r = IgnoresLightHit() ? REACT_NONE : REACT_HIT;

    if (r != REACT_NONE) {
        if (facingArg == DIR_RIGHT || facingArg == DIR_LEFT) facing = facingArg;
        // Only entering the spin restarts it; a further spin hit carries on from the current
        // rotation.
        if (r == REACT_SPIN && reaction != REACT_SPIN) spin = 0;
        reactionDuration = duration;
        // Each new reaction restarts the count, and the timer stays off until Move finds the body
        // at rest.
        reactionTimer = 0;
        reactionTimerOn = 0;
        reaction = r;
        if (vel[1] > 0) airborne = 1;
        if (vel[1] < 0) dropThrough = 1;  // knocked downward: falls through platforms
        frictionOn = 1;
        sliding = 1;
        OnReaction();
    }

    if (guards) {
        if (g_optMessages != 1) WorldEffects().ShowGuardSign(GetX(), GetTop(), 0);
        // Several guarded hits in one frame add up here before UpdatePosture subtracts the sum.
        guardDamage += static_cast<float>(guardDamageArg);
    } else if (damage != 0) {
        // Chip damage through a guard the hit cannot be guarded by.
        if (guarding) damage = static_cast<int>(0.25f * damage + 0.5f * GetMPRatio());
        // The guard can cut a small damage to 0: -1 at full MP gives -0.25 + 0.5, truncated to 0.
        // AddHP then shows no number, but OnDamaged is still called.
        AddHP(damage);
        OnDamaged(damage, duration);
    }
}

void CActor::UpdateGround() {
    if (UsesFloor()) {
        // CheckLanding overwrites airborne, so the old value is kept to tell a landing (1 to 0)
        // from a body that was already standing.
        int wasAirborne = airborne;
        CheckLanding();
        if (wasAirborne == 1 && airborne == 0) {
            if (g_stageMap) g_stageMap->SpawnFootDust(this);
            OnLanded();
            PlaySound3D(SOUND3D_STEP, pos[0], pos[1], pos[2], vel[0], vel[1], 0, false);
        }
        if (airborne) {
            // Update switches friction on again every frame, so it has to be switched off here for
            // as long as the body is in the air.
            frictionOn = 0;
            if (wasAirborne == 0) slideSoundPlayed = 0;
        }
    }
    if (UsesWalls()) ClampToWalls();
}

void CActor::ClampToWalls() {
    // The body moves by its overshoot: a left edge at 120 shifts it 8 units right, to 128. The
    // edges come from the rotated box, so a tilted body is held by its turned outline.
    if (GetLeft() < WALL_LEFT) pos[0] += WALL_LEFT - GetLeft();
    if (GetRight() > WALL_RIGHT) pos[0] -= GetRight() - WALL_RIGHT;
}

void CActor::AddHP(int n) {
    // Only the maximum is capped here. The number shown below is based on n, so healing near the
    // maximum shows the full amount, not what was gained.
    hp = std::min(hp + n, hpMax);
    if (g_optDamageNumbers != 1) {
        if (n < 0) {
            WorldEffects().ShowNumber(GetX(), GetTop(), GetZ(), -ExaggerateDamage(n), NUMBER_WHITE);
        } else if (n > 0) {
            WorldEffects().ShowNumber(GetX(), GetTop(), GetZ(), ExaggerateDamage(n), NUMBER_GREEN);
        }
    }
    // Exactly 0 HP still stands; the next damage knocks out.
    if (hp < 0) {
        hp = 0;
        // The flag makes OnKnockout run once, even if later damage takes HP below 0 again.
        if (!knockedOut) {
            knockedOut = 1;
            OnKnockout();
        }
    }
}

void CActor::OnDamaged(int, int) {}

void CActor::AddMP(int n) {
    mp = std::min(mp + n, mpMax);
    if (g_optDamageNumbers != 1 && n >= 1) {
        WorldEffects().ShowNumber(GetX(), GetTop(), GetZ(), n, NUMBER_LIGHT_BLUE);
    }
    if (mp < 0) mp = 0;
}

bool CActor::GetPastGuard() const { return GetPastGuard(0); }
bool CActor::GetPastGuard(int n) const { return histGuard[PastIndex(n)] != 0; }
int CActor::GetPastReaction() const { return GetPastReaction(0); }
int CActor::GetPastReaction(int n) const { return histReaction[PastIndex(n)]; }

void CActor::AddTeammate(CGameObject* object) {
    if (object) PushLink(teammates, object);
}

void CActor::ClearTeammates() { ClearLinks(teammates); }

void CActor::AddContact(CGameObject* object) {
    // Contacts hold an object at most once, whereas AddTeammate doesn't look for duplicates.
    if (object && !HasContact(object)) PushLink(contacts, object);
}

void CActor::ResetContacts() {
    ClearLinks(contacts);
    // Teammates go back in as contacts through links of their own, so clearing the contacts leaves
    // the teammate list whole.
    for (CObjectLink* link = teammates; link; link = link->next) AddContact(link->object);
}

bool CActor::HasContact(const CGameObject* object) const {
    return object && FindLink(contacts, object);
}

void CActor::MergeContacts(const CObjectLink* list) {
    for (const CObjectLink* link = list; link; link = link->next) AddContact(link->object);
}

float CActor::GetAttackFactor() const { return 1.0f; }
bool CActor::IgnoresLightHit() const { return false; }
bool CActor::IsIdle() const { return true; }

void CActor::CheckLanding() {
    float foot = GetBottom() - 1;
    float change = foot - footY;
    float oldFoot = footY;
    footY = foot;
    if (change < 0 && vel[1] <= 0) {
        // The floor is tested only when the foot enters another row. A standing body's foot is one
        // unit below footY but in the same cell, so it returns here and stays grounded.
        if (CellIndex(foot) == CellIndex(oldFoot)) return;
        if (!TestFloor(GetX(), foot)) {
            airborne = 1;
            dropThrough = 0;  // a drop-through lasts for one row crossing
        }
    } else if (change > 0) {
        airborne = 1;
    }
}

bool CActor::TestFloor(float x, float foot) {
    if (!g_stageMap) return false;
    int row = CellIndex(foot - 1);
    // Left edge, centre and right edge are probed, so a body partly over a ledge is still held by
    // one filled cell.
    int cells[3] = {
        g_stageMap->GetCell(CellIndex(x + GetBoxLeft()), row),
        g_stageMap->GetCell(CellIndex(x), row),
        g_stageMap->GetCell(CellIndex(x + GetBoxRight()), row),
    };
    if (cells[0] == CELL_EMPTY && cells[1] == CELL_EMPTY && cells[2] == CELL_EMPTY) return false;
    // Dropping through passes the row wherever a platform is among the cells.
    if (dropThrough && (cells[0] == CELL_PLATFORM || cells[1] == CELL_PLATFORM ||
                        cells[2] == CELL_PLATFORM)) {
        dropThrough = 0;
        return false;
    }
    dropThrough = 0;
    // The bottom edge ends one unit above the top of the row. For row 3 that is 4 * MAP_CELL_SIZE
    // + 1, so the foot CheckLanding computes (bottom minus 1) lies in row 4 and sinking below the
    // surface triggers a new test.
    pos[1] = (static_cast<float>(row) + 1) * MAP_CELL_SIZE - GetBoxBottom() + 1;
    vel[1] = 0;
    airborne = 0;
    footY = GetBoxBottom() + pos[1];
    return true;
}

void CActor::OnLanded() { frictionOn = 1; }
void CActor::OnReaction() {}

void CActor::Recover() {
    reactionTimerOn = 0;
    reaction = REACT_NORMAL;
    // Dropping the old contacts lets bodies that clashed with this one count as new again.
    ResetContacts();
    // The holder is told last, when the reaction is already normal.
    if (holder) holder->ReleaseVictim(this);
}

void CActor::CreateBodyBox(float left, float top, float right, float bottom) {
    bodyBox = std::make_unique<CCollisionBox>();
    bodyBox->Set(this, 0, 0, left, top, right, bottom, true);
}

// The bottom edge lands at h + 1, the same gap TestFloor leaves. The box must exist first, as its
// bottom offset reads 0 without one.
void CActor::PlaceOnFloor(float x, float h, float z) { SetPos(x, h - GetBoxBottom() + 1, z); }

void CActor::SetAngle(float degrees) {
    // Callers pass anything from large negative to many turns; 360 itself
    // becomes 0 so the rotated box never collapses.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, and NaN fails both
    // comparisons; either is stored as 0.
    if (!(a >= 0 && a < 360.0f)) a = 0;
    angle = a;
}

void CActor::ForgetObject(const CGameObject* object) {
    // Both lists hold plain pointers, so a deleted object left in them would be read by a later
    // HasContact or ResetContacts.
    RemoveLinksTo(teammates, object);
    RemoveLinksTo(contacts, object);
}

// The timer counts up towards reactionDuration, so reducing it makes the reaction last longer.
void CActor::ReduceReactionTimer(int n) { reactionTimer = std::max(reactionTimer - n, 0); }

// Bodies without a maximum report 0 rather than an undefined ratio.
float CActor::GetHPRatio() const {
    return hpMax > 0 ? static_cast<float>(hp) / static_cast<float>(hpMax) : 0.0f;
}

float CActor::GetMPRatio() const {
    return mpMax > 0 ? static_cast<float>(mp) / static_cast<float>(mpMax) : 0.0f;
}

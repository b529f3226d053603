// The fighter's permission predicates, its answers to the world's questions,
// the default attacks made from the character record, HP and MP changes and
// the history lookups.
#include "world/chara.h"

#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "platform/camera.h"
#include "world/attack_object.h"
#include "world/fighter_panel.h"
#include "world/hold_attack.h"
#include "world/stage_map.h"

namespace {

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

bool IsSuper(int action) { return action == ACT_SUPER || action == ACT_SUPER_MAX; }

// A light attack or a throw in its last frames may be cancelled into a charge.
constexpr int CHARGE_CANCEL_FRAMES = 5;

// A fighter this far beyond an edge of the map is out of play: one map's
// size below or beside it, far past any fall or knock the stages allow, and
// far higher above it, past anything a move or a knock reaches in the air.
constexpr float MAP_WIDTH = MAP_COLUMNS * MAP_CELL_SIZE;
constexpr float MAP_HEIGHT = MAP_ROWS * MAP_CELL_SIZE;
constexpr float OUT_OF_PLAY_ABOVE = 16 * MAP_HEIGHT;

bool OutOfPlay(float x, float y) {
    return y < -MAP_HEIGHT || y > OUT_OF_PLAY_ABOVE || x < -MAP_WIDTH || x > 2 * MAP_WIDTH;
}

// Hit colours of the default attacks.
constexpr int YELLOW[3] = {255, 255, 0};
constexpr int WHITE[3] = {255, 255, 255};

}  // namespace

// Intro, victory and knock-out stop everything the pad could start.
static bool Sidelined(const CChara& c) { return c.introPose || c.wonRound || c.knockedOut; }

// Reactions in which the fighter keeps control of itself.
static bool InControl(int reaction) {
    return reaction == REACT_NONE || reaction == REACT_NORMAL ||
           InRange(reaction, REACT_HELD, REACT_HELD_TILTED_BACK);
}

bool CChara::CanWalk() const {
    if (!CanJump()) return false;
    // Skidding in the air is allowed.
    return !(moveState == MOVE_SKID && airborne == 0);
}

bool CChara::CanJump() const {
    return !Sidelined(*this) && InControl(reaction) && !IsSuper(actionState);
}

bool CChara::CanAttack() const {
    return !Sidelined(*this) && InControl(reaction) && actionState == ACT_NONE;
}

bool CChara::CanGuard() const {
    return !Sidelined(*this) && (reaction == REACT_NONE || reaction == REACT_NORMAL) &&
           actionState == ACT_NONE && moveState == MOVE_STAND && airborne == 0;
}

bool CChara::CanChargeSpecial() const {
    switch (actionState) {
    case ACT_SPECIAL_CHARGE:
    case ACT_SUPER_CHARGE: return true;
    case ACT_LIGHT:
    case ACT_UP_LIGHT:
    case ACT_UP_STRONG:
    case ACT_THROW:
    case ACT_POWER_THROW: return actionLength - actionTimer <= CHARGE_CANCEL_FRAMES;
    default: return CanAttack();
    }
}

bool CChara::CanChargeSuper() const { return CChara::CanChargeSpecial(); }

bool CChara::UsesGravity() const {
    if (IsSuper(actionState)) return false;
    if (InRange(reaction, REACT_HELD, REACT_HELD_TILTED_BACK)) return actionState != ACT_NONE;
    return CActor::UsesGravity();
}

bool CChara::UsesFloor() const { return !IsSuper(actionState) && CActor::UsesFloor(); }
bool CChara::IsSolid() const { return CActor::IsSolid(); }
bool CChara::CanPickUp() const { return CActor::CanPickUp(); }

bool CChara::CanBeHit() const { return !introPose && !wonRound && CActor::CanBeHit(); }
bool CChara::CanExtraHit() const { return Player().extraHit == 0; }

bool CChara::IgnoresLightHit() const {
    return InRange(actionState, ACT_NONE, ACT_UP_STRONG) ||
           InRange(actionState, ACT_GRAB, ACT_POWER_THROW);
}

bool CChara::IsIdle() const {
    return actionState == ACT_NONE || actionState == ACT_SPECIAL_CHARGE ||
           actionState == ACT_SUPER_CHARGE;
}

void CChara::OnLanded() {
    if (moveState != MOVE_WALK && moveState != MOVE_DASH) frictionOn = 1;
}

float CChara::GetAttackFactor() const { return Player().attackRate; }

void CChara::Move() {
    CActor::Move();
    // The last guard against a stage without ground under the fighter or a
    // knock that sends it off the map: the fighter is put back at its start
    // place, so the round can still be fought out. A move that keeps gravity
    // off ends there, as it would otherwise hang in the air for good.
    if (OutOfPlay(GetX(), GetY()) && g_stageMap) {
        if (actionState != ACT_NONE && !UsesGravity()) EndAction();
        for (int axis = 0; axis < 3; ++axis) vel[axis] = acc[axis] = 0;
        g_stageMap->PlaceFighter(slot, this);
    }
    if (!g_camera) return;
    D3DXVECTOR3 screen;
    g_camera->Project(&screen, GetX(), GetTop(), GetZ());
    headScreenPos[0] = screen.x;
    headScreenPos[1] = screen.y;
    headScreenPos[2] = screen.z;
}

void CChara::AddHP(int) {}

void CChara::OnDamaged(int n, int duration) {
    const int before = hp;
    CActor::AddHP(n);
    if (!hudPanel) return;
    if (n < 0) {
        hudPanel->OnHPChange(n, duration);
        hudPanel->AddCombo(n);
    } else if (n > 0) {
        hudPanel->OnHPChange(hp - before, 0);
    }
}

void CChara::AddMP(int n) {
    const int before = mp;
    CActor::AddMP(n);
    if (!hudPanel) return;
    if (n < 0) hudPanel->OnMPChange(n);
    else if (n > 0) hudPanel->OnMPChange(mp - before);
}

int CChara::GetPastAction() const { return GetPastAction(0); }
int CChara::GetPastAction(int n) const { return actionHistory[PastIndex(n)]; }
int CChara::GetPastCharge() const { return GetPastCharge(0); }
int CChara::GetPastCharge(int n) const { return chargeHistory[PastIndex(n)]; }

namespace {

// The values of one default hit that the record's light or strong block gives.
struct DefaultHit {
    const DataBox& box;
    int damage;
    float damageMin;
    int force;
    int reactionTime;
    int startSound;
    int hitSound;
    int guardSound;
    int guardDamage;
    int knockMode;
    int reaction;
    int stars;
};

CAttackObject* MakeDefaultHit(CChara* owner, const DefaultHit& hit) {
    PlaySound3D(hit.startSound, owner->GetX(), owner->GetY(), owner->GetZ(), owner->GetVX(),
                owner->GetVY(), 0, false);
    return new CAttackObject(
        owner, static_cast<float>(hit.box.left), static_cast<float>(hit.box.top),
        static_cast<float>(hit.box.right), static_cast<float>(hit.box.bottom), hit.damage,
        hit.damageMin, static_cast<float>(hit.force), hit.reactionTime, hit.guardDamage,
        /*guardable=*/true, /*attached=*/true, /*unusedFlag=*/false, hit.knockMode, hit.reaction,
        /*unusedValue=*/0, /*durability=*/-1, hit.hitSound, hit.guardSound, /*smokeCount=*/0, 0, 0,
        0, hit.stars, YELLOW[0], YELLOW[1], YELLOW[2], WHITE[0], WHITE[1], WHITE[2], YELLOW[0],
        YELLOW[1], YELLOW[2]);
}

DefaultHit LightHit(const CCharaData& r, const DataBox& box, int knockMode) {
    return {box,           r.lightDamage, r.lightDamageMin, r.lightForce, r.lightReactionTime,
            r.lightSound,  r.lightHitSound, r.lightGuardSound, 0,       knockMode,
            REACT_PUSH,    1};
}

}  // namespace

void CChara::LightAttack() {
    if (const CCharaData* r = Record())
        SetAttackObj(MakeDefaultHit(this, LightHit(*r, r->lightBox, KNOCK_FORWARD)));
}

void CChara::LightAttackUp() {
    if (const CCharaData* r = Record())
        SetAttackObj(MakeDefaultHit(this, LightHit(*r, r->lightUpBox, KNOCK_UP_TOWARD)));
}

void CChara::StrongAttackUp() {
    const CCharaData* r = Record();
    if (!r) return;
    SetAttackObj(MakeDefaultHit(
        this, {r->strongUpBox, r->strongDamage, r->strongDamageMin, r->strongForce,
               r->strongReactionTime, r->strongSound, r->strongHitSound, r->strongGuardSound, 5,
               KNOCK_UP_TOWARD, REACT_BLOWN, 2}));
}

void CChara::StartThrow() {
    const CCharaData* r = Record();
    if (!r) return;
    const DataBox& box = r->throwBox;
    SetGrabObj(new CThrowAttack(this, static_cast<float>(box.left), static_cast<float>(box.top),
                                static_cast<float>(box.right), static_cast<float>(box.bottom),
                                static_cast<float>(r->throwForce), r->throwHoldTime,
                                static_cast<float>(r->throwCarry)));
}

void CChara::StrongAttackStart() { vel[0] = facing == DIR_RIGHT ? 8.0f : -8.0f; }

void CChara::StrongAttackUpdate() {
    if (actionTimer >= actionLength) EndAction();
}

void CChara::OnThrowRelease() {}
void CChara::SpecialChargeStart() {}
void CChara::SpecialChargeUpdate() {}
void CChara::SpecialStart() {}
void CChara::SpecialUpdate() {}
void CChara::SuperChargeStart() {}
void CChara::SuperChargeUpdate() {}
void CChara::SuperStart() {}
void CChara::SuperUpdate() {}
void CChara::SuperMaxStart() {}
void CChara::SuperMaxUpdate() {}
void CChara::OnThrowButton() {}

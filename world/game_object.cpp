// Motion, histories and homing shared by every game object.
#include "world/game_object.h"

#include <algorithm>

#include "platform/camera.h"
#include "world/chara.h"
#include "world/stage_map.h"
#include "world/world_registry.h"

namespace {

// The largest distance an object moves along x in one step, and the farthest
// it falls; it may rise faster.
constexpr float MAX_STEP = 24.0f;
constexpr int EFFECT_AGE_LIMIT = 99999;

}  // namespace

// With no camera installed yet, screenPos keeps its zeros until an Integrate runs with one.
CGameObject::CGameObject() {
    UpdateScreenPos();
}

// The cursor steps backward through the ring, from 0 to 99, so the entry n updates old sits n
// places after it. Entry 0 is the position at the latest Update, which differs from pos once the
// object has moved.
void CGameObject::Update() {
    histCursor = histCursor == 0 ? HISTORY_LENGTH - 1 : histCursor - 1;
    histX[histCursor] = GetX();
    histY[histCursor] = GetY();
    histZ[histCursor] = GetZ();
    histFacing[histCursor] = GetFacing();
}

void CGameObject::PostUpdate() {
    // target is a bare pointer, so it has to be dropped while the dead fighter still exists to be
    // asked.
    if (target && target->IsDead()) target = nullptr;
}

int CGameObject::GetTeam() const { return team; }
void CGameObject::Kill() { dead = 1; }
bool CGameObject::UsesGravity() const { return true; }
int CGameObject::GetFacing() const { return facing; }
int CGameObject::GetPastFacing() const { return GetPastFacing(0); }
int CGameObject::GetPastFacing(int n) const { return histFacing[PastIndex(n)]; }
float CGameObject::GetX() const { return pos[0]; }
float CGameObject::GetY() const { return pos[1]; }
float CGameObject::GetZ() const { return pos[2]; }
float CGameObject::GetVX() const { return vel[0]; }
float CGameObject::GetVY() const { return vel[1]; }
float CGameObject::GetVZ() const { return vel[2]; }
float CGameObject::GetPastX() const { return GetPastX(0); }
float CGameObject::GetPastX(int n) const { return histX[PastIndex(n)]; }
float CGameObject::GetPastY() const { return GetPastY(0); }
float CGameObject::GetPastY(int n) const { return histY[PastIndex(n)]; }
float CGameObject::GetPastZ() const { return GetPastZ(0); }
float CGameObject::GetPastZ(int n) const { return histZ[PastIndex(n)]; }

// With the cursor at 98, n = 5 reads index 103 % 100 = 3. Entries not yet recorded read as 0,
// which for facing is neither DIR_RIGHT nor DIR_LEFT.
int CGameObject::PastIndex(int n) const {
    n = std::clamp(n, 0, HISTORY_LENGTH - 1);
    return (histCursor + n) % HISTORY_LENGTH;
}

void CGameObject::Move() {
    ApplyGravity();
    Integrate();
}

void CGameObject::ApplyGravity() {
    if (UsesGravity() && g_stageMap) g_stageMap->ApplyGravity(this);
}

// screenPos is not refreshed here; it follows at the next Integrate.
void CGameObject::SetPos(float x, float y, float z) {
    pos[0] = x;
    pos[1] = y;
    pos[2] = z;
}

// The caps limit the step, not the stored velocity: vel[0] = 30 moves 24 and stays 30.
// Acceleration is added after the move, so it first shows in the next step.
void CGameObject::Integrate() {
    pos[0] += std::clamp(vel[0], -MAX_STEP, MAX_STEP);
    pos[1] += std::max(vel[1], -MAX_STEP);
    pos[2] += vel[2];
    for (int i = 0; i < 3; ++i) vel[i] += acc[i];
    UpdateScreenPos();
}

float CGameObject::DistanceSq(const CGameObject* other) const {
    if (!other) return -1.0f;
    float dx = other->GetX() - GetX();
    float dy = other->GetY() - GetY();
    return dx * dx + dy * dy;
}

// Drops the old target first, so a failed search leaves none and keeps the homing mode and
// velocity. Of two equally near fighters the earlier slot wins, and one at exactly the same x and
// y is passed over.
void CGameObject::FindTarget(int mode, const CGameObject* excluded) {
    target = nullptr;
    float best = 0;
    for (CChara* fighter : g_fighters) {
        if (!fighter || fighter == excluded || fighter->knockedOut) continue;
        if (fighter->GetTeam() == team) continue;
        float d = DistanceSq(fighter);
        if (d == 0) continue;
        if (!target || d < best) {
            target = fighter;
            best = d;
        }
    }
    if (target) SetHomingMode(mode);
}

void CGameObject::FindTarget(int mode) { FindTarget(mode, this); }

// Stops motion on the axes that will home and leaves the other alone: HOMING_X_ONLY clears x and
// keeps y.
void CGameObject::SetHomingMode(int mode) {
    homingMode = mode;
    if (mode != 3) vel[0] = acc[0] = 0;
    if (mode != 2) vel[1] = acc[1] = 0;
}

// Steers by the target's edges: facing right at x = 100, the object turns only when the target's
// left edge is below 100. It sets velocity only; Integrate does the moving.
void CGameObject::HomeAtSpeed(float speed) {
    if (!target) return;
    if (homingMode != HOMING_Y_ONLY) {
        if (facing == DIR_RIGHT) {
            if (target->GetLeft() < GetX()) facing = DIR_LEFT;
        } else if (target->GetRight() > GetX()) {
            facing = DIR_RIGHT;
        }
        // A velocity already pointing the new way is kept.
        if (facing == DIR_RIGHT) {
            if (vel[0] <= 0) {
                vel[0] = speed;
                acc[0] = 0;
            }
        } else if (vel[0] >= 0) {
            vel[0] = -speed;
            acc[0] = 0;
        }
    }
    // Between the target's bottom and top neither branch runs, so the vertical velocity carries
    // on. The negated tests include zero, which starts an object that SetHomingMode stopped.
    if (homingMode != HOMING_X_ONLY) {
        if (target->GetTop() < GetY()) {
            if (!(vel[1] < 0)) {
                vel[1] = -speed;
                acc[1] = 0;
            }
        } else if (target->GetBottom() > GetY()) {
            if (!(vel[1] > 0)) {
                vel[1] = speed;
                acc[1] = 0;
            }
        }
    }
}

// Facing follows the current velocity, so an object braking to turn back faces its old way until
// the velocity changes sign. Integrate adds the acceleration after this clamp: at maxSpeed 8 and
// accel 1 it moves 8, leaves 9, and the next call cuts that to 8. maxSpeed must not be negative,
// as std::clamp needs ordered bounds.
void CGameObject::HomeWithAccel(float maxSpeed, float accel) {
    if (!target) return;
    if (homingMode != HOMING_Y_ONLY) {
        if (vel[0] < 0) facing = DIR_LEFT;
        else if (vel[0] > 0) facing = DIR_RIGHT;
        if (target->GetLeft() < GetX()) acc[0] = -accel;
        else if (target->GetRight() > GetX()) acc[0] = accel;
        vel[0] = std::clamp(vel[0], -maxSpeed, maxSpeed);
    }
    if (homingMode != HOMING_X_ONLY) {
        if (target->GetTop() < GetY()) acc[1] = -accel;
        else if (target->GetBottom() > GetY()) acc[1] = accel;
        vel[1] = std::clamp(vel[1], -maxSpeed, maxSpeed);
    }
}

void CGameObject::UpdateScreenPos() {
    if (!g_camera) return;
    D3DXVECTOR3 screen;
    g_camera->Project(&screen, pos[0], pos[1], pos[2]);
    screenPos[0] = screen.x;
    screenPos[1] = screen.y;
    screenPos[2] = screen.z;
}

CEffectObject::CEffectObject() { kind = KIND_EFFECT; }

// Replaces the base Update without calling it, so no history is recorded here. The age rises
// before Behave, which therefore sees 1 on its first run.
void CEffectObject::Update() {
    if (age != EFFECT_AGE_LIMIT) ++age;
    Behave();
}

bool CEffectObject::UsesGravity() const { return false; }

// The gravity call does nothing while UsesGravity answers false, but a derived effect that answers
// true falls without replacing Move.
void CEffectObject::Move() {
    ApplyGravity();
    Integrate();
}

void CEffectObject::Behave() {}

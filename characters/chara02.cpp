// Character 02's moves, body rules and pictures.
#include "characters/chara02.h"

#include <algorithm>

#include "app/bank_ids.h"
#include "characters/chara02_attacks.h"
#include "characters/chara_pattern.h"
#include "platform/controller.h"
#include "platform/sprite.h"
#include "world/attack_object.h"
#include "world/world_registry.h"

namespace {

// Attack records of the super's body hits.
constexpr int ATTACK_DASH1 = 4;
constexpr int ATTACK_DASH2 = 5;
constexpr int ATTACK_RUSH = 6;

// The strong attack's hit shows for its first frames only.
constexpr int STRONG_HIT_FRAMES = 5;

constexpr float DASH_SPEED = 6;
constexpr float PAUSE_SPEED = 2;
constexpr float RUSH_SPEED = 24;

// Walls the dashes stop short of.
constexpr float WALL_MARGIN = 64;

// Lengths of the super's phases by the charge c.
int DashLength(int c) { return c * 9 / 10 + 10; }
// Integer lengths in frames: charge 0 gives a dash of 10 and a pause of 2, charge 50 a dash of 55
// and a pause of 15.
int PauseLength(int c) { return (c + 10) / 4; }

}  // namespace

CChara02::CChara02() = default;
// Defined here because the unique_ptr members need the complete sprite type, which the header only
// forward declares.
CChara02::~CChara02() = default;

bool CChara02::InEndWait() const {
    return superPhase == C02_END_WAVE || superPhase == C02_END;
}

float CChara02::Forward(float speed) const { return GetFacing() == DIR_LEFT ? -speed : speed; }

// The strong attack brings its own pull of -1 a frame, and the dashes, pauses and rush fly level.
// Gravity returns in both end waits, together with the floor in UsesFloor.
bool CChara02::UsesGravity() const {
    if (actionState == ACT_STRONG) return false;
    if (InSuper(this)) return InEndWait();
    return CChara::UsesGravity();
}

bool CChara02::IsSolid() const { return InSuper(this) ? false : CChara::IsSolid(); }

// Narrower than InEndWait: the wait after the full charge wave allows no pickup, only the normal
// end wait does.
bool CChara02::CanPickUp() const {
    return InSuper(this) ? superPhase == C02_END : CChara::CanPickUp();
}

bool CChara02::UsesFloor() const { return InSuper(this) ? InEndWait() : CChara::UsesFloor(); }

void CChara02::ClampToWalls() {
    // This relies on the order of the enum: the dashes and pauses are numbered up to C02_PAUSE2,
    // the rush and end waits come after it. A new phase must be placed on the right side of that
    // value.
    if (!InSuper(this) || superPhase > C02_PAUSE2) {
        CChara::ClampToWalls();
        return;
    }
    ClampShortOfWallAhead(this, WALL_MARGIN);
}

void CChara02::LoadGraphics() {
    CChara::LoadGraphics();
    LoadTexture(C02_TEXTURE_SHOT, "graphic\\chara\\02\\4.png", KEY_MAGENTA);
    LoadTexture(C02_TEXTURE_DASH, "graphic\\chara\\02\\3.png", KEY_MAGENTA);
    LoadTexture(C02_TEXTURE_RUSH, "graphic\\chara\\02\\5.png", KEY_MAGENTA);

    // The quad is 128 by 160 units for a cell of 64 by 80, so the picture shows at double size.
    // The rush quad below doubles its 192 by 180 cell in the same way.
    MakeCharaQuad(dashQuad, this, C02_TEXTURE_DASH, -64, 80, 64, -80, 64, 80);
    SetGlowing(dashQuad.get());
    dashQuad->SetSmooth(true);

    MakeCharaQuad(rushQuad, this, C02_TEXTURE_RUSH, -192, 180, 192, -180, 192, 180);
    rushQuad->SetRGB(255, 255, 255);
    SetGlowing(rushQuad.get());
    rushQuad->SetSmooth(true);
}

// ---- Strong attack: a rising jump with one hit.

void CChara02::StrongAttackStart() {
    SetVX(Forward(8));
    SetVY(16);
    SetAY(-1);
    MakeStrongHit(this, {1, 1, 1, 5, KNOCK_UP_FORWARD, REACT_BLOWN});
    actionTimer = 0;
    PlaySoundAt(SOUND3D_STRIKE, this);
}

void CChara02::StrongAttackUpdate() {
    if (actionTimer >= STRONG_HIT_FRAMES && attackObj) SetAttackObj(nullptr);
    // The action ends at the top of the jump, not on landing. From 16 with -1 a frame that is
    // about 16 frames, well after the hit has been dropped.
    if (GetVY() <= 0) EndAction();
}

void CChara02::DrawOverlay() {
    if (actionState != ACT_STRONG) {
        CChara::DrawOverlay();
        return;
    }
    if (actionTimer < STRONG_HIT_FRAMES && overlaySprite) {
        DrawSpriteRect(overlaySprite.get(), 0, -64, 160, 128, -80, 0, 80, 96, 200, 1, 1, 0, true);
    }
}

// ---- Special: one shot a frame.

void CChara02::SpecialStart() {
    actionTimer = 0;
    // Here moveCounter is the frame at which the special ends, not a countdown: charge 10 sets 15,
    // and actionTimer runs up to it.
    moveCounter = charge + 5;
    PlaySoundAt(SOUND3D_SHOT, this);
}

void CChara02::SpecialUpdate() {
    // The shot is made before the end test, so the frame that ends the special still fires one.
    RegisterObject(std::make_unique<CChara02Shot>(this));
    if (actionTimer % 5 == 0) PlaySoundAt(SOUND3D_SHOT, this);
    if (actionTimer >= moveCounter) EndAction();
}

// ---- Super: dash, pause, dash, pause, rush, end wait.

void CChara02::StartSuperLane(int phase) {
    superPhase = phase;
    actionTimer = 0;
    // The full charge super opens with the longer dash: at charge 50 it lasts 60 frames against
    // 55. The second dash uses DashLength for both.
    moveCounter = phase == C02_DASH1 ? DashLength(charge) : charge + 10;
    // Motion left from before is stopped first; the other way round, the stop would take away the
    // dash speed as well.
    StopMotion();
    SetVX(Forward(DASH_SPEED));
}

void CChara02::SuperStart() { StartSuperLane(C02_DASH1); }

void CChara02::SuperMaxStart() { StartSuperLane(C02_DASH1_MAX); }

void CChara02::SuperMaxUpdate() { SuperUpdate(); }

void CChara02::DashHit(float left, float top, float right, float bottom, int attack) {
    MakeBodyHit(this, left, top, right, bottom, attack);
    PlaySoundAt(SOUND3D_SWING, this);
}

// Shared by the pauses after both dashes. It sets phase, timer and length together, since
// SuperUpdate compares actionTimer with moveCounter in whatever phase is current. The fighter
// drifts on at speed 2, and the last dash hit is dropped so that the pause cannot strike.
void CChara02::EndDash(int pausePhase) {
    superPhase = pausePhase;
    actionTimer = 0;
    moveCounter = PauseLength(charge);
    SetVX(Forward(PAUSE_SPEED));
    SetAttackObj(nullptr);
}

void CChara02::UpdateRush() {
    // A new hit comes on frames 1, 5, 9 and so on. The ring and shake below come on 1, 9 and 17,
    // so they always fall on a frame with a new hit.
    if (actionTimer % 4 == 1) MakeBodyHit(this, -96, 180, 288, -180, ATTACK_RUSH);
    if (actionTimer % 8 == 1) {
        SpawnRing(0, 0, 60, GetX(), GetY(), GetZ(), 30, 1200, 255, 0, 255);
        ShakeCameraMedium(60);
    }
}

void CChara02::EndRush() {
    if (actionState == ACT_SUPER_MAX) {
        superPhase = C02_END_WAVE;
        // The player may turn the fighter before the wave is made from it. Left wins when both
        // directions are held, and without a controller or a held direction the facing stays.
        if (controller && controller->Held(PAD_LEFT)) {
            facing = DIR_LEFT;
        } else if (controller && controller->Held(PAD_RIGHT)) {
            facing = DIR_RIGHT;
        }
        RegisterObject(std::make_unique<CChara02Wave>(this));
    } else {
        superPhase = C02_END;
    }
    actionTimer = 0;
    moveCounter = charge + 10;
    SetAttackObj(nullptr);
}

void CChara02::SuperUpdate() {
    // Both values are taken before the switch, so a phase change made below does not affect this
    // frame's decision. The new phase is first run in the next update.
    const bool done = actionTimer >= moveCounter;
    const bool odd = actionTimer % 2 == 1;
    switch (superPhase) {
    case C02_DASH1:
    case C02_DASH1_MAX:
        if (done) {
            EndDash(superPhase == C02_DASH1 ? C02_PAUSE1 : C02_PAUSE1_MAX);
        } else if (odd) {
            // New hits come on odd frames while the dash lasts: a length of 10 gives them on 1, 3,
            // 5, 7 and 9, and frame 10 ends the dash.
            DashHit(16, 64, 116, -64, ATTACK_DASH1);
        }
        break;
    case C02_PAUSE1:
    case C02_PAUSE1_MAX:
        if (done) {
            superPhase = superPhase == C02_PAUSE1 ? C02_DASH2 : C02_DASH2_MAX;
            actionTimer = 0;
            moveCounter = DashLength(charge);
            SetVX(Forward(DASH_SPEED));
        }
        break;
    case C02_DASH2:
    case C02_DASH2_MAX:
        if (done) {
            // The two lanes join here. From this pause on, the phase no longer tells the supers
            // apart, so the rush length and EndRush ask actionState instead.
            EndDash(C02_PAUSE2);
        } else if (odd) {
            DashHit(16, 80, 144, -80, ATTACK_DASH2);
        }
        break;
    case C02_PAUSE2:
        if (done) {
            superPhase = C02_RUSH;
            actionTimer = 0;
            // The full charge rush is half as long, at charge 50 it lasts 15 frames against 30,
            // and is followed by the wave.
            moveCounter = actionState == ACT_SUPER ? (charge + 10) / 2 : (charge + 10) / 4;
            SetVX(Forward(RUSH_SPEED));
            PlaySoundAt(SOUND3D_IMPACT, this);
        }
        break;
    case C02_RUSH:
        if (done) {
            EndRush();
        } else {
            UpdateRush();
        }
        break;
    default:  // end waits
        if (done) EndAction();
        break;
    }
}

// Walking is possible only in the pauses between the lanes. C02_PAUSE2 needs no second test
// because both supers share it.
bool CChara02::CanWalk() const {
    if (!InSuper(this)) return CChara::CanWalk();
    return superPhase == C02_PAUSE1 || superPhase == C02_PAUSE1_MAX || superPhase == C02_PAUSE2;
}

// ---- Cells and drawing.

void CChara02::SelectCell() {
    if (actionState == ACT_STRONG) {
        SetBodyCell(actionTimer < STRONG_HIT_FRAMES ? -1 : 44);
        return;
    }
    if (!InSuper(this)) {
        CChara::SelectCell();
        return;
    }
    switch (superPhase) {
    case C02_DASH1:
    case C02_DASH1_MAX:
        CycleFrame(2, 3);
        SetBodyCell(36);
        break;
    case C02_PAUSE1:
    case C02_PAUSE1_MAX:
        CycleFrame(10, 2);
        SetBodyCell(27 + animFrame);
        break;
    case C02_DASH2:
    case C02_DASH2_MAX:
        CycleFrame(2, 3);
        SetBodyCell(32);
        break;
    case C02_PAUSE2:
        SetBodyCell(35);
        break;
    case C02_RUSH:
        CycleFrame(2, 2);
        SetBodyCell(33 + animTick);
        break;
    case C02_END_WAVE:
        SetBodyCell(22);
        break;
    default:
        SetBodyCell(7);
        break;
    }
}

void CChara02::DrawExtra() {
    if (!InSuper(this)) {
        CChara::DrawExtra();
        return;
    }
    const bool mirror = GetFacing() == DIR_LEFT;
    CD3Dsprite3D* quad = nullptr;
    float offset = 0;
    int cell = 0;
    switch (superPhase) {
    case C02_DASH1:
    case C02_DASH1_MAX:
        quad = dashQuad.get();
        offset = 80;
        cell = animTick;
        break;
    case C02_DASH2:
    case C02_DASH2_MAX:
        quad = dashQuad.get();
        offset = 80;
        cell = animTick + 3;
        break;
    case C02_RUSH:
        quad = rushQuad.get();
        // Forward turns the offset with the facing: -96 puts the trail behind the fighter, to the
        // left when facing right and to the right when facing left. The dashes use 80 to put their
        // streak ahead.
        offset = -96;
        cell = animTick;
        break;
    default:
        break;
    }
    // The pauses and end waits choose no quad and leave here without drawing.
    if (!quad) return;
    quad->SetCell(cell);
    quad->DrawCell(GetX() + Forward(offset), GetY(), 0.05f, mirror);
}

void CChara02::SelectIntroCell() {
    // Cell 38 shows twice, in ticks 0 to 19 and 40 to 59, around the alternating cells of ticks 20
    // to 39. Cell 39 holds from tick 60.
    if (animTick < 20 || (animTick >= 40 && animTick < 60)) {
        SetBodyCell(38);
    } else if (animTick < 40) {
        SetBodyCell(AlternatingCell(37, 5, animTick));
    } else {
        SetBodyCell(39);
    }
}

void CChara02::SelectWinCell() {
    if (animTick < 60) {
        // A negative tick is raised to 0 before the alternating cell is worked out.
        SetBodyCell(AlternatingCell(40, 5, std::max(animTick, 0)));
    } else {
        SetBodyCell(animTick < 80 ? 42 : 43);
    }
}

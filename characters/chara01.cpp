// Character 01's moves, body rules and pictures.
#include "characters/chara01.h"

#include <algorithm>

#include "app/bank_ids.h"
#include "app/resource_banks.h"
#include "battle/rings.h"
#include "characters/chara01_attacks.h"
#include "characters/chara_pattern.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "world/attack_object.h"
#include "world/world_registry.h"

namespace {

constexpr const char* SHEET_DROP = "graphic\\chara\\01\\5.png";
constexpr const char* SHEET_DIVE = "graphic\\chara\\01\\3.png";
constexpr const char* SHEET_DIVE_MAX = "graphic\\chara\\01\\4.png";
constexpr int SLOT_DROP = 5;
constexpr int SLOT_DIVE = 6;
constexpr int SLOT_DIVE_MAX = 7;

constexpr StrongHitForm STRONG_HIT{1, 1, 1, 5, KNOCK_DOWN_FORWARD, REACT_BLOWN};
// Counted from the moment the hit is made, not from the start of the leap, because
// StrongAttackUpdate sets actionTimer back to 0 at the top. Frames 5 to 24 then show the landed
// cell.
constexpr int STRONG_HIT_FRAMES = 5;
constexpr int STRONG_END_FRAME = 25;
constexpr int BODY_CELL_LEAP = 20;
constexpr int BODY_CELL_LANDED = 35;

constexpr int DROP_INTERVAL = 5;
constexpr int DROP_SHAKE_FRAMES = 50;

constexpr float REACH_SPEED = 12;
constexpr int REACH_EXTRA_FRAMES = 30;  // the grab reaches c + 30 frames
constexpr int RECOVERY_EXTRA_FRAMES = 50;
constexpr int IMPACT_DROP_FRAME = 2;
constexpr int IMPACT_SHAKE_FRAMES = 100;
constexpr float RECOVERY_HOP = 32;
constexpr float IMPACT_HOP = 50;
constexpr int BODY_CELL_RISE = 37;

bool Max(const CChara* fighter) { return fighter->actionState == ACT_SUPER_MAX; }

}  // namespace

CChara01::CChara01() = default;

// The header only forward declares the sprite and effect types, so the unique_ptr members need a
// destructor defined here, where those types are complete.
CChara01::~CChara01() {
    diveQuad.reset();
    diveQuadMax.reset();
    chargeAura.reset();
    chargeRing.reset();
}

// The grabObj test matters to both callers: PostUpdate sends the grab a message and OnThrowButton
// calls through the pointer, so a carry phase whose grab is gone must count as not carrying.
bool CChara01::CarryingInSuper() const {
    return InSuper(this) && (superPhase == CHARA01_RISE || superPhase == CHARA01_DIVE) && grabObj;
}

void CChara01::PostUpdate() {
    if (CarryingInSuper()) SendAttackMessage(grabObj, ATKMSG_FOLLOW);
    CChara::PostUpdate();
}

// The strong attack, the rise and the dive set their own vertical acceleration, and the reach
// homes on both axes, so gravity stays out of them. In the super only the recovery hop is left to
// it.
bool CChara01::UsesGravity() const {
    if (actionState == ACT_STRONG) return false;
    if (InSuper(this)) return superPhase == CHARA01_RECOVERY;
    return CChara::UsesGravity();
}

bool CChara01::IsSolid() const { return !InSuper(this) && CChara::IsSolid(); }

bool CChara01::CanPickUp() const {
    if (InSuper(this)) return superPhase == CHARA01_RECOVERY;
    return CChara::CanPickUp();
}

// The floor is off until the recovery, so Dive has to find the ground itself with
// LandOnSolidGround.
bool CChara01::UsesFloor() const {
    if (InSuper(this)) return superPhase == CHARA01_RECOVERY;
    return CChara::UsesFloor();
}

// HomeAtSpeed steers the reach, so walking is allowed only in the two carry phases.
bool CChara01::CanWalk() const {
    if (InSuper(this)) return superPhase == CHARA01_RISE || superPhase == CHARA01_DIVE;
    return CChara::CanWalk();
}

void CChara01::LoadGraphics() {
    CChara::LoadGraphics();
    LoadTexture(SLOT_DROP, SHEET_DROP, KEY_BLACK);
    LoadTexture(SLOT_DIVE, SHEET_DIVE, KEY_MAGENTA);
    LoadTexture(SLOT_DIVE_MAX, SHEET_DIVE_MAX, KEY_MAGENTA);
    const CD3Dtexture* dive = GetTexture(SLOT_DIVE);
    // The cell size is read from the texture itself and falls back to 0 by 0 when GetTexture
    // returns null, so a missing sheet is not dereferenced.
    MakeCharaQuad(diveQuad, this, SLOT_DIVE, -128, 128, 128, -128, dive ? dive->GetWidth() : 0,
                  dive ? dive->GetHeight() : 0);
    MakeCharaQuad(diveQuadMax, this, SLOT_DIVE_MAX, -160, 128, 160, -128, 320, 256);
    // Resetting first destroys the old effect before the new one is built. A plain assignment
    // would build the new one while the old still exists.
    chargeAura.reset();
    chargeAura = std::make_unique<CEffectAura>(this, ::GetTexture(TEX_AURA), -24, -22, 0,
                                               128, 25, 0, 0, 255);
    chargeRing.reset();
    chargeRing = std::make_unique<CEffectRingLoop>(-24, -22, 0, 12, 320, this, 0, 128, 255, 255,
                                                   ::GetTexture(TEX_RING));
}

// Strong attack: a leap that strikes from its top on the way down.

void CChara01::StrongAttackStart() {
    SetVX(facing == DIR_RIGHT ? 8 : -8);
    SetVY(8);
    SetAY(-1);
    actionTimer = 0;
    moveCounter = 0;  // no hit yet
}

void CChara01::StrongAttackUpdate() {
    // moveCounter serves as a flag here: 0 while rising, 1 once the hit is out. SelectCell and
    // DrawOverlay read it the same way. Starting at 8 with -1 a frame, the rise lasts about 8
    // frames.
    if (moveCounter == 0) {
        if (GetVY() > 0) return;
        MakeStrongHit(this, STRONG_HIT);
        actionTimer = 0;
        moveCounter = 1;
        PlaySoundAt(SOUND3D_STRIKE, this);
        return;
    }
    if (actionTimer >= STRONG_HIT_FRAMES) SetAttackObj(nullptr);
    if (actionTimer >= STRONG_END_FRAME) EndAction();
}

// Special: the aura and ring while charging, then c/5 + 1 drops, one every 5 frames.

void CChara01::SpecialChargeStart() {
    if (chargeAura) chargeAura->RestartPulse();
    if (chargeRing) chargeRing->Restart();
}

void CChara01::SpecialChargeUpdate() {
    if (chargeAura) chargeAura->Update();
    if (chargeRing) chargeRing->Update();
}

// Integer division drops the rest: charge 0 gives 1 drop, charge 12 gives 3, charge 50 gives 11.
void CChara01::SpecialStart() { moveCounter = charge / 5 + 1; }

void CChara01::SpecialUpdate() {
    // The test is for equality, so actionTimer must enter the special at 5 or below; from a higher
    // value no drop would come. Setting it back to 0 after a drop starts the next interval.
    if (actionTimer != DROP_INTERVAL) return;
    RegisterObject(std::make_unique<CChara01Drop>(this));
    ShakeCameraSmall(DROP_SHAKE_FRAMES);
    actionTimer = 0;
    if (--moveCounter <= 0) EndAction();
}

// Super: reach, rise, dive and slam, recovery.

void CChara01::SuperStart() {
    FindTarget(HOMING_BOTH_AXES);
    SetGrabObj(new CChara01Grab(this));
    superPhase = CHARA01_REACH;
}

void CChara01::SuperMaxStart() { SuperStart(); }
void CChara01::SuperMaxUpdate() { SuperUpdate(); }

void CChara01::SuperUpdate() {
    switch (superPhase) {
    case CHARA01_REACH: Reach(); break;
    case CHARA01_RISE: Rise(); break;
    case CHARA01_DIVE: Dive(); break;
    default:
        if (actionTimer == IMPACT_DROP_FRAME) SetAttackObj(nullptr);
        if (actionTimer >= charge + RECOVERY_EXTRA_FRAMES) EndAction();
        break;
    }
}

void CChara01::Reach() {
    // dynamic_cast of a null pointer gives null, so a grab that is gone and one of another type
    // both fail the test below.
    auto* grab = dynamic_cast<CChara01Grab*>(grabObj);
    // The time limit is tested before the catch, so a catch seen after it no longer counts. With
    // charge 20 the reach runs through frame 50 and frame 51 goes to the recovery.
    if (actionTimer > charge + REACH_EXTRA_FRAMES) {
        EndGrab();
    } else if (grab && grab->HoldsFighter()) {
        superPhase = CHARA01_RISE;
        grab->Message(ATKMSG_CATCH);
        // Slowing by 0.5 a frame, a start of 24 climbs for about 48 frames and 28 for about 56, so
        // the full charge carries its catch higher.
        SetVY(Max(this) ? 28 : 24);
        SetAY(-0.5f);
    } else {
        HomeAtSpeed(REACH_SPEED);
    }
}

void CChara01::Rise() {
    auto* grab = dynamic_cast<CChara01Grab*>(grabObj);
    // Checked every frame because the hold can end before the top is reached. The fighter then
    // goes to the recovery without dive or impact.
    if (!grab || !grab->HoldsFighter()) {
        EndGrab();
    } else if (GetVY() <= 0) {
        superPhase = CHARA01_DIVE;
        grab->Message(ATKMSG_THROW);
        SetVY(-12);
        SetAY(Max(this) ? -1.0f : -0.5f);
        PlaySoundAt(SOUND3D_DIVE, this);
    }
}

void CChara01::Dive() {
    auto* grab = dynamic_cast<CChara01Grab*>(grabObj);
    if (!grab || !grab->HoldsFighter()) {
        EndGrab();
    } else if (LandOnSolidGround(this)) {
        // The message that frees the victims has to go out while the grab still exists, so it
        // comes before SetGrabObj(nullptr).
        grab->Message(ATKMSG_POWERTHROW);
        SetGrabObj(nullptr);
        Impact();
        EndGrab();
        // EndGrab has just set the smaller hop of 32. This line must stay after it, or the slam
        // would lose its higher bounce.
        SetVY(IMPACT_HOP);
    }
}

void CChara01::Impact() {
    bool max = Max(this);
    // The full charge box is 512 units wide, the normal one 384. Both are 256 high and reach 64
    // below the fighter's position. The recovery drops the hit at frame 2, counted from the reset
    // in EndGrab.
    CAttackObject* hit = max ? MakeBodyHit(this, -256, 192, 256, -64, 2)
                             : MakeBodyHit(this, -192, 192, 192, -64, 1);
    if (hit) hit->SetPos(GetX(), GetY(), GetZ());
    float x = GetX();
    float y = GetY();
    int puffs = max ? 48 : 32;
    for (int i = 0; i < puffs; ++i) SpawnSmoke(5, 0, 1, 1, 8, 200, x, y, 0, 255, 255, 255);
    SpawnRing(0, -70, 10, x, y, 0, 200, 1500, 0, 255, 255);
    for (int i = 0, n = max ? 3 : 2; i < n; ++i) SpawnRing(1, 0, 0, x, y, 0, 30, 2000, 0, 255, 255);
    for (int i = 0; i < puffs; ++i) SpawnStar(0, 0, 1, 1, 12, 50, x, y, 0, 64, 0, 0, 255, 255, 255, 255);
    PlaySoundAt(SOUND3D_IMPACT, this);
    ShakeCameraLarge(IMPACT_SHAKE_FRAMES);
}

void CChara01::EndGrab() {
    SetGrabObj(nullptr);
    superPhase = CHARA01_RECOVERY;
    actionTimer = 0;
    SetVY(RECOVERY_HOP);
}

void CChara01::OnThrowButton() {
    if (CarryingInSuper()) {
        grabObj->ProlongHold();
        return;
    }
    CChara::OnThrowButton();
}

// Pictures.

void CChara01::SelectCell() {
    if (actionState == ACT_STRONG) {
        if (moveCounter == 0) {
            SetBodyCell(BODY_CELL_LEAP);
        } else {
            // Cell -1 goes with the frames in which DrawOverlay draws the strong pose, so both
            // must test the same STRONG_HIT_FRAMES.
            SetBodyCell(actionTimer < STRONG_HIT_FRAMES ? -1 : BODY_CELL_LANDED);
        }
        return;
    }
    if (!InSuper(this)) {
        CChara::SelectCell();
        return;
    }
    switch (superPhase) {
    case CHARA01_REACH: SetBodyCell(-1); break;
    case CHARA01_RISE:
        CycleFrame(10, 2);
        SetBodyCell(BODY_CELL_RISE + animFrame);
        pos[2] = -0.01f;
        break;
    case CHARA01_DIVE:
        // The body cell is -1 in this phase; the cycle is run for DrawOverlay, which picks its
        // texture rows by animFrame.
        CycleFrame(2, 2);
        SetBodyCell(-1);
        break;
    default: ShowTurningBody(this); break;
    }
}

void CChara01::DrawOverlay() {
    if (actionState == ACT_STRONG) {
        // The base's strong pose shows only while the hit is out.
        if (moveCounter != 0 && actionTimer < STRONG_HIT_FRAMES) CChara::DrawOverlay();
        return;
    }
    if (!InSuper(this)) {
        CChara::DrawOverlay();
        return;
    }
    CD3Dsprite3D* quad = overlaySprite.get();
    if (!quad) return;
    float f = static_cast<float>(animFrame);
    if (superPhase == CHARA01_REACH) {
        // Two layers fill the same rectangle at depths 0.01 and -0.01, so a picture drawn at depth
        // 0 lies between them.
        DrawSpriteRect(quad, 0.01f, -64, 80, 192, -80, 128, 80, 256, 160, 1, 1, 0, true);
        DrawSpriteRect(quad, -0.01f, -64, 80, 192, -80, 128, 0, 256, 80, 1, 1, 0, true);
    } else if (superPhase == CHARA01_DIVE && actionState == ACT_SUPER) {
        // animFrame moves the source down by 40 rows: frame 0 takes rows 160 to 200, frame 1 takes
        // rows 200 to 240.
        DrawSpriteRect(quad, 0.01f, -48, 103, 48, 23, 0, 160 + 40 * f, 48, 200 + 40 * f, 1, 1, 0,
                       false);
        DrawSpriteRect(quad, -0.01f, -58, 26, 58, -8, 64, 170, 126, 187, 1, 1, 0, false);
    } else if (superPhase == CHARA01_DIVE) {
        DrawSpriteRect(quad, -0.01f, -26, 66, 58, -14, 128, 160 + 40 * f, 170, 200 + 40 * f, 1, 1,
                       0, false);
    }
}

void CChara01::DrawExtra() {
    if (actionState == ACT_SPECIAL_CHARGE) {
        if (chargeAura) chargeAura->DrawLate();
        if (chargeRing) chargeRing->DrawLate();
        return;
    }
    if (!InSuper(this) || superPhase != CHARA01_DIVE) return;
    CD3Dsprite3D* quad = actionState == ACT_SUPER ? diveQuad.get() : diveQuadMax.get();
    if (quad) quad->DrawCell(GetX(), GetY(), 0.05f, facing == DIR_LEFT);
}

// The clamp holds the last cell: tick 45 gives cell 42, and from tick 60 on it stays at 43.
void CChara01::SelectIntroCell() { SetBodyCell(40 + std::clamp(animTick / 20, 0, 3)); }

void CChara01::SelectWinCell() {
    if (animTick < 80) {
        SetBodyCell(AlternatingCell(44, 5, animTick));
    } else {
        SetBodyCell(animTick < 100 ? 46 : 47);
    }
}

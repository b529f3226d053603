// Character 03's moves, body rules and pictures. Every hit is a body hit.
#include "characters/chara03.h"

#include "app/bank_ids.h"
#include "characters/chara_pattern.h"
#include "platform/sprite.h"
#include "world/attack_object.h"

namespace {

// Strong attack: weak, weak, full, one step every 20 frames.
constexpr StrongHitForm WEAK_HIT{0.5f, 0.2f, 0.3f, 2, KNOCK_FORWARD, REACT_HIT};
constexpr StrongHitForm FULL_HIT{1, 1, 1, 3, KNOCK_UP_FORWARD, REACT_BLOWN};
constexpr int STRONG_STEPS = 4;  // three hits, then the end
constexpr int STRONG_STEP_FRAMES = 20;
constexpr float STRONG_PUSH = 8;

// Special: a roll that makes a new box every fourth step.
constexpr int ROLL_EXTRA_FRAMES = 5;
constexpr int ROLL_HIT_STEPS = 4;
constexpr int ROLL_RING_STEPS = 10;
// Eight steps make one full turn.
constexpr float ROLL_DEGREES_PER_STEP = 45;
constexpr int ATTACK_ROLL = 8;
constexpr int BODY_CELL_ROLL = 25;
constexpr int CHARGE_FRAMES = 20;  // charge picture: 5 cells of 4 frames

// Super.
constexpr float LEAP_SPEED = 30;
constexpr float LEAP_ACCEL = -0.5f;
// The fall keeps this speed throughout, since Rise sets the acceleration to 0 when it begins.
constexpr float FALL_SPEED = -24;
constexpr float HOMING_SPEED = 8;
constexpr float RECOVERY_HOP = 32;
constexpr int DROP_FRAME = 2;      // a landing or ground hit lives 2 frames
constexpr int FALL_HIT_FRAMES = 5;
constexpr int GROUND_HIT_FRAMES = 10;
constexpr int GROUND_HITS_END = 10;  // nine hits, counted 1..9
constexpr int RECOVERY_EXTRA_FRAMES = 30;
constexpr int ATTACK_FALL = 9;
constexpr int ATTACK_LANDING = 10;
constexpr int ATTACK_GROUND = 11;
constexpr int LANDING_PUFFS = 16;
constexpr int LANDING_SHAKE_FRAMES = 80;
constexpr float GIANT_SCALE = 2;

// The super's hits reach below the feet of the doubled body.
void SlamHit(CChara* fighter, int attack) { MakeBodyHit(fighter, -128, -64, 128, -128, attack); }

}  // namespace

CChara03::CChara03() = default;

// The unique_ptr members need the complete sprite type, which is known here but only forward
// declared in the header.
CChara03::~CChara03() {
    chargeQuad.reset();
    rollQuad.reset();
}

// The box getters double the body by this test, while SelectCell doubles the picture by phase. The
// two must agree, or the fighter would be hit where it is not drawn.
bool CChara03::IsGiant() const { return InSuper(this) && superPhase != C03_RECOVERY; }

float CChara03::Forward(float speed) const { return GetFacing() == DIR_LEFT ? -speed : speed; }

// The roll stays level and the leap sets its own acceleration, so gravity acts only on the
// recovery hop. The floor is off for the same phases of the super, and Fall tests for ground
// itself.
bool CChara03::UsesGravity() const {
    if (actionState == ACT_SPECIAL) return false;
    if (InSuper(this)) return superPhase == C03_RECOVERY;
    return CChara::UsesGravity();
}

bool CChara03::IsSolid() const { return !InSuper(this) && CChara::IsSolid(); }

bool CChara03::CanPickUp() const {
    if (InSuper(this)) return superPhase == C03_RECOVERY;
    return CChara::CanPickUp();
}

bool CChara03::UsesFloor() const {
    if (InSuper(this)) return superPhase == C03_RECOVERY;
    return CChara::UsesFloor();
}

float CChara03::GetBoxLeft() const { return CChara::GetBoxLeft() * (IsGiant() ? 2 : 1); }
float CChara03::GetBoxTop() const { return CChara::GetBoxTop() * (IsGiant() ? 2 : 1); }
float CChara03::GetBoxRight() const { return CChara::GetBoxRight() * (IsGiant() ? 2 : 1); }
float CChara03::GetBoxBottom() const { return CChara::GetBoxBottom() * (IsGiant() ? 2 : 1); }

bool CChara03::CanWalk() const {
    if (actionState == ACT_SPECIAL || InSuper(this)) return false;
    return CChara::CanWalk();
}

bool CChara03::CanJump() const {
    if (actionState == ACT_SPECIAL || InSuper(this)) return false;
    return CChara::CanJump();
}

void CChara03::LoadGraphics() {
    CChara::LoadGraphics();
    LoadTexture(C03_TEXTURE_CHARGE, "graphic\\chara\\03\\3.png", KEY_MAGENTA);
    LoadTexture(C03_TEXTURE_ROLL, "graphic\\chara\\03\\4.png", KEY_MAGENTA);

    MakeCharaQuad(chargeQuad, this, C03_TEXTURE_CHARGE, -128, 128, 128, -128, 128, 128);
    SetGlowing(chargeQuad.get());
    chargeQuad->SetSmooth(true);

    MakeCharaQuad(rollQuad, this, C03_TEXTURE_ROLL, -128, 80, 128, -80, 128, 80);
    rollQuad->SetRGB(255, 255, 255);
    SetGlowing(rollQuad.get());
    rollQuad->SetSmooth(true);
    rollStep = 0;
}

// ---- Strong attack: three pushes forward, each with its hit.

void CChara03::StrongAttackStart() {
    moveCounter = STRONG_STEPS;
    // moveCounter goes 4 to 3, 2, 1 and 0: weak hits at 3 and 2, the full hit at 1, the end at 0.
    // The steps are 20 frames apart, so the end comes about 60 frames after the first hit.
    actionTimer = STRONG_STEP_FRAMES;  // the first step comes this frame
}

void CChara03::StrongAttackUpdate() {
    if (actionTimer < STRONG_STEP_FRAMES) return;
    actionTimer = 0;
    if (--moveCounter <= 0) {
        EndAction();
        return;
    }
    SetVX(Forward(STRONG_PUSH));
    MakeStrongHit(this, moveCounter == 1 ? FULL_HIT : WEAK_HIT);
    PlaySoundAt(SOUND3D_SWING, this);
}

// ---- Special: a level roll of c + 5 frames.

void CChara03::SpecialStart() {
    // The first update raises this to 0, which divides by both step counts, so the roll opens with
    // a hit and a ring at once.
    rollStep = -1;
    moveCounter = charge + ROLL_EXTRA_FRAMES;
    StopMotion();
}

void CChara03::SpecialUpdate() {
    // The cast keeps the fraction that integer division would drop. Charge 0 gives speed 12,
    // charge 25 gives 16 and charge 50 gives 20.
    SetVX(Forward(static_cast<float>(charge) / 50 * 8 + 12));
    // The count is lowered before the test, so the last update only ends the move: charge 0 sets
    // 5, which gives four rolling updates and a fifth that ends it.
    if (--moveCounter < 1) {
        EndAction();
        StartSkid();
        // The charge picture uses the same counter, so it is handed back at its first frame.
        rollStep = 0;
        return;
    }
    ++rollStep;
    // Hits fall on steps 0, 4, 8 and so on, rings on 0, 10, 20.
    if (rollStep % ROLL_HIT_STEPS == 0) {
        MakeBodyHit(this, -64, 64, 64, -64, ATTACK_ROLL);
        PlaySoundAt(SOUND3D_ROLL, this);
    }
    if (rollStep % ROLL_RING_STEPS == 0) {
        SpawnRing(0, 0, 60, GetX(), GetY(), GetZ(), 20, 500, 0, 255, 0);
    }
}

// ---- Super: the giant's leap, fall and landing.

void CChara03::SuperStart() {
    // moveCounter holds the leaps left. The normal super has one; the full charge has charge / 15
    // + 1 in integers, so charge 50 gives 4.
    moveCounter = actionState == ACT_SUPER_MAX ? charge / 15 + 1 : 1;
    FindTarget(HOMING_X_ONLY);
    SetVY(LEAP_SPEED);
    SetAY(LEAP_ACCEL);
    superPhase = C03_RISE;
    actionTimer = 0;
    PlaySoundAt(SOUND3D_LEAP, this);
}

void CChara03::SuperMaxStart() { SuperStart(); }
void CChara03::SuperMaxUpdate() { SuperUpdate(); }

void CChara03::SuperUpdate() {
    switch (superPhase) {
    case C03_RISE: Rise(); break;
    case C03_FALL: Fall(); break;
    case C03_GROUND_HITS: GroundHits(); break;
    default:
        if (actionTimer == DROP_FRAME) SetAttackObj(nullptr);
        if (actionTimer >= charge + RECOVERY_EXTRA_FRAMES) EndAction();
        break;
    }
}

void CChara03::Rise() {
    HomeAtSpeed(HOMING_SPEED);
    // After a bounce this drops the hit made by the landing before, as Fall sets actionTimer to 0
    // there.
    if (actionTimer == DROP_FRAME) SetAttackObj(nullptr);
    if (GetVY() <= 0) {
        SetVY(FALL_SPEED);
        SetAY(0);
        superPhase = C03_FALL;
        // Set to -1 so that the timer, stepped once before the next update, reads 0 there and the
        // first fall hit comes at once. Starting from 30 with -0.5 a frame, the rise before this
        // takes about 60 frames.
        actionTimer = -1;
    }
}

void CChara03::Fall() {
    HomeAtSpeed(HOMING_SPEED);
    // The landing test comes before the fall hit, so the frame that touches ground makes only what
    // the branches below choose.
    if (!LandOnSolidGround(this)) {
        if (actionTimer % FALL_HIT_FRAMES == 0) SlamHit(this, ATTACK_FALL);
        return;
    }
    --moveCounter;
    // With 4 leaps the first three landings bounce back into the rise and the fourth goes on to
    // the recovery. The bounce and the recovery make a landing hit, the normal super makes ground
    // hits instead.
    if (moveCounter > 0) {
        SetVY(LEAP_SPEED);
        SetAY(LEAP_ACCEL);
        actionTimer = 0;
        superPhase = C03_RISE;
        SlamHit(this, ATTACK_LANDING);
    } else if (actionState == ACT_SUPER) {
        superPhase = C03_GROUND_HITS;
        actionTimer = GROUND_HIT_FRAMES * 3;  // the first ground hit comes next frame
        // From here moveCounter changes its meaning from leaps left to ground hits made, so it
        // must start again at 0. Any fall hit still out is dropped below.
        moveCounter = 0;
        StopMotion();
        SetAttackObj(nullptr);
    } else {
        superPhase = C03_RECOVERY;
        actionTimer = 0;
        SetVY(RECOVERY_HOP);
        // The recovery branch of SuperUpdate drops this hit at frame 2, counted from the reset of
        // actionTimer above.
        SlamHit(this, ATTACK_LANDING);
    }
    LandingEffects();
}

void CChara03::LandingEffects() {
    const float x = GetX();
    const float y = GetY();
    for (int i = 0; i < LANDING_PUFFS; ++i) SpawnSmoke(5, 0, 1, 1, 8, 200, x, y, 0, 255, 255, 255);
    SpawnRing(0, -60, 0, x, y, GetZ(), 30, 1200, 0, 255, 0);
    PlaySoundAt(SOUND3D_IMPACT, this);
    ShakeCameraLarge(LANDING_SHAKE_FRAMES);
}

void CChara03::GroundHits() {
    if (actionTimer == DROP_FRAME) SetAttackObj(nullptr);
    if (actionTimer < GROUND_HIT_FRAMES) return;
    actionTimer = 0;
    // Counts 1 to 9 each make a hit, 10 frames apart, and count 10 ends the phase. actionTimer is
    // already 0 by then, so the recovery counts its charge + 30 frames from its own start.
    ++moveCounter;
    if (moveCounter < GROUND_HITS_END) {
        SlamHit(this, ATTACK_GROUND);
    } else {
        superPhase = C03_RECOVERY;
        SetVY(RECOVERY_HOP);
    }
}

// ---- Cells and drawing.

void CChara03::SelectCell() {
    if (actionState == ACT_SPECIAL) {
        CycleFrame(5, 2);  // the roll trail's frame
        SetBodyCell(BODY_CELL_ROLL);
        const float degrees = ROLL_DEGREES_PER_STEP * static_cast<float>(rollStep);
        // The sign follows the facing so that the body rolls the way it moves: step 2 is -90
        // degrees facing right and 90 facing left.
        SetAngle(GetFacing() == DIR_RIGHT ? -degrees : degrees);
        rotateBody = 1;
        return;
    }
    if (!InSuper(this)) {
        CChara::SelectCell();
        return;
    }
    switch (superPhase) {
    case C03_RISE: SetBodyCell(27); break;
    case C03_FALL: SetBodyCell(28); break;
    case C03_GROUND_HITS: {
        static constexpr int GROUND_CELLS[4] = {37, 33, 37, 38};
        // Hits 1 to 4 show cells 33, 37, 38 and 37, then the row repeats. Count 0, before the
        // first hit, shows 37.
        SetBodyCell(GROUND_CELLS[moveCounter % 4]);
        break;
    }
    // Returns before the scaling below, so the recovery shows the body at normal size, as IsGiant
    // expects.
    default: ShowTurningBody(this); return;
    }
    if (bodySprite && bodySprite->drawable) {
        bodySprite->drawable->ScaleX(GIANT_SCALE);
        bodySprite->drawable->ScaleY(GIANT_SCALE);
    }
}

void CChara03::DrawOverlay() {
    const bool mirror = GetFacing() == DIR_LEFT;
    switch (actionState) {
    case ACT_STRONG: {
        // moveCounter is 2 only during the second weak hit, which takes the picture at row 80. The
        // first and the full hit share the one at row 160.
        const float top = moveCounter == 2 ? 80 : 160;
        DrawSpriteRect(overlaySprite.get(), 0, -64, 80, 128, -80, 0, top, 96, top + 80, 1, 1, 0,
                       true);
        break;
    }
    case ACT_SPECIAL_CHARGE:
        // A special cut short by a hit leaves its step behind; the charge
        // picture starts over then.
        if (rollStep < 0 || rollStep >= CHARGE_FRAMES) rollStep = 0;
        if (chargeQuad) {
            // Steps 0 to 19 give cells 0 to 4, four draws to a cell. The counter is advanced by
            // drawing, not by an update.
            chargeQuad->SetCell(rollStep / 4);
            chargeQuad->DrawCell(GetX(), GetY(), 0.05f, mirror);
        }
        if (++rollStep >= CHARGE_FRAMES) rollStep = 0;
        break;
    case ACT_SPECIAL:
        if (rollQuad) {
            rollQuad->SetCell(animFrame);
            // Subtracting Forward puts the trail 64 units behind the fighter in either facing.
            rollQuad->DrawCell(GetX() - Forward(64), GetY(), 0.05f, mirror);
        }
        break;
    default: CChara::DrawOverlay(); break;
    }
}

void CChara03::SelectIntroCell() { SetBodyCell(animTick < 50 ? 20 : 32); }

void CChara03::SelectWinCell() {
    int cell = 36;
    // The order of the tests matters: the one for tick 70 is reached only by ticks 55 to 69. Cell
    // 34 shows in 40 to 54 and again in 70 to 84, with 35 between, and 36 holds from 85.
    if (animTick < 40) {
        cell = 33;
    } else if (animTick < 55 || (animTick >= 70 && animTick < 85)) {
        cell = 34;
    } else if (animTick < 70) {
        cell = 35;
    }
    SetBodyCell(cell);
}

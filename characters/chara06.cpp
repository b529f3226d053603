// Character 06's moves, body rules and pictures.
#include "characters/chara06.h"

#include <algorithm>

#include "app/bank_ids.h"
#include "app/random.h"
#include "characters/chara06_attacks.h"
#include "characters/chara_pattern.h"
#include "platform/d3d_object.h"
#include "platform/sprite.h"
#include "world/attack_object.h"
#include "world/world_registry.h"

namespace {

constexpr float HOP_SPEED = 10;
constexpr int HOP_LONGEST = 20;

constexpr int BURST_PERIOD = 10;
constexpr int SHOTS_PER_BURST = 4;
constexpr int LAST_SHOT_CELL = 31;
constexpr int CONFETTI_ROWS = 21;
// Cells of 3.png for shots 0, 1 and 2 of a burst, by row.
constexpr int CONFETTI_CELLS[CONFETTI_ROWS][3] = {
    {2, 13, 15},  {1, 24, 15}, {0, 4, 15},   {2, 6, 15},   {11, 4, 15}, {12, 5, 15},  {1, 1, 5},
    {11, 14, 14}, {16, 6, 15}, {17, 18, 8},  {19, 2, 9},   {20, 21, 7}, {22, 23, 4},  {2, 13, 13},
    {3, 7, 1},    {15, 19, 6}, {25, 10, 4},  {25, 10, 9},  {14, 4, 1},  {12, 10, 0},  {0, 11, 15},
};

constexpr int BOMB_PERIOD = 5;
constexpr int RISE_FRAMES = 15;
constexpr int AFTERIMAGE_FRAMES = 85;
constexpr float LEAP_SPEED = 32;
constexpr int AFTERIMAGE_CELL = 40;

constexpr int POSE_FLASH_START = 50;
constexpr int POSE_FLASH_END = 100;

}  // namespace

CChara06::CChara06() = default;
CChara06::~CChara06() = default;

bool CChara06::InSuperPhase(int phase) const { return InSuper(this) && superPhase == phase; }

bool CChara06::UsesGravity() const {
    // The hop brings its own downward pull through SetAY(-1), so the ordinary gravity stays out of
    // it.
    if (actionState == ACT_STRONG) return false;
    // Hover and afterimage hang in the air. Gravity, the floor and picking up come back together
    // in the leap, which is what brings the fighter down again.
    if (InSuper(this)) return superPhase == C06_LEAP;
    return CChara::UsesGravity();
}

bool CChara06::IsSolid() const { return InSuper(this) ? false : CChara::IsSolid(); }

bool CChara06::CanPickUp() const {
    return InSuper(this) ? superPhase == C06_LEAP : CChara::CanPickUp();
}

bool CChara06::UsesFloor() const {
    return InSuper(this) ? superPhase == C06_LEAP : CChara::UsesFloor();
}

bool CChara06::CanWalk() const {
    if (actionState == ACT_STRONG) return false;
    // Walking stays open in the hover and the leap and is shut only while the afterimage swells.
    if (InSuper(this)) return superPhase != C06_AFTERIMAGE;
    return CChara::CanWalk();
}

bool CChara06::CanJump() const {
    if (actionState == ACT_STRONG || InSuper(this)) return false;
    return CChara::CanJump();
}

void CChara06::LoadGraphics() {
    CChara::LoadGraphics();
    LoadTexture(C06_TEXTURE_CONFETTI, "graphic\\chara\\06\\3.png", KEY_GREEN);
    LoadTexture(C06_TEXTURE_BLAST, "graphic\\chara\\06\\4.png", KEY_BLACK);
    LoadTexture(C06_TEXTURE_BOMB, "graphic\\chara\\06\\5.png", KEY_BLACK);
    // This quad is separate from the body's own, so its scale and alpha can change without
    // touching the normal picture.
    MakeCharaQuad(afterimageSprite, this, CHARA_TEXTURE_BODY, -64, 80, 64, -80, 64, 80);
    afterimageSprite->SetCell(AFTERIMAGE_CELL);
    afterimageSprite->drawable->SetZEnable(false);
    afterimageSprite->SetSmooth(true);
}

// ---- Strong attack: a hop that hits at take-off and at its top.

void CChara06::StrongAttackStart() {
    SetVX(GetFacing() == DIR_LEFT ? -HOP_SPEED : HOP_SPEED);
    // A rise of 10 slowed by 1 a step reaches zero after about ten steps, which is the top where
    // the second hit is made.
    SetVY(HOP_SPEED);
    SetAX(0);
    SetAY(-1);
    moveCounter = 0;
    MakeStrongHit(this, {1, 1, 1, 3, KNOCK_FORWARD, REACT_HIT});
}

void CChara06::StrongAttackUpdate() {
    // Here moveCounter is a flag: 0 until the top of the hop, 1 after it. Landing and the time
    // limit are looked at only once the second hit exists.
    if (moveCounter == 0) {
        if (GetVY() > 0) return;
        // A new hit with an empty victim list: a fighter hit at take-off is hit again.
        moveCounter = 1;
        MakeStrongHit(this, {1, 1, 1, 3, KNOCK_FORWARD, REACT_HIT});
        return;
    }
    if (!airborne) {
        EndAction();
        // A landing ends the action first and then starts the skid. The time limit below ends a
        // hop that is still in the air at 20 frames, with no skid.
        CChara::StartSkid();
    } else if (actionTimer >= HOP_LONGEST) {
        EndAction();
    }
}

// ---- Special: bursts of four confetti shots every 10 frames.

void CChara06::SpecialStart() {
    actionTimer = 0;
    // The length in frames uses whole-number division: charge 40 gives 80 and charge 41 gives 81.
    moveCounter = charge * 3 / 2 + 20;
}

void CChara06::ConfettiBurst() {
    // The random value is cut down to a whole number, and the clamp keeps the row inside the table
    // whatever the range returns.
    const int row = std::clamp(static_cast<int>(RandomRange(0, CONFETTI_ROWS - 1)), 0,
                               CONFETTI_ROWS - 1);
    // One tilt is drawn for the whole burst, so the four shots turn together as a fan and keep
    // their spacing.
    const float tilt = RandomRange(-30, 30);
    for (int index = 0; index < SHOTS_PER_BURST; ++index) {
        const int cell = index < 3 ? CONFETTI_CELLS[row][index] : LAST_SHOT_CELL;
        RegisterObject(std::make_unique<CChara06Confetti>(this, cell, index, tilt));
    }
}

void CChara06::SpecialUpdate() {
    // The burst comes before the end test, so a special of length 80 still fires at timer 80 and
    // then ends.
    if (actionTimer % BURST_PERIOD == 0) ConfettiBurst();
    if (actionTimer == moveCounter) EndAction();
}

// ---- Super: hover and drop bombs, afterimage, leap.

void CChara06::SuperStart() {
    // Each bomb works out its fuse from this value and the timer, so both must be set before the
    // first bomb is dropped and moveCounter must not change during the hover. Charge 20 gives 61
    // frames.
    moveCounter = charge * 3 / 2 + 31;
    actionTimer = 0;
    superPhase = C06_HOVER;
    FindTarget(HOMING_BOTH_AXES);
}

void CChara06::SuperMaxStart() { SuperStart(); }

void CChara06::SuperMaxUpdate() { SuperUpdate(); }

void CChara06::EndHover() {
    // The phase changes together with the timer reset, because the afterimage takes its alpha and
    // its size from actionTimer and must begin at 0. StopMotion drops the homing speed, so the
    // fighter hangs still while the image swells.
    superPhase = C06_AFTERIMAGE;
    StopMotion();
    SetAttackObj(nullptr);
    actionTimer = 0;
    SpawnRing(0, -70, 0, GetX(), GetY(), GetZ(), 200, 1500, 255, 0, 255);
}

void CChara06::Hover() {
    HomeWithAccel(16, 1);
    // The drop comes before the end test and uses the timer of this frame, which the bomb reads in
    // its constructor.
    if (actionTimer % BOMB_PERIOD == 0) RegisterObject(std::make_unique<CChara06Bomb>(this));
    if (actionTimer >= moveCounter) {
        // With a hover of 61 frames the rise starts at timer 46. The equality makes this a single
        // switch, not a repeated one.
        EndHover();
    } else if (actionTimer == moveCounter - RISE_FRAMES) {
        // The last frames rise while still following the target sideways.
        SetHomingMode(HOMING_X_ONLY);
        SetAY(1);
    }
}

void CChara06::SuperUpdate() {
    switch (superPhase) {
    case C06_HOVER: Hover(); break;
    case C06_AFTERIMAGE: {
        if (afterimageSprite) {
            const float s = actionTimer / static_cast<float>(AFTERIMAGE_FRAMES);
            // The alpha falls evenly from 255 to 0: at timer 17, a fifth of the 85 frames, it is
            // about 204.
            afterimageSprite->SetAlpha(255 - static_cast<int>(255 * s));
        }
        if (actionTimer >= AFTERIMAGE_FRAMES) {
            // Changing the phase is what turns gravity and the floor back on, so the upward speed
            // of 32 becomes an arc and not an endless climb.
            superPhase = C06_LEAP;
            actionTimer = 0;
            SetVY(LEAP_SPEED);
            SetAY(0);
        }
        break;
    }
    default:
        // The leap ends by time alone, not on landing: charge 20 allows 50 frames.
        if (actionTimer >= charge + 30) EndAction();
        break;
    }
}

// ---- Cells and drawing.

void CChara06::SelectCell() {
    if (actionState == ACT_STRONG) {
        // The picture follows the same flag as the hits, so cell 35 appears with the second hit.
        SetBodyCell(moveCounter == 0 ? 34 : 35);
        return;
    }
    if (!InSuper(this)) {
        CChara::SelectCell();
        return;
    }
    switch (superPhase) {
    case C06_HOVER:
        CycleFrame(5, 7);
        // Frames 0 to 3 show cells 32 to 35. Later frames of the cycle rest on cell 32.
        SetBodyCell(animFrame <= 3 ? 32 + animFrame : 32);
        break;
    case C06_AFTERIMAGE: SetBodyCell(AFTERIMAGE_CELL); break;
    default: ShowTurningBody(this); break;
    }
}

void CChara06::DrawExtra() {
    if (!InSuperPhase(C06_AFTERIMAGE)) {
        CChara::DrawExtra();
        return;
    }
    if (!afterimageSprite || !afterimageSprite->drawable) return;
    // The afterimage swells fourfold over its frames.
    const float scale = 1.0f + 4.0f * actionTimer / AFTERIMAGE_FRAMES;
    // The scale runs from 1 at timer 0 to 5 at timer 85, and is 2.6 at timer 34. It is set anew
    // before each draw, so no growth builds up in the quad.
    afterimageSprite->drawable->ScaleX(scale);
    afterimageSprite->drawable->ScaleY(scale);
    afterimageSprite->DrawCell(GetX(), GetY(), 0, false);
}

void CChara06::DrawOverlay() {
    const bool posing = introPose || winPoseStarted;
    // The flash covers ticks 50 to 99. At tick 75 the offset is 25, so the square spans 41 to 73
    // across and 57 to 89 up, with alpha 127.
    if (posing && animTick >= POSE_FLASH_START && animTick < POSE_FLASH_END && overlaySprite) {
        const float a = static_cast<float>(animTick - POSE_FLASH_START);
        const float span = POSE_FLASH_END - POSE_FLASH_START;
        overlaySprite->SetAlpha(static_cast<int>((1.0f - a / span) * 255));
        // A small square rising diagonally away from the fighter.
        DrawSpriteRect(overlaySprite.get(), 0, a + 16, a + 64, a + 48, a + 32, 0, 160, 16, 176, 1,
                       1, 0, true);
        // The overlay sprite is shared, so the faded alpha must not leak into later drawing.
        overlaySprite->SetAlpha(255);
    }
    CChara::DrawOverlay();
}

// The pose changes at tick 50, the same tick at which the flash in DrawOverlay starts.
void CChara06::SelectIntroCell() { SetBodyCell(animTick < 50 ? 36 : 37); }

void CChara06::SelectWinCell() { SetBodyCell(animTick < 50 ? 38 : 39); }

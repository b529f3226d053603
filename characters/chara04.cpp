// Character 04's moves, body rules and pictures.
#include "characters/chara04.h"

#include <algorithm>

#include "app/bank_ids.h"
#include "characters/chara04_attacks.h"
#include "characters/chara_pattern.h"
#include "platform/sprite.h"
#include "world/attack_object.h"
#include "world/stage_map.h"
#include "world/world_registry.h"

namespace {

// Strong attack: weak hit, pause, full hit, pause, end; a step every 20 frames.
constexpr StrongHitForm WEAK_HIT{0.75f, 0.5f, 0.75f, 3, KNOCK_FORWARD, REACT_HIT};
// WEAK_HIT and FULL_HIT share one update: the step number alone picks which of them lands.
constexpr StrongHitForm FULL_HIT{1, 1, 1, 3, KNOCK_UP_FORWARD, REACT_BLOWN};
constexpr int STRONG_STEPS = 5;
constexpr int STRONG_STEP_FRAMES = 20;
// moveCounter runs down from 5, so the even steps 4 and 2 strike and the odd steps 3 and 1 are
// pauses. SelectCell and DrawOverlay test moveCounter % 2 on that basis, so moving a strike to an
// odd step would show the pause picture during the hit.
constexpr int STRONG_WEAK_STEP = 4;
constexpr int STRONG_FULL_STEP = 2;
constexpr int BODY_CELL_STRONG_PAUSE = 20;

// Special: the beam grows 128 units a frame and hits every 5 frames.
constexpr int BEAM_EXTRA_FRAMES = 50;
constexpr float BEAM_GROWTH = 128;
constexpr float BEAM_PICTURE_LENGTH = 512;
constexpr float BEAM_HALF_HEIGHT = 40;
constexpr float BEAM_DRAW_DROP = 16;
constexpr float MUZZLE_AHEAD = 96;
constexpr float BEAM_RING_AHEAD = 64;
constexpr float RECOIL_SPEED = 1;
constexpr int BEAM_HIT_FRAMES = 5;
constexpr int BEAM_END_RING_FRAMES = 20;
constexpr int ATTACK_BEAM = 12;

// Super: a rhythm of beats closing in from 34 frames apart to 2.
constexpr int RHYTHM_FIRST_INTERVAL = 34;
constexpr int RHYTHM_SPEED_UP = 4;
constexpr int RHYTHM_MIN_INTERVAL = 2;
constexpr float HOMING_MAX_SPEED = 12;
constexpr float HOMING_ACCEL = 1;
constexpr float RISE_END_SPEED = 24;
constexpr float DIVE_END_SPEED = -16;
constexpr float RISE_MAX_END_SPEED = 16;
constexpr float RECOVERY_LAUNCH = 24;
constexpr int PILLAR_PAUSE_FRAMES = 21;
constexpr int RECOVERY_EXTRA_FRAMES = 30;
constexpr int RECOVERY_EXTRA_FRAMES_MAX = 50;
constexpr int ATTACK_RHYTHM = 13;
constexpr int ATTACK_RHYTHM_MAX = 20;
constexpr int PILLAR_RINGS = 3;

constexpr int CYAN_R = 0, CYAN_G = 255, CYAN_B = 255;

// The cell under the fighter's foot is solid ground.
bool FootInSolid(const CChara* fighter) {
    // Without a stage map the answer is false, so the rise phases can still end on their speed
    // test alone.
    if (!g_stageMap) return false;
    const float foot = fighter->GetY() + fighter->GetBoxBottom();
    return g_stageMap->GetCell(static_cast<int>(fighter->GetX() / MAP_CELL_SIZE),
                               static_cast<int>(foot / MAP_CELL_SIZE)) == CELL_SOLID;
}

// A glowing smooth quad on one of the fighter's sheets.
void MakeGlowQuad(std::unique_ptr<CD3Dsprite3D>& quad, const CChara* fighter, int slot, float x1,
                  float y1, float x2, float y2, int cellW, int cellH) {
    // MakeCharaQuad has to fill the pointer first, because the two lines after it use the quad
    // without a null test.
    MakeCharaQuad(quad, fighter, slot, x1, y1, x2, y2, cellW, cellH);
    SetGlowing(quad.get());
    quad->SetSmooth(true);
}

}  // namespace

CChara04::CChara04() = default;

CChara04::~CChara04() = default;

float CChara04::Forward(float distance) const {
    // Turns a distance ahead of the fighter into a signed x offset: 96 stays 96 facing right and
    // becomes -96 facing left.
    return GetFacing() == DIR_LEFT ? -distance : distance;
}

bool CChara04::UsesGravity() const {
    if (actionState == ACT_SPECIAL) return false;
    // The earlier super phases steer their height through SetAY and SetVY, so gravity would
    // distort the speeds SuperUpdate waits for. Only the recovery falls normally.
    if (InSuper(this)) return superPhase == C04_RECOVERY;
    return CChara::UsesGravity();
}

// Unlike gravity, pick-up and floor, this does not return with the recovery: the fighter stays
// non-solid until the super has ended.
bool CChara04::IsSolid() const { return !InSuper(this) && CChara::IsSolid(); }

bool CChara04::CanPickUp() const {
    if (InSuper(this)) return superPhase == C04_RECOVERY;
    return CChara::CanPickUp();
}

bool CChara04::UsesFloor() const {
    // The floor is ignored until the recovery, which lets the dive pass below ground level. That
    // is why the phases that rise again check FootInSolid before moving on.
    if (InSuper(this)) return superPhase == C04_RECOVERY;
    return CChara::UsesFloor();
}

bool CChara04::CanWalk() const { return actionState != ACT_SPECIAL && CChara::CanWalk(); }

bool CChara04::CanJump() const { return actionState != ACT_SPECIAL && CChara::CanJump(); }

void CChara04::LoadGraphics() {
    CChara::LoadGraphics();
    LoadTexture(C04_TEXTURE_BEAM, "graphic\\chara\\04\\3.png", KEY_MAGENTA);
    LoadTexture(C04_TEXTURE_MUZZLE, "graphic\\chara\\04\\4.png", KEY_MAGENTA);
    LoadTexture(C04_TEXTURE_TIP, "graphic\\chara\\04\\5.png", KEY_MAGENTA);
    LoadTexture(C04_TEXTURE_PILLAR, "graphic\\chara\\04\\6.png", KEY_MAGENTA);
    // The beam quad starts at x 0 and reaches to 512, so scaling its width stretches it away from
    // the fighter only. The other two quads are centred on their own position.
    MakeGlowQuad(beamQuad, this, C04_TEXTURE_BEAM, 0, 32, 512, -32, 512, 64);
    MakeGlowQuad(muzzleQuad, this, C04_TEXTURE_MUZZLE, -128, 80, 128, -80, 128, 80);
    MakeGlowQuad(tipQuad, this, C04_TEXTURE_TIP, -64, 40, 64, -40, 64, 40);
}

// ---- Strong attack: weak hit, pause, full hit, pause.

void CChara04::StrongAttackStart() {
    CChara::StrongAttackStart();
    // Set after the base's start so that these values stand. The steps then run 4 (weak hit), 3
    // (pause), 2 (full hit), 1 (pause) and 0 (end), 80 frames from first to last.
    moveCounter = STRONG_STEPS;
    actionTimer = STRONG_STEP_FRAMES;  // the first step comes this frame
}

void CChara04::StrongAttackUpdate() {
    if (actionTimer < STRONG_STEP_FRAMES) return;
    --moveCounter;
    actionTimer = 0;
    if (moveCounter <= 0) {
        EndAction();
    } else if (moveCounter == STRONG_WEAK_STEP || moveCounter == STRONG_FULL_STEP) {
        MakeStrongHit(this, moveCounter == STRONG_WEAK_STEP ? WEAK_HIT : FULL_HIT);
        PlaySoundAt(SOUND3D_STRIKE, this);
    } else {
        // The odd steps drop the attack object, so the weak hit's box is gone before the full hit
        // is made.
        SetAttackObj(nullptr);
    }
}

// ---- Special: the beam.

void CChara04::SpecialStart() {
    // The length of the move in frames, in whole numbers: a charge of 50 gives 75 + 50 = 125.
    moveCounter = charge * 3 / 2 + BEAM_EXTRA_FRAMES;
    // The cast keeps the fraction: a charge of 25 gives 0.5 * 640 + 64 = 384, where whole-number
    // division would leave 64 for every charge below 50.
    beamTarget = static_cast<float>(charge) / 50 * 640 + 64;
    beamLength = 0;
    // In C++ -1 % 5 is -1, not 0, so neither of the modulo tests in SpecialUpdate passes until the
    // timer reaches 0.
    actionTimer = -1;  // the first box comes on the next frame
}

void CChara04::SpecialUpdate() {
    // The last step is cut to the target: for 704 the beam grows 128, 256, 384, 512, 640, 704 and
    // then holds.
    if (beamLength < beamTarget) beamLength = std::min(beamLength + BEAM_GROWTH, beamTarget);
    StopMotion();
    // Set after StopMotion on each update, so the backward drift stays at a constant 1 instead of
    // building up.
    SetVX(-Forward(RECOIL_SPEED));
    if (--moveCounter <= 0) {
        EndAction();
        return;
    }
    if (actionTimer % BEAM_HIT_FRAMES == 0) {
        // The box is made again from the current beamLength, so the reach of the hits follows the
        // growing beam.
        MakeBodyHit(this, 0, BEAM_HALF_HEIGHT, beamLength, -BEAM_HALF_HEIGHT, ATTACK_BEAM);
        SpawnRing(0, 0, 60, GetX() + Forward(BEAM_RING_AHEAD), GetY(), GetZ(), 20, 600, CYAN_R,
                  CYAN_G, CYAN_B);
        PlaySoundAt(SOUND3D_BEAM, this);
        ShakeCameraSmall(50);
    }
    // Every 20th frame is also a hit frame, so this ring at the tip joins the one near the
    // fighter.
    if (actionTimer % BEAM_END_RING_FRAMES == 0) {
        SpawnRing(0, 0, 60, GetX() + Forward(beamLength), GetY(), GetZ(), 60, 800, CYAN_R, CYAN_G,
                  CYAN_B);
    }
}

// ---- Super: the rhythm, then the rise, or the dive and the pillar.

void CChara04::SuperStart() {
    // The timer starts at a full interval, so the first beat falls at once and the next one waits
    // 30 frames.
    actionTimer = RHYTHM_FIRST_INTERVAL;
    rhythmInterval = RHYTHM_FIRST_INTERVAL;
    moveCounter = 0;
    // Counted in rest beats, about half of all beats: a charge of 50 gives 45 + 16 = 61 in the
    // normal super, a charge of 100 gives 80 + 6 = 86 at full charge.
    stepTarget = actionState == ACT_SUPER ? charge * 9 / 10 + 16 : charge * 8 / 10 + 6;
    superPhase = C04_RHYTHM;
    // RhythmStep writes this back to facing on every call, so homing past the target does not turn
    // the fighter round.
    lockedFacing = GetFacing();
    rhythmPhase = 1;
    FindTarget(HOMING_BOTH_AXES);
}

// Both supers share one start and one update; actionState tells them apart where they differ.
void CChara04::SuperMaxStart() { SuperStart(); }
void CChara04::SuperMaxUpdate() { SuperUpdate(); }

bool CChara04::RhythmStep() {
    facing = lockedFacing;
    if (actionTimer < rhythmInterval) return false;
    // From the starting phase 1 the order is 3, 0, 2, 1 and round again, so rest and hit beats
    // alternate and each kind switches between its two pictures. The first beat is a rest.
    static constexpr int NEXT_PHASE[4] = {2, 3, 1, 0};
    rhythmPhase = NEXT_PHASE[rhythmPhase & 3];
    if (rhythmPhase >= 2) {
        SetAttackObj(nullptr);
        // Only rest beats are counted, so the count can reach stepTarget only on a beat that has
        // just dropped the attack object.
        ++moveCounter;
    } else {
        MakeBodyHit(this, -192, 64, 192, -64,
                    actionState == ACT_SUPER ? ATTACK_RHYTHM : ATTACK_RHYTHM_MAX);
        PlaySoundAt(SOUND3D_STRIKE, this);
    }
    actionTimer = 0;
    // The interval goes 34, 30, 26 and so on, reaches 2 after eight beats and is held there;
    // without the floor it would turn negative and every frame would be a beat.
    rhythmInterval = std::max(rhythmInterval - RHYTHM_SPEED_UP, RHYTHM_MIN_INTERVAL);
    return true;
}

void CChara04::Recover(int extraFrames) {
    superPhase = C04_RECOVERY;
    // moveCounter changes its meaning here from beats to the length of the recovery in frames: a
    // charge of 50 with 30 extra gives 80. The timer restarts because SuperUpdate compares the
    // two.
    moveCounter = charge + extraFrames;
    actionTimer = 0;
}

void CChara04::RaisePillar() {
    superPhase = C04_PILLAR;
    // The pillar is registered as an object of its own, so it goes on rising while the fighter
    // pauses and recovers.
    RegisterObject(std::make_unique<CChara04Pillar>(this));
    StopMotion();
    SetAttackObj(nullptr);
    actionTimer = 0;
    for (int i = 0; i < PILLAR_RINGS; ++i) {
        SpawnRing(1, 0, 0, GetX(), GetY(), GetZ(), 100, 1000, CYAN_R, CYAN_G, CYAN_B);
    }
    ShakeCameraMedium(100);
}

void CChara04::SuperUpdate() {
    // Relies on the order of the enum: the rhythm and the three moving phases come before
    // C04_PILLAR, so the pause and the recovery do not home.
    if (superPhase <= C04_RISE_MAX) HomeWithAccel(HOMING_MAX_SPEED, HOMING_ACCEL);
    switch (superPhase) {
    case C04_RHYTHM:
        // RhythmStep must run first, as it advances moveCounter; the phase can then change only on
        // a frame that took a beat.
        if (RhythmStep() && moveCounter >= stepTarget) {
            superPhase = actionState == ACT_SUPER_MAX ? C04_DIVE : C04_RISE;
            // From here the height belongs to the acceleration set on the next line, so homing is
            // limited to x.
            SetHomingMode(HOMING_X_ONLY);
            SetAY(superPhase == C04_DIVE ? -1 : 1);
        }
        break;
    case C04_RISE:
        // The beats go on hitting during the rise. The rest count also goes on, but it is not read
        // again before Recover overwrites it.
        RhythmStep();
        // Speed alone is not enough: the floor counts again in the recovery, so the rise goes on
        // for as long as the foot is inside a solid cell.
        if (GetVY() >= RISE_END_SPEED && !FootInSolid(this)) {
            SetAttackObj(nullptr);
            Recover(RECOVERY_EXTRA_FRAMES);
        }
        break;
    case C04_DIVE:
        RhythmStep();
        // The dive ends on its speed, not on its height. Turning the acceleration to 1 then brakes
        // the fall from -16 and carries the speed up to 16.
        if (GetVY() <= DIVE_END_SPEED) {
            superPhase = C04_RISE_MAX;
            SetAY(1);
        }
        break;
    case C04_RISE_MAX:
        RhythmStep();
        if (GetVY() >= RISE_MAX_END_SPEED && !FootInSolid(this)) RaisePillar();
        break;
    case C04_PILLAR:
        if (actionTimer >= PILLAR_PAUSE_FRAMES) {
            Recover(RECOVERY_EXTRA_FRAMES_MAX);
            // The pause left the fighter at rest, so this launch starts the recovery, where
            // gravity is on again.
            SetVY(RECOVERY_LAUNCH);
        }
        break;
    default:
        if (actionTimer >= moveCounter) EndAction();
        break;
    }
}

// ---- Cells and drawing.

void CChara04::SelectCell() {
    // Cleared before a cell is chosen and set again by SelectWinCell, so DrawOverlay can tell
    // whether the victory pose was really selected.
    winPoseShown = false;
    if (actionState == ACT_STRONG && moveCounter % 2 == 1) {
        SetBodyCell(BODY_CELL_STRONG_PAUSE);
        return;
    }
    if (!InSuper(this)) {
        CChara::SelectCell();
        return;
    }
    if (superPhase == C04_RECOVERY) {
        ShowTurningBody(this);
    } else if (superPhase == C04_PILLAR || rhythmPhase < 2) {
        // DrawOverlay paints the figure in these phases. Its test must stay the counterpart of
        // this one, or the fighter would be missing or drawn twice.
        SetBodyCell(-1);
    } else {
        SetBodyCell(rhythmPhase == 2 ? 32 : 33);
    }
}

void CChara04::DrawOverlay() {
    CD3Dsprite3D* quad = overlaySprite.get();
    // Only over the pose itself: a winner a late hit knocks about shows no flash.
    if (wonRound && winPoseShown && animTick >= 70 && animTick <= 120 && quad) {
        // A small flash drifting forward and down as it fades.
        const float a = static_cast<float>(animTick - 70);
        quad->SetAlpha(static_cast<int>((1 - a / 50) * 255));
        DrawSpriteRect(quad, 0, 6 + a, -2 - a, 38 + a, -34 - a, 448, 160, 464, 176, 1, 1, 0, true);
        // The same sprite draws the rectangles below, so full alpha has to be restored.
        quad->SetAlpha(255);
    }
    if (actionState == ACT_STRONG) {
        if (moveCounter % 2 == 1) return;
        DrawSpriteRect(quad, 0.02f, 26, 80, 154, -80, 384, 160, 448, 240, 1, 1, 0, true);
        CChara::DrawOverlay();
        return;
    }
    if (!InSuper(this) || superPhase == C04_RECOVERY ||
        (superPhase != C04_PILLAR && rhythmPhase >= 2)) {
        CChara::DrawOverlay();
        return;
    }
    if (superPhase == C04_PILLAR) {
        DrawSpriteRect(quad, 0, -64, 240, 64, -80, 448, 0, 512, 160, 1, 1, 0, true);
    } else {
        // The two hit pictures lie side by side on the sheet, each 192 wide: phase 0 takes 0 to
        // 192, phase 1 takes 192 to 384.
        const float left = rhythmPhase == 0 ? 0 : 192;
        DrawSpriteRect(quad, 0, -192, 80, 192, -80, left, 160, left + 192, 240, 1, 1, 0, true);
    }
}

void CChara04::DrawExtra() {
    if (actionState != ACT_SPECIAL) {
        CChara::DrawExtra();
        return;
    }
    const bool mirror = GetFacing() == DIR_LEFT;
    const float y = GetY() - BEAM_DRAW_DROP;
    const int cell = moveCounter % 2;
    if (beamQuad && beamQuad->drawable) {
        // The picture is 512 units long at scale 1, so a beam of 704 is drawn at 1.375.
        beamQuad->drawable->ScaleX(beamLength / BEAM_PICTURE_LENGTH);
        // The thickness steps from 0.84 to 1 as the counter falls and then starts over, which
        // makes the beam pulse every five frames.
        beamQuad->drawable->ScaleY(1 - static_cast<float>(moveCounter % 5) * 0.04f);
        // The beam quad lies to one side of its origin, so it is turned to point left rather than
        // mirrored in place like the muzzle and the tip.
        if (mirror) beamQuad->drawable->RotateY(180);
        beamQuad->DrawCell(GetX(), y, 0, false);
    }
    if (muzzleQuad) {
        muzzleQuad->SetCell(cell);
        muzzleQuad->DrawCell(GetX() + Forward(MUZZLE_AHEAD), y, 0, mirror);
    }
    if (tipQuad) {
        tipQuad->SetCell(cell);
        tipQuad->DrawCell(GetX() + Forward(beamLength), y, 0, mirror);
    }
}

void CChara04::SelectIntroCell() { SetBodyCell(AlternatingCell(34, 2, std::max(animTick, 0))); }

void CChara04::SelectWinCell() {
    winPoseShown = true;
    if (animTick < 50) {
        SetBodyCell(AlternatingCell(36, 4, std::max(animTick, 0)));
    } else {
        // Cell 38 begins at tick 70, the tick at which DrawOverlay starts the flash.
        SetBodyCell(animTick < 70 ? 37 : 38);
    }
}

// Character 05's moves, body rules and pictures.
#include "characters/chara05.h"

#include "app/bank_ids.h"
#include "characters/chara05_attacks.h"
#include "characters/chara_pattern.h"
#include "platform/sprite.h"
#include "world/attack_object.h"
#include "world/world_registry.h"

namespace {

constexpr const char* SHEET_BLAST = "graphic\\chara\\05\\3.png";
constexpr const char* SHEET_COLUMN = "graphic\\chara\\05\\4.png";

constexpr StrongHitForm STRONG_HIT{1, 1, 1, 5, KNOCK_UP_FORWARD, REACT_BLOWN};

constexpr int BLAST_INTERVAL = 5;  // a blast once actionTimer is above 4
constexpr float BLAST_SPACING = 32;
constexpr int BLAST_SHAKE_FRAMES = 60;
constexpr int SPECIAL_END_FRAMES = 20;  // after the last blast

constexpr float REACH_SPEED = 10;
constexpr int REACH_EXTRA_FRAMES = 30;  // the grab reaches c + 30 frames
constexpr float RISE_SPEED = 16;
// Against the rise speed of 16 this pull takes 32 frames to bring the fighter to the top.
constexpr float RISE_PULL = -0.5f;
constexpr float FALL_SPEED = -8;
constexpr float FALL_PULL = -0.8f;
constexpr int SHOCK_ATTACK = 16;
constexpr int SLAM_SHAKE_FRAMES = 100;
constexpr float SOAR_SPEED = 16;
constexpr int COLUMN_INTERVAL = 3;
constexpr int SHOCK_DROP_FRAME = 2;
constexpr int RECOVERY_EXTRA_FRAMES = 50;
constexpr float GIVE_UP_HOP = 32;

constexpr int INTRO_POSE_TICKS = 50;
constexpr int BODY_CELL_INTRO = 32;
constexpr int BODY_CELL_INTRO_LOOP = 33;  // 33 and 34
constexpr int BODY_CELL_WIN = 35;
constexpr int BODY_CELL_WIN_LATE = 36;

bool Max(const CChara* fighter) { return fighter->actionState == ACT_SUPER_MAX; }

}  // namespace

CChara05::CChara05() = default;
CChara05::~CChara05() = default;

// True only while a grab object exists, so callers may use grabObj without a test of their own.
bool CChara05::CarryingInSuper() const {
    return InSuper(this) && (superPhase == CHARA05_RISE || superPhase == CHARA05_FALL) && grabObj;
}

void CChara05::PostUpdate() {
    // Sent on every update of the carry, ahead of the base's own step, so that the grab keeps up
    // with the moving fighter.
    if (CarryingInSuper()) SendAttackMessage(grabObj, ATKMSG_FOLLOW);
    CChara::PostUpdate();
}

bool CChara05::UsesGravity() const {
    if (actionState == ACT_SPECIAL) return false;
    // The rise and the fall use their own pulls and the columns phase soars at a steady speed.
    // Gravity on top would change all three, so it waits for the recovery.
    if (InSuper(this)) return superPhase == CHARA05_RECOVERY;
    return CChara::UsesGravity();
}

// Stays off for the whole super, the recovery included.
bool CChara05::IsSolid() const { return !InSuper(this) && CChara::IsSolid(); }

bool CChara05::CanPickUp() const {
    if (InSuper(this)) return superPhase == CHARA05_RECOVERY;
    return CChara::CanPickUp();
}

bool CChara05::UsesFloor() const {
    if (InSuper(this)) return superPhase == CHARA05_RECOVERY;
    return CChara::UsesFloor();
}

bool CChara05::CanWalk() const {
    if (actionState == ACT_SPECIAL) return false;
    // Walking is open while a victim is carried, so the player can steer where the slam lands; the
    // reach, the columns and the recovery refuse it.
    if (InSuper(this)) return superPhase == CHARA05_RISE || superPhase == CHARA05_FALL;
    return CChara::CanWalk();
}

bool CChara05::CanJump() const { return actionState != ACT_SPECIAL && CChara::CanJump(); }

void CChara05::LoadGraphics() {
    CChara::LoadGraphics();
    LoadTexture(C05_TEXTURE_BLAST, SHEET_BLAST, KEY_BLACK);
    LoadTexture(C05_TEXTURE_COLUMN, SHEET_COLUMN, KEY_BLACK);
}

// Strong attack: the base's step with one hit; the base's update ends it.

void CChara05::StrongAttackStart() {
    CChara::StrongAttackStart();
    // Made after the base's start, which sets up the step this hit belongs to.
    MakeStrongHit(this, STRONG_HIT);
    PlaySoundAt(SOUND3D_THUD, this);
}

// Special: c/10 + 1 blasts, one every 5 frames, each 32 units further away.

void CChara05::SpecialStart() {
    // Whole-number division: charges of 50 to 59 all give 6 blasts, and a charge below 10 still
    // gives one.
    blastCount = charge / 10 + 1;
    moveCounter = 0;
    actionTimer = 99;  // the first blast comes in the same frame
    StopMotion();
}

void CChara05::SpecialUpdate() {
    if (moveCounter < blastCount) {
        if (actionTimer < BLAST_INTERVAL) return;
        // Counted before it is used, so the first blast stands 32 units away, not on the fighter.
        // With six blasts the distances run from 32 to 192, and only the sixth is marked as the
        // last.
        ++moveCounter;
        RegisterObject(std::make_unique<CChara05Blast>(this, static_cast<float>(moveCounter) * BLAST_SPACING,
                                         moveCounter == blastCount));
        // After the last blast this same timer measures the closing 20 frames.
        actionTimer = 0;
        PlaySoundAt(SOUND3D_BLAST, this);
        ShakeCameraMedium(BLAST_SHAKE_FRAMES);
        return;
    }
    if (actionTimer >= SPECIAL_END_FRAMES) EndAction();
}

// Super: reach, rise, fall and slam, columns, recovery.

void CChara05::SuperStart() {
    FindTarget(HOMING_BOTH_AXES);
    // The grab exists from the first frame of the reach; Reach only asks it whether it has caught
    // somebody.
    SetGrabObj(new CChara05Grab(this));
    superPhase = CHARA05_REACH;
}

void CChara05::SuperMaxStart() { SuperStart(); }
void CChara05::SuperMaxUpdate() { SuperUpdate(); }

void CChara05::SuperUpdate() {
    switch (superPhase) {
    case CHARA05_REACH: Reach(); break;
    case CHARA05_RISE: Rise(); break;
    case CHARA05_FALL: Fall(); break;
    case CHARA05_COLUMNS: RaiseColumns(); break;
    default:
        // The shock box made in Slam lives through the columns and is dropped here. The timer was
        // set to 0 with the last column, so this comes two frames after it.
        if (actionTimer == SHOCK_DROP_FRAME) SetAttackObj(nullptr);
        if (actionTimer >= charge + RECOVERY_EXTRA_FRAMES) EndAction();
        break;
    }
}

void CChara05::Reach() {
    auto* grab = dynamic_cast<CChara05Grab*>(grabObj);
    // The time limit is tested before the hold: with a charge of 50 a catch still counts at frame
    // 80, while at 81 the grab is given up even if it holds somebody.
    if (actionTimer > charge + REACH_EXTRA_FRAMES) {
        GiveUpGrab();
    } else if (!grab || !grab->HoldsFighter()) {
        HomeAtSpeed(REACH_SPEED);
    } else {
        superPhase = CHARA05_RISE;
        grab->Message(ATKMSG_CATCH);
        // Speed and pull are set together; Rise then simply waits for the speed to fall to 0.
        SetVY(RISE_SPEED);
        SetAY(RISE_PULL);
    }
}

void CChara05::Rise() {
    auto* grab = dynamic_cast<CChara05Grab*>(grabObj);
    // A victim lost on the way up ends the super early, without slam or columns.
    if (!grab || !grab->HoldsFighter()) {
        GiveUpGrab();
    } else if (GetVY() <= 0) {
        superPhase = CHARA05_FALL;
        grab->Message(ATKMSG_THROW);
        // The fall begins at -8 rather than from rest, and the stronger pull speeds it up further.
        SetVY(FALL_SPEED);
        SetAY(FALL_PULL);
        PlaySoundAt(SOUND3D_DIVE, this);
    }
}

void CChara05::Fall() {
    auto* grab = dynamic_cast<CChara05Grab*>(grabObj);
    if (!grab || !grab->HoldsFighter()) {
        GiveUpGrab();
    } else if (LandOnSolidGround(this)) {
        // The throw message must go out before the next line lets go of the grab; after that the
        // local pointer must not be used.
        grab->Message(ATKMSG_POWERTHROW);
        SetGrabObj(nullptr);
        Slam();
    }
}

void CChara05::Slam() {
    // The box reaches from the fighter's own height down to 256 below it and 96 to each side.
    CAttackObject* shock = MakeBodyHit(this, -96, 0, 96, -256, SHOCK_ATTACK);
    // The result can be null, so it is tested before the shock is placed where the fighter landed.
    if (shock) shock->SetPos(GetX(), GetY(), GetZ());
    const bool max = Max(this);
    const float x = GetX();
    const float y = GetY();
    for (int i = 0, n = max ? 48 : 32; i < n; ++i) SpawnSmoke(5, 0, 1, 1, 8, 200, x, y, 0, 255, 0, 0);
    SpawnRing(0, -70, 10, x, y, 0, 200, 1500, 255, 0, 0);
    for (int i = 0, n = max ? 3 : 2; i < n; ++i) SpawnRing(1, 0, 0, x, y, 0, 30, 2000, 255, 0, 0);
    PlaySoundAt(SOUND3D_IMPACT, this);
    ShakeCameraLarge(SLAM_SHAKE_FRAMES);

    superPhase = CHARA05_COLUMNS;
    StopMotion();
    // Comes after StopMotion so that the upward speed remains. With gravity off in this phase the
    // fighter climbs while the columns are raised.
    SetVY(SOAR_SPEED);
    // The number of columns: a charge of 100 at full charge gives 67, a charge of 50 in the normal
    // super gives 5 + 2 = 7.
    moveCounter = max ? static_cast<int>(0.67f * static_cast<float>(charge)) : charge / 10 + 2;
    actionTimer = 100;  // the first column comes on the next frame
}

void CChara05::RaiseColumns() {
    if (actionTimer < COLUMN_INTERVAL) return;
    RegisterObject(std::make_unique<CChara05Column>(this));
    actionTimer = 0;
    // The count is tested after a column has been raised, so even a count of 0 yields one column.
    // The timer reset above also starts the recovery's clock.
    if (--moveCounter < 1) superPhase = CHARA05_RECOVERY;
}

void CChara05::GiveUpGrab() {
    SetGrabObj(nullptr);
    superPhase = CHARA05_RECOVERY;
    // SuperUpdate measures the recovery from here, charge + 50 frames; time already spent reaching
    // or carrying would otherwise shorten it.
    actionTimer = 0;
    SetVY(GIVE_UP_HOP);
}

void CChara05::OnThrowButton() {
    if (CarryingInSuper()) {
        // During the carry the button lengthens the hold, and the early return keeps the base's
        // throw from running on the super's grab.
        grabObj->ProlongHold();
        return;
    }
    CChara::OnThrowButton();
}

// Pictures.

void CChara05::SelectCell() {
    if (!InSuper(this)) {
        CChara::SelectCell();
        return;
    }
    if (superPhase == CHARA05_RECOVERY) {
        ShowTurningBody(this);
    } else {
        // The figure comes from DrawStateRects in these phases, which has a rectangle for each of
        // them.
        SetBodyCell(-1);
    }
}

void CChara05::DrawBeside(float z, float left, float top, float right, float bottom, float x0,
                          float y0, float x1, float y1) {
    if (facing == DIR_LEFT) {
        // Facing left swaps and negates the two x edges: 42 to 170 becomes -170 to -42. The
        // picture's own coordinates stay as they are.
        DrawSpriteRect(overlaySprite.get(), z, -right, top, -left, bottom, x0, y0, x1, y1, 1, 1, 0,
                       false);
    } else {
        DrawSpriteRect(overlaySprite.get(), z, left, top, right, bottom, x0, y0, x1, y1, 1, 1, 0,
                       false);
    }
}

void CChara05::DrawPoses() {
    CD3Dsprite3D* quad = overlaySprite.get();
    if (introPose && animTick >= INTRO_POSE_TICKS) {
        // The two pictures, at 384 and 448 on the sheet, change places on every tick, starting on
        // the tick at which SelectIntroCell turns to its loop.
        const float b = animTick % 2 == 0 ? 384 : 448;
        DrawSpriteRect(quad, 0, 0, 80, 128, -80, b, 160, b + 64, 240, 1, 1, 0, true);
    }
    if (wonRound && winPoseStarted && animTick >= INTRO_POSE_TICKS) {
        DrawBeside(0, 32, 80, 160, 0, 320, 160, 384, 200);
    }
}

// Returns true when it has drawn the whole overlay for the current state; DrawOverlay then leaves
// out the base's drawing.
bool CChara05::DrawStateRects() {
    CD3Dsprite3D* quad = overlaySprite.get();
    switch (actionState) {
    case ACT_LIGHT:
        DrawSpriteRect(quad, 0, -64, 80, 64, -80, 0, 0, 64, 80, 1, 1, 0, true);
        DrawBeside(-0.01f, 42, 80, 170, -80, 64, 0, 128, 80);
        return true;
    case ACT_STRONG:
        DrawSpriteRect(quad, 0, -64, 80, 64, -80, 0, 80, 64, 160, 1, 1, 0, true);
        DrawBeside(-0.01f, 50, 80, 178, -80, 64, 80, 128, 160);
        return true;
    case ACT_UP_LIGHT:
    case ACT_UP_STRONG: {
        // Each upward attack has its own column on the sheet. The lower half is drawn over the
        // body and the upper half directly above it, from 80 to 240, so the two join at 80.
        const float a = actionState == ACT_UP_LIGHT ? 384 : 448;
        DrawSpriteRect(quad, 0, -64, 80, 64, -80, a, 80, a + 64, 160, 1, 1, 0, true);
        DrawSpriteRect(quad, 0, -64, 240, 64, 80, a, 0, a + 64, 80, 1, 1, 0, false);
        return true;
    }
    default: break;
    }
    if (!InSuper(this)) return false;
    switch (superPhase) {
    case CHARA05_REACH:
    case CHARA05_RISE:
        DrawSpriteRect(quad, -0.01f, -64, 80, 192, -80, 0, 160, 128, 240, 1, 1, 0, true);
        return true;
    case CHARA05_FALL:
        DrawSpriteRect(quad, -0.01f, -64, 80, 128, -112, 160, 160, 256, 256, 1, 1, 0, true);
        return true;
    case CHARA05_COLUMNS:
        // The columns phase borrows the strong attack's body picture.
        DrawSpriteRect(quad, 0, -64, 80, 64, -80, 0, 80, 64, 160, 1, 1, 0, true);
        return true;
    // The recovery shows the turning body, so the overlay is left to the base.
    default: return false;
    }
}

void CChara05::DrawOverlay() {
    DrawPoses();
    if (!DrawStateRects()) CChara::DrawOverlay();
}

void CChara05::SelectIntroCell() {
    SetBodyCell(animTick < INTRO_POSE_TICKS ? BODY_CELL_INTRO
                                            : AlternatingCell(BODY_CELL_INTRO_LOOP, 1, animTick));
}

void CChara05::SelectWinCell() {
    // The late cell starts at tick 50, together with the extra piece that DrawPoses places beside
    // the winner.
    SetBodyCell(animTick < INTRO_POSE_TICKS ? BODY_CELL_WIN : BODY_CELL_WIN_LATE);
}

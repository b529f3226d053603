// Character 08's moves, body rules and pictures.
#include "characters/chara08.h"

#include "app/bank_ids.h"
#include "characters/chara08_attacks.h"
#include "characters/chara_pattern.h"
#include "platform/camera.h"
#include "platform/d3d_object.h"
#include "platform/sprite.h"
#include "world/attack_object.h"
#include "world/world_registry.h"

namespace {

// Attack records of the super's body hits.
constexpr int ATTACK_PUNCH = 31;
constexpr int ATTACK_RUSH = 32;

// The last blow resets the timer; its hit is then dropped at frame 2 and the move ends at frame
// 30.
constexpr int STRONG_BLOWS = 5;
constexpr int STRONG_BLOW_GAP = 7;
constexpr int STRONG_DROP_FRAME = 2;
constexpr int STRONG_END_FRAME = 30;
constexpr StrongHitForm WEAK_BLOW = {0.5f, 0.2f, 0.3f, 1, KNOCK_FORWARD, REACT_HIT};
constexpr StrongHitForm FULL_BLOW = {1, 1, 1, 2, KNOCK_UP_FORWARD, REACT_BLOWN};

constexpr int ROCK_GAP = 2;
constexpr int ROCK_SOUND_PERIOD = 4;

// A timer high enough that a move's first step comes on its release frame.
constexpr int AT_ONCE = 9999;

constexpr int WINDUP_FRAMES = 3;
constexpr int PUNCH_FRAMES = 3;
constexpr int PUNCH_DROP_FRAME = 2;
constexpr float PUNCH_SPEED = 4;
constexpr float PAUSE_SLOWDOWN = 4;
constexpr float RUSH_SPEED = 20;
constexpr float RUSH_MAX_SPEED = 16;
constexpr int RUSH_HIT_PERIOD = 3;
constexpr int RING_HIT_PERIOD = 5;
constexpr int RING_PERIOD = 8;
constexpr int ROLL_DEGREES_PER_FRAME = 40;

// The normal rush's own shake, whatever the shake option.
constexpr int RUSH_SHAKE_MODE = 2;
constexpr float RUSH_SHAKE_AMPLITUDE = 128;
constexpr int RUSH_SHAKE_FRAMES = 50;
constexpr int RUSH_MAX_SHAKE_FRAMES = 80;

// Walls the punches stop short of.
constexpr float WALL_MARGIN = 64;

// Integer division makes these grow in steps: a charge of 10 gives 6 punches, a pause of 7 and a
// rush of 15. RushLength also times the recovery.
int PunchCount(int c) { return c / 5 + 4; }
int PauseLength(int c) { return c / 4 + 5; }
int RushLength(int c) { return c / 2 + 10; }

// Overlay rectangle: corners, then texels.
struct OverlayPose {
    float left, top, right, bottom, x0, y0, x1, y1;
};
constexpr OverlayPose STRONG_EVEN = {-64, 80, 128, -80, 192, 160, 288, 240};
constexpr OverlayPose STRONG_ODD = {-64, 80, 128, -80, 320, 160, 416, 240};
// Indexed directly by superPhase, so the rows must keep the order of Chara08SuperPhase. The two
// empty rows are phases that DrawOverlay sends to the common overlay.
constexpr OverlayPose SUPER_POSES[] = {
    {-64, 240, 64, -80, 0, 240, 64, 400},      // tall wind-up
    {-192, 80, 64, -80, 128, 240, 256, 320},   // long wind-up
    {-64, 80, 64, -240, 64, 240, 128, 400},    // tall punch
    {-64, 80, 192, -80, 128, 320, 256, 400},   // long punch
    {},                                        // pause: the common overlay
    {-192, 80, 64, -80, 0, 400, 128, 480},     // full-charge pause
    {-64, 80, 256, -80, 0, 160, 160, 240},     // rush
    {-256, 240, 256, -240, 256, 240, 512, 480},// spinning ball
    {},                                        // recovery: the common overlay
    {-64, 80, 64, -240, 64, 240, 128, 400},    // full-charge recovery
};

}  // namespace

CChara08::CChara08() = default;
CChara08::~CChara08() = default;

float CChara08::Forward(float speed) const { return GetFacing() == DIR_LEFT ? -speed : speed; }

// Relies on the enum's order: every phase from the wind-ups to both rushes is numbered below
// C08_RECOVER.
bool CChara08::Airborne() const { return superPhase < C08_RECOVER; }

// InSuper has to be asked first, because superPhase starts at 0 and keeps its last value between
// supers; alone it would switch gravity off in other actions. The next two methods follow the same
// rule.
bool CChara08::UsesGravity() const { return InSuper(this) ? !Airborne() : CChara::UsesGravity(); }

bool CChara08::IsSolid() const { return InSuper(this) ? !Airborne() : CChara::IsSolid(); }

bool CChara08::UsesFloor() const { return InSuper(this) ? !Airborne() : CChara::UsesFloor(); }

void CChara08::ClampToWalls() {
    // Phases 0 to 5, both pauses included, keep the margin; from the rush on, the plain actor
    // clamp applies.
    if (!InSuper(this) || superPhase > C08_PAUSE_MAX) {
        CActor::ClampToWalls();
        return;
    }
    ClampShortOfWallAhead(this, WALL_MARGIN);
}

void CChara08::LoadGraphics() {
    // The sheets go into their slots before the punch quads are built from those slots.
    LoadTexture(C08_TEXTURE_SMALL_ROCK, "graphic\\chara\\08\\3.png", KEY_MAGENTA);
    LoadTexture(C08_TEXTURE_BIG_ROCK, "graphic\\chara\\08\\4.png", KEY_MAGENTA);
    LoadTexture(C08_TEXTURE_TALL_PUNCH, "graphic\\chara\\08\\5.png", KEY_MAGENTA);
    LoadTexture(C08_TEXTURE_WIDE_PUNCH, "graphic\\chara\\08\\6.png", KEY_MAGENTA);
    MakeCharaQuad(tallPunchSprite, this, C08_TEXTURE_TALL_PUNCH, -128, 200, 128, -200, 128, 200);
    tallPunchSprite->SetSmooth(true);
    MakeCharaQuad(widePunchSprite, this, C08_TEXTURE_WIDE_PUNCH, -256, 80, 256, -80, 256, 80);
    widePunchSprite->SetSmooth(true);
    CChara::LoadGraphics();
}

// ---- Strong attack: five blows while sliding forward.

void CChara08::StrongAttackStart() {
    CChara::StrongAttackStart();
    // Set after the base start so that these values stand. The counter goes from 4 to -1, one step
    // per blow, and the high timer lets the first blow come on the first update.
    moveCounter = STRONG_BLOWS - 1;
    actionTimer = AT_ONCE;
}

void CChara08::StrongAttackUpdate() {
    // A negative counter means all five blows are out and only the wait for the end is left.
    if (moveCounter < 0) {
        if (actionTimer == STRONG_DROP_FRAME) SetAttackObj(nullptr);
        if (actionTimer >= STRONG_END_FRAME) EndAction();
        return;
    }
    if (actionTimer < STRONG_BLOW_GAP) return;
    PlaySoundAt(SOUND3D_STRIKE, this);
    actionTimer = 0;
    --moveCounter;
    // The counter has already dropped, so it reads 3, 2, 1, 0 for the four weak blows and -1 for
    // the full one.
    MakeStrongHit(this, moveCounter >= 0 ? WEAK_BLOW : FULL_BLOW);
}

// ---- Special: a rock every other frame.

void CChara08::SpecialStart() {
    // One rock is made per count, so charge 0 gives 10 rocks and charge 5 gives 15.
    moveCounter = charge + 10;
    actionTimer = AT_ONCE;
}

void CChara08::SpecialUpdate() {
    if (actionTimer < ROCK_GAP) return;
    RegisterObject(std::make_unique<CChara08Rock>(this));
    --moveCounter;
    actionTimer = 0;
    if (moveCounter < 1) EndAction();
    // Tested after the decrement: from charge 0 the first sounds come as the counter reaches 8 and
    // 4.
    if (moveCounter % ROCK_SOUND_PERIOD == 0) PlaySoundAt(SOUND3D_ROCKS, this);
}

// ---- Super: punches tall and long in turn, a pause, a rush, a recovery.

void CChara08::SuperStart() {
    // Starting in a finished long punch sends the first update through EndPunch to the tall
    // wind-up, so the first real punch is a tall one. With charge 0 the counter is 4 and exactly
    // four punches follow.
    superPhase = C08_LONG_PUNCH;
    moveCounter = PunchCount(charge);
    actionTimer = AT_ONCE;
    // Motion is stopped before the drift is set; the other way round the drift would be lost.
    StopMotion();
    SetVX(Forward(PUNCH_SPEED));
}

// Both supers share one start and update; EndPunch tells them apart by actionState.
void CChara08::SuperMaxStart() { SuperStart(); }

void CChara08::SuperMaxUpdate() { SuperUpdate(); }

// The hit appears in the same step as the phase change, and the timer restarts so that SuperUpdate
// can time its removal.
void CChara08::Punch(int phase, float left, float top, float right, float bottom) {
    superPhase = phase;
    MakeBodyHit(this, left, top, right, bottom, ATTACK_PUNCH);
    PlaySoundAt(SOUND3D_STRIKE, this);
    actionTimer = 0;
}

// Tall and long take turns while the counter lasts. When it is 0 the punch just ended was the
// last, and the fighter drifts on at a quarter of its speed, 4 becoming 1, into the pause that
// fits the action.
void CChara08::EndPunch() {
    if (moveCounter > 0) {
        --moveCounter;
        superPhase = superPhase == C08_TALL_PUNCH ? C08_LONG_WINDUP : C08_TALL_WINDUP;
    } else {
        superPhase = actionState == ACT_SUPER ? C08_PAUSE : C08_PAUSE_MAX;
        SetVX(GetVX() / PAUSE_SLOWDOWN);
    }
    actionTimer = 0;
}

void CChara08::StartRush(int phase, float speed) {
    superPhase = phase;
    SetVX(Forward(speed));
    // Starts at -1 where other phases start at 0: one advance brings it to 0, a multiple of both
    // hit periods, so the first hit needs no wait.
    actionTimer = -1;
    PlaySoundAt(SOUND3D_IMPACT, this);
    if (phase == C08_RUSH) {
        if (g_camera) g_camera->StartShake(RUSH_SHAKE_MODE, RUSH_SHAKE_AMPLITUDE, RUSH_SHAKE_FRAMES);
    } else {
        ShakeCameraLarge(RUSH_MAX_SHAKE_FRAMES);
    }
}

void CChara08::UpdateRush() {
    // Returning here keeps a new hit from replacing the one just dropped as the recovery begins.
    if (actionTimer >= RushLength(charge)) {
        SetAttackObj(nullptr);
        superPhase = superPhase == C08_RUSH ? C08_RECOVER : C08_RECOVER_MAX;
        actionTimer = 0;
        return;
    }
    if (superPhase == C08_RUSH) {
        // With charge 0 the rush lasts 10 frames, and the normal one renews its hit at counts 0,
        // 3, 6 and 9.
        if (actionTimer % RUSH_HIT_PERIOD == 0) MakeBodyHit(this, 64, 80, 192, -80, ATTACK_RUSH);
    } else if (actionTimer % RING_HIT_PERIOD == 0) {
        SetAttackObj(new CChara08RingHit(this));
    }
    // Rings come at counts 1, 9, 17 and so on, in either rush.
    if (actionTimer % RING_PERIOD == 1) {
        SpawnRing(0, 0, 60, GetX(), GetY(), GetZ(), 30, 1200, 0, 255, 128);
    }
}

// Each phase waits on actionTimer and hands over to the next: wind-up, punch, back to a wind-up or
// on to the pause, then rush and recovery. Whatever changes the phase must also reset the timer,
// or the next phase would end early.
void CChara08::SuperUpdate() {
    switch (superPhase) {
    case C08_TALL_WINDUP:
        if (actionTimer >= WINDUP_FRAMES) Punch(C08_TALL_PUNCH, 32, 160, 128, -160);
        break;
    case C08_LONG_WINDUP:
        if (actionTimer >= WINDUP_FRAMES) Punch(C08_LONG_PUNCH, 32, 80, 224, -80);
        break;
    case C08_TALL_PUNCH:
    case C08_LONG_PUNCH:
        // The hit is dropped one frame before the punch ends. The starting timer of 9999 passes
        // this equality test by and goes straight to EndPunch.
        if (actionTimer == PUNCH_DROP_FRAME) SetAttackObj(nullptr);
        if (actionTimer >= PUNCH_FRAMES) EndPunch();
        break;
    case C08_PAUSE:
    case C08_PAUSE_MAX:
        if (actionTimer >= PauseLength(charge)) {
            StartRush(superPhase == C08_PAUSE ? C08_RUSH : C08_RUSH_MAX,
                      superPhase == C08_PAUSE ? RUSH_SPEED : RUSH_MAX_SPEED);
        }
        break;
    case C08_RUSH:
    case C08_RUSH_MAX:
        UpdateRush();
        break;
    default:  // recoveries
        if (actionTimer >= RushLength(charge)) EndAction();
        break;
    }
}

// ---- Cells and drawing.

void CChara08::SelectCell() {
    if (!InSuper(this)) {
        CChara::SelectCell();
        return;
    }
    // Only the normal pause and recovery use a real body cell, and these are the same two phases
    // DrawOverlay leaves to the common overlay. Keep both lists in step.
    if (superPhase == C08_PAUSE) {
        SetBodyCell(32);
    } else if (superPhase == C08_RECOVER) {
        SetBodyCell(7);
    } else {
        SetBodyCell(-1);
    }
}

void CChara08::DrawOverlay() {
    auto draw = [this](const OverlayPose& p, float rotation) {
        DrawSpriteRect(overlaySprite.get(), 0, p.left, p.top, p.right, p.bottom, p.x0, p.y0, p.x1,
                       p.y1, 1, 1, rotation, true);
    };
    if (actionState == ACT_STRONG) {
        // The counter changes parity with each blow, so the two pictures alternate. At -1 the
        // remainder is -1, not 0, which still picks the odd picture after the even one at 0.
        draw(moveCounter % 2 == 0 ? STRONG_EVEN : STRONG_ODD, 0);
        return;
    }
    // Also guards the table below: a phase outside 0 to 9 never reaches the SUPER_POSES lookup.
    if (!InSuper(this) || superPhase == C08_PAUSE || superPhase == C08_RECOVER ||
        superPhase < 0 || superPhase > C08_RECOVER_MAX) {
        CChara::DrawOverlay();
        return;
    }
    const bool mirror = GetFacing() == DIR_LEFT;
    float rotation = 0;
    if (superPhase == C08_RUSH_MAX) {
        // Forty degrees a frame is a full turn in nine frames. The sign follows the facing, so the
        // ball spins the opposite way when mirrored.
        const float degrees = static_cast<float>(ROLL_DEGREES_PER_FRAME * actionTimer);
        rotation = mirror ? degrees : -degrees;
    }
    draw(SUPER_POSES[superPhase], rotation);
    // The tall picture stands 64 units ahead of the fighter; the long one is centred on it. Other
    // phases draw neither.
    if (superPhase == C08_TALL_PUNCH && tallPunchSprite) {
        tallPunchSprite->DrawCell(GetX() + Forward(64), GetY(), 0, mirror);
    } else if (superPhase == C08_LONG_PUNCH && widePunchSprite) {
        widePunchSprite->DrawCell(GetX(), GetY(), 0, mirror);
    }
}

void CChara08::SelectIntroCell() {
    // Cell 34 holds for 20 ticks, then two alternating stretches run to ticks 50 and 80, after
    // which cell 35 stays.
    if (animTick < 50) {
        SetBodyCell(animTick < 20 ? 34 : AlternatingCell(33, 10, animTick));
    } else {
        SetBodyCell(animTick < 80 ? AlternatingCell(35, 10, animTick) : 35);
    }
}

void CChara08::SelectWinCell() {
    // Cell 37 returns between the other poses, so its ranges are tested first and the shorter
    // tests below can rely on that: tick 45 gives 37 here, while tick 55 falls through to 39. From
    // tick 80 cell 40 stays.
    if (animTick < 30 || (animTick >= 40 && animTick < 50) || (animTick >= 60 && animTick < 80)) {
        SetBodyCell(37);
    } else if (animTick < 40) {
        SetBodyCell(38);
    } else if (animTick < 60) {
        SetBodyCell(39);
    } else {
        SetBodyCell(40);
    }
}

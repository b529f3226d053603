// Character 07's moves, body rules and pictures.
#include "characters/chara07.h"

#include <algorithm>
#include <cmath>

#include "app/bank_ids.h"
#include "app/random.h"
#include "characters/chara07_attacks.h"
#include "characters/chara_pattern.h"
#include "platform/sprite.h"
#include "world/attack_object.h"
#include "world/world_registry.h"

namespace {


constexpr int STRONG_STEP = 5;
constexpr int SPECIAL_SHOT_WAIT = 1;  // a fireball when the timer exceeds it
constexpr int RELEASE_FRAMES = 60;
constexpr int SUPER_CATCHING = 0;
constexpr int SUPER_RELEASED = 1;
constexpr int SUPER_DONE = 2;
constexpr float PI = 3.14159265358979f;

}  // namespace

// ---- Sparkle.

CChara07Sparkle::CChara07Sparkle(CChara07* newFighter) : fighter(newFighter) {
    forward = RandomRange(0, 128);
    forwardSpeed = RandomRange(1, 5);
    angle = RandomRange(0, 360);
    angleSpeed = RandomRange(10, 20);
    // One number picks both size and picture: the quotient by 4 gives a half-size of 8, 16, 24 or
    // 32 and the remainder gives the cell. For 13 that is half-size 32 and cell 1.
    const int n = static_cast<int>(RandomRange(0, 15));
    const float h = 8.0f * static_cast<float>(n / 4) + 8;
    MakeCharaQuad(sprite, fighter, C07_TEXTURE_SPARKLE, -h, h, h, -h, 16, 16);
    sprite->SetCell(n % 4);
}

CChara07Sparkle::~CChara07Sparkle() = default;

void CChara07Sparkle::Update() {
    lift = 64 * std::sin(angle * PI / 180);
    forward += forwardSpeed;
    // One subtraction is enough because a step is at most about 5: 126 plus 4 wraps to 2. The same
    // holds for the angle, which grows by about 20 at most.
    if (forward > 128) forward -= 128;
    angle += angleSpeed;
    if (angle >= 360) angle -= 360;
}

void CChara07Sparkle::Draw() {
    if (!sprite) return;
    // Position and facing are read at draw time, so the sparkles stick to the moving fighter and
    // need no position of their own.
    const float x = fighter->GetX() + (fighter->GetFacing() == DIR_LEFT ? -forward : forward);
    sprite->DrawCell(x, fighter->GetY() + lift, 0, false);
}

// ---- Fighter.

CChara07::CChara07() = default;

CChara07::~CChara07() {
    for (CChara07Chain*& chain : chains) {
        // The array holds plain pointers to chains that can outlive the fighter. Clearing their
        // back pointer keeps them from reaching into a destroyed one.
        if (chain) chain->fighter = nullptr;
        chain = nullptr;
    }
}

bool CChara07::InOwnMove() const {
    // The strong attack, the special and the super set their own speeds, so gravity, floor,
    // walking and jumping are all switched off through this one test. Solidity goes only in the
    // super.
    return actionState == ACT_STRONG || actionState == ACT_SPECIAL || InSuper(this);
}

bool CChara07::UsesGravity() const { return InOwnMove() ? false : CChara::UsesGravity(); }
bool CChara07::UsesFloor() const { return InOwnMove() ? false : CChara::UsesFloor(); }
bool CChara07::CanWalk() const { return InOwnMove() ? false : CChara::CanWalk(); }
bool CChara07::CanJump() const { return InOwnMove() ? false : CChara::CanJump(); }
bool CChara07::IsSolid() const { return InSuper(this) ? false : CChara::IsSolid(); }

void CChara07::LoadGraphics() {
    CChara::LoadGraphics();
    char path[] = "graphic\\chara\\07\\3.png";
    // The size of the array counts the closing zero, so six back from its end is the digit in
    // front of ".png". The loop rewrites that one character, which relies on the slots being
    // numbered in the same order as the sheets.
    char* digit = path + sizeof(path) - 6;
    for (int slot = C07_TEXTURE_SPARKLE; slot <= C07_TEXTURE_SPARK; ++slot) {
        *digit = static_cast<char>('3' + slot - C07_TEXTURE_SPARKLE);
        LoadTexture(slot, path, slot == C07_TEXTURE_GLOW ? KEY_BLACK : KEY_MAGENTA);
    }
    // Sparkles build their quads on the sparkle sheet, so they are made after the textures are
    // loaded.
    for (auto& sparkle : sparkles) sparkle = std::make_unique<CChara07Sparkle>(this);
}

void CChara07::PostUpdate() {
    if (InSuper(this)) MessageChains(ATKMSG_FOLLOW);
    CChara::PostUpdate();
}

void CChara07::EndAction() {
    // The test reads the current action, so the chains are removed before the base call ends it.
    // This also covers a super that ends before its detonation.
    if (InSuper(this)) KillChains();
    CChara::EndAction();
}

void CChara07::OnThrowButton() {
    // Presses lengthen the hold in both the catching and the released phase. After the detonation
    // no chains are left and the base rule applies again.
    if (!InSuper(this) || superPhase == SUPER_DONE) {
        CChara::OnThrowButton();
        return;
    }
    for (CChara07Chain* chain : chains) {
        if (chain) chain->ProlongHold();
    }
}

void CChara07::OnThrowRelease() {
    if (actionState == ACT_THROW || actionState == ACT_POWER_THROW) {
        SpawnChara07Sparks(this, 10, true, 128, 0, 2);
    }
}

void CChara07::MessageChains(int code) {
    for (CChara07Chain* chain : chains) {
        if (chain) chain->Message(code);
    }
}

void CChara07::KillChains() {
    for (CChara07Chain*& chain : chains) {
        if (!chain) continue;
        // The entry is cleared right after the kill, so later messages cannot reach a dead chain.
        chain->Kill();
        chain = nullptr;
    }
}

void CChara07::ShareVictim(CActor* body) {
    for (CChara07Chain* chain : chains) {
        if (chain) chain->ShareVictim(body);
    }
}

void CChara07::ForgetChain(const CChara07Chain* chain) {
    for (CChara07Chain*& entry : chains) {
        // Only addresses are compared and nothing is read through the pointer. An address that is
        // not in the array changes nothing.
        if (entry == chain) entry = nullptr;
    }
}

// ---- Strong attack: a level dash with four hits.

void CChara07::StrongAttackStart() {
    StopMotion();
    SetVX(GetFacing() == DIR_LEFT ? -8 : 8);
    moveCounter = STRONG_STEP;
    // The timer starts at its limit so that the first update acts at once instead of waiting five
    // frames.
    actionTimer = STRONG_STEP;
}

void CChara07::StrongAttackUpdate() {
    // The sparkles move on each update, ahead of the early return that spaces out the hits.
    for (auto& sparkle : sparkles) {
        if (sparkle) sparkle->Update();
    }
    if (actionTimer < STRONG_STEP) return;
    // The counter goes 4, 3, 2, 1, 0 over five steps. The first three make light hits, 1 makes the
    // launching hit, and 0 ends the dash after one more spark.
    --moveCounter;
    actionTimer = 0;
    RegisterObject(std::make_unique<CChara07Spark>(this, true, 96, 0, static_cast<int>(RandomRange(0, 4)), 16));
    if (moveCounter <= 0) {
        EndAction();
        return;
    }
    if (moveCounter == 1) {
        MakeStrongHit(this, {1, 1, 1, 1, KNOCK_UP_FORWARD, REACT_BLOWN});
    } else {
        MakeStrongHit(this, {0.75f, 0.5f, 0.75f, 1, KNOCK_FORWARD, REACT_HIT});
    }
}

void CChara07::DrawOverlay() {
    // During the dash the sparkles take the place of the base overlay.
    if (actionState != ACT_STRONG) {
        CChara::DrawOverlay();
        return;
    }
    for (auto& sparkle : sparkles) {
        if (sparkle) sparkle->Draw();
    }
}

// ---- Special: a drift up and back, a fireball every 2 frames.

void CChara07::SpecialStart() {
    moveCounter = charge + 10;
    // Starting above the wait value makes the first fireball leave on the first update.
    actionTimer = 2;
    StopMotion();
    // The signs are the reverse of the dash: facing left drifts right.
    SetVX(GetFacing() == DIR_LEFT ? 2 : -2);
    SetVY(2);
}

void CChara07::SpecialUpdate() {
    if (actionTimer > SPECIAL_SHOT_WAIT) {
        RegisterObject(std::make_unique<CChara07Fireball>(this));
        actionTimer = 0;
        if (moveCounter % 4 == 0) PlaySoundAt(SOUND3D_FIREBALL, this);
    }
    // The counter falls once per update, so the special lasts charge + 10 updates, whatever the
    // fireball timer does.
    if (--moveCounter <= 0) EndAction();
}

// ---- Super: chains catch, release, detonate.

void CChara07::SuperStart() {
    moveCounter = charge + 100;
    actionTimer = 0;
    superPhase = SUPER_CATCHING;
    StopMotion();
    // Old chains must go before the array is filled again, or their pointers would be overwritten
    // and they could no longer be messaged or killed.
    KillChains();
    // Charge 23 gives 23 / 5 + 2 = 6 chains before the cap, which keeps the loop inside the array.
    chainCount = std::min(charge / 5 + 2, C07_MAX_CHAINS);
    for (int i = 0; i < chainCount; ++i) chains[i] = RegisterAndKeep(std::make_unique<CChara07Chain>(this));
}

void CChara07::SuperMaxStart() { SuperStart(); }

void CChara07::SuperUpdate() {
    switch (superPhase) {
    case SUPER_CATCHING:
        // Here moveCounter is the length of the current phase and not a countdown. It is set again
        // to 60 for the released phase, with the timer back at 0.
        if (actionTimer >= moveCounter) {
            MessageChains(C07_MSG_RELEASE);
            moveCounter = RELEASE_FRAMES;
            superPhase = SUPER_RELEASED;
            actionTimer = 0;
        }
        break;
    case SUPER_RELEASED:
        if (actionTimer >= moveCounter) {
            // The detonate message has to come first, because KillChains empties the array and
            // nothing could be reached afterwards.
            MessageChains(C07_MSG_DETONATE);
            KillChains();
            PlaySoundAt(SOUND3D_IMPACT, this);
            ShakeCameraLarge(100);
            superPhase = SUPER_DONE;
            actionTimer = 0;
        }
        break;
    default:
        // The last phase is only a pause, 60 frames at charge 20, before the action ends.
        if (actionTimer >= charge + 40) EndAction();
        break;
    }
}

void CChara07::SuperMaxUpdate() { SuperUpdate(); }

// ---- Cells.

void CChara07::SelectCell() {
    if (actionState == ACT_STRONG) {
        SetBodyCell(36);
        return;
    }
    if (!InSuper(this)) {
        CChara::SelectCell();
        return;
    }
    switch (superPhase) {
    case SUPER_CATCHING:
        CycleFrame(5, 2);
        SetBodyCell(37 + animFrame);
        break;
    case SUPER_RELEASED: SetBodyCell(27); break;
    default: SetBodyCell(39); break;
    }
}

void CChara07::SelectIntroCell() {
    // Cell 33 shows twice, in ticks 40 to 54 and 70 to 84, with cell 32 before, between and after.
    const bool second = (animTick >= 40 && animTick < 55) || (animTick >= 70 && animTick < 85);
    SetBodyCell(second ? 33 : 32);
}

// A tick below 0 counts as 0 when the cell is chosen.
void CChara07::SelectWinCell() { SetBodyCell(AlternatingCell(34, 4, std::max(animTick, 0))); }

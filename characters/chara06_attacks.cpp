// The confetti of character 06's special, the bombs of its super and their blasts.
#include "characters/chara06_attacks.h"

#include <algorithm>
#include <cmath>

#include "app/bank_ids.h"
#include "characters/chara06.h"
#include "characters/chara_pattern.h"
#include "platform/d3d_object.h"
#include "platform/sprite.h"
#include "world/chara.h"
#include "world/world_registry.h"

namespace {

constexpr int CONFETTI_ATTACK = 18;
constexpr int BLAST_ATTACK = 21;
constexpr int CONFETTI_FLIGHT = 100;
constexpr int CONFETTI_FADE = 20;
constexpr float CONFETTI_SPEED = 6;
constexpr int CONFETTI_TRAIL = 5;
constexpr int BLAST_LIFE = 24;
constexpr int BLAST_HIT_FRAME = 3;
constexpr float PI = 3.14159265358979f;

// A smooth quad on one of the fighter's sheets showing cell 0.
std::unique_ptr<CD3Dsprite3D> MakeQuad(const CChara* fighter, int slot, float halfW, float halfH,
                                       int cellW, int cellH) {
    std::unique_ptr<CD3Dsprite3D> quad;
    MakeCharaQuad(quad, fighter, slot, -halfW, halfH, halfW, -halfH, cellW, cellH);
    quad->SetSmooth(true);
    return quad;
}

}  // namespace

CChara06Confetti::CChara06Confetti(CChara* fighter, int cell, int index, float tilt) {
    // The index feeds both depth and angle, so the clamp also bounds the fan.
    index = std::clamp(index, 0, 3);
    LoadParams(fighter, CONFETTI_ATTACK);
    sprite = MakeQuad(fighter, C06_TEXTURE_CONFETTI, 32, 32, 64, 64);
    sprite->SetCell(std::clamp(cell, 0, 31));
    SetSingleBox(-32, 32, 32, -32);
    facing = fighter->GetFacing();
    const bool left = facing == DIR_LEFT;
    // Depth runs from -0.05 for index 0 to -0.02 for index 3, which gives overlapping shots of one
    // burst different depths.
    SetPos(fighter->GetX() + (left ? -32.0f : 32.0f), fighter->GetY(), 0.01f * index - 0.05f);
    // Facing right, the four shots leave at 15, 5, -5 and -15 degrees plus the tilt. The left
    // branch is 180 minus that angle, an exact mirror: a tilt of 30 sends shot 0 at 45 degrees to
    // the right or at 135 to the left.
    const float degrees = left ? 165.0f + 10.0f * index - tilt : 15.0f - 10.0f * index + tilt;
    SetVX(CONFETTI_SPEED * std::cos(degrees * PI / 180));
    SetVY(CONFETTI_SPEED * std::sin(degrees * PI / 180));
}

CChara06Confetti::~CChara06Confetti() { sprite.reset(); }

void CChara06Confetti::Behave() {
    // The same counter times the flight and then the fade, so each way into the fade sets it back
    // to 0.
    ++age;
    if (!fading) {
        if (age >= CONFETTI_FLIGHT) {
            age = 0;
            fading = 1;
        }
        alpha = 255;
        return;
    }
    if (age >= CONFETTI_FADE) {
        Kill();
        return;
    }
    // Five frames into the fade a quarter is gone and alpha is 191.
    alpha = static_cast<int>((1.0f - age / static_cast<float>(CONFETTI_FADE)) * 255);
}

bool CChara06Confetti::IsActive() const { return !fading; }

void CChara06Confetti::OnHitLanded() {
    // A hit cuts the flight short but still gives the full fade. IsActive turns false with the
    // flag, so the fading shot hits nobody else.
    age = 0;
    fading = 1;
}

void CChara06Confetti::DrawLate() {
    if (!sprite) return;
    const float z = GetZ();
    sprite->SetBlendAdd();
    sprite->drawable->SetZEnable(false);
    for (int i = 0; i < CONFETTI_TRAIL; ++i) {
        // At full alpha the copies get greys 127, 101, 75, 49 and 23. Added black changes nothing
        // on screen, so once alpha is down to 128 the whole trail has vanished, before the shot
        // itself.
        const int grey = std::max(0, alpha - 26 * i - 128);
        sprite->SetColor(grey, grey, grey, 255);
        sprite->DrawCell(GetX() - 2.0f * i * GetVX(), GetY() - 2.0f * i * GetVY(), z, false);
    }
    // Normal blending and depth go back on before the shot is drawn, and stay so for the next draw
    // of the sprite.
    sprite->SetBlendAlpha();
    sprite->drawable->SetZEnable(true);
    sprite->SetColor(255, 255, 255, alpha);
    sprite->DrawCell(GetX(), GetY(), z, false);
}

CChara06Bomb::CChara06Bomb(CChara* fighterArg) : fighter(fighterArg) {
    owner = fighterArg;
    // No attack record sets the team, and homing skips only the bomb's own.
    team = fighterArg->GetTeam();
    attached = 0;
    releaseOnDestroy = 1;
    // The fuse is what is left of the hover, so bombs dropped at different times end together. In
    // a hover of 61 frames, one dropped at timer 5 gets 56 and one at timer 50 gets 11.
    countdown = fighterArg->moveCounter - fighterArg->actionTimer;
    homing = fighterArg->actionState == ACT_SUPER_MAX ? 1 : 0;
    SetPos(fighterArg->GetX(), fighterArg->GetY(), fighterArg->GetZ());
    SetSingleBox(-32, 40, 32, -40);
    sprite = MakeQuad(fighterArg, C06_TEXTURE_BOMB, 64, 32, 128, 64);
    SetGlowing(sprite.get());
    // The search comes after the team and position are set, because the choice of the nearest
    // enemy depends on them.
    if (homing) FindTarget(HOMING_BOTH_AXES);
}

CChara06Bomb::~CChara06Bomb() { sprite.reset(); }

bool CChara06Bomb::IsActive() const { return true; }

void CChara06Bomb::ApplyHit(CActor*) {}

void CChara06Bomb::Behave() {
    // The count drops before the test, so a fuse of 1 goes off on the first call.
    --countdown;
    if (countdown > 0) {
        if (homing) HomeWithAccel(5, 0.5f);
        return;
    }
    releaseOnDestroy = 1;
    Kill();
    // The owner is cleared when the fighter goes; a bomb that outlives it
    // goes off without a blast, which would need the fighter's values.
    if (auto* thrower = dynamic_cast<CChara*>(owner)) {
        RegisterObject(std::make_unique<CChara06Blast>(thrower, GetX(), GetY()));
    }
}

void CChara06Bomb::DrawLate() {
    if (sprite) sprite->DrawCell(GetX(), GetY(), 0, false);
}

CChara06Blast::CChara06Blast(CChara* fighter, float x, float y) {
    LoadParams(fighter, BLAST_ATTACK);
    SetPos(x, y, 0);
    SetSingleBox(-192, 192, 192, -192);
    sprite = MakeQuad(fighter, C06_TEXTURE_BLAST, 128, 128, 128, 128);
    SpawnRing(1, 0, 0, x, y, 0, 30, 2000, 255, 0, 255);
    PlaySoundAt(SOUND3D_IMPACT, this);
    ShakeCameraLarge(100);
}

CChara06Blast::~CChara06Blast() { sprite.reset(); }

void CChara06Blast::Behave() {
    ++frame;
    if (frame >= BLAST_LIFE) {
        Kill();
    } else if (frame % 3 == 0 && sprite) {
        // Frames 3, 6 and so on up to 21 show cells 1 to 7. Frame 24 kills the blast before an
        // eighth could be set.
        sprite->SetCell(frame / 3);
    }
}

bool CChara06Blast::IsActive() const { return frame == BLAST_HIT_FRAME; }

void CChara06Blast::DrawLate() {
    if (!sprite || !sprite->drawable) return;
    // Only the picture grows, from 1 towards 3 times its size. In the hitting frame 3 the scale is
    // 1.25, a half-width of 160, while the box stays at 192.
    const float scale = 1.0f + 2.0f * frame / BLAST_LIFE;
    sprite->drawable->ScaleX(scale);
    sprite->drawable->ScaleY(scale);
    sprite->DrawCell(GetX(), GetY(), 0, false);
}

// Character 02's glowing shot and full-charge wave.
#include "characters/chara02_attacks.h"

#include <cmath>

#include "app/random.h"
#include "characters/chara02.h"
#include "characters/chara_pattern.h"
#include "platform/sprite.h"
#include "world/chara.h"

namespace {

// Runs two attack objects that outlive the move that made them: a small shot that scatters forward
// while it grows to full size, and a large wave that sweeps ahead. Both take their start position
// and facing from the fighter once, in the constructor, and then run on their own frame counter.
// Behave switches each from a live phase to a fade, and from then on IsActive returns false. The
// fade reuses the same counter, so whatever starts it must also set the counter back to zero.
constexpr int SHOT_ATTACK = 3;
constexpr int WAVE_ATTACK = 7;
constexpr int SHOT_LIFE = 100;
constexpr int SHOT_GROW_STEPS = 10;
constexpr int WAVE_LIFE = 40;
constexpr int WAVE_FORGET_PERIOD = 5;
constexpr int FADE_FRAMES = 20;
constexpr float PI = 3.14159265358979f;

// A glowing smooth quad on one of the fighter's sheets, showing cell 0.
std::unique_ptr<CD3Dsprite3D> MakeGlowQuad(CChara* fighter, int slot, float halfW, float halfH,
                                           int cellW, int cellH) {
    std::unique_ptr<CD3Dsprite3D> quad;
    MakeCharaQuad(quad, fighter, slot, -halfW, halfH, halfW, -halfH, cellW, cellH);
    SetGlowing(quad.get());
    quad->SetSmooth(true);
    return quad;
}

// One frame of the fade: kills the object after the last fade frame and
// darkens the quad toward black on the way.
void StepFade(CAttackObject& object, CD3Dsprite3D* quad, int& frameCount) {
    ++frameCount;
    if (frameCount >= FADE_FRAMES) {
        object.Kill();
        return;
    }
    // Frame 10 of the fade gives grey 127 and frame 19, the last one drawn, gives 12; frame 20
    // kills the object before a colour is set.
    const int grey = static_cast<int>((1.0f - frameCount / static_cast<float>(FADE_FRAMES)) * 255);
    if (quad) quad->SetRGB(grey, grey, grey);
}

float Side(const CChara* fighter) { return fighter->GetFacing() == DIR_LEFT ? -1.0f : 1.0f; }

}  // namespace

CChara02Shot::CChara02Shot(CChara* fighter) {
    LoadParams(fighter, SHOT_ATTACK);
    quad = MakeGlowQuad(fighter, C02_TEXTURE_SHOT, 32, 32, 32, 32);
    quad->SetCell(static_cast<int>(RandomRange(0, 3)));
    SetSingleBox(-32, 32, 32, -32);
    facing = fighter->GetFacing();
    const float side = Side(fighter);
    SetPos(fighter->GetX() + 32 * side, fighter->GetY() - 10, 0);
    // The 40 degree cone is centred on 0 facing right and on 180 facing left, so the cosine
    // carries the direction and the speed stays positive.
    const float degrees = side > 0 ? RandomRange(-20, 20) : RandomRange(160, 200);
    const float speed = RandomRange(2, 4);
    SetVX(std::cos(degrees * PI / 180) * speed);
    SetVY(std::sin(degrees * PI / 180) * speed);
}

// Defined here because the header only forward-declares CD3Dsprite3D, and unique_ptr needs the
// complete type to delete it.
CChara02Shot::~CChara02Shot() = default;

void CChara02Shot::Behave() {
    if (fading) {
        StepFade(*this, quad.get(), frameCount);
        return;
    }
    if (growStep < SHOT_GROW_STEPS) ++growStep;
    ++frameCount;
    if (frameCount >= SHOT_LIFE) {
        // Without this reset the count of 100 would already be past FADE_FRAMES, and the first
        // fade step would kill the shot.
        frameCount = 0;
        fading = 1;
    }
}

bool CChara02Shot::IsActive() const { return !fading; }

void CChara02Shot::OnHitLanded() {
    frameCount = 0;
    fading = 1;
}

void CChara02Shot::DrawLate() {
    if (!quad || !quad->drawable) return;
    // growStep starts at -1, so a draw before the first Behave gets scale 0 and not a negative
    // one; step 5 draws at half size.
    const float scale = growStep > 0 ? growStep / static_cast<float>(SHOT_GROW_STEPS) : 0.0f;
    quad->drawable->ScaleX(scale);
    quad->drawable->ScaleY(scale);
    quad->DrawCell(GetX(), GetY(), -0.05f, false);
}

CChara02Wave::CChara02Wave(CChara* fighter) {
    LoadParams(fighter, WAVE_ATTACK);
    quad = MakeGlowQuad(fighter, C02_TEXTURE_RUSH, 192, 180, 192, 180);
    quad->SetRGB(255, 255, 255);
    SetSingleBox(-192, 180, 192, -180);
    facing = fighter->GetFacing();
    const float side = Side(fighter);
    // Facing right, the wave's box starts out reaching from 288 behind the fighter to 96 ahead.
    SetPos(fighter->GetX() - 96 * side, fighter->GetY(), 0);
    SetVX(40 * side);
    SetVY(0);
}

CChara02Wave::~CChara02Wave() = default;

void CChara02Wave::Behave() {
    if (fading) {
        StepFade(*this, quad.get(), frameCount);
        return;
    }
    ++frameCount;
    if (frameCount >= WAVE_LIFE) {
        frameCount = 0;
        fading = 1;
    } else if (frameCount % WAVE_FORGET_PERIOD == 0) {
        // Runs at frames 5, 10 and so on up to 35; frame 40 starts the fade instead.
        ClearVictims();
    }
}

bool CChara02Wave::IsActive() const { return !fading; }

void CChara02Wave::DrawLate() {
    if (!quad) return;
    quad->SetCell((frameCount / 2) % 2);
    quad->DrawCell(GetX(), GetY(), 0.05f, GetFacing() == DIR_LEFT);
}

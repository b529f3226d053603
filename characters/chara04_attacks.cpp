// The pillar of character 04's full-charge super.
#include "characters/chara04_attacks.h"

#include "characters/chara04.h"
#include "characters/chara_pattern.h"
#include "platform/sprite.h"
#include "world/chara.h"

namespace {

constexpr int PILLAR_ATTACK = 14;
constexpr float PILLAR_HALF_W = 128;
constexpr float PILLAR_HALF_H = 256;
constexpr float PILLAR_SPEED = 20;
constexpr int PILLAR_FORGET_FRAMES = 10;
constexpr int PILLAR_LIFE_FRAMES = 55;

}  // namespace

// The position and facing are taken once, here, so the fighter's later launch does not drag the
// pillar along.
CChara04Pillar::CChara04Pillar(CChara* fighter) {
    LoadParams(fighter, PILLAR_ATTACK);
    quad = MakeSmoothCellQuad(fighter, C04_TEXTURE_PILLAR, PILLAR_HALF_W, PILLAR_HALF_H);
    SetSingleBox(-PILLAR_HALF_W, PILLAR_HALF_H, PILLAR_HALF_W, -PILLAR_HALF_H);
    SetPos(fighter->GetX(), fighter->GetY(), 0);
    facing = fighter->GetFacing();
    SetVX(0);
    SetVY(PILLAR_SPEED);
}

CChara04Pillar::~CChara04Pillar() { quad.reset(); }

void CChara04Pillar::Behave() {
    ++frameCount;
    // Victims are forgotten at frames 10, 20, 30, 40 and 50, which gives six spells in which the
    // same fighter can be hit. Frame 55 then ends the pillar halfway through the last one.
    if (frameCount % PILLAR_FORGET_FRAMES == 0) ClearVictims();
    if (frameCount >= PILLAR_LIFE_FRAMES) Kill();
}

void CChara04Pillar::DrawLate() { quad->DrawCell(GetX(), GetY(), 0, false); }

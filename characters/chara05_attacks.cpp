// The blast of character 05's special, the grab of its super and the
// columns of the super's finish.
#include "characters/chara05_attacks.h"

#include <vector>

#include "app/random.h"
#include "characters/chara05.h"
#include "characters/chara_pattern.h"
#include "platform/sprite.h"
#include "world/actor.h"
#include "world/chara.h"

namespace {

constexpr int BLAST_ATTACK = 15;
constexpr int BLAST_LAST_ATTACK = 34;
constexpr float BLAST_HALF = 128;
constexpr int BLAST_CELL_FRAMES = 5;
constexpr int BLAST_LAST_CELL = 3;
constexpr int BLAST_HIT_CELL = 1;

constexpr int COLUMN_ATTACK = 17;
constexpr float COLUMN_HALF_W = 40;
constexpr float COLUMN_HALF_H = 320;
constexpr float COLUMN_SPREAD = 80;
constexpr float COLUMN_START_Y = -160;
constexpr float COLUMN_SPEED = 40;
constexpr float COLUMN_GONE_ABOVE = 2000;

constexpr int GRAB_HOLD_FRAMES = 50;
constexpr int GRAB_HOLD_FRAMES_MAX = 40;
constexpr int REACT_CARRIED_FRONT = 10;
constexpr int REACT_CARRIED_BELOW = 12;
constexpr float FRONT_DX = 104, FRONT_DY = -20;
constexpr float BELOW_DX = 20, BELOW_DY = -96;

// The fighter's state is read through the owner, which the registry clears
// when the fighter goes, so a grab that outlives it reads no freed fighter.
bool InNormalSuper(const CGameObject* owner) {
    auto* fighter = dynamic_cast<const CChara*>(owner);
    return fighter && fighter->actionState == ACT_SUPER;
}

// A smooth quad without depth test on one of the fighter's sheets, cell 0.
std::unique_ptr<CD3Dsprite3D> MakeCellQuad(const CChara* fighter, int slot, float halfW,
                                           float halfH) {
    std::unique_ptr<CD3Dsprite3D> quad;
    MakeCharaQuad(quad, fighter, slot, -halfW, halfH, halfW, -halfH, static_cast<int>(2 * halfW),
                  static_cast<int>(2 * halfH));
    quad->drawable->SetZEnable(false);
    quad->SetSmooth(true);
    return quad;
}

}  // namespace

CChara05Blast::CChara05Blast(CChara* fighter, float offset, bool last) {
    LoadParams(fighter, last ? BLAST_LAST_ATTACK : BLAST_ATTACK);
    quad = MakeCellQuad(fighter, C05_TEXTURE_BLAST, BLAST_HALF, BLAST_HALF);
    SetSingleBox(-BLAST_HALF, BLAST_HALF, BLAST_HALF, -BLAST_HALF);
    facing = fighter->GetFacing();
    const float x = facing == DIR_LEFT ? fighter->GetLeft() - BLAST_HALF - offset
                                       : fighter->GetRight() + BLAST_HALF + offset;
    SetPos(x, fighter->GetBottom() + BLAST_HALF, 0);
}

CChara05Blast::~CChara05Blast() = default;

void CChara05Blast::Behave() {
    if (++frameCount < BLAST_CELL_FRAMES) return;
    if (cell >= BLAST_LAST_CELL) {
        Kill();
        return;
    }
    frameCount = 0;
    ++cell;
    quad->SetCell(cell);
}

bool CChara05Blast::IsActive() const { return cell == BLAST_HIT_CELL; }

void CChara05Blast::DrawLate() { quad->DrawCell(GetX(), GetY(), 0, GetFacing() == DIR_LEFT); }

CChara05Grab::CChara05Grab(CChara* fighterArg) : fighter(fighterArg) {
    owner = fighterArg;
    attached = 1;
    SetPos(fighterArg->GetX(), fighterArg->GetY(), fighterArg->GetZ());
    SetSingleBox(58, 50, 96, -24);
}

bool CChara05Grab::IsActive() const { return mode == CHARA05_GRAB_REACHING; }

void CChara05Grab::ApplyHit(CActor* victim) {
    int away = GetFacing() == DIR_RIGHT ? DIR_LEFT : DIR_RIGHT;
    int duration = InNormalSuper(owner) ? GRAB_HOLD_FRAMES : GRAB_HOLD_FRAMES_MAX;
    victim->TakeHit(0, 0, 0, REACT_CARRIED_FRONT, away, duration, false, 0);
}

void CChara05Grab::Message(int code) {
    switch (code) {
    case ATKMSG_CATCH:
        mode = CHARA05_GRAB_FRONT;
        PlaceVictims();
        break;
    case ATKMSG_THROW:
        mode = CHARA05_GRAB_BELOW;
        PlaceVictims();
        break;
    case ATKMSG_FOLLOW: PlaceVictims(); break;
    case ATKMSG_POWERTHROW: FreeHeldVictims(this); break;
    default: break;
    }
}

void CChara05Grab::PlaceVictims() {
    const bool below = mode == CHARA05_GRAB_BELOW;
    const float side = GetFacing() == DIR_LEFT ? -1.0f : 1.0f;
    const float x = GetX() + side * (below ? BELOW_DX : FRONT_DX);
    const float y = GetY() + (below ? BELOW_DY : FRONT_DY);
    const int reactionNow = below ? REACT_CARRIED_BELOW : REACT_CARRIED_FRONT;
    for (CObjectLink* link = victims; link; link = link->next) {
        if (!link->active) continue;
        auto* victim = static_cast<CActor*>(link->object);
        victim->pos[0] = x;
        victim->pos[1] = y;
        victim->SetReaction(reactionNow);
    }
}

bool CChara05Grab::HoldsFighter() const { return HoldsAnyFighter(this); }

CChara05Column::CChara05Column(CChara* fighter) {
    LoadParams(fighter, COLUMN_ATTACK);
    quad = MakeCellQuad(fighter, C05_TEXTURE_COLUMN, COLUMN_HALF_W, COLUMN_HALF_H);
    SetSingleBox(-COLUMN_HALF_W, COLUMN_HALF_H, COLUMN_HALF_W, -COLUMN_HALF_H);
    SetPos(fighter->GetX() + RandomRange(-COLUMN_SPREAD, COLUMN_SPREAD), COLUMN_START_Y, 0);
    facing = fighter->GetFacing();
    SetVX(0);
    SetVY(COLUMN_SPEED);
}

CChara05Column::~CChara05Column() = default;

void CChara05Column::Behave() {
    if (++frameCount == forgetPeriod) {
        ClearVictims();
        frameCount = 0;
    }
    if (GetY() > COLUMN_GONE_ABOVE) Kill();
}

void CChara05Column::DrawLate() { quad->DrawCell(GetX(), GetY(), -0.05f, false); }

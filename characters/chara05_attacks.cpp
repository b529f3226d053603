// The blast of character 05's special, the grab of its super and the
// columns of the super's finish.
#include "characters/chara05_attacks.h"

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
constexpr float FRONT_DX = 104, FRONT_DY = -20;
constexpr float BELOW_DX = 20, BELOW_DY = -96;

}  // namespace

CChara05Blast::CChara05Blast(CChara* fighter, float offset, bool last) {
    LoadParams(fighter, last ? BLAST_LAST_ATTACK : BLAST_ATTACK);
    quad = MakeSmoothCellQuad(fighter, C05_TEXTURE_BLAST, BLAST_HALF, BLAST_HALF);
    SetSingleBox(-BLAST_HALF, BLAST_HALF, BLAST_HALF, -BLAST_HALF);
    facing = fighter->GetFacing();
    // The centre sits half a blast plus the offset beyond the fighter's edge, on the facing side.
    // Facing right with the edge at 100 and an offset of 256, x is 484 and the box spans 356 to
    // 612. The y below puts its lower edge level with the fighter's bottom.
    const float x = facing == DIR_LEFT ? fighter->GetLeft() - BLAST_HALF - offset
                                       : fighter->GetRight() + BLAST_HALF + offset;
    SetPos(x, fighter->GetBottom() + BLAST_HALF, 0);
}

CChara05Blast::~CChara05Blast() = default;

void CChara05Blast::Behave() {
    // Five calls pass per cell, so the hitting cell 1 comes up on call 5, cell 2 on call 10, and
    // the blast dies on call 20.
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

CChara05Grab::CChara05Grab(CChara* fighterArg) : CCarryGrab(fighterArg, 58, 50, 96, -24) {}

int CChara05Grab::HoldFrames() const {
    // An action other than ACT_SUPER gets the shorter hold, 40 frames against 50.
    return OwnerAction() == ACT_SUPER ? GRAB_HOLD_FRAMES : GRAB_HOLD_FRAMES_MAX;
}

void CChara05Grab::PlaceVictims() {
    // Thrown mode switches the victims from the front to below and tilts them. Only x is mirrored:
    // facing left and thrown, they hang at x - 20, y - 96.
    const bool below = mode == CARRY_GRAB_THROWN;
    const float side = GetFacing() == DIR_LEFT ? -1.0f : 1.0f;
    MoveVictims(GetX() + side * (below ? BELOW_DX : FRONT_DX), GetY() + (below ? BELOW_DY : FRONT_DY),
                below ? REACT_CARRIED_TILTED : REACT_CARRIED);
}

CChara05Column::CChara05Column(CChara* fighter) {
    LoadParams(fighter, COLUMN_ATTACK);
    quad = MakeSmoothCellQuad(fighter, C05_TEXTURE_COLUMN, COLUMN_HALF_W, COLUMN_HALF_H);
    SetSingleBox(-COLUMN_HALF_W, COLUMN_HALF_H, COLUMN_HALF_W, -COLUMN_HALF_H);
    // Half the height is 320, so a column centred at -160 starts with its top edge at 160 and its
    // lower edge at -480.
    SetPos(fighter->GetX() + RandomRange(-COLUMN_SPREAD, COLUMN_SPREAD), COLUMN_START_Y, 0);
    facing = fighter->GetFacing();
    SetVX(0);
    SetVY(COLUMN_SPEED);
}

CChara05Column::~CChara05Column() = default;

void CChara05Column::Behave() {
    // Emptying the victim list lets the column hit the same fighter again. The count must return
    // to 0, because the equality test would otherwise match only once.
    if (++frameCount == forgetPeriod) {
        ClearVictims();
        frameCount = 0;
    }
    if (GetY() > COLUMN_GONE_ABOVE) Kill();
}

void CChara05Column::DrawLate() { quad->DrawCell(GetX(), GetY(), -0.05f, false); }

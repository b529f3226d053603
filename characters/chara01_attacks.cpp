// The drop of character 01's special and the grab of its super.
#include "characters/chara01_attacks.h"

#include "app/bank_ids.h"
#include "app/random.h"
#include "characters/chara_pattern.h"
#include "platform/sprite.h"
#include "world/actor.h"
#include "world/chara.h"

namespace {

// Supplies the two attack objects of one fighter. The drop sets itself up fully from the fighter
// in its constructor, then falls by itself until it is below the stage. The grab only fills in
// what the shared carrying grab leaves open: how long a catch holds and where the victims are
// placed in each mode.
constexpr int DROP_ATTACK = 0;
// Must stay equal to the slot into which the character loads its drop sheet.
constexpr int DROP_TEXTURE_SLOT = 5;
constexpr float DROP_START_Y = 1800;
constexpr float DROP_FALL_SPEED = -32;
constexpr float DROP_GONE_BELOW = -256;
constexpr int DROP_REHIT_FRAMES = 5;

constexpr int GRAB_HOLD_FRAMES = 55;
constexpr int GRAB_HOLD_FRAMES_MAX = 65;

}  // namespace

CChara01Drop::CChara01Drop(CChara* fighterArg) : fighter(fighterArg) {
    LoadParams(fighterArg, DROP_ATTACK);
    quad = std::make_unique<CD3Dsprite3D>(-32, 128, 32, -128);
    quad->SetTexture(fighterArg->GetTexture(DROP_TEXTURE_SLOT));
    quad->drawable->SetZEnable(false);
    quad->SetCellSize(32, 128);
    quad->SetCell(0);
    quad->SetSmooth(true);
    SetSingleBox(-32, 128, 32, -128);
    SetPos(fighterArg->GetX(), DROP_START_Y, 0);
    facing = fighterArg->GetFacing();
    float speed = RandomRange(1, 8);
    SetVX(facing == DIR_RIGHT ? speed : -speed);
    SetVY(DROP_FALL_SPEED);
    PlaySoundAt(SOUND3D_WHISTLE, this);
}

CChara01Drop::~CChara01Drop() { quad.reset(); }

void CChara01Drop::Behave() {
    if (++frameCount >= DROP_REHIT_FRAMES) {
        // Clearing the victims lets the same fighter be hit again; without it a long contact would
        // count once.
        ClearVictims();
        frameCount = 0;
    }
    if (GetY() < DROP_GONE_BELOW) Kill();
}

void CChara01Drop::DrawLate() { quad->DrawCell(GetX(), GetY(), -0.05f, facing == DIR_LEFT); }

CChara01Grab::CChara01Grab(CChara* fighterArg) : CCarryGrab(fighterArg, 34, 26, 88, -24) {}

int CChara01Grab::HoldFrames() const {
    // An OwnerAction of -1, when the owner is gone, falls to the shorter hold.
    return OwnerAction() == ACT_SUPER_MAX ? GRAB_HOLD_FRAMES_MAX : GRAB_HOLD_FRAMES;
}

void CChara01Grab::PlaceVictims() {
    float x = GetX();
    float y = GetY();
    int reactionNow = REACT_CARRIED;
    if (mode == CARRY_GRAB_THROWN) {
        reactionNow = REACT_CARRIED_UPSIDE_DOWN;
        // Only the dive shifts the victims, and the offset differs because each super has its own
        // dive picture. Before the throw message they sit exactly on the grab.
        if (OwnerAction() == ACT_SUPER) {
            y -= 42;
        } else {
            x -= 36;
            y += 60;
        }
    }
    MoveVictims(x, y, reactionNow);
}

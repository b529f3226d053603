// The drop of character 01's special and the grab of its super.
#include "characters/chara01_attacks.h"

#include <vector>

#include "app/random.h"
#include "characters/chara_pattern.h"
#include "platform/sprite.h"
#include "world/actor.h"
#include "world/chara.h"

namespace {

constexpr int DROP_ATTACK = 0;
constexpr int DROP_TEXTURE_SLOT = 5;
constexpr float DROP_START_Y = 1800;
constexpr float DROP_FALL_SPEED = -32;
constexpr float DROP_GONE_BELOW = -256;
constexpr int DROP_REHIT_FRAMES = 5;
constexpr int DROP_SOUND = 12;

constexpr int GRAB_HOLD_FRAMES = 55;
constexpr int GRAB_HOLD_FRAMES_MAX = 65;
constexpr int REACT_CARRIED_UPRIGHT = 10;
constexpr int REACT_CARRIED_TURNED = 11;

// The fighter's state is read through the owner, which the registry clears
// when the fighter goes, so a grab that outlives it reads no freed fighter.
bool InFullSuper(const CGameObject* owner) {
    auto* fighter = dynamic_cast<const CChara*>(owner);
    return fighter && fighter->actionState == ACT_SUPER_MAX;
}

bool InNormalSuper(const CGameObject* owner) {
    auto* fighter = dynamic_cast<const CChara*>(owner);
    return fighter && fighter->actionState == ACT_SUPER;
}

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
    PlaySoundAt(DROP_SOUND, this);
}

CChara01Drop::~CChara01Drop() { quad.reset(); }

void CChara01Drop::Behave() {
    if (++frameCount >= DROP_REHIT_FRAMES) {
        ClearVictims();
        frameCount = 0;
    }
    if (GetY() < DROP_GONE_BELOW) Kill();
}

void CChara01Drop::DrawLate() { quad->DrawCell(GetX(), GetY(), -0.05f, facing == DIR_LEFT); }

CChara01Grab::CChara01Grab(CChara* fighterArg) : fighter(fighterArg) {
    owner = fighterArg;
    attached = 1;
    SetPos(fighterArg->GetX(), fighterArg->GetY(), fighterArg->GetZ());
    SetSingleBox(34, 26, 88, -24);
}

bool CChara01Grab::IsActive() const { return mode == CHARA01_GRAB_REACHING; }

void CChara01Grab::ApplyHit(CActor* victim) {
    int away = GetFacing() == DIR_RIGHT ? DIR_LEFT : DIR_RIGHT;
    int duration = InFullSuper(owner) ? GRAB_HOLD_FRAMES_MAX : GRAB_HOLD_FRAMES;
    victim->TakeHit(0, 0, 0, REACT_CARRIED_UPRIGHT, away, duration, false, 0);
}

void CChara01Grab::Message(int code) {
    switch (code) {
    case ATKMSG_CATCH:
        mode = CHARA01_GRAB_RISING;
        PlaceVictims();
        break;
    case ATKMSG_THROW:
        mode = CHARA01_GRAB_DIVING;
        PlaceVictims();
        break;
    case ATKMSG_FOLLOW: PlaceVictims(); break;
    case ATKMSG_POWERTHROW:
        // The slam lets go: the victims are free in time for the impact.
        FreeHeldVictims(this);
        break;
    default: break;
    }
}

void CChara01Grab::PlaceVictims() {
    float x = GetX();
    float y = GetY();
    int reactionNow = REACT_CARRIED_UPRIGHT;
    if (mode == CHARA01_GRAB_DIVING) {
        reactionNow = REACT_CARRIED_TURNED;
        if (InNormalSuper(owner)) {
            y -= 42;
        } else {
            x -= 36;
            y += 60;
        }
    }
    for (CObjectLink* link = victims; link; link = link->next) {
        if (!link->active) continue;
        auto* victim = static_cast<CActor*>(link->object);
        victim->pos[0] = x;
        victim->pos[1] = y;
        victim->SetReaction(reactionNow);
    }
}

bool CChara01Grab::HoldsFighter() const { return HoldsAnyFighter(this); }

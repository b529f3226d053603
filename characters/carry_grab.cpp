// The carrying grab shared by the supers that catch a fighter and slam it.
#include "characters/carry_grab.h"

#include <vector>

#include "world/actor.h"
#include "world/chara.h"

// Catches fighters with one box attached to the fighter, then carries them by rewriting their
// positions on request. The fighter's code drives it by messages: catch and throw set the mode
// that PlaceVictims can read to choose the carry point, follow repeats the placement, and the
// power throw ends the hold. The victim links come from the base class, and every loop over them
// skips inactive ones.
CCarryGrab::CCarryGrab(CChara* fighterArg, float left, float top, float right, float bottom)
    : fighter(fighterArg) {
    owner = fighterArg;
    attached = 1;
    SetPos(fighterArg->GetX(), fighterArg->GetY(), fighterArg->GetZ());
    SetSingleBox(left, top, right, bottom);
}

bool CCarryGrab::IsActive() const { return mode == CARRY_GRAB_REACHING; }

void CCarryGrab::ApplyHit(CActor* victim) {
    // The direction handed over is the opposite of the grab's own: a grab facing right passes
    // DIR_LEFT.
    int away = GetFacing() == DIR_RIGHT ? DIR_LEFT : DIR_RIGHT;
    victim->TakeHit(0, 0, 0, REACT_CARRIED, away, HoldFrames(), false, 0);
}

void CCarryGrab::Message(int code) {
    switch (code) {
    case ATKMSG_CATCH:
        mode = CARRY_GRAB_CAUGHT;
        PlaceVictims();
        break;
    case ATKMSG_THROW:
        mode = CARRY_GRAB_THROWN;
        PlaceVictims();
        break;
    case ATKMSG_FOLLOW: PlaceVictims(); break;
    case ATKMSG_POWERTHROW: {
        // The slam lets go: the victims are free in time for the impact.
        releaseOnDestroy = 0;
        // Collected first: releasing edits the victim links.
        std::vector<CActor*> held;
        for (CObjectLink* link = victims; link; link = link->next) {
            if (link->active) held.push_back(static_cast<CActor*>(link->object));
        }
        for (CActor* victim : held) {
            victim->SetReaction(REACT_NORMAL);
            ReleaseVictim(victim);
        }
        break;
    }
    default: break;
    }
}

void CCarryGrab::MoveVictims(float x, float y, int reactionNow) {
    for (CObjectLink* link = victims; link; link = link->next) {
        if (!link->active) continue;
        auto* victim = static_cast<CActor*>(link->object);
        victim->pos[0] = x;
        victim->pos[1] = y;
        victim->SetReaction(reactionNow);
    }
}

bool CCarryGrab::HoldsFighter() const {
    for (CObjectLink* link = victims; link; link = link->next) {
        auto* victim = static_cast<CActor*>(link->object);
        // An active link is not enough. The victim must also name this grab as its holder, so a
        // fighter that has been let go or taken over no longer counts.
        if (link->active && victim->GetKind() == KIND_CHARA && victim->holder == this) return true;
    }
    return false;
}

int CCarryGrab::OwnerAction() const {
    // A null owner and an owner that is no CChara both give null here, so both end as -1.
    auto* chara = dynamic_cast<const CChara*>(owner);
    return chara ? chara->actionState : -1;
}

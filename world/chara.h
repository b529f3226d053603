// The fighter base: an actor of kind KIND_CHARA that plays one player slot.
// The world reaches the fighter through the operations declared here; the
// fighter's construction, action machine, moves and drawing complete it.
#pragma once

#include "world/actor.h"

class CChara : public CActor {
public:
    CChara();
    ~CChara() override;

    // Its side loses a standing member.
    void OnKnockout() override;
    // Called for every member of the winning side: victory pose and a win point.
    virtual void OnRoundWin();
    // MP from a picked-up bottle of size kind 0..2.
    virtual void GainMP(int kind);
    // MP put into the running special or super beyond its cost (0..50).
    int GetChargeLevel() const { return charge; }

    int charaId = 0;
    unsigned char wonRound = 0;
    int charge = 0;
};

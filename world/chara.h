// The fighter base: an actor of kind KIND_CHARA that plays one player slot.
// This holds the fighter's identity, ownership and the operations the world
// calls on it; the action machine, moves and drawing extend it.
#pragma once

#include "world/actor.h"

class CController;
class CStatusPanel;

class CChara : public CActor {
public:
    // Reads the first player pad until the battle binds the fighter's own.
    CChara();
    // Deletes the status panel, and the controller when it is the fighter's own.
    ~CChara() override;

    // Its side loses a standing member; recovery presses start over.
    void OnKnockout() override;
    // Called for every member of the winning side: victory pose and a win point.
    virtual void OnRoundWin();
    // MP from a picked-up bottle of size kind 0..2, by the player's MP-gain row.
    virtual void GainMP(int kind);
    // MP put into the running special or super beyond its cost (0..50).
    int GetChargeLevel() const { return charge; }
    bool IsCom() const { return isCom != 0; }

    int charaId = 0;                     // character 0..7
    CStatusPanel* hudPanel = nullptr;    // owned
    CController* controller = nullptr;   // owned only when isCom is set
    unsigned char isCom = 0;             // controller is the fighter's own computer pad
    int charge = 0;                      // 0..50
    int recoverPresses = 0;              // presses since the current hit reaction began
    int mpGainPose = 0;                  // frames left of the MP-gain pose
    unsigned char wonRound = 0;          // this fighter's side won the round
};

// The grab of a super that flies at a fighter, catches it and carries it
// through the move's phases until a slam lets it go. The characters place
// the carried fighters and set how long the catch holds.
#pragma once

#include "world/hold_attack.h"

class CChara;

// Modes of a carrying grab.
enum CarryGrabMode {
    CARRY_GRAB_REACHING = 0,
    CARRY_GRAB_CAUGHT = 1,  // carried after the catch message
    CARRY_GRAB_THROWN = 2,  // carried after the throw message
};

class CCarryGrab : public CHoldAttack {
public:
    // Attached to the fighter, with one mirrored box.
    CCarryGrab(CChara* fighterArg, float left, float top, float right, float bottom);

    // Catch and throw change the mode and place the victims, follow places
    // them, the power throw frees them.
    void Message(int code) override;
    // Only the reaching grab catches.
    bool IsActive() const override;
    // The victim is held in the carried reaction, facing the fighter.
    void ApplyHit(CActor* victim) override;

    // Every held victim to the carry point of the mode.
    virtual void PlaceVictims() = 0;
    // At least one fighter is still held by this grab.
    bool HoldsFighter() const;

    CChara* fighter = nullptr;  // not owned; its state is read through owner
    int mode = CARRY_GRAB_REACHING;

protected:
    // Frames a caught fighter stays held.
    virtual int HoldFrames() const = 0;
    // Every held victim to (x, y) in the given reaction.
    void MoveVictims(float x, float y, int reactionNow);
    // The fighter's action state read through the owner, which the registry
    // clears when the fighter goes, so a grab that outlives it reads no
    // freed fighter; -1 without one.
    int OwnerAction() const;
};

// Character 05's attack objects: the ground blast of its special, the grab
// of its super, and the columns that rise after the super's slam. Blasts
// and columns outlive the move.
#pragma once

#include <memory>

#include "characters/carry_grab.h"

class CChara;
class CD3Dsprite3D;

// Shows four cells of 5 frames each and hits only while it shows the second.
class CChara05Blast : public CAttackObject {
public:
    // offset: distance beyond the first blast's place; last: the row's last blast.
    CChara05Blast(CChara* fighter, float offset, bool last);
    ~CChara05Blast() override;

    void DrawLate() override;
    bool IsActive() const override;
    void Behave() override;

    std::unique_ptr<CD3Dsprite3D> quad;
    int frameCount = 0;
    int cell = 0;  // 0..3
};

// Reaches with the fighter, carries the catch in front up and below down.
class CChara05Grab : public CCarryGrab {
public:
    explicit CChara05Grab(CChara* fighterArg);

    void PlaceVictims() override;

protected:
    int HoldFrames() const override;
};

// Rises from below the stage and hits again every forgetPeriod frames.
class CChara05Column : public CAttackObject {
public:
    explicit CChara05Column(CChara* fighter);
    ~CChara05Column() override;

    void DrawLate() override;
    // Gone once it has passed y 2000.
    void Behave() override;

    std::unique_ptr<CD3Dsprite3D> quad;
    int frameCount = 0;
    int forgetPeriod = 6;
};

// Character 01's attack objects: the drop its special calls down, and the
// grab of its super that catches, carries and releases fighters.
#pragma once

#include <memory>

#include "characters/carry_grab.h"

class CChara;
class CD3Dsprite3D;

// Falls from high above the stage and hits again every few frames.
class CChara01Drop : public CAttackObject {
public:
    explicit CChara01Drop(CChara* fighterArg);
    ~CChara01Drop() override;

    void DrawLate() override;
    // Forgets its victims every 5 frames; gone below the stage.
    void Behave() override;

    CChara* fighter = nullptr;  // not owned; read only while it is being made
    std::unique_ptr<CD3Dsprite3D> quad;
    int frameCount = 0;
};

// Reaches with the fighter, carries the catch up and down into the slam.
class CChara01Grab : public CCarryGrab {
public:
    explicit CChara01Grab(CChara* fighterArg);

    // Upright at the fighter while rising; turned and moved for the dive.
    void PlaceVictims() override;

protected:
    int HoldFrames() const override;
};

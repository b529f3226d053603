// Character 01's attack objects: the drop its special calls down, and the
// grab of its super that catches, carries and releases fighters.
#pragma once

#include <memory>

#include "world/hold_attack.h"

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

// Modes of the super's grab.
enum Chara01GrabMode {
    CHARA01_GRAB_REACHING = 0,
    CHARA01_GRAB_RISING = 1,  // carried during the rise
    CHARA01_GRAB_DIVING = 2,  // carried in the dive
};

class CChara01Grab : public CHoldAttack {
public:
    explicit CChara01Grab(CChara* fighterArg);

    // Catch, throw and follow place the victims; the power throw frees them.
    void Message(int code) override;
    // Only the reaching grab catches.
    bool IsActive() const override;
    // The victim is held, facing the fighter.
    void ApplyHit(CActor* victim) override;

    // Every held victim to the carry point of the mode.
    void PlaceVictims();
    // At least one fighter is still held by this grab.
    bool HoldsFighter() const;

    CChara* fighter = nullptr;  // not owned; its state is read through owner
    int mode = CHARA01_GRAB_REACHING;
};

// Character 05's attack objects: the ground blast of its special, the grab
// of its super, and the columns that rise after the super's slam. Blasts
// and columns outlive the move.
#pragma once

#include <memory>

#include "world/hold_attack.h"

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

// Modes of the super's grab.
enum Chara05GrabMode {
    CHARA05_GRAB_REACHING = 0,
    CHARA05_GRAB_FRONT = 1,  // carried in front during the rise
    CHARA05_GRAB_BELOW = 2,  // carried below during the fall
};

class CChara05Grab : public CHoldAttack {
public:
    explicit CChara05Grab(CChara* fighterArg);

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
    int mode = CHARA05_GRAB_REACHING;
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

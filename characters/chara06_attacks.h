// Character 06's free attack objects: the confetti of the special, and the
// super's bombs and the blasts they turn into.
#pragma once

#include <memory>

#include "world/hold_attack.h"

class CChara;
class CD3Dsprite3D;

// Flies straight for 100 frames, or until its first hit, then fades out.
class CChara06Confetti : public CAttackObject {
public:
    // cell is clamped to 0..31 and index to 0..3; tilt turns the fan (degrees).
    CChara06Confetti(CChara* fighter, int cell, int index, float tilt);
    ~CChara06Confetti() override;

    // Five glowing trail copies behind the shot, then the shot.
    void DrawLate() override;
    bool IsActive() const override;
    void Behave() override;
    void OnHitLanded() override;

    std::unique_ptr<CD3Dsprite3D> sprite;
    int age = 0;
    unsigned char fading = 0;
    int alpha = 255;
};

// Hangs where it was dropped (or homes, in the full-charge super) and turns
// into a blast when its countdown runs out. It holds what it touches but
// does it no harm.
class CChara06Bomb : public CHoldAttack {
public:
    explicit CChara06Bomb(CChara* fighter);
    ~CChara06Bomb() override;

    void DrawLate() override;
    bool IsActive() const override;
    void ApplyHit(CActor* victim) override;
    void Behave() override;

    CChara* fighter = nullptr;  // not owned; read only while it is being made
    std::unique_ptr<CD3Dsprite3D> sprite;
    int countdown = 0;
    unsigned char homing = 0;
};

// Swells over 24 frames and hits in its third frame only.
class CChara06Blast : public CAttackObject {
public:
    CChara06Blast(CChara* fighter, float x, float y);
    ~CChara06Blast() override;

    void DrawLate() override;
    bool IsActive() const override;
    void Behave() override;

    std::unique_ptr<CD3Dsprite3D> sprite;
    int frame = 0;
};

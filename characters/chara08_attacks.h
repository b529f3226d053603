// Character 08's attack objects: the rocks of the special, thrown in arcs and
// popping away once they hit, and the invisible ring of boxes around the
// full-charge rush.
#pragma once

#include <memory>

#include "world/attack_object.h"

class CChara;
class CD3Dsprite3D;

class CChara08Rock : public CAttackObject {
public:
    explicit CChara08Rock(CChara* fighter);
    ~CChara08Rock() override;

    void Draw() override;
    void DrawLate() override;
    bool IsActive() const override;
    void Behave() override;
    // A rock that lands a hit pops up half transparent and falls away.
    void OnHitLanded() override;

    std::unique_ptr<CD3Dsprite3D> sprite;
    unsigned char bounced = 0;
    float spin = 0;  // degrees
};

// 36 boxes of 128 x 128 on a circle of radius 192 around the fighter.
class CChara08RingHit : public CAttackObject {
public:
    explicit CChara08RingHit(CChara* fighter);
};

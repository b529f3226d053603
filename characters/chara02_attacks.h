// Character 02's free attack objects: the glowing shot of the special and
// the wave of the full-charge super. Both live on after the move has ended
// and fade out before they go.
#pragma once

#include <memory>

#include "world/attack_object.h"

class CChara;
class CD3Dsprite3D;

class CChara02Shot : public CAttackObject {
public:
    explicit CChara02Shot(CChara* fighter);
    ~CChara02Shot() override;

    void DrawLate() override;
    bool IsActive() const override;
    void Behave() override;
    // A shot that lands a hit fades at once.
    void OnHitLanded() override;

    std::unique_ptr<CD3Dsprite3D> quad;
    int growStep = -1;  // the quad's scale in tenths while it grows in
    int frameCount = 0;
    unsigned char fading = 0;
};

class CChara02Wave : public CAttackObject {
public:
    explicit CChara02Wave(CChara* fighter);
    ~CChara02Wave() override;

    void DrawLate() override;
    bool IsActive() const override;
    void Behave() override;

    std::unique_ptr<CD3Dsprite3D> quad;
    int frameCount = 0;
    unsigned char fading = 0;
};

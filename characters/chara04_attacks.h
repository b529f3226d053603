// Character 04's pillar: raised by the full-charge super, it rises for 55
// frames and hits its victims again every 10 frames, also after the move.
#pragma once

#include <memory>

#include "world/attack_object.h"

class CChara;
class CD3Dsprite3D;

class CChara04Pillar : public CAttackObject {
public:
    explicit CChara04Pillar(CChara* fighter);
    ~CChara04Pillar() override;

    void DrawLate() override;
    void Behave() override;

    std::unique_ptr<CD3Dsprite3D> quad;
    int frameCount = 0;
};

// Character 02: a rising jump for the strong attack, a stream of glowing
// shots for the special, and a super of air dashes that ends in a long rush
// (the full-charge super adds a wave sent across the stage).
#pragma once

#include <memory>

#include "world/chara.h"

class CD3Dsprite3D;

// Lanes of the super; the full-charge super takes the odd first lanes.
enum Chara02SuperPhase {
    C02_DASH1 = 0,
    C02_DASH1_MAX = 1,
    C02_PAUSE1 = 2,
    C02_PAUSE1_MAX = 3,
    C02_DASH2 = 4,
    C02_DASH2_MAX = 5,
    C02_PAUSE2 = 6,
    C02_RUSH = 7,
    C02_END_WAVE = 8,  // end wait after the wave (full charge)
    C02_END = 9,       // end wait (normal)
};

// Texture slots of the character's own sheets.
constexpr int C02_TEXTURE_SHOT = 5;  // 4.png
constexpr int C02_TEXTURE_DASH = 6;  // 3.png
constexpr int C02_TEXTURE_RUSH = 7;  // 5.png

class CChara02 : public CChara {
public:
    CChara02();
    ~CChara02() override;

    bool UsesGravity() const override;
    bool IsSolid() const override;
    bool CanPickUp() const override;
    bool UsesFloor() const override;
    // During the dashes the wall the fighter faces is held 64 units off.
    void ClampToWalls() override;

    void LoadGraphics() override;
    void DrawOverlay() override;
    void DrawExtra() override;
    void SelectCell() override;
    bool CanWalk() const override;
    void StrongAttackStart() override;
    void StrongAttackUpdate() override;
    void SpecialStart() override;
    void SpecialUpdate() override;
    void SuperStart() override;
    void SuperUpdate() override;
    void SuperMaxStart() override;
    void SuperMaxUpdate() override;
    void SelectIntroCell() override;
    void SelectWinCell() override;

    int superPhase = C02_DASH1;
    std::unique_ptr<CD3Dsprite3D> dashQuad;  // streak ahead of the fighter in the dashes
    std::unique_ptr<CD3Dsprite3D> rushQuad;  // trail behind the fighter in the rush

private:
    // Gravity and floor come back in the end waits.
    bool InEndWait() const;
    // +speed facing right, -speed facing left.
    float Forward(float speed) const;
    // A new body hit as the current attack, with its dash sound.
    void DashHit(float left, float top, float right, float bottom, int attack);
    void StartSuperLane(int phase);
    void EndDash(int pausePhase);
    void UpdateRush();
    void EndRush();
};

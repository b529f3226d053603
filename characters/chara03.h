// Character 03: a three-step strong combination, a rolling dash for the
// special, and a super that turns the fighter into a giant who leaps at the
// nearest enemy and slams down (the normal super follows with ground hits,
// the full-charge super bounces several times).
#pragma once

#include <memory>

#include "world/chara.h"

class CD3Dsprite3D;

// Phases of the super (superPhase).
enum Chara03SuperPhase {
    C03_RISE = 0,
    C03_FALL = 1,
    C03_GROUND_HITS = 2,  // normal super only
    C03_RECOVERY = 3,
};

// Texture slots of the character's own sheets.
constexpr int C03_TEXTURE_CHARGE = 5;  // 3.png
constexpr int C03_TEXTURE_ROLL = 6;    // 4.png

class CChara03 : public CChara {
public:
    CChara03();
    ~CChara03() override;

    bool UsesGravity() const override;
    bool IsSolid() const override;
    bool CanPickUp() const override;
    bool UsesFloor() const override;
    // The giant form doubles the body box.
    float GetBoxLeft() const override;
    float GetBoxTop() const override;
    float GetBoxRight() const override;
    float GetBoxBottom() const override;

    void LoadGraphics() override;
    void DrawOverlay() override;
    void SelectCell() override;
    bool CanWalk() const override;
    bool CanJump() const override;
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

    // The roll's step (-1 as it starts); the charge picture's frame 0..19
    // while the special charges.
    int rollStep = 0;
    int superPhase = C03_RISE;
    std::unique_ptr<CD3Dsprite3D> chargeQuad;  // glow of the special charge
    std::unique_ptr<CD3Dsprite3D> rollQuad;    // trail behind the roll

private:
    // States 22 and 23 before the recovery.
    bool IsGiant() const;
    float Forward(float speed) const;
    void Rise();
    void Fall();
    void GroundHits();
    // Smoke, ring, sound and shake of every landing.
    void LandingEffects();
};

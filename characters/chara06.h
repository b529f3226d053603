// Character 06: a forward hop that hits twice for the strong attack, bursts
// of confetti fanned forward for the special, and a hover over the nearest
// enemy that drops bombs, all of which go off together when it ends (the
// full-charge super's bombs home on the nearest enemy).
#pragma once

#include <memory>

#include "world/chara.h"

class CD3Dsprite3D;

// Phases of the super (superPhase); there is no phase 1.
enum Chara06SuperPhase {
    C06_HOVER = 0,
    C06_AFTERIMAGE = 2,
    C06_LEAP = 3,
};

// Texture slots of the character's own sheets.
constexpr int C06_TEXTURE_CONFETTI = 5;  // 3.png
constexpr int C06_TEXTURE_BLAST = 6;     // 4.png
constexpr int C06_TEXTURE_BOMB = 7;      // 5.png

class CChara06 : public CChara {
public:
    CChara06();
    ~CChara06() override;

    bool UsesGravity() const override;
    bool IsSolid() const override;
    bool CanPickUp() const override;
    bool UsesFloor() const override;
    void LoadGraphics() override;
    void DrawOverlay() override;
    // The swelling afterimage once the hover has ended.
    void DrawExtra() override;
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

    int superPhase = C06_HOVER;
    std::unique_ptr<CD3Dsprite3D> afterimageSprite;  // body sheet, cell 40

private:
    bool InSuperPhase(int phase) const;
    void ConfettiBurst();
    void Hover();
    void EndHover();
};

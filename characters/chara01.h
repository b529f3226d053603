// Character 01: a leaping strong attack, a special that calls drops down from
// far above the stage, and a super whose grab flies at the nearest enemy,
// carries the catch up, dives and slams it into solid ground.
#pragma once

#include <memory>

#include "world/chara.h"

class CD3Dsprite3D;
class CEffectAura;
class CEffectRingLoop;

// Phases of the super (superPhase).
enum Chara01SuperPhase {
    CHARA01_REACH = 0,     // the grab flies at the target
    CHARA01_RISE = 1,      // a fighter is caught and carried up
    CHARA01_DIVE = 2,      // carried down until solid ground
    CHARA01_RECOVERY = 3,  // hop, turning body, then the action ends
};

class CChara01 : public CChara {
public:
    CChara01();
    ~CChara01() override;

    // Carried victims follow the fighter after it has moved.
    void PostUpdate() override;
    bool UsesGravity() const override;
    bool IsSolid() const override;
    bool CanPickUp() const override;
    bool UsesFloor() const override;
    void LoadGraphics() override;
    void DrawOverlay() override;
    // The charge's aura and ring, and the dive pictures.
    void DrawExtra() override;
    void SelectCell() override;
    bool CanWalk() const override;
    void StrongAttackStart() override;
    void StrongAttackUpdate() override;
    void SpecialChargeStart() override;
    void SpecialChargeUpdate() override;
    void SpecialStart() override;
    void SpecialUpdate() override;
    void SuperStart() override;
    void SuperUpdate() override;
    void SuperMaxStart() override;
    void SuperMaxUpdate() override;
    // Presses during the carry make the held fighters' hold last longer.
    void OnThrowButton() override;
    void SelectIntroCell() override;
    void SelectWinCell() override;

    // The catch failed or was lost: the grab goes and the recovery begins.
    void EndGrab();

    int superPhase = CHARA01_REACH;
    std::unique_ptr<CD3Dsprite3D> diveQuad;     // slot 6, the super's dive
    std::unique_ptr<CD3Dsprite3D> diveQuadMax;  // slot 7, the full-charge dive
    // Stepped and drawn by the fighter during the special charge, never registered.
    std::unique_ptr<CEffectAura> chargeAura;
    std::unique_ptr<CEffectRingLoop> chargeRing;

private:
    // The super's phases in the air: carried, the grab moved or lost.
    bool CarryingInSuper() const;
    void Reach();
    void Rise();
    void Dive();
    // The impact box and its smoke, rings, stars, sound and shake.
    void Impact();
};

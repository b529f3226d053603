// Character 08: a sliding flurry for the strong attack, a shower of rocks for
// the special, and a super of alternating punches that ends in a rush (the
// full-charge rush is wrapped in a ring of hit boxes).
#pragma once

#include <memory>

#include "world/chara.h"

class CD3Dsprite3D;

// Phases of the super; the full-charge super takes the odd pause, rush and
// recovery.
enum Chara08SuperPhase {
    C08_TALL_WINDUP = 0,
    C08_LONG_WINDUP = 1,
    C08_TALL_PUNCH = 2,
    C08_LONG_PUNCH = 3,  // also the one frame the super starts in
    C08_PAUSE = 4,
    C08_PAUSE_MAX = 5,
    C08_RUSH = 6,
    C08_RUSH_MAX = 7,
    C08_RECOVER = 8,
    C08_RECOVER_MAX = 9,
};

// Texture slots of the character's own sheets.
constexpr int C08_TEXTURE_SMALL_ROCK = 5;  // 3.png
constexpr int C08_TEXTURE_BIG_ROCK = 6;    // 4.png
constexpr int C08_TEXTURE_TALL_PUNCH = 7;  // 5.png
constexpr int C08_TEXTURE_WIDE_PUNCH = 8;  // 6.png

class CChara08 : public CChara {
public:
    CChara08();
    ~CChara08() override;

    bool UsesGravity() const override;
    bool IsSolid() const override;
    bool UsesFloor() const override;
    // Until the rush the wall the fighter faces is held 64 units off.
    void ClampToWalls() override;

    void LoadGraphics() override;
    void DrawOverlay() override;
    void SelectCell() override;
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

    int superPhase = C08_TALL_WINDUP;
    std::unique_ptr<CD3Dsprite3D> tallPunchSprite;  // drawn in the tall punch
    std::unique_ptr<CD3Dsprite3D> widePunchSprite;  // drawn in the long punch

private:
    // Body properties held off from the punches to the end of the rush.
    bool Airborne() const;
    // +speed facing right, -speed facing left.
    float Forward(float speed) const;
    void Punch(int phase, float left, float top, float right, float bottom);
    void EndPunch();
    void StartRush(int phase, float speed);
    void UpdateRush();
};

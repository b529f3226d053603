// Character 07: a sparkling dash for the strong attack, a drift up and back
// firing fireballs down and forward for the special, and a super of chains
// that catch, hold and finally detonate on the enemies they touch.
#pragma once

#include <memory>

#include "world/chara.h"

class CChara07;
class CChara07Chain;
class CD3Dsprite3D;

// Texture slots of the character's own sheets.
constexpr int C07_TEXTURE_SPARKLE = 5;   // 3.png
constexpr int C07_TEXTURE_FIREBALL = 6;  // 4.png
constexpr int C07_TEXTURE_GLOW = 7;      // 5.png
constexpr int C07_TEXTURE_LINK = 8;      // 6.png
constexpr int C07_TEXTURE_HOLD = 9;      // 7.png
constexpr int C07_TEXTURE_BURST = 10;    // 8.png
constexpr int C07_TEXTURE_SPARK = 11;    // 9.png

constexpr int C07_SPARKLES = 25;
constexpr int C07_MAX_CHAINS = 11;

// A sparkle streaming forward around the fighter in the strong attack.
class CChara07Sparkle {
public:
    explicit CChara07Sparkle(CChara07* fighter);
    virtual ~CChara07Sparkle();

    void Update();
    void Draw();

    CChara07* fighter = nullptr;  // not owned
    std::unique_ptr<CD3Dsprite3D> sprite;
    float forward = 0;
    float forwardSpeed = 0;
    float lift = 0;
    float angle = 0;
    float angleSpeed = 0;
};

class CChara07 : public CChara {
public:
    CChara07();
    // Lets its chains know the fighter is gone.
    ~CChara07() override;

    void PostUpdate() override;
    bool UsesGravity() const override;
    bool IsSolid() const override;
    bool UsesFloor() const override;
    void LoadGraphics() override;
    void DrawOverlay() override;
    void SelectCell() override;
    bool CanWalk() const override;
    bool CanJump() const override;
    void OnThrowRelease() override;
    void StrongAttackStart() override;
    void StrongAttackUpdate() override;
    void SpecialStart() override;
    void SpecialUpdate() override;
    void SuperStart() override;
    void SuperUpdate() override;
    void SuperMaxStart() override;
    void SuperMaxUpdate() override;
    void EndAction() override;
    void OnThrowButton() override;
    void SelectIntroCell() override;
    void SelectWinCell() override;

    void MessageChains(int code);
    void KillChains();
    void ShareVictim(CActor* body);
    // A chain being deleted (also by the world behind the fighter's back,
    // as when a round's start clears the pools) leaves the chain list.
    void ForgetChain(const CChara07Chain* chain);

    int superPhase = 0;
    std::unique_ptr<CChara07Sparkle> sparkles[C07_SPARKLES];
    CChara07Chain* chains[C07_MAX_CHAINS] = {};  // registered; the world owns them
    int chainCount = 0;

private:
    // Strong attack, special or super: no gravity, floor, walking or jumping.
    bool InOwnMove() const;
};

// Character 07's attack objects: the special's fireball, the super's chains
// of links that catch, hold and finally detonate on bodies, and the small
// spark bursts its moves throw off.
#pragma once

#include <memory>

#include "battle/particles.h"
#include "world/hold_attack.h"

class CChara07;
class CD3Dsprite3D;

// Messages the fighter sends its chains.
constexpr int C07_MSG_RELEASE = 2;
constexpr int C07_MSG_DETONATE = 3;

class CChara07Fireball : public CAttackObject {
public:
    explicit CChara07Fireball(CChara07* fighter);
    ~CChara07Fireball() override;

    void DrawLate() override;
    void Behave() override;
    // The impact: sparks, a small shake, and the fireball goes.
    void OnHitLanded() override;

    CChara07* fighter = nullptr;  // not owned
    std::unique_ptr<CD3Dsprite3D> sprite;
    std::unique_ptr<CD3Dsprite3D> glowSprite;
    int kind = 0;
    int age = 0;
};

// One drawn link of a chain; a 32-unit step bending by up to 15 degrees.
class CChara07ChainLink {
public:
    CChara07ChainLink(CChara07* fighter, CChara07ChainLink* previous);
    virtual ~CChara07ChainLink();
    virtual void Draw();

    float x = 0, y = 0;
    float angle = 0;
    CChara07ChainLink* prev = nullptr;
    CChara07ChainLink* next = nullptr;
    std::unique_ptr<CD3Dsprite3D> sprite;
};

class CChara07Chain : public CHoldAttack {
public:
    explicit CChara07Chain(CChara07* fighter);
    // Deletes the links and tells the fighter the chain is gone.
    ~CChara07Chain() override;

    void Draw() override;
    void Message(int code) override;
    bool IsActive() const override;
    void ApplyHit(CActor* victim) override;
    bool AddVictim(CActor* victim) override;
    void Behave() override;

    // Held bodies back to where they were caught.
    void FollowVictims();
    // A body a sibling chain caught: listed here inactive, so left alone.
    void ShareVictim(CActor* body);

    CChara07* fighter = nullptr;  // not owned; null once the fighter is gone
    CChara07ChainLink* firstLink = nullptr;
    CChara07ChainLink* lastLink = nullptr;
    std::unique_ptr<CD3Dsprite3D> holdSprite;
    std::unique_ptr<CD3Dsprite3D> burstSprite;
    int linkCount = 0;
    int maxLinks = 0;
    int linkTimer = 9999;
    int damageTimer = 9999;
    int phase = 0;  // 0 out and catching, 2 released
    int burstCell = -1;

private:
    bool WasMadeInSuper() const { return maxLinks == 8; }
    void Detonate();
};

class CChara07Spark : public CEffectSprite {
public:
    // At (dx, dy) from the fighter (mirrored by its facing) when relative,
    // else at (dx, dy); cells of the given row of the spark sheet.
    CChara07Spark(CChara07* fighter, bool relative, float dx, float dy, int row, float halfSize);

    void Behave() override;
};

// count sparks registered; a full pool drops them.
void SpawnChara07Sparks(CChara07* fighter, int count, bool relative, float dx, float dy, int row);

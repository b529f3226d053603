// The battle's side of the world's effects: the sparks, stars, smoke,
// numbers and guard sign a hit or a change of HP and MP asks for, put into
// the effect pool. The battle scene installs them for its life.
#pragma once

#include "world/world_effects.h"

class CBattleEffects : public CWorldEffects {
public:
    void SpawnHitSpark(float x, float y, float z, int r, int g, int b) override;
    void SpawnGuardSpark(float x, float y, float z) override;
    void SpawnHitStars(float x, float y, float z, int n, int rimR, int rimG, int rimB, int centerR,
                       int centerG, int centerB) override;
    void SpawnHitSmoke(float x, float y, float z, int n, int r, int g, int b) override;
    void ShowNumber(float x, float y, float z, int value, int color) override;
    void ShowGuardSign(float x, float y, float z) override;
};

// The one instance the battle installs.
CBattleEffects& BattleEffects();

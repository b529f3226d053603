// The battle's world effects (see battle_effects.h).
#include "battle/battle_effects.h"

#include "battle/damage_popups.h"
#include "battle/hit_effects.h"
#include "world/world_registry.h"

void CBattleEffects::SpawnHitSpark(float x, float y, float z, int r, int g, int b) {
    ::SpawnHitSpark(x, y, z, r, g, b);
}

void CBattleEffects::SpawnGuardSpark(float x, float y, float z) { ::SpawnGuardSpark(x, y, z); }

void CBattleEffects::SpawnHitStars(float x, float y, float z, int n, int rimR, int rimG, int rimB,
                                   int centerR, int centerG, int centerB) {
    ::SpawnHitStars(x, y, z, n, rimR, rimG, rimB, centerR, centerG, centerB);
}

void CBattleEffects::SpawnHitSmoke(float x, float y, float z, int n, int r, int g, int b) {
    ::SpawnHitSmoke(x, y, z, n, r, g, b);
}

// A full effect pool drops a new popup. Popups draw nothing at random, so
// one the pool would drop is not built only to be deleted.
void CBattleEffects::ShowNumber(float x, float y, float z, int value, int color) {
    if (g_effectHead == -1) return;
    RegisterObject(std::make_unique<CEffectDamageNum>(x, y, z, value, color));
}

void CBattleEffects::ShowGuardSign(float x, float y, float z) {
    if (g_effectHead == -1) return;
    RegisterObject(std::make_unique<CEffectGuard>(x, y, z));
}

CBattleEffects& BattleEffects() {
    static CBattleEffects effects;
    return effects;
}

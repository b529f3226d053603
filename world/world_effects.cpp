// The installed world effects and the exaggeration of shown damage.
#include "world/world_effects.h"

#include "app/match_settings.h"
#include "app/random.h"

namespace {

CWorldEffects g_noEffects;
CWorldEffects* g_effectsShown = nullptr;

}  // namespace

void SetWorldEffects(CWorldEffects* effects) { g_effectsShown = effects; }

CWorldEffects& WorldEffects() { return g_effectsShown ? *g_effectsShown : g_noEffects; }

int ExaggerateDamage(int value) {
    // The option comes from the settings file: an unknown value shows the
    // damage as it is.
    if (g_optDamageBluff < 1 || g_optDamageBluff > 2) return value;
    float f = static_cast<float>(g_bluffFactors[g_optDamageBluff]);
    return static_cast<int>(value * f + RandomRange(0, f));
}

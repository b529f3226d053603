// Test version of the hit-effect spawners and the popups: recorded, and the
// popups live in the effect pool for their 147 frames.
#include "app/match_settings.h"
#include "app/random.h"
#include "battle/damage_popups.h"
#include "battle/hit_effects.h"
#include "tests/world/fakes/world_recorders.h"

namespace {

// Counted in frames of age: Behave ends a popup in the first frame that finds its age at 147.
constexpr int POPUP_LIFETIME = 147;

// Puts every spawner's call into one record shape. The braces after count zero the whole colour
// array, so a spawner that passes three values leaves the rest 0. The list must not be longer than
// that array; the longest passed here is the six of SpawnHitStars.
void RecordSpawn(worldfake::SpawnKind kind, float x, float y, float z, int count,
                 std::initializer_list<int> colours) {
    worldfake::SpawnCall call{kind, x, y, z, count, {}};
    int i = 0;
    for (int c : colours) call.colour[i++] = c;
    worldfake::Record().spawns.push_back(call);
}

}  // namespace

void SpawnHitSpark(float x, float y, float z, int r, int g, int b) {
    RecordSpawn(worldfake::SPAWN_HIT_SPARK, x, y, z, 1, {r, g, b});
}

// The caller gives no colour for a guard spark, so blue is recorded for it.
void SpawnGuardSpark(float x, float y, float z) {
    RecordSpawn(worldfake::SPAWN_GUARD_SPARK, x, y, z, 1, {0, 0, 255});
}

void SpawnHitStars(float x, float y, float z, int n, int rimR, int rimG, int rimB, int centreR,
                   int centreG, int centreB) {
    RecordSpawn(worldfake::SPAWN_STARS, x, y, z, n, {rimR, rimG, rimB, centreR, centreG, centreB});
}

void SpawnHitSmoke(float x, float y, float z, int n, int r, int g, int b) {
    RecordSpawn(worldfake::SPAWN_SMOKE, x, y, z, n, {r, g, b});
}

CEffectPopup::CEffectPopup() = default;
CEffectPopup::~CEffectPopup() = default;
void CEffectPopup::Draw() {}
void CEffectPopup::DrawLate() {}

void CEffectPopup::Behave() {
    if (age >= POPUP_LIFETIME) Kill();
}

void CEffectPopup::SetPosition(float x, float y, float z) { SetPos(x, y, z); }
void CEffectPopup::DrawPopup() {}
void CEffectPopup::DrawPopupLate() {}
void CEffectPopup::ApplyScale() {}
void CEffectPopup::ApplyAlpha() {}

// The leading false marks a damage number. The guard popup records true with value and colour 0,
// so a test can tell the two apart in one list.
CEffectDamageNum::CEffectDamageNum(float x, float y, float z, int value, int colour) {
    SetPosition(x, y, z);
    worldfake::Record().popups.push_back({false, x, y, z, value, colour});
}

CEffectDamageNum::~CEffectDamageNum() = default;
void CEffectDamageNum::DrawPopup() {}
void CEffectDamageNum::DrawPopupLate() {}
void CEffectDamageNum::ApplyScale() {}
void CEffectDamageNum::ApplyAlpha() {}

CEffectGuard::CEffectGuard(float x, float y, float z) {
    SetPosition(x, y, z);
    worldfake::Record().popups.push_back({true, x, y, z, 0, 0});
}

CEffectGuard::~CEffectGuard() = default;
void CEffectGuard::DrawPopup() {}
void CEffectGuard::DrawPopupLate() {}
void CEffectGuard::ApplyScale() {}
void CEffectGuard::ApplyAlpha() {}

// Settings 1 and 2 index the factor table; any other returns the value unchanged. With a factor of
// 10, for example, 30 becomes 300 plus a random part between 0 and 10, cut to a whole number.
int ExaggerateDamage(int value) {
    if (g_optDamageBluff < 1 || g_optDamageBluff > 2) return value;
    int factor = g_bluffFactors[g_optDamageBluff];
    return value * factor + static_cast<int>(RandomRange(0, static_cast<float>(factor)));
}

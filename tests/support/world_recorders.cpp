// The shared record of the world's calls to its neighbours. Sounds and dust
// are recorded by the test versions of the banks and the stage, effects and
// popups by the effect recorder.
#include "tests/support/world_recorders.h"

#include "world/world_registry.h"

namespace testsupport {

void EffectRecorder::Start() { SetWorldEffects(this); }
void EffectRecorder::Stop() { SetWorldEffects(nullptr); }

void EffectRecorder::SpawnHitSpark(float x, float y, float z, int r, int g, int b) {
    Record().spawns.push_back({SPAWN_HIT_SPARK, x, y, z, 1, {r, g, b}});
}

void EffectRecorder::SpawnGuardSpark(float x, float y, float z) {
    Record().spawns.push_back({SPAWN_GUARD_SPARK, x, y, z, 1, {}});
}

void EffectRecorder::SpawnHitStars(float x, float y, float z, int n, int rimR, int rimG, int rimB,
                                   int centerR, int centerG, int centerB) {
    Record().spawns.push_back({SPAWN_STARS, x, y, z, n, {rimR, rimG, rimB, centerR, centerG, centerB}});
}

void EffectRecorder::SpawnHitSmoke(float x, float y, float z, int n, int r, int g, int b) {
    Record().spawns.push_back({SPAWN_SMOKE, x, y, z, n, {r, g, b}});
}

void EffectRecorder::ShowNumber(float x, float y, float z, int value, int color) {
    Record().popups.push_back({false, x, y, z, value, color});
}

void EffectRecorder::ShowGuardSign(float x, float y, float z) {
    Record().popups.push_back({true, x, y, z, 0, 0});
}

Recorded& Record() {
    static Recorded record;
    return record;
}

void ClearRecord() {
    Record() = Recorded{};
    ClearPool(g_effects, EFFECT_POOL_SIZE, g_effectNext, g_effectHead);
}

std::vector<SoundCall> SoundsWithId(int id) {
    std::vector<SoundCall> result;
    for (const SoundCall& call : Record().sounds) {
        if (call.id == id) result.push_back(call);
    }
    return result;
}

}  // namespace testsupport

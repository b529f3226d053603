// The shared record of the world's calls to its neighbours. Sounds and dust
// are recorded by the test versions of the banks and the stage; spawned
// effects and popups are read from the effect pool, where the real
// spawners leave them.
#include "tests/support/world_recorders.h"

#include "battle/damage_popups.h"
#include "battle/hit_effects.h"
#include "battle/number_sprite.h"
#include "world/world_registry.h"

namespace worldfake {

namespace {

bool SamePlace(const SpawnCall& call, const CGameObject* effect) {
    return call.x == effect->GetX() && call.y == effect->GetY() && call.z == effect->GetZ();
}

// One spawner call per burst, and one per run of stars or smoke at a place.
void ReadEffectPool(Recorded& record) {
    record.spawns.clear();
    record.popups.clear();
    for (CGameObject* effect : g_effects) {
        if (!effect) continue;
        float x = effect->GetX(), y = effect->GetY(), z = effect->GetZ();
        if (auto* burst = dynamic_cast<CEffectBurst*>(effect)) {
            SpawnKind kind = burst->reach < 256 ? SPAWN_GUARD_SPARK : SPAWN_HIT_SPARK;
            record.spawns.push_back({kind, x, y, z, 1, {burst->color[0], burst->color[1], burst->color[2]}});
        } else if (auto* star = dynamic_cast<CEffectStar*>(effect)) {
            SpawnCall call{SPAWN_STARS, x, y, z, 1,
                           {star->rimColor[0], star->rimColor[1], star->rimColor[2], star->centerColor[0],
                            star->centerColor[1], star->centerColor[2]}};
            SpawnCall* last = record.spawns.empty() ? nullptr : &record.spawns.back();
            if (last && last->kind == SPAWN_STARS && SamePlace(*last, effect)) ++last->count;
            else record.spawns.push_back(call);
        } else if (dynamic_cast<CEffectSprite*>(effect)) {
            SpawnCall* last = record.spawns.empty() ? nullptr : &record.spawns.back();
            if (last && last->kind == SPAWN_SMOKE && SamePlace(*last, effect)) ++last->count;
            else record.spawns.push_back({SPAWN_SMOKE, x, y, z, 1, {}});
        } else if (auto* number = dynamic_cast<CEffectDamageNum*>(effect)) {
            record.popups.push_back({false, x, y, z, number->number->GetValue(), number->number->color});
        } else if (dynamic_cast<CEffectGuard*>(effect)) {
            record.popups.push_back({true, x, y, z, 0, 0});
        }
    }
}

}  // namespace

Recorded& Record() {
    static Recorded record;
    ReadEffectPool(record);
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

}  // namespace worldfake

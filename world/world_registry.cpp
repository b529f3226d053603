// Fighter slots, object pools with free lists, registration and removal.
#include "world/world_registry.h"

#include <string>

#include "app/game_log.h"
#include "app/resource_banks.h"
#include "world/attack_object.h"
#include "world/chara.h"

CChara* g_fighters[FIGHTER_SLOTS];
CGameObject* g_attacks[ATTACK_POOL_SIZE];
CGameObject* g_effects[EFFECT_POOL_SIZE];
CGameObject* g_items[ITEM_POOL_SIZE];
CGameObject* g_obstacles[OBSTACLE_POOL_SIZE];
int g_attackNext[ATTACK_POOL_SIZE];
int g_attackHead = -1;
int g_effectNext[EFFECT_POOL_SIZE];
int g_effectHead = -1;
int g_itemNext[ITEM_POOL_SIZE];
int g_itemHead = -1;
int g_obstacleNext[OBSTACLE_POOL_SIZE];
int g_obstacleHead = -1;

namespace {

// Before an object is deleted, every attack drops it as victim or owner,
// every body as teammate or contact, and every object as homing target, so
// no pointer outlives it (a later object made at the same address must not
// count as already met).
void ForgetEverywhere(CGameObject* object) {
    if (object->GetKind() == KIND_EFFECT) return;  // nothing refers to effects
    for (CGameObject* attack : g_attacks) {
        if (attack && attack != object) static_cast<CAttackObject*>(attack)->ForgetObject(object);
    }
    // The item and obstacle pools hold only actors (FitsKind).
    auto forgetLinks = [object](CGameObject* body) {
        if (body && body != object) static_cast<CActor*>(body)->ForgetObject(object);
    };
    // A fighter also drops it as its current attack or grab.
    for (CChara* fighter : g_fighters) {
        if (fighter && fighter != object) fighter->ForgetObject(object);
    }
    for (CGameObject* o : g_items) forgetLinks(o);
    for (CGameObject* o : g_obstacles) forgetLinks(o);
    if (object->GetKind() != KIND_CHARA) return;  // targets are fighters only
    auto forgetTarget = [object](CGameObject* holder) {
        if (holder && holder->target == object) holder->target = nullptr;
    };
    for (CChara* fighter : g_fighters) forgetTarget(fighter);
    for (CGameObject* o : g_attacks) forgetTarget(o);
    for (CGameObject* o : g_effects) forgetTarget(o);
    for (CGameObject* o : g_items) forgetTarget(o);
    for (CGameObject* o : g_obstacles) forgetTarget(o);
}

void DeleteObject(CGameObject* object) {
    ForgetEverywhere(object);
    delete object;
}

// The pool holding objects of a kind, with its free list.
struct Pool {
    CGameObject** objects;
    int size;
    int* next;
    int* head;
    const char* name;
    bool* fullReported;  // its refusal has been logged this round
};

bool g_attacksFullReported = false;
bool g_effectsFullReported = false;
bool g_itemsFullReported = false;
bool g_obstaclesFullReported = false;

bool PoolOfKind(int kind, Pool& pool) {
    switch (kind) {
    case KIND_ATTACK:
        pool = {g_attacks, ATTACK_POOL_SIZE, g_attackNext, &g_attackHead, "attack", &g_attacksFullReported};
        return true;
    case KIND_EFFECT:
        pool = {g_effects, EFFECT_POOL_SIZE, g_effectNext, &g_effectHead, "effect", &g_effectsFullReported};
        return true;
    case KIND_ITEM:
        pool = {g_items, ITEM_POOL_SIZE, g_itemNext, &g_itemHead, "item", &g_itemsFullReported};
        return true;
    case KIND_OBSTACLE:
        pool = {g_obstacles, OBSTACLE_POOL_SIZE, g_obstacleNext, &g_obstacleHead, "obstacle",
                &g_obstaclesFullReported};
        return true;
    default: return false;
    }
}

// A new round may report each full pool again.
void ForgetFullPools() {
    g_attacksFullReported = g_effectsFullReported = false;
    g_itemsFullReported = g_obstaclesFullReported = false;
}

void ReportFullPool(const Pool& pool) {
    if (*pool.fullReported) return;
    *pool.fullReported = true;
    WriteGameLog(std::string("world: the ") + pool.name + " pool is full (" + std::to_string(pool.size) +
                 " objects); further ones are dropped this round");
}

// The passes treat attacks as attack objects and items and obstacles as
// actors; an object whose class does not fit its kind is refused.
bool FitsKind(CGameObject* object) {
    switch (object->GetKind()) {
    case KIND_ATTACK: return dynamic_cast<CAttackObject*>(object) != nullptr;
    case KIND_ITEM:
    case KIND_OBSTACLE: return dynamic_cast<CActor*>(object) != nullptr;
    default: return true;
    }
}

}  // namespace

void InitPool(CGameObject** pool, int size, int* next, int& head) {
    for (int i = 0; i < size; ++i) {
        pool[i] = nullptr;
        next[i] = i + 1;
    }
    next[size - 1] = -1;
    head = 0;
}

void InitWorld() {
    for (CChara*& fighter : g_fighters) fighter = nullptr;
    InitPool(g_attacks, ATTACK_POOL_SIZE, g_attackNext, g_attackHead);
    InitPool(g_effects, EFFECT_POOL_SIZE, g_effectNext, g_effectHead);
    InitPool(g_items, ITEM_POOL_SIZE, g_itemNext, g_itemHead);
    InitPool(g_obstacles, OBSTACLE_POOL_SIZE, g_obstacleNext, g_obstacleHead);
    ForgetFullPools();
    for (int id = 0; id < TEXTURE_BANK_SIZE; ++id) g_textures[id] = nullptr;
    for (int id = 0; id < SOUND_BANK_SIZE; ++id) {
        for (int i = 0; i < SOUND_INSTANCE_SLOTS; ++i) {
            g_sounds[id][i] = nullptr;
            g_sounds3D[id][i] = nullptr;
        }
        g_soundCount[id] = g_soundNext[id] = 0;
        g_sound3DCount[id] = g_sound3DNext[id] = 0;
    }
}

void ClearPool(CGameObject** pool, int size, int* next, int& head) {
    for (int i = 0; i < size; ++i) {
        if (!pool[i]) continue;
        CGameObject* object = pool[i];
        pool[i] = nullptr;
        DeleteObject(object);
    }
    InitPool(pool, size, next, head);
}

void ClearObjectPools() {
    ClearPool(g_attacks, ATTACK_POOL_SIZE, g_attackNext, g_attackHead);
    ClearPool(g_effects, EFFECT_POOL_SIZE, g_effectNext, g_effectHead);
    ClearPool(g_items, ITEM_POOL_SIZE, g_itemNext, g_itemHead);
    ClearPool(g_obstacles, OBSTACLE_POOL_SIZE, g_obstacleNext, g_obstacleHead);
    ForgetFullPools();
}

void ClearWorld() {
    ClearObjectPools();
    for (CChara*& fighter : g_fighters) {
        if (!fighter) continue;
        CChara* old = fighter;
        fighter = nullptr;
        DeleteObject(old);
    }
}

void SetFighter(int slot, CChara* fighter) {
    if (slot < 0 || slot >= FIGHTER_SLOTS) {
        delete fighter;
        return;
    }
    if (CChara* old = g_fighters[slot]; old && old != fighter) {
        g_fighters[slot] = nullptr;
        DeleteObject(old);
    }
    if (fighter) fighter->slot = slot;
    g_fighters[slot] = fighter;
}

int PoolAdd(CGameObject** pool, CGameObject* object, int* next, int& head) {
    if (head == -1) return -1;
    int slot = head;
    pool[slot] = object;
    head = next[slot];
    return slot;
}

int RegisterObject(std::unique_ptr<CGameObject> object) {
    if (!object) return -1;
    Pool pool;
    if (!PoolOfKind(object->GetKind(), pool) || !FitsKind(object.get())) return -1;
    const int slot = PoolAdd(pool.objects, object.get(), pool.next, *pool.head);
    if (slot < 0) {
        // Nothing refers to an object that never got in: it goes here.
        ReportFullPool(pool);
        return -1;
    }
    object->slot = slot;
    object.release();  // the pool owns it now
    return slot;
}

void PoolRemove(int i, CGameObject** pool, int* next, int& head) {
    if (!pool[i]) return;
    CGameObject* object = pool[i];
    pool[i] = nullptr;
    DeleteObject(object);
    next[i] = head;
    head = i;
}

void RemoveObject(CGameObject* object) {
    if (!object) return;
    int slot = object->slot;
    if (slot == -1) {
        DeleteObject(object);
        return;
    }
    if (object->GetKind() == KIND_CHARA) {
        if (slot >= 0 && slot < FIGHTER_SLOTS && g_fighters[slot] == object) {
            g_fighters[slot] = nullptr;
            DeleteObject(object);
        }
        return;
    }
    Pool pool;
    if (!PoolOfKind(object->GetKind(), pool)) return;
    // A slot that does not hold this object is left alone.
    if (slot < 0 || slot >= pool.size || pool.objects[slot] != object) return;
    PoolRemove(slot, pool.objects, pool.next, *pool.head);
}

// The world registry: eight fighter slots and four pools of objects, each pool
// with a free list. It owns and deletes everything it holds.
#pragma once

#include <memory>
#include <utility>

class CChara;
class CGameObject;

constexpr int FIGHTER_SLOTS = 8;
constexpr int ATTACK_POOL_SIZE = 512;
constexpr int EFFECT_POOL_SIZE = 512;
constexpr int ITEM_POOL_SIZE = 50;
constexpr int OBSTACLE_POOL_SIZE = 50;

extern CChara* g_fighters[FIGHTER_SLOTS];  // index = player slot; empty slots null
extern CGameObject* g_attacks[ATTACK_POOL_SIZE];
extern CGameObject* g_effects[EFFECT_POOL_SIZE];
extern CGameObject* g_items[ITEM_POOL_SIZE];
extern CGameObject* g_obstacles[OBSTACLE_POOL_SIZE];

// Free lists: next[i] is the free slot after slot i (-1 at the end); head is
// the first free slot, -1 when the pool is full.
extern int g_attackNext[ATTACK_POOL_SIZE];
extern int g_attackHead;
extern int g_effectNext[EFFECT_POOL_SIZE];
extern int g_effectHead;
extern int g_itemNext[ITEM_POOL_SIZE];
extern int g_itemHead;
extern int g_obstacleNext[OBSTACLE_POOL_SIZE];
extern int g_obstacleHead;

// Every slot empty and free, deleting nothing.
void InitPool(CGameObject** pool, int size, int* next, int& head);
// Start-up: empty fighter slots and pools, and empty banks (nothing deleted).
void InitWorld();
// As InitPool, deleting each object first.
void ClearPool(CGameObject** pool, int size, int* next, int& head);
// Round start: every attack, effect, item and obstacle deleted; fighters stay.
void ClearObjectPools();
// The pools, then every fighter.
void ClearWorld();
// Deletes the fighter already in the slot and stores the new one.
void SetFighter(int slot, CChara* fighter);
// Stores object at the free head; -1 and nothing stored when full.
int PoolAdd(CGameObject** pool, CGameObject* object, int* next, int& head);
// Registers object in the pool of its kind and returns its slot; the pool
// owns it from then on. A full pool or a kind no pool holds deletes the
// object and returns -1; a full pool says so once per pool and round.
int RegisterObject(std::unique_ptr<CGameObject> object);
// Deletes the object in slot i, if any, and frees the slot.
void PoolRemove(int i, CGameObject** pool, int* next, int& head);
// Deletes object: from its fighter slot or pool, or directly when unregistered.
void RemoveObject(CGameObject* object);

// Registers object and hands it back, or null when the registry refused (and
// deleted) it, so a caller never keeps a pointer to a deleted object.
template <class T>
T* RegisterAndKeep(std::unique_ptr<T> object) {
    T* kept = object.get();
    return RegisterObject(std::move(object)) >= 0 ? kept : nullptr;
}

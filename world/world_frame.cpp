// One battle frame of the world, pass by pass.
#include "world/world_frame.h"

#include "world/actor.h"
#include "world/chara.h"
#include "world/collision.h"
#include "world/for_each.h"
#include "world/world_registry.h"

namespace {

// The item and obstacle pools hold only actors (the registry checks).
template <class Table, class Op>
void ForEachActor(Table& table, Op op) {
    ForEach(table, [&](CGameObject* entry) { op(static_cast<CActor*>(entry)); });
}

// Removal empties the slot in place and nothing shifts, so the index walk stays valid. Freed slots
// are reused last first: after removing slots 3 and 7, the next registered object takes 7, then 3.
void RemoveMarked(CGameObject** pool, int size) {
    for (int i = 0; i < size; ++i) {
        if (pool[i] && pool[i]->IsDead()) RemoveObject(pool[i]);
    }
}

}  // namespace

void WorldStep() {
    auto update = [](CGameObject* o) { o->Update(); };
    ForEach(g_fighters, update);
    ForEach(g_items, update);
    ForEach(g_obstacles, update);
    ForEach(g_attacks, update);
    ForEach(g_effects, update);

    // Hits and contacts are settled before any Move call, so what they change on a body is already
    // there when it moves.
    CollideAttacksBodies(g_fighters, FIGHTER_SLOTS);
    CollideAttacksBodies(g_items, ITEM_POOL_SIZE);
    CollideAttacksBodies(g_obstacles, OBSTACLE_POOL_SIZE);
    CollideBodies(g_fighters, g_fighters, FIGHTER_SLOTS, FIGHTER_SLOTS);
    CollideBodies(g_fighters, g_obstacles, FIGHTER_SLOTS, OBSTACLE_POOL_SIZE);
    CollideItems();
    CollideBodies(g_obstacles, g_obstacles, OBSTACLE_POOL_SIZE, OBSTACLE_POOL_SIZE);

    auto move = [](CGameObject* o) { o->Move(); };
    ForEach(g_fighters, move);
    ForEach(g_items, move);
    ForEach(g_obstacles, move);
    ForEach(g_attacks, move);
    ForEach(g_effects, move);

    // Takes a CActor, so the item and obstacle pools go through the casting helper; attacks and
    // effects get no ground pass.
    auto ground = [](CActor* a) { a->UpdateGround(); };
    ForEach(g_fighters, ground);
    ForEachActor(g_items, ground);
    ForEachActor(g_obstacles, ground);

    auto postUpdate = [](CGameObject* o) { o->PostUpdate(); };
    ForEach(g_fighters, postUpdate);
    ForEach(g_items, postUpdate);
    ForEach(g_obstacles, postUpdate);
    ForEach(g_attacks, postUpdate);

    // Deletion waits until every pass is done, so an object marked dead earlier in the frame keeps
    // its slot and stays a valid pointer until here.
    RemoveMarked(g_items, ITEM_POOL_SIZE);
    RemoveMarked(g_obstacles, OBSTACLE_POOL_SIZE);
    RemoveMarked(g_attacks, ATTACK_POOL_SIZE);
    RemoveMarked(g_effects, EFFECT_POOL_SIZE);
}

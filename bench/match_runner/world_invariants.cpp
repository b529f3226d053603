// The world's invariants after a battle frame: sound fighters, pools whose
// slots and free lists agree, attacks owned by live objects, and standing
// counts that match the fighters.
#include "bench/match_runner/world_invariants.h"

#include <cmath>
#include <string>

#include "app/match_settings.h"
#include "world/attack_object.h"
#include "world/chara.h"
#include "world/teams.h"
#include "world/world_registry.h"

namespace {

// Reads the world's global registries after a frame and returns the first broken rule as text, or
// an empty string when all of them hold. Fighters are tested one by one, then each object pool
// against its free list, then the owners of attacks, and last the standing count of each team.
// Later steps lean on earlier ones: the owner check casts pool entries to attacks, which is sound
// only once the pool check has confirmed their kind. Nothing is changed in the world, so a check
// can run between any two frames.
constexpr float MAP_WIDTH = 2240.0f;
constexpr float MAP_HEIGHT = 1728.0f;
constexpr float LOWEST_Y = -64.0f;
// Blows send fighters above the map's top, never a whole map height above it.
constexpr float HIGHEST_Y = 2 * MAP_HEIGHT;
// A minute of one move: longer than any charge or carry a player keeps up.
constexpr int LONGEST_MOVE = 3600;
constexpr int MOST_PER_PRESS = 16;

// Gives the prefix of a fault, so slot 3 of the fighters reads "fighter 3: ".
std::string Where(const char* what, int index) { return std::string(what) + " " + std::to_string(index) + ": "; }

bool Finite(const CGameObject& o) {
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(o.pos[i]) || !std::isfinite(o.vel[i])) return false;
    }
    return true;
}

// Tests run from the general to the particular and stop at the first that fails, so one message
// may hide others about the same fighter.
std::string CheckFighter(int slot, const CChara& f) {
    const std::string at = Where("fighter", slot);
    // Must come before the range tests: every comparison with NaN is false, so a NaN position
    // would pass them all.
    if (!Finite(f)) return at + "position or velocity not finite";
    if (f.hp < 0 || f.hp > f.hpMax) return at + "HP " + std::to_string(f.hp) + " outside 0.." + std::to_string(f.hpMax);
    if (f.mp < 0 || f.mp > f.mpMax) return at + "MP " + std::to_string(f.mp) + " outside 0.." + std::to_string(f.mpMax);
    // Works one way only: a fighter at 0 HP who is not yet marked knocked out passes.
    if (f.knockedOut && f.hp != 0) return at + "knocked out with HP left";
    // A charge press shows the sum before its caps: a super charge capped at
    // MP - 50 starts as low as -50, and the top is the cap plus one press of
    // the fastest charge speed.
    if (f.charge < -SUPER_BASE_COST || f.charge > CHARA_CHARGE_MAX + MOST_PER_PRESS) {
        return at + "charge " + std::to_string(f.charge);
    }
    // 11 and 12 lie inside the range but are refused as well.
    if (f.actionState < ACT_NONE || f.actionState > ACT_SUPER_MAX || f.actionState == 11 || f.actionState == 12) {
        return at + "action state " + std::to_string(f.actionState);
    }
    if (f.reaction < REACT_NORMAL || f.reaction > 17) return at + "reaction " + std::to_string(f.reaction);
    // Held and carried bodies go where their holder takes them; free ones stay on the map.
    if (f.reaction < REACT_HELD && (f.pos[0] < 0 || f.pos[0] > MAP_WIDTH)) {
        return at + "x " + std::to_string(f.pos[0]) + " off the map";
    }
    // Unlike the limits on x and on height, this one also holds for held and carried fighters.
    if (f.pos[1] < LOWEST_Y) return at + "fell out of the map at y " + std::to_string(f.pos[1]);
    if (f.reaction < REACT_HELD && f.pos[1] > HIGHEST_Y) {
        return at + "flew out of the map at y " + std::to_string(f.pos[1]);
    }
    // The timer counts against a fighter only while an action is on; 3599 passes and 3600 fails.
    if (f.actionState != ACT_NONE && f.actionTimer >= LONGEST_MOVE) {
        return at + "action " + std::to_string(f.actionState) + " has not ended in " + std::to_string(f.actionTimer) +
               " frames";
    }
    return {};
}

// Compares addresses and never reads through the pointer, so it can be asked about an object that
// has already been deleted.
bool IsLive(const CGameObject* object) {
    if (!object) return false;
    for (CChara* f : g_fighters) {
        if (f == object) return true;
    }
    CGameObject* const* pools[] = {g_attacks, g_effects, g_items, g_obstacles};
    // Must stay in the same order as the pools above, since one index picks both.
    const int sizes[] = {ATTACK_POOL_SIZE, EFFECT_POOL_SIZE, ITEM_POOL_SIZE, OBSTACLE_POOL_SIZE};
    for (int p = 0; p < 4; ++p) {
        for (int i = 0; i < sizes[p]; ++i) {
            if (pools[p][i] == object) return true;
        }
    }
    return false;
}

// Each slot must be either occupied or on the free list, never both and never neither. The list
// starts at head, follows next and ends at a negative index.
std::string CheckPool(const char* name, CGameObject* const* pool, int size, const int* next, int head, int kind) {
    int occupied = 0;
    for (int i = 0; i < size; ++i) {
        const CGameObject* o = pool[i];
        if (!o) continue;
        ++occupied;
        const std::string at = Where(name, i);
        if (o->GetKind() != kind) return at + "kind " + std::to_string(o->GetKind()) + " in the wrong pool";
        if (o->slot != i) return at + "registered as slot " + std::to_string(o->slot);
        if (o->IsDead()) return at + "marked dead but still registered after the frame";
        if (!Finite(*o)) return at + "position or velocity not finite";
    }
    int free = 0;
    // The bound on the count ends the walk if the list loops: in a pool of 50 it stops at 51 free,
    // which can't add up to 50 below.
    for (int i = head; i >= 0 && free <= size; i = next[i]) {
        // Comes before the slot is read, as an index past the end would read outside the pool.
        if (i >= size) return std::string(name) + " pool: free list leaves the pool";
        if (pool[i]) return Where(name, i) + "occupied slot on the free list";
        ++free;
    }
    // Catches a slot lost from both sides: 3 occupied and 46 free of 50 leaves one missing.
    if (free + occupied != size) {
        return std::string(name) + " pool: " + std::to_string(occupied) + " occupied and " + std::to_string(free) +
               " free of " + std::to_string(size);
    }
    return {};
}

std::string CheckAttackOwners() {
    for (int i = 0; i < ATTACK_POOL_SIZE; ++i) {
        auto* attack = static_cast<CAttackObject*>(g_attacks[i]);
        // An attack without an owner is allowed; only an owner that is set has to be live.
        if (attack && attack->GetOwner() && !IsLive(attack->GetOwner())) {
            return Where("attack", i) + "owner no longer in the world";
        }
    }
    return {};
}

// Recounts the fighters still standing and compares the result with the running count kept in
// g_teamAlive.
std::string CheckTeams() {
    int standing[TEAM_COUNT] = {};
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        const CChara* f = g_fighters[slot];
        if (!f || g_players[slot].control == CONTROL_EMPTY || f->knockedOut) continue;
        // A fighter whose team is outside the table is left out, which also keeps the index within
        // the array.
        if (f->GetTeam() >= 0 && f->GetTeam() < TEAM_COUNT) ++standing[f->GetTeam()];
    }
    for (int team = 0; team < TEAM_COUNT; ++team) {
        if (standing[team] != g_teamAlive[team]) {
            return "team " + std::to_string(team) + ": " + std::to_string(g_teamAlive[team]) + " counted standing, " +
                   std::to_string(standing[team]) + " standing";
        }
    }
    return {};
}

}  // namespace

std::string CheckWorldInvariants() {
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        if (!g_fighters[slot]) continue;
        if (std::string fault = CheckFighter(slot, *g_fighters[slot]); !fault.empty()) return fault;
    }
    struct Pool {
        const char* name;
        CGameObject* const* objects;
        int size;
        const int* next;
        int head;
        int kind;
    };
    // Built anew on each call because the list heads are copied by value, and they move as slots
    // are taken and freed.
    const Pool pools[] = {
        {"attack", g_attacks, ATTACK_POOL_SIZE, g_attackNext, g_attackHead, KIND_ATTACK},
        {"effect", g_effects, EFFECT_POOL_SIZE, g_effectNext, g_effectHead, KIND_EFFECT},
        {"item", g_items, ITEM_POOL_SIZE, g_itemNext, g_itemHead, KIND_ITEM},
        {"obstacle", g_obstacles, OBSTACLE_POOL_SIZE, g_obstacleNext, g_obstacleHead, KIND_OBSTACLE},
    };
    for (const Pool& p : pools) {
        if (std::string fault = CheckPool(p.name, p.objects, p.size, p.next, p.head, p.kind); !fault.empty()) {
            return fault;
        }
    }
    if (std::string fault = CheckAttackOwners(); !fault.empty()) return fault;
    return CheckTeams();
}

// Hit rule, extra hits, push-apart and item pickup.
#include "world/collision.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "app/bank_ids.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "world/actor.h"
#include "world/attack_object.h"
#include "world/chara.h"
#include "world/world_effects.h"
#include "world/world_registry.h"

namespace {


// Live body at index i of a table, or null. The registry admits only actors
// into the item and obstacle pools, so the cast is safe.
CActor* LiveBody(CChara* const* list, int i) {
    CChara* fighter = list[i];
    return fighter && !fighter->IsDead() ? fighter : nullptr;
}

CActor* LiveBody(CGameObject* const* list, int i) {
    CGameObject* object = list[i];
    return object && !object->IsDead() ? static_cast<CActor*>(object) : nullptr;
}

// World edges of a body or a box, as the overlap tests compare them.
struct Edges {
    float left, right, top, bottom;
};

// As GetLeft, GetRight, GetTop and GetBottom, with the position asked once.
Edges BodyEdges(const CActor* body) {
    const float x = body->GetX(), y = body->GetY();
    return {x + body->GetBoxLeft(), x + body->GetBoxRight(), y + body->GetBoxTop(), y + body->GetBoxBottom()};
}

Edges BoxEdges(const CCollisionBox& box) {
    const CCollisionBox::WorldEdges e = box.GetWorldEdges();
    return {e.left, e.right, e.top, e.bottom};
}

// Touching edges count as overlapping.
bool EdgesOverlap(const Edges& a, const Edges& b) {
    return !(b.right < a.left || b.left > a.right || b.top < a.bottom || b.bottom > a.top);
}

// What the hit pass asks of a body. Edges, team and hittability change only
// when a hit lands (a drag, or whatever a move does on a hit), so the pass
// takes them once and again after every hit: the same answers as asking each
// time, without every attack asking every body.
struct Target {
    Edges edges;
    int team;
    bool hittable;
};

// The hittable targets sorted into columns of the world's x axis, as bit
// masks of their table indices, so an attack looks only at the bodies in the
// columns its boxes reach. A body and a box that overlap share a column, so
// the targets left out could never have been hit; the ones looked at are
// taken in table order as before. Tables longer than a mask have no columns.
class TargetColumns {
public:
    static constexpr int MAX_TARGETS = 64;

    void Build(const std::vector<Target>& targets) {
        const int n = static_cast<int>(targets.size());
        all_ = n >= MAX_TARGETS ? ~0ull : (1ull << n) - 1;
        indexed_ = n <= MAX_TARGETS;
        if (!indexed_) return;
        float low = 0, high = 0;
        bool any = false;
        for (const Target& t : targets) {
            if (!t.hittable || !Finite(t.edges)) continue;
            const float left = std::min(t.edges.left, t.edges.right), right = std::max(t.edges.left, t.edges.right);
            low = any ? std::min(low, left) : left;
            high = any ? std::max(high, right) : right;
            any = true;
        }
        origin_ = low;
        scale_ = high > low ? COLUMNS / (high - low) : 0.0f;
        for (std::uint64_t& cell : cells_) cell = 0;
        everywhere_ = 0;
        for (int i = 0; i < n; ++i) {
            const Target& t = targets[static_cast<std::size_t>(i)];
            if (!t.hittable) continue;
            const std::uint64_t bit = 1ull << i;
            if (!Finite(t.edges)) {
                everywhere_ |= bit;
                continue;
            }
            // Edges the wrong way round still overlap what spans them.
            const int to = Column(std::max(t.edges.left, t.edges.right));
            for (int c = Column(std::min(t.edges.left, t.edges.right)); c <= to; ++c) cells_[c] |= bit;
        }
    }
    // Indices after first of the targets that boxes spanning left..right may
    // meet; every index after first when the span is not finite.
    std::uint64_t Gather(float left, float right, int first) const {
        const std::uint64_t after = first < 0 ? all_ : first >= 63 ? 0 : all_ & ~((2ull << first) - 1);
        if (!indexed_ || !std::isfinite(left) || !std::isfinite(right)) return after;
        std::uint64_t near = everywhere_;
        for (int c = Column(left), to = Column(right); c <= to; ++c) near |= cells_[c];
        return near & after;
    }
    bool IsIndexed() const { return indexed_; }

private:
    static constexpr int COLUMNS = 16;
    static bool Finite(const Edges& e) { return std::isfinite(e.left) && std::isfinite(e.right); }
    int Column(float x) const {
        float c = (x - origin_) * scale_;
        if (!(c > 0)) return 0;
        return c >= COLUMNS - 1 ? COLUMNS - 1 : static_cast<int>(c);
    }

    float origin_ = 0, scale_ = 0;
    std::uint64_t cells_[COLUMNS] = {};
    std::uint64_t everywhere_ = 0, all_ = 0;
    bool indexed_ = false;
};

template <class Table>
void CollideAttacksBodiesIn(Table bodies, int n) {
    std::vector<Target> targets(static_cast<size_t>(std::max(n, 0)));
    std::vector<Edges> boxEdges;
    TargetColumns columns;
    // The columns hold the hittable targets by their edges, so they are built
    // again only when a hit changed one of those.
    auto takeTargets = [&](bool build) {
        for (int i = 0; i < n; ++i) {
            CActor* body = LiveBody(bodies, i);
            Target& target = targets[static_cast<size_t>(i)];
            const Target old = target;
            if (body) target = {BodyEdges(body), body->GetTeam(), body->bodyBox && body->CanBeHit()};
            else target.hittable = false;
            build = build || target.hittable != old.hittable ||
                    (target.hittable && std::memcmp(&target.edges, &old.edges, sizeof old.edges) != 0);
        }
        if (build) columns.Build(targets);
    };
    takeTargets(true);
    for (CGameObject* entry : g_attacks) {
        if (!entry || entry->IsDead()) continue;
        auto* attack = static_cast<CAttackObject*>(entry);
        if (!attack->IsActive() || attack->boxCount <= 0 || !attack->boxes) continue;
        int team = attack->GetTeam();
        // The boxes' edges, and the targets after index first near them.
        std::uint64_t near = 0;
        auto takeBoxEdges = [&](int first) {
            boxEdges.clear();
            for (int k = 0; k < attack->boxCount; ++k) boxEdges.push_back(BoxEdges(attack->boxes[k]));
            float left = boxEdges[0].left, right = boxEdges[0].right;
            for (const Edges& box : boxEdges) {
                left = std::min({left, box.left, box.right});
                right = std::max({right, box.left, box.right});
            }
            near = columns.Gather(left, right, first);
        };
        takeBoxEdges(-1);
        // Checked once: an attack marked by one of its hits still meets the
        // remaining bodies of this table.
        for (int i = 0; i < n && (near || !columns.IsIndexed()); ++i) {
            if (columns.IsIndexed()) {
                i = std::countr_zero(near);
                near &= near - 1;
            }
            const Target& target = targets[static_cast<size_t>(i)];
            if (!target.hittable || target.team == team) continue;
            bool overlaps = false;
            for (const Edges& box : boxEdges) overlaps = overlaps || EdgesOverlap(target.edges, box);
            if (!overlaps) continue;
            CActor* body = LiveBody(bodies, i);
            if (body && TryHit(body, attack)) {
                takeTargets(false);
                takeBoxEdges(i);
                team = attack->GetTeam();
            }
        }
    }
}

// Edges are taken once per entry and again for the two bodies of every
// contact, the only thing in this pass that moves bodies.
template <class TableA, class TableB>
void CollideBodiesIn(TableA listA, TableB listB, int n, int m) {
    bool sameTable = static_cast<const void*>(listA) == static_cast<const void*>(listB);
    std::vector<Edges> edgesA(static_cast<size_t>(std::max(n, 0)));
    std::vector<Edges> edgesB(static_cast<size_t>(std::max(m, 0)));
    for (int i = 0; i < n; ++i) {
        if (CActor* a = LiveBody(listA, i)) edgesA[static_cast<size_t>(i)] = BodyEdges(a);
    }
    for (int j = 0; j < m; ++j) {
        if (CActor* b = LiveBody(listB, j)) edgesB[static_cast<size_t>(j)] = BodyEdges(b);
    }
    std::vector<Edges>& sideB = sameTable ? edgesA : edgesB;
    for (int i = 0; i < n; ++i) {
        for (int j = sameTable ? i + 1 : 0; j < m; ++j) {
            // Entry i is looked at again for every j: a pair before may have
            // knocked it out or marked it.
            CActor* a = LiveBody(listA, i);
            if (!a) break;
            CActor* b = LiveBody(listB, j);
            if (!b || a == b) continue;
            if (!EdgesOverlap(edgesA[static_cast<size_t>(i)], sideB[static_cast<size_t>(j)])) continue;
            ResolveContact(a, b);
            edgesA[static_cast<size_t>(i)] = BodyEdges(a);
            sideB[static_cast<size_t>(j)] = BodyEdges(b);
        }
    }
}

bool SameSide(const CActor* a, const CActor* b) {
    // A body of no team clashes with anyone, another body of no team included.
    int teamA = a->GetTeam(), teamB = b->GetTeam();
    return teamA != NO_TEAM && teamB != NO_TEAM && teamA == teamB;
}

int ExtraHitDamage(const CActor* flyer) {
    return -static_cast<int>(RandomRange(0.8f, 1.0f) * flyer->weight);
}

}  // namespace

bool BoxOverlap(const CActor* a, const CActor* b) {
    return EdgesOverlap(BodyEdges(a), BodyEdges(b));
}

bool HitTestAttack(const CActor* body, const CAttackObject* attack) {
    if (!body->bodyBox || attack->boxCount <= 0 || !attack->boxes) return false;
    Edges edges = BodyEdges(body);
    for (int i = 0; i < attack->boxCount; ++i) {
        if (EdgesOverlap(edges, BoxEdges(attack->boxes[i]))) return true;
    }
    return false;
}

bool TryHit(CActor* body, CAttackObject* attack) {
    if (body == attack->GetOwner()) return false;
    if (!attack->AddVictim(body)) return false;
    attack->ApplyHit(body);
    return true;
}

void CollideAttacksBodies(CChara* const* bodies, int n) { CollideAttacksBodiesIn(bodies, n); }
void CollideAttacksBodies(CGameObject* const* bodies, int n) { CollideAttacksBodiesIn(bodies, n); }

bool TryExtraHit(CActor* flyer, CActor* other) {
    if (!flyer->CanBeHit() || !other->CanBeHit()) return false;
    if (!flyer->CanExtraHit() || !other->CanExtraHit()) return false;
    if (SameSide(flyer, other)) return false;
    int flight = flyer->GetReaction();
    if (flight != REACT_BLOWN && flight != REACT_SPIN) return false;
    float vx = flyer->GetVX(), vy = flyer->GetVY();
    if (vx * vx + vy * vy < 4.0f) return false;
    if (flyer->HasContact(other) || other->HasContact(flyer)) return false;

    // Taken before the flyer's own hit, which may halve its speed if it
    // still carries a guard flag from this frame.
    int facing = flyer->GetFacing();
    int duration = static_cast<int>(flyer->weight / 2);
    flyer->TakeHit(vx, vy, ExtraHitDamage(flyer), flight, facing, duration, true, 0);
    other->TakeHit(vx, vy, ExtraHitDamage(flyer), flight, facing, duration, true, 0);

    flyer->AddContact(other);
    other->AddContact(flyer);
    other->MergeContacts(flyer->contacts);
    flyer->MergeContacts(other->contacts);

    float x = other->GetX(), y = other->GetY(), z = other->GetZ();
    if (other->IsGuarding()) {
        int sound = flight == REACT_BLOWN ? SOUND3D_BLOWN_CRASH_GUARDED : SOUND3D_SPIN_CRASH_GUARDED;
        PlaySound3D(sound, x, y, z, 0, 0, 0, false);
        WorldEffects().SpawnGuardSpark(x, y, z);
    } else {
        PlaySound3D(flight == REACT_BLOWN ? SOUND3D_BLOWN_CRASH : SOUND3D_SPIN_CRASH, x, y, z, 0, 0, 0,
                    false);
        WorldEffects().SpawnHitSpark(x, y, z, 255, 255, 0);
    }
    return true;
}

void ResolveContact(CActor* a, CActor* b) {
    if (TryExtraHit(a, b) || TryExtraHit(b, a)) return;
    if (!a->IsSolid() || !b->IsSolid()) return;
    if (b->GetX() < a->GetX()) {
        a->pos[0] += 1;
        b->pos[0] -= 1;
    } else if (b->GetX() > a->GetX()) {
        a->pos[0] -= 1;
        b->pos[0] += 1;
    }
}

void CollideBodies(CChara* const* listA, CChara* const* listB, int n, int m) {
    CollideBodiesIn(listA, listB, n, m);
}
void CollideBodies(CChara* const* listA, CGameObject* const* listB, int n, int m) {
    CollideBodiesIn(listA, listB, n, m);
}
void CollideBodies(CGameObject* const* listA, CGameObject* const* listB, int n, int m) {
    CollideBodiesIn(listA, listB, n, m);
}

void PickUpItem(CChara* fighter, CActor* item) {
    if (item->GetItemType() != ITEM_BOTTLE) return;
    fighter->GainMP(item->mp);
    item->OnPickedUp();
    PlaySound3D(SOUND3D_PICKUP, item->GetX(), item->GetY(), item->GetZ(), item->GetVX(),
                item->GetVY(), 0, false);
}

void CollideItems() {
    // Only a pickup changes anything here, so edges are taken once and
    // again after every pickup rather than for every pair.
    Edges itemEdges[ITEM_POOL_SIZE];
    bool itemKnown[ITEM_POOL_SIZE] = {};
    for (int i = 0; i < FIGHTER_SLOTS; ++i) {
        Edges bodyEdges{};
        bool bodyKnown = false;
        for (int j = 0; j < ITEM_POOL_SIZE; ++j) {
            CActor* body = LiveBody(g_fighters, i);
            if (!body || body->knockedOut || !body->CanPickUp()) break;
            CActor* item = LiveBody(g_items, j);
            if (!item || !item->IsSolid()) continue;
            if (!bodyKnown) bodyEdges = BodyEdges(body);
            if (!itemKnown[j]) itemEdges[j] = BodyEdges(item);
            bodyKnown = itemKnown[j] = true;
            if (!EdgesOverlap(bodyEdges, itemEdges[j])) continue;
            PickUpItem(g_fighters[i], item);
            bodyKnown = false;
            std::fill(std::begin(itemKnown), std::end(itemKnown), false);
        }
    }
}

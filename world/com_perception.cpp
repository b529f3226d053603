// What the computer opponent sees, a reaction delay late: the opponent it
// aims at, the nearest item and obstacle, and the zones its opponents'
// attacks threaten, with its answer to them.
#include "world/com_controller.h"

#include <algorithm>
#include <span>

#include "world/chara.h"
#include "world/world_registry.h"

namespace {

// An opponent's move with this much charge or MP left is dangerous enough to
// guard; a weaker one is met with an attack.
constexpr int SPECIAL_THREAT_MP = 50;
constexpr int SPECIAL_THREAT_CHARGE = 40;
constexpr int SPECIAL_THREAT_MP_LEFT = 5;
constexpr int SUPER_COUNTER_MP_LEFT = 55;
// A weak opponent is preferred to the nearest one when it is hardly farther.
constexpr float LOW_HP_RATIO = 0.1f;
constexpr float LOW_HP_EXTRA_DISTANCE = 500.0f;

}  // namespace

// Squared distance from the fighter now to where object was delay frames ago.
static float DelayedDistanceSq(const CChara& self, const CGameObject& object, int delay) {
    const float dx = object.GetPastX(delay) - self.GetX();
    const float dy = object.GetPastY(delay) - self.GetY();
    return dx * dx + dy * dy;
}

// The nearest object of a pool by delayed position; first found wins ties.
static const CGameObject* NearestInPool(const CChara& self, CGameObject* const* pool, int size,
                                        int delay, float& distance,
                                        std::span<const CGameObject* const> skipped = {}) {
    const CGameObject* best = nullptr;
    distance = -1;
    for (int i = 0; i < size; ++i) {
        if (!pool[i] || std::find(skipped.begin(), skipped.end(), pool[i]) != skipped.end()) continue;
        const float d = DelayedDistanceSq(self, *pool[i], delay);
        if (!best || d < distance) {
            best = pool[i];
            distance = d;
        }
    }
    return best;
}

void CComController::ChooseTarget() {
    nearest = nullptr;
    nearestDistance = -1;
    const CChara* weakest = nullptr;
    float weakestDistance = -1;
    for (const CChara* other : g_fighters) {
        if (!other || other == fighter || other->knockedOut) continue;
        if (other->GetTeam() == fighter->GetTeam()) continue;
        const float d = DelayedDistanceSq(*fighter, *other, delay);
        if (!nearest || d < nearestDistance) {
            nearest = other;
            nearestDistance = d;
        }
        if (other->GetHPRatio() < LOW_HP_RATIO && (!weakest || d < weakestDistance)) {
            weakest = other;
            weakestDistance = d;
        }
    }
    target = nearest;
    targetDistance = nearestDistance;
    if (weakest && weakestDistance - nearestDistance < LOW_HP_EXTRA_DISTANCE) {
        target = weakest;
        targetDistance = weakestDistance;
    }
}

void CComController::FindNearestItem() {
    item = NearestInPool(*fighter, g_items, ITEM_POOL_SIZE, delay, itemDistance, givenUpItems);
}

void CComController::FindNearestObstacle() {
    obstacle = NearestInPool(*fighter, g_obstacles, OBSTACLE_POOL_SIZE, delay, obstacleDistance);
}

int CComController::AddThreatZone(const CChara* opponent, float nearX, float top, float farX,
                                  float bottom) {
    if (zoneCount < 0 || zoneCount >= COM_THREAT_ZONES) return -1;
    const int i = zoneCount++;
    const float x = opponent->GetPastX(delay);
    const float y = opponent->GetPastY(delay);
    ComRect& zone = threatZones[i];
    if (opponent->GetPastFacing(delay) == DIR_LEFT) {
        zone.left = x - farX;
        zone.right = x - nearX;
    } else {
        zone.left = x + nearX;
        zone.right = x + farX;
    }
    zone.top = y + top;
    zone.bottom = y + bottom;
    return i;
}

void CComController::AddThreat(int type, int duration, const CChara* opponent, float nearX,
                               float top, float farX, float bottom) {
    const int i = AddThreatZone(opponent, nearX, top, farX, bottom);
    if (i < 0) return;
    zoneTypes[i] = type;
    if (duration >= 0) zoneDurations[i] = duration;
}

void CComController::AddEmptyThreat() {
    if (zoneCount < 0 || zoneCount >= COM_THREAT_ZONES) return;
    zoneTypes[zoneCount++] = ZONE_NONE;
}

void CComController::AddSpecialThreat(const CChara* o) {
    const float c = static_cast<float>(o->charge);
    const int ci = o->charge;
    switch (o->GetCharaId()) {
    case 0: AddThreat(ZONE_GUARD, ci + 50, o, 0, 2000, 256, -2000); break;
    case 1:
    case 5: AddThreat(ZONE_GUARD, ci + 40, o, 0, 256, 400, -256); break;
    case 2: AddThreat(ZONE_GUARD, ci + 30, o, 0, 100, 300, -100); break;
    case 3: AddThreat(ZONE_GUARD, ci + 40, o, 0, 100, 10 * c + 128, -100); break;
    case 4: AddThreat(ZONE_GUARD, ci + 30, o, 0, 256, 4 * c + 256, -64); break;
    case 6: AddThreat(ZONE_GUARD, ci + 50, o, 0, 64, 600, -600); break;
    case 7: AddThreat(ZONE_GUARD, ci + 50, o, 64, 64, 500, -600); break;
    default: AddEmptyThreat(); break;
    }
}

void CComController::AddSuperThreat(const CChara* o, bool full) {
    const int c = o->charge;
    switch (o->GetCharaId()) {
    case 0:
    case 4: AddThreat(ZONE_COUNTER, -1, o, -224, 192, 224, -192); break;
    case 1: AddThreat(ZONE_GUARD, c + (full ? 50 : 30), o, 0, 80, 256, -80); break;
    case 2:
        // Rising or hovering it can be hit; coming down it crushes what is below.
        if (o->GetPastY(delay) >= o->GetPastY(delay + 1)) {
            AddThreat(ZONE_COUNTER, -1, o, -256, 128, 256, -128);
        } else {
            AddThreat(ZONE_COUNTER, -1, o, -192, 100, 192, -100);
            AddThreat(ZONE_GUARD, c + 20, o, -192, 0, 192, -400);
        }
        break;
    case 3:
        if (o->moveCounter < 5) {
            AddThreat(ZONE_COUNTER, -1, o, -192, 128, 192, -128);
        } else {
            AddThreat(ZONE_GUARD, c + 30, o, -192, 128, 192, -128);
        }
        break;
    case 5:
        if (o->moveCounter - o->actionTimer > 20) {
            AddThreat(ZONE_COUNTER, -1, o, -128, 128, 128, -128);
        } else {
            const float r = full ? 400.0f : 300.0f;
            AddThreat(ZONE_GUARD, 20, o, -r, r, r, -r);
        }
        break;
    case 6: AddThreat(ZONE_COUNTER, -1, o, -256, 256, 256, -256); break;
    case 7: AddThreat(ZONE_GUARD, c + 50, o, 0, 200, 300, -200); break;
    default: AddEmptyThreat(); break;
    }
}

void CComController::BuildThreatZones() {
    zoneCount = 0;
    for (const CChara* o : g_fighters) {
        if (!o || o == fighter || o->GetTeam() == fighter->GetTeam()) continue;
        const int action = o->GetPastAction(delay);
        if (action == ACT_NONE) continue;
        switch (action) {
        case ACT_STRONG_HELD:
        case ACT_COMBO_END:
        case ACT_STRONG: AddThreat(ZONE_GUARD, -1, o, 0, 120, 192, -120); break;
        case ACT_UP_STRONG_HELD:
        case ACT_UP_COMBO_END:
        case ACT_UP_STRONG: AddThreat(ZONE_GUARD, -1, o, -128, 256, 128, -40); break;
        case ACT_SPECIAL_CHARGE:
            if ((o->mp > SPECIAL_THREAT_MP && o->charge >= SPECIAL_THREAT_CHARGE) ||
                o->mp - o->charge <= SPECIAL_THREAT_MP_LEFT) {
                AddSpecialThreat(o);
            } else {
                AddThreat(ZONE_COUNTER, -1, o, -192, 192, 192, -192);
            }
            break;
        case ACT_SPECIAL: AddSpecialThreat(o); break;
        case ACT_SUPER_CHARGE:
            if (o->mp - o->charge > SUPER_COUNTER_MP_LEFT) {
                AddThreat(ZONE_COUNTER, -1, o, -192, 192, 192, -192);
            } else {
                AddSuperThreat(o, o->superMax != 0);
            }
            break;
        case ACT_SUPER: AddSuperThreat(o, false); break;
        case ACT_SUPER_MAX: AddSuperThreat(o, true); break;
        default: AddEmptyThreat(); break;
        }
    }
}

bool CComController::ZoneOverlapsBody(const ComRect& zone) const {
    return zone.left <= fighter->GetRight() && zone.right >= fighter->GetLeft() &&
           zone.bottom <= fighter->GetTop() && zone.top >= fighter->GetBottom();
}

// Every entry counts, one of type none too: it keeps the rectangle last
// stored at its index, so a threat that has just ended still stops a charge
// or a recovery mash where it was.
bool CComController::ThreatOverlaps(int i) const {
    return ZoneOverlapsBody(threatZones[i]);
}

bool CComController::ReactToThreats() {
    for (int i = 0; i < zoneCount; ++i) {
        if (!ThreatOverlaps(i)) continue;
        const int action = fighter->GetPastAction();
        if (action != ACT_NONE) {
            if (action == ACT_SPECIAL_CHARGE) ReleaseSpecial();
            if (action == ACT_SUPER_CHARGE) ReleaseSuper();
            // Let go at once as a planned release does: a super release left
            // standing mashes the throw, which only charges on, and two
            // fighters charging at each other would never let go.
            FinishPlan();
            return true;
        }
        if (zoneTypes[i] == ZONE_GUARD) {
            if (state != COM_GUARD) StartGuard(zoneDurations[i]);
            return true;
        }
        if (zoneTypes[i] == ZONE_COUNTER) StartAttack();
    }
    return false;
}

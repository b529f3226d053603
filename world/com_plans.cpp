// The computer opponent's intent: which MP move it works toward, where it
// wants to stand for it, how it gets there, when it charges and lets go, and
// the plain attacks it throws at whatever comes into reach.
#include "world/com_controller.h"

#include <algorithm>

#include <cmath>

#include "app/game_data.h"
#include "app/random.h"
#include "world/chara.h"

namespace {

constexpr float DASH_GAP = 300.0f;
constexpr float RELEASE_SHARE = 0.9f;  // a charge this share of what MP allows is enough
constexpr int FINISH_COOL_DOWN = 10;
constexpr int CHARGE_WAIT_LIMIT = 600;  // frames a full charge waits for its zone
// Frames of pressing after which a charge that has not started is given up:
// far more than the slowest charge speed needs at the slowest mashing.
constexpr int CHARGE_START_LIMIT = 600;
// Frames a bottle is chased before the fighter gives up on it.
constexpr int ITEM_CHASE_LIMIT = 900;

// Where a move wants its target: near, top, far, bottom around the target.
struct ZoneSpec {
    float nearX, top, farX, bottom;
};

// Per character: special, running special, super, running super,
// full-charge super, running full-charge super.
enum ZoneKind { ZK_SPECIAL, ZK_SPECIAL_RUN, ZK_SUPER, ZK_SUPER_RUN, ZK_MAX, ZK_MAX_RUN };

constexpr ZoneSpec MOVE_ZONES[CHARA_COUNT][6] = {
    {{0, 2000, 300, -2000}, {0, 2000, 200, 256}, {0, 300, 600, -300},
     {0, 300, 600, -300}, {0, 300, 600, -300}, {0, 300, 600, -300}},
    {{0, 400, 300, -400}, {0, 100, 200, -100}, {0, 200, 500, -200},
     {0, 40, 400, -40}, {0, 200, 500, -200}, {0, 40, 400, -40}},
    {{0, 400, 400, -400}, {0, 40, 300, -40}, {-400, 2000, 400, -2000},
     {-400, 2000, 400, -64}, {-400, 2000, 400, -2000}, {-400, 2000, 400, -64}},
    {{0, 400, 600, -400}, {0, 40, 400, -40}, {-900, 900, 900, -900},
     {-700, 700, 700, -700}, {-1000, 1000, 1000, -1000}, {-800, 800, 800, -800}},
    {{0, 100, 500, -400}, {0, 0, 300, -300}, {0, 300, 600, -300},
     {0, 300, 600, -300}, {0, 300, 600, -300}, {0, 300, 600, -300}},
    {{0, 400, 300, -400}, {0, 100, 200, -100}, {-800, 800, 800, -800},
     {-600, 600, 600, -600}, {-1000, 1000, 1000, -1000}, {-800, 800, 800, -800}},
    {{0, 600, 600, -100}, {0, 400, 400, -50}, {0, 400, 500, -400},
     {0, 300, 300, -300}, {-500, 500, 500, -500}, {-300, 300, 300, -300}},
    {{0, 600, 600, -100}, {0, 400, 400, -50}, {0, 200, 500, -200},
     {0, 40, 400, -40}, {0, 200, 500, -200}, {0, 80, 400, -80}},
};

// A bottle is picked up by standing on it.
constexpr ZoneSpec ITEM_ZONE = {-8, 8, 8, -8};
// With nothing to pay a plan with it closes in on its target the same way,
// throwing plain attacks at it once in reach.
constexpr ZoneSpec CLOSE_IN_ZONE = ITEM_ZONE;

// Whether something dx ahead of a fighter with that facing lies in
// [nearX, farX): the near edge counts facing right, the far edge facing left.
bool Ahead(float dx, int facing, float nearX, float farX) {
    if (facing == DIR_LEFT) return nearX < -dx && -dx <= farX;
    return nearX <= dx && dx < farX;
}

int Truncate(float v) { return static_cast<int>(v); }

}  // namespace

void CComController::UpdatePlan() {
    const int action = fighter->GetPastAction();
    if (action >= ACT_SPECIAL_CHARGE && action <= ACT_SUPER_MAX) return;
    if (++planCounter >= planPeriod) {
        if (plan == PLAN_SUPER_MAX) {
            plan = PLAN_SUPER;
        } else if (plan == PLAN_SUPER) {
            plan = PLAN_SPECIAL;
        }
        planCounter = 0;
    }
    if (plan == PLAN_SPECIAL && fighter->mp >= COM_SUPER_MIN_MP) plan = PLAN_SUPER;
    if (plan == PLAN_SUPER && fighter->mp >= COM_SUPER_MAX_MIN_MP) plan = PLAN_SUPER_MAX;
}

void CComController::SetZone(const CGameObject* object, float nearX, float top, float farX,
                             float bottom) {
    const float x = object->GetPastX(delay);
    const float y = object->GetPastY(delay);
    if (fighter->GetX() > x) {
        wantedZone.left = x + nearX;
        wantedZone.right = x + farX;
    } else {
        wantedZone.left = x - farX;
        wantedZone.right = x - nearX;
    }
    wantedZone.top = y + top;
    wantedZone.bottom = y + bottom;
    zoneObject = object;
    zoneValid = 1;
}

void CComController::ChooseZone() {
    zoneValid = 0;
    zoneObject = nullptr;
    const int action = fighter->GetPastAction();
    const int mp = fighter->mp;
    int kind = -1;
    if (action == ACT_SPECIAL_CHARGE || action == ACT_SPECIAL) {
        kind = ZK_SPECIAL_RUN;
    } else if ((action == ACT_SUPER_CHARGE && fighter->superMax) || action == ACT_SUPER_MAX) {
        kind = ZK_MAX_RUN;
    } else if (action == ACT_SUPER_CHARGE || action == ACT_SUPER) {
        kind = ZK_SUPER_RUN;
    } else if (plan == PLAN_SPECIAL && mp >= COM_SPECIAL_MIN_MP) {
        kind = ZK_SPECIAL;
    } else if (plan == PLAN_SUPER && mp >= COM_SUPER_MIN_MP) {
        kind = ZK_SUPER;
    } else if (plan == PLAN_SUPER_MAX && mp >= COM_SUPER_MAX_MIN_MP) {
        kind = ZK_MAX;
    } else {
        // The plan cannot be paid: go for a bottle.
        ChaseItem();
        return;
    }
    itemChaseFrames = 0;
    const int id = fighter->GetCharaId();
    if (!target || id < 0 || id >= CHARA_COUNT) return;
    const ZoneSpec& z = MOVE_ZONES[id][kind];
    SetZone(target, z.nearX, z.top, z.farX, z.bottom);
}

void CComController::ChaseItem() {
    if (!item) {
        itemChaseFrames = 0;
        // Bottles it could not reach leave it nothing to pay a plan with:
        // it walks up to its target and fights with what costs nothing.
        const bool gaveUp = std::any_of(std::begin(givenUpItems), std::end(givenUpItems),
                                        [](const CGameObject* o) { return o != nullptr; });
        if (gaveUp && target) SetZone(target, CLOSE_IN_ZONE.nearX, CLOSE_IN_ZONE.top, CLOSE_IN_ZONE.farX, CLOSE_IN_ZONE.bottom);
        return;
    }
    // Frames count on while the nearest bottle changes hands, so two out of
    // reach cannot hold it between them.
    chasedItem = item;
    if (++itemChaseFrames > ITEM_CHASE_LIMIT) {
        givenUpItems[nextGivenUp] = item;
        nextGivenUp = (nextGivenUp + 1) % GIVEN_UP_ITEMS;
        chasedItem = nullptr;
        item = nullptr;
        itemDistance = -1;
        itemChaseFrames = 0;
        return;
    }
    SetZone(item, ITEM_ZONE.nearX, ITEM_ZONE.top, ITEM_ZONE.farX, ITEM_ZONE.bottom);
}

void CComController::MoveToZone() {
    if (!zoneValid) return;
    const float left = fighter->GetLeft();
    const float right = fighter->GetRight();
    if (wantedZone.left > right) {
        moveCommand = wantedZone.left - right >= DASH_GAP ? COM_DASH_RIGHT : COM_WALK_RIGHT;
    } else if (wantedZone.right < left) {
        moveCommand = left - wantedZone.right >= DASH_GAP ? COM_DASH_LEFT : COM_WALK_LEFT;
    } else if (zoneObject) {
        // In the zone but facing away: one frame of walking turns round.
        const float ox = zoneObject->GetPastX(delay);
        if (fighter->facing == DIR_RIGHT && ox < fighter->GetX()) moveCommand = COM_WALK_LEFT;
        if (fighter->facing == DIR_LEFT && ox > fighter->GetX()) moveCommand = COM_WALK_RIGHT;
    }

    if (!fighter->CanJump()) return;
    const bool onGround = fighter->airborne == 0;
    const float top = fighter->GetTop();
    const float feet = fighter->GetBottom();
    if (wantedZone.bottom > top && (onGround || fighter->GetVY() > 0)) {
        verticalCommand = wantedZone.bottom - top > highJumpThreshold ? COM_SOMERSAULT : COM_JUMP;
    } else if (wantedZone.top < feet && onGround) {
        verticalCommand = COM_DROP;
    }
}

void CComController::GiveUpUnstartableCharge() {
    const bool special = state == COM_SPECIAL_CHARGE;
    if (!special && state != COM_SUPER_CHARGE) {
        chargeStartWait = 0;
        return;
    }
    const int action = fighter->GetPastAction();
    if (action == (special ? ACT_SPECIAL_CHARGE : ACT_SUPER_CHARGE)) {
        chargeStartWait = 0;
        return;
    }
    // A plan from before a round's end, or MP spent since, can leave it
    // pressing for a charge the fighter can no longer start.
    const bool paid = fighter->mp >= (special ? COM_SPECIAL_MIN_MP : COM_SUPER_MIN_MP);
    if (paid && ++chargeStartWait < CHARGE_START_LIMIT) return;
    state = COM_IDLE;
    chargeStartWait = 0;
}

void CComController::TriggerPlan() {
    const int action = fighter->GetPastAction();
    // A full charge is let go where it is once it has waited long outside a
    // zone it cannot reach (one above a target on a high platform), else the
    // mashing would hold it, and an opponent guarding against it, for ever.
    const bool charging = action == ACT_SPECIAL_CHARGE || action == ACT_SUPER_CHARGE;
    const bool waitedOut = charging && fighter->actionTimer >= CHARGE_WAIT_LIMIT;
    if (!waitedOut && (!zoneValid || !ZoneOverlapsBody(wantedZone))) return;
    const int mp = fighter->mp;
    const int charge = fighter->charge;
    if (action == ACT_SPECIAL_CHARGE) {
        if (charge >= CHARA_CHARGE_MAX || charge >= Truncate(RELEASE_SHARE * static_cast<float>(mp))) {
            ReleaseSpecial();
        }
    } else if (action == ACT_SUPER_CHARGE) {
        if (charge >= Truncate(RELEASE_SHARE * static_cast<float>(mp - COM_SUPER_MIN_MP))) {
            ReleaseSuper();
        }
    } else if (plan == PLAN_SPECIAL && mp >= COM_SPECIAL_MIN_MP) {
        StartSpecialCharge();
    } else if (plan == PLAN_SUPER && mp >= COM_SUPER_MIN_MP) {
        StartSuperCharge();
    } else if (plan == PLAN_SUPER_MAX && mp >= COM_SUPER_MAX_MIN_MP) {
        StartSuperMaxCharge();
    }
}

void CComController::FinishPlan() {
    if (state != COM_SPECIAL_RELEASE && state != COM_SUPER_RELEASE) return;
    const int action = fighter->GetPastAction();
    if (action == ACT_SPECIAL || action == ACT_SUPER || action == ACT_SUPER_MAX) return;
    coolDown = FINISH_COOL_DOWN;
    state = COM_IDLE;
    planCounter = 0;
    plan = PLAN_SUPER_MAX;
}

void CComController::AttackInReach() {
    const float x = fighter->GetX();
    const float y = fighter->GetY();
    const int facing = fighter->facing;
    float dx = 0;
    float dy = 0;
    if (nearest) {
        dx = nearest->GetPastX(delay) - x;
        dy = nearest->GetPastY(delay) - y;
    }
    float odx = 0;
    float ody = 0;
    if (obstacle) {
        odx = obstacle->GetPastX(delay) - x;
        ody = obstacle->GetPastY(delay) - y;
    }
    auto foe = [&](float nearX, float farX, float maxDy) {
        return nearest && Ahead(dx, facing, nearX, farX) && std::fabs(dy) < maxDy;
    };
    auto thing = [&](float nearX, float farX) {
        return obstacle && Ahead(odx, facing, nearX, farX) && std::fabs(ody) < 160.0f;
    };
    // A guarding opponent is grabbed; otherwise a grab now and then.
    auto grabNow = [&]() { return nearest->GetPastGuard(delay) || RandomRange(0, 1) > 0.7f; };

    if (foe(32, 192, 160)) {
        StartAttack();
    } else if (foe(32, 128, 240) && dy > 40) {
        StartUpAttack();
    } else if (foe(32, 256, 160)) {
        if (grabNow()) {
            StartThrow();
        } else {
            StartAttack();
        }
    } else if (foe(32, 128, 320) && dy > 40 && fighter->GetVY() > 0) {
        StartUpAttack();
    } else if (thing(32, 256)) {
        StartThrow();
    } else if (foe(32, 320, 160)) {
        if (grabNow()) {
            StartPowerThrow();
        } else {
            StartStrongAttack();
        }
    } else if (thing(32, 320)) {
        StartPowerThrow();
    }
}

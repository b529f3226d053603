// The computer opponent's construction, its frame, the buttons each state
// presses and the operations that start and end what it presses.
#include "world/com_controller.h"

#include <algorithm>

#include "app/game_data.h"
#include "app/match_settings.h"
#include "world/chara.h"

namespace {

struct LevelRow {
    float holdFactor;
    int delay;
    int specialMash;
    int superMash;
    int fullMash;
    int recoverMash;
    int releaseMash;
};

constexpr LevelRow LEVEL_TABLE[COM_LEVELS] = {
    {0.9f, 45, 8, 8, 8, 10, 9},
    {0.8f, 35, 6, 6, 5, 6, 5},
    {0.7f, 25, 4, 4, 3, 5, 4},
    {0.6f, 10, 3, 3, 2, 4, 3},
    {0.5f, 5, 2, 2, 1, 3, 2},
};

// Frames between plan step-downs, by the player's MP-gain setting.
constexpr int PLAN_PERIODS[5] = {500, 300, 150, 100, 50};

// A jump higher than this many boost frames short of 20 needs a somersault.
constexpr int HIGH_JUMP_BOOST_BASE = 20;
constexpr float HIGH_JUMP_UNITS_PER_FRAME = 32.0f;

// The jump button is let go once after this many frames held, so a long
// climb takes off again from the next landing.
constexpr int JUMP_HOLD_LIMIT = 30;
// Frames a dash command waits between its two taps.
constexpr int DASH_TAP_GAP = 5;


// The player setup of the fighter's slot; a fighter outside the slots reads
// the defaults.
const PlayerSetup& SetupOf(const CChara& fighter) {
    static const PlayerSetup defaults;
    const int slot = fighter.GetSlot();
    return slot >= 0 && slot < PLAYER_SLOT_COUNT ? g_players[slot] : defaults;
}

// The jump boost the round reset will give the fighter: the record's value
// lengthened or shortened by the player's mobility.
int RoundJumpBoost(const CCharaData& record, float mobility) {
    int boost = record.jumpBoostFrames;
    if (mobility > 1.0f) return boost + static_cast<int>(mobility * 2.0f);
    if (mobility < 1.0f) boost = std::max(2, boost - static_cast<int>((1.0f - mobility) * 5.0f));
    return boost;
}

bool IsMashState(int state) {
    return state == COM_SPECIAL_CHARGE || state == COM_SUPER_CHARGE ||
           state == COM_SUPER_RELEASE || state == COM_MASH_RECOVER;
}

bool IsHoldState(int state) {
    return state == COM_ATTACK || state == COM_STRONG || state == COM_UP_ATTACK ||
           state == COM_THROW || state == COM_POWER_THROW;
}

// A length clamped to at most high but never below one frame.
int HoldFrames(int wanted, int high) { return std::max(1, std::min(wanted, high)); }

}  // namespace

CComController::CComController(CChara* owner, int comLevel) : fighter(owner) {
    level = std::clamp(comLevel, 0, COM_LEVELS - 1);
    const LevelRow& row = LEVEL_TABLE[level];
    delay = row.delay;
    specialMash = row.specialMash;
    superMash = row.superMash;
    fullMash = row.fullMash;
    recoverMash = row.recoverMash;
    releaseMash = row.releaseMash;
    if (!fighter) return;

    const PlayerSetup& player = SetupOf(*fighter);
    const int id = fighter->GetCharaId();
    const CCharaData* record = id >= 0 && id < CHARA_COUNT ? g_charaData[id] : nullptr;
    int boost = 0;
    if (record) {
        attackHold = static_cast<int>(static_cast<float>(record->strongHoldFrames) * row.holdFactor);
        throwHold = static_cast<int>(static_cast<float>(record->throwChargeFrames) * row.holdFactor);
        boost = RoundJumpBoost(*record, player.mobilityRate);
    }
    planPeriod = PLAN_PERIODS[std::clamp(player.mpGain, 0, 4)];
    highJumpThreshold = static_cast<float>(HIGH_JUMP_BOOST_BASE - boost) * HIGH_JUMP_UNITS_PER_FRAME;
}

CComController::~CComController() = default;

void CComController::PostUpdate() {}

void CComController::ForgetObject(const CGameObject* object) {
    if (!object) return;
    if (target == object) {
        target = nullptr;
        targetDistance = -1;
    }
    if (nearest == object) {
        nearest = nullptr;
        nearestDistance = -1;
    }
    if (item == object) {
        item = nullptr;
        itemDistance = -1;
    }
    std::replace(std::begin(givenUpItems), std::end(givenUpItems), object, static_cast<const CGameObject*>(nullptr));
    if (chasedItem == object) {
        chasedItem = nullptr;
        itemChaseFrames = 0;
    }
    if (obstacle == object) {
        obstacle = nullptr;
        obstacleDistance = -1;
    }
    if (zoneObject == object) {
        zoneObject = nullptr;
        zoneValid = 0;
    }
}

void CComController::OnUpdate() {
    if (coolDown > 0) --coolDown;
    bool down[PAD_BUTTON_COUNT] = {};
    const int lastMoveCommand = moveCommand;
    moveCommand = COM_MOVE_NONE;
    verticalCommand = COM_VERTICAL_NONE;

    if (fighter) Decide();
    PressForState(down);
    if (state != COM_GUARD) PressForMovement(down, lastMoveCommand);

    for (int b = 0; b < PAD_BUTTON_COUNT; ++b) SetFromHeld(b, down[b]);
}

void CComController::PressForState(bool* down) {
    const int action = fighter ? fighter->GetPastAction() : ACT_NONE;
    const bool pressed = mashPhase == MASH_PRESSED;
    const bool jumping = verticalCommand == COM_JUMP || verticalCommand == COM_SOMERSAULT;
    switch (state) {
    case COM_GUARD: down[PAD_DOWN] = true; break;
    case COM_ATTACK:
    case COM_STRONG: down[PAD_ATTACK] = true; break;
    case COM_UP_ATTACK:
        down[PAD_UP] = true;
        down[PAD_ATTACK] = true;
        break;
    case COM_THROW:
    case COM_POWER_THROW: down[PAD_THROW] = true; break;
    case COM_SPECIAL_CHARGE:
    case COM_SUPER_CHARGE: {
        // The charge is started with down held, which a jump would turn into
        // a drop; once charging the button alone goes on.
        const int charging = state == COM_SPECIAL_CHARGE ? ACT_SPECIAL_CHARGE : ACT_SUPER_CHARGE;
        if (action == charging || !jumping) {
            if (action != charging) down[PAD_DOWN] = true;
            if (pressed) down[state == COM_SPECIAL_CHARGE ? PAD_ATTACK : PAD_THROW] = true;
        }
        break;
    }
    case COM_SUPER_RELEASE: down[PAD_THROW] = pressed; break;
    case COM_MASH_RECOVER: down[PAD_JUMP] = pressed; break;
    default: break;
    }

    if (IsHoldState(state)) {
        if (++stepCounter >= holdLength) state = COM_IDLE;
    } else if (IsMashState(state)) {
        if (++stepCounter >= holdLength) {
            mashPhase = pressed ? MASH_RELEASED : MASH_PRESSED;
            stepCounter = 0;
        }
    }
}

void CComController::PressForMovement(bool* down, int lastMoveCommand) {
    switch (moveCommand) {
    case COM_WALK_RIGHT: down[PAD_RIGHT] = true; break;
    case COM_WALK_LEFT: down[PAD_LEFT] = true; break;
    case COM_DASH_RIGHT:
    case COM_DASH_LEFT: {
        // A dash is a double tap: press, let go a few frames, press again.
        if (moveCommand != lastMoveCommand) dashTapCounter = -1;
        bool tap = false;
        switch (fighter ? fighter->moveState : MOVE_STAND) {
        case MOVE_STAND:
            tap = dashTapCounter == -1 || ++dashTapCounter > DASH_TAP_GAP;
            break;
        case MOVE_WALK:
            if (++dashTapCounter > DASH_TAP_GAP) {
                tap = true;
                dashTapCounter = 0;
            }
            break;
        case MOVE_DASH: tap = true; break;
        case MOVE_SKID:
            // On the ground a skid soon runs out; in the air nothing slows it,
            // and a fighter pinned to a wall by it would wait forever, so it
            // taps on as from a walk.
            if (fighter->airborne && ++dashTapCounter > DASH_TAP_GAP) {
                tap = true;
                dashTapCounter = 0;
            }
            break;
        default: break;
        }
        if (tap) down[moveCommand == COM_DASH_RIGHT ? PAD_RIGHT : PAD_LEFT] = true;
        break;
    }
    default: break;
    }

    switch (verticalCommand) {
    case COM_JUMP: down[PAD_JUMP] = true; break;
    case COM_SOMERSAULT:
        down[PAD_UP] = true;
        down[PAD_JUMP] = true;
        break;
    case COM_DROP:
        down[PAD_DOWN] = true;
        down[PAD_JUMP] = true;
        break;
    default: break;
    }

    if (!down[PAD_JUMP]) {
        jumpHoldCounter = 0;
    } else if (++jumpHoldCounter >= JUMP_HOLD_LIMIT) {
        down[PAD_JUMP] = false;
        jumpHoldCounter = 0;
    }
}

bool CComController::CanStart() const {
    return coolDown <= 0 && fighter && fighter->GetPastAction() == ACT_NONE && state == COM_IDLE;
}

void CComController::Begin(int newState, int length) {
    state = newState;
    holdLength = length;
    stepCounter = 0;
    mashPhase = MASH_PRESSED;
}

void CComController::StartAttack() {
    if (!CanStart()) return;
    // Let go before the strong threshold, so a light attack comes out.
    Begin(COM_ATTACK, HoldFrames(attackHold, fighter->strongHoldFrames));
    coolDown = 3 * holdLength;
}

void CComController::StartUpAttack() {
    if (!CanStart()) return;
    Begin(COM_UP_ATTACK, HoldFrames(attackHold, fighter->strongHoldFrames));
    coolDown = 3 * holdLength;
}

void CComController::StartStrongAttack() {
    if (!CanStart()) return;
    Begin(COM_STRONG, HoldFrames(attackHold + fighter->strongHoldFrames, fighter->strongLength));
    coolDown = 3 * holdLength;
}

void CComController::StartThrow() {
    if (!CanStart()) return;
    Begin(COM_THROW, HoldFrames(throwHold, fighter->throwChargeFrames));
    coolDown = 3 * holdLength;
}

void CComController::StartPowerThrow() {
    if (!CanStart()) return;
    const int charge = fighter->throwChargeFrames;
    Begin(COM_POWER_THROW, HoldFrames(throwHold + charge, 2 * charge));
    coolDown = 3 * holdLength;
}

void CComController::BeginIfPaid(int newState, int length, int minMp) {
    if (fighter->mp >= minMp) {
        Begin(newState, length);
    } else {
        state = COM_IDLE;
    }
}

void CComController::StartSpecialCharge() {
    if (CanStart()) BeginIfPaid(COM_SPECIAL_CHARGE, specialMash, COM_SPECIAL_MIN_MP);
}

void CComController::StartSuperCharge() {
    if (CanStart()) BeginIfPaid(COM_SUPER_CHARGE, superMash, COM_SUPER_MIN_MP);
}

// The caller asks for the full-charge super's MP; the charge itself needs a super's.
void CComController::StartSuperMaxCharge() {
    if (CanStart()) BeginIfPaid(COM_SUPER_CHARGE, fullMash, COM_SUPER_MIN_MP);
}

void CComController::ReleaseSpecial() {
    if (coolDown > 0 || !fighter || fighter->GetPastAction() != ACT_SPECIAL_CHARGE) return;
    BeginIfPaid(COM_SPECIAL_RELEASE, holdLength, COM_SPECIAL_MIN_MP);
}

void CComController::ReleaseSuper() {
    if (!fighter || fighter->GetPastAction() != ACT_SUPER_CHARGE) return;
    BeginIfPaid(COM_SUPER_RELEASE, releaseMash, COM_SUPER_MIN_MP);
}

void CComController::StartGuard(int n) {
    state = COM_GUARD;
    guardTime = std::max(guardTime, n);
}

void CComController::StartMashRecover() {
    if (state == COM_MASH_RECOVER) return;
    Begin(COM_MASH_RECOVER, recoverMash);
}

void CComController::Decide() {
    BuildThreatZones();
    const int reaction = fighter->GetPastReaction(delay);
    if (reaction != REACT_NORMAL) {
        StartMashRecover();
        // Stunned, flying or held, it holds its presses while an attack
        // still covers it.
        const bool exposed = reaction == REACT_HIT || reaction == REACT_BLOWN ||
                             reaction == REACT_SPIN || (reaction >= REACT_HELD && reaction <= REACT_HELD_TILTED_BACK) ||
                             reaction == REACT_PUSH;
        if (exposed) {
            for (int i = 0; i < zoneCount; ++i) {
                if (ThreatOverlaps(i)) {
                    state = COM_IDLE;
                    break;
                }
            }
        }
        return;
    }

    if (state == COM_MASH_RECOVER) state = COM_IDLE;
    if (level >= 3 && ReactToThreats()) return;
    if (state == COM_GUARD) {
        --guardTime;
        if (guardTime <= 0 || !fighter->GetPastGuard()) state = COM_IDLE;
    }
    UpdatePlan();
    ChooseTarget();
    FindNearestItem();
    FindNearestObstacle();
    ChooseZone();
    MoveToZone();
    GiveUpUnstartableCharge();
    TriggerPlan();
    FinishPlan();
    AttackInReach();
}

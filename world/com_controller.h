// The computer opponent: a pad that decides once a frame what to press for
// its fighter, seeing the world through the objects' histories a reaction
// delay back.
//
// Files: com_controller.cpp construction, the frame, buttons and the start
// operations; com_perception.cpp targets, items, obstacles and threat zones;
// com_plans.cpp plans, wanted zones, movement and attacks in reach.
#pragma once

#include "platform/controller.h"

class CChara;
class CGameObject;

// What the controller presses (state).
enum ComState {
    COM_IDLE = 0,
    COM_GUARD = 8,             // PAD_DOWN until the guard time runs out
    COM_ATTACK = 9,            // PAD_ATTACK for the hold length: a light attack
    COM_STRONG = 10,           // PAD_ATTACK past the strong threshold
    COM_UP_ATTACK = 11,        // PAD_UP and PAD_ATTACK
    COM_THROW = 13,            // PAD_THROW short of the power grab
    COM_POWER_THROW = 14,      // PAD_THROW past the power-grab threshold
    COM_SPECIAL_CHARGE = 15,   // PAD_DOWN and mashed PAD_ATTACK
    COM_SPECIAL_RELEASE = 16,  // nothing: the charge lets go by itself
    COM_SUPER_CHARGE = 17,     // PAD_DOWN and mashed PAD_THROW
    COM_SUPER_RELEASE = 18,    // mashed PAD_THROW
    COM_MASH_RECOVER = 20,     // mashed PAD_JUMP while hit
};

// The plan: the MP move the controller works toward.
enum ComPlan {
    PLAN_SPECIAL = 16,
    PLAN_SUPER = 18,
    PLAN_SUPER_MAX = 19,
};

// Threat zone types.
enum ComZoneType {
    ZONE_NONE = 0,
    ZONE_GUARD = 8,    // guard for the entry's duration
    ZONE_COUNTER = 9,  // answer with a light attack
};

// Movement commands (moveCommand).
enum ComMove {
    COM_MOVE_NONE = 0,
    COM_WALK_RIGHT = 1,
    COM_WALK_LEFT = 2,
    COM_DASH_RIGHT = 6,
    COM_DASH_LEFT = 7,
};

// Vertical commands (verticalCommand).
enum ComVertical {
    COM_VERTICAL_NONE = 0,
    COM_JUMP = 3,
    COM_SOMERSAULT = 4,  // PAD_UP and PAD_JUMP
    COM_DROP = 5,        // PAD_DOWN and PAD_JUMP
};

// Mash phases.
constexpr int MASH_PRESSED = 21;
constexpr int MASH_RELEASED = 22;

constexpr int COM_THREAT_ZONES = 30;

// MP a special, a super and a planned full-charge super need.
constexpr int COM_SPECIAL_MIN_MP = 10;
constexpr int COM_SUPER_MIN_MP = 50;
constexpr int COM_SUPER_MAX_MIN_MP = 90;
constexpr int COM_LEVELS = 5;

// A world rectangle, y up.
struct ComRect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

class CComController : public CController {
public:
    // level 0..4 (clamped); the fighter must already sit in its slot with its
    // character id set, as the battle binds it.
    CComController(CChara* fighter, int level);
    ~CComController() override;
    CComController(const CComController&) = delete;
    CComController& operator=(const CComController&) = delete;

    // Called by the fighter at the end of its post-update; nothing to do.
    void PostUpdate() override;
    // Drops every reference to an object leaving the world (its target, the
    // nearest foe, item or obstacle, the object its wanted zone is around).
    void ForgetObject(const CGameObject* object);
    // The frame's decision, turned into the fourteen button flags.
    void OnUpdate() override;

    // Start operations; each does nothing unless the controller may start
    // (see CanStart) and sets state, step counter 0 and the pressed phase.
    void StartAttack();
    void StartUpAttack();
    void StartStrongAttack();
    void StartThrow();
    void StartPowerThrow();
    void StartSpecialCharge();
    void StartSuperCharge();
    void StartSuperMaxCharge();
    // Let a running charge go, or (super) press it out.
    void ReleaseSpecial();
    void ReleaseSuper();
    // Guard for at least n frames.
    void StartGuard(int n);
    void StartMashRecover();

    // The decision and its steps, in the order Decide runs them.
    void Decide();
    void BuildThreatZones();
    // Places the next entry around the opponent and returns its index, or -1
    // when the table is full; the caller sets its type and duration.
    int AddThreatZone(const CChara* opponent, float nearX, float top, float farX, float bottom);
    // True when it acted on a threat and the rest of the decision is skipped.
    bool ReactToThreats();
    void UpdatePlan();
    void ChooseTarget();
    void FindNearestItem();
    void FindNearestObstacle();
    void ChooseZone();
    void SetZone(const CGameObject* object, float nearX, float top, float farX, float bottom);
    // The zone on the nearest bottle, until it has been chased too long.
    void ChaseItem();
    void MoveToZone();
    // Back to idle when the charge it presses for cannot start: the MP no
    // longer pays for it, or the presses have not started it for too long.
    void GiveUpUnstartableCharge();
    void TriggerPlan();
    void FinishPlan();
    void AttackInReach();

    CChara* fighter = nullptr;              // not owned
    const CGameObject* zoneObject = nullptr;
    const CChara* target = nullptr;
    float targetDistance = -1;
    const CChara* nearest = nullptr;
    float nearestDistance = -1;             // squared
    const CGameObject* item = nullptr;
    float itemDistance = -1;
    // Bottles chased too long without reaching them (one above every jump)
    // are left for the rest of their life, so the fighter goes for another or
    // for its target; a stage holds no more than a few at once.
    static constexpr int GIVEN_UP_ITEMS = 4;
    const CGameObject* givenUpItems[GIVEN_UP_ITEMS] = {};
    int nextGivenUp = 0;
    const CGameObject* chasedItem = nullptr;
    int itemChaseFrames = 0;
    const CGameObject* obstacle = nullptr;
    float obstacleDistance = -1;
    int level = 0;
    int delay = 0;            // reaction delay in frames
    int attackHold = 0;
    int throwHold = 0;
    int specialMash = 0;      // half-periods of mashing
    int superMash = 0;
    int fullMash = 0;
    int recoverMash = 0;
    int releaseMash = 0;
    int moveCommand = COM_MOVE_NONE;
    int verticalCommand = COM_VERTICAL_NONE;
    int state = COM_IDLE;
    ComRect wantedZone;
    unsigned char zoneValid = 0;
    ComRect threatZones[COM_THREAT_ZONES];
    int zoneTypes[COM_THREAT_ZONES] = {};
    int zoneDurations[COM_THREAT_ZONES] = {};
    int zoneCount = -1;
    int plan = PLAN_SUPER_MAX;
    int planCounter = 0;
    float highJumpThreshold = 0;
    int dashTapCounter = 0;
    int jumpHoldCounter = 0;
    int mashPhase = MASH_PRESSED;
    int stepCounter = 0;
    int holdLength = 0;
    int coolDown = 0;
    int guardTime = 0;
    int planPeriod = 0;
    int chargeStartWait = 0;  // frames pressing for a charge that has not started

private:
    // No cool-down, the fighter free of any action and nothing pressed yet.
    bool CanStart() const;
    void Begin(int newState, int length);
    // Begin when the fighter has minMp, else back to idle.
    void BeginIfPaid(int newState, int length, int minMp);
    // Sets the buttons of the state, then advances its hold or mash.
    void PressForState(bool* down);
    void PressForMovement(bool* down, int lastMoveCommand);
    // An entry of the given type; a duration below 0 keeps the stored one.
    void AddThreat(int type, int duration, const CChara* opponent, float nearX, float top,
                   float farX, float bottom);
    // An entry that keeps the rectangle and duration stored at its index.
    void AddEmptyThreat();
    void AddSpecialThreat(const CChara* opponent);
    void AddSuperThreat(const CChara* opponent, bool full);
    // Whether threat entry i, of any type, overlaps the fighter's body box.
    bool ThreatOverlaps(int i) const;
    bool ZoneOverlapsBody(const ComRect& zone) const;
};

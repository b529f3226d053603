// The fighter's frame: counters and histories, the five input steps with the
// action machine, and the consequences of a hit after the world's passes.
#include "world/chara.h"

#include <algorithm>

#include "app/bank_ids.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "platform/controller.h"
#include "world/attack_object.h"
#include "world/hold_attack.h"
#include "world/stage_map.h"

namespace {

constexpr int PRESS_AGE_CAP = 30;      // a charge is released this long after its last press
constexpr int INTRO_POSE_TICKS = 100;  // the intro pose ends when animTick passes this
constexpr int DASH_WINDOW = 10;        // frames after letting go in which a press dashes
constexpr int COMBO_DECAY_FRAMES = 1000;
constexpr int SPECIAL_START = 4;       // a special charge above this enters the charge state
constexpr int SUPER_MAX_FRAMES = 180;  // the full-charge super must be charged this fast
constexpr int SUPER_MAX_CHARGE = 40;
constexpr int RECOVER_HOP_AGE = 20;    // a press this recent makes the recovery a hop
constexpr float JUMP_SPEED = 20.0f;
constexpr float SOMERSAULT_DEGREES_PER_FRAME = 40.0f;
constexpr int GUARD_GAUGE_FLOOR = -100;

// A counter already at or above its cap is left as it is, so a test for equality with the cap
// stays true until something resets the counter.
void CountUp(int& counter, int cap) {
    if (counter < cap) ++counter;
}

// Both ends are included. The reaction tests below therefore depend on the order of the REACT_
// constants: a new one placed between two bounds joins that group.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Pad reads that a fighter without a pad answers with nothing held.
bool Held(const CController* pad, int button) { return pad && pad->Held(button); }
bool Pressed(const CController* pad, int button) { return pad && pad->Triggered(button); }

}  // namespace

// Timers advance before the input steps run, so a timer that an input step sets to 0 reads 1 in
// the next frame's input. The histories are also written before input and hold the state the
// fighter brought into this frame, not the one this frame's buttons lead to. A computer pad is
// stepped just before ProcessInput, which then reads its fresh buttons.
void CChara::Update() {
    CActor::Update();
    CountUp(animTick, CHARA_COUNTER_CAP);
    CountUp(dirReleaseAge, CHARA_COUNTER_CAP);
    CountUp(jumpBoostTimer, CHARA_COUNTER_CAP);
    CountUp(actionTimer, CHARA_COUNTER_CAP);
    if (mpGainPose > 0) --mpGainPose;
    CountUp(specialPressAge, PRESS_AGE_CAP);
    CountUp(superPressAge, PRESS_AGE_CAP);
    if (introPose && animTick > INTRO_POSE_TICKS) {
        animTick = 0;
        introPose = 0;
    }
    actionHistory[histCursor] = actionState;
    chargeHistory[histCursor] = charge;
    if (isCom && controller) controller->Update();
    ProcessInput();
}

// The order matters. InputMove sets moveState and velocity first, so an attack started in
// InputAction can see that the fighter was moving and replace its speed. InputGuard comes after
// the action machine and so judges the action state of this frame.
void CChara::ProcessInput() {
    InputMove();
    InputJump();
    InputAction();
    InputGuard();
    InputRecover();
}

void CChara::InputMove() {
    const float walk = actionState == ACT_NONE ? walkSpeed : walkSpeed * 0.75f;
    // MP sets the dash speed, from twice the walk when empty to three times when full. With
    // walkSpeed 4 and no action that is 8 to 12; during an action walk falls to 3 and a running
    // dash to 6 to 9. The max keeps an mpMax of 0 from dividing by zero.
    const float dash = (static_cast<float>(mp) / static_cast<float>(std::max(mpMax, 1)) + 2.0f) * walk;
    const bool canWalk = CanWalk();
    int direction = 0;
    if (canWalk && Held(controller, PAD_LEFT)) direction = -1;
    else if (canWalk && Held(controller, PAD_RIGHT)) direction = 1;

    if (direction != 0) {
        facing = direction < 0 ? DIR_LEFT : DIR_RIGHT;
        // A running dash goes on while a direction is held, even through a turn. A new one needs a
        // press soon after the last release, to either side: at dirReleaseAge 9 it dashes, at 10
        // it walks.
        if (moveState == MOVE_DASH) {
            vel[0] = direction * dash;
        } else if (dirReleaseAge < DASH_WINDOW && actionState == ACT_NONE) {
            moveState = MOVE_DASH;
            vel[0] = direction * dash;
        } else {
            moveState = MOVE_WALK;
            vel[0] = direction * walk;
        }
        acc[0] = 0;
        dirHeld = 1;
    } else {
        // Losing CanWalk counts as letting go, because direction is then 0 as well. An override of
        // StartSkid has to leave MOVE_DASH, or this line calls it again in the next frame without
        // a direction.
        if (moveState == MOVE_DASH) StartSkid();
        else if (moveState == MOVE_WALK) sliding = 0;
        if (vel[0] == 0) moveState = MOVE_STAND;
        // The age restarts in the first frame without a direction, not in later ones, so it
        // measures the time since the release.
        if (dirHeld) dirReleaseAge = 0;
        dirHeld = 0;
    }

    if (airborne == 0 && moveState == MOVE_DASH && g_stageMap) g_stageMap->SpawnTrailDust(this);
    const bool braking =
        Held(controller, PAD_DOWN) && airborne == 0 && reaction == REACT_NORMAL && !knockedOut;
    frictionFactor = braking ? 1.5f : 1.0f;
}

void CChara::InputJump() {
    if (CanJump() && Held(controller, PAD_JUMP)) {
        // With down held on the ground, jump drops through the floor instead. jumpHeld is still
        // set below, so the same press can't turn into a take-off when down is released.
        if (Held(controller, PAD_DOWN) && airborne == 0) {
            dropThrough = 1;
            vel[1] -= 4;
        } else {
            if (!jumpHeld && airborne == 0) {
                if (g_stageMap) g_stageMap->SpawnFootDust(this);
                somersault = Held(controller, PAD_UP) ? 1 : 0;
                jumpBoostTimer = 0;
                PlaySound3D(SOUND3D_STEP, GetX(), GetY(), GetZ(), GetVX(), GetVY(), 0, false);
            }
            // Upward speed is renewed while the button stays down, which makes a longer hold a
            // higher jump. With jumpBoostFrames 5 the timer values 0 to 4 give five boosted
            // frames; a somersault then restarts the timer for five more.
            if (jumpBoostTimer < jumpBoostFrames) {
                vel[1] = JUMP_SPEED;
                airborne = 1;
            } else if (somersault) {
                // A somersault gets a second boost period, without the spin.
                somersault = 0;
                jumpBoostTimer = 0;
                vel[1] = JUMP_SPEED;
                airborne = 1;
            }
        }
        jumpHeld = 1;
    } else {
        if (airborne) {
            somersault = 0;
            jumpBoostTimer = 1000;  // no more boost before the next take-off
        }
        jumpHeld = 0;
    }
    if (somersault) {
        // The angle follows from the boost timer instead of being accumulated: timer 9 gives 360
        // degrees, one full turn. The sign makes the spin follow the facing.
        const float degrees = static_cast<float>(jumpBoostTimer) * SOMERSAULT_DEGREES_PER_FRAME;
        SetAngle(facing == DIR_RIGHT ? -degrees : degrees);
    }
}

// Charge is built by repeated presses, not by holding. From -20 with chargeSpeed 4 a press adds 5,
// so the fifth reaches 5, passes SPECIAL_START and enters the charge state. Down is needed to
// begin; once charging with MP left, the attack button alone is enough.
bool CChara::InputSpecialCharge() {
    if (!CanChargeSpecial()) return false;
    const bool down = Held(controller, PAD_DOWN) || (actionState == ACT_SPECIAL_CHARGE && mp > 0);
    if (!down || !Pressed(controller, PAD_ATTACK)) return false;
    specialCharge += Player().chargeSpeed + 1;
    charge = specialCharge;
    // Capping at mp keeps the price within what the fighter had at the press. It also means that
    // with 4 MP or less the charge state can't be entered.
    specialCharge = std::min({specialCharge, mp, CHARA_CHARGE_MAX});
    specialPressAge = 0;
    // The press counts as used even below the threshold, so ACT_NONE doesn't start a normal attack
    // with it.
    if (specialCharge <= SPECIAL_START) return true;
    if (actionState != ACT_SPECIAL_CHARGE) {
        DropObjects();
        actionTimer = 0;
        SpecialChargeStart();
    }
    actionState = ACT_SPECIAL_CHARGE;
    return true;
}

bool CChara::InputSuperCharge() {
    if (!CanChargeSuper()) return false;
    const bool down = Held(controller, PAD_DOWN) ||
                      (actionState == ACT_SUPER_CHARGE && mp > SUPER_BASE_COST - 1);
    if (!down || !Pressed(controller, PAD_THROW)) return false;
    superCharge += Player().chargeSpeed;
    charge = superCharge;
    // The base cost is set aside here: with 70 MP the charge stops at 20, and the release costs 20
    // + 50 = 70. Below 50 MP the value stays negative and the charge state isn't entered.
    superCharge = std::min({superCharge, mp - SUPER_BASE_COST, CHARA_CHARGE_MAX});
    if (superCharge >= 0 && actionState != ACT_SUPER_CHARGE) {
        SuperChargeStart();
        DropObjects();
        actionTimer = 0;
        actionState = ACT_SUPER_CHARGE;
        superChargeFrames = 0;
    }
    superPressAge = 0;
    return true;
}

void CChara::NotifyThrowButton() {
    if (Pressed(controller, PAD_THROW)) OnThrowButton();
}

// A walking or dashing fighter carries on at three quarters of walking speed, with friction off so
// the motion lasts into the attack. A dash is cut down to a walk; a standing or skidding fighter
// keeps its velocity.
void CChara::EnterFromIdle(int state) {
    const bool moving = moveState == MOVE_WALK || moveState == MOVE_DASH;
    actionState = state;
    actionTimer = 0;
    if (moving) {
        vel[0] = (facing == DIR_RIGHT ? 0.75f : -0.75f) * walkSpeed;
        acc[0] = 0;
        moveState = MOVE_WALK;
        frictionOn = 0;
        sliding = 0;
    }
}

void CChara::EnterStrong(int length) {
    actionState = ACT_STRONG;
    actionTimer = 0;
    actionLength = length;
    StrongAttackStart();
    StrongAttackUpdate();
}

// The carry ends: the grab throws and goes, and the throw recovery begins.
void CChara::ThrowCarried(int nextState) {
    actionState = nextState;
    actionTimer = 0;
    // The throw message has to go out before SetGrabObj, which kills the grab object. actionLength
    // is left alone, so the recovery lasts as long as the carry did: a carry of 12 frames is
    // followed by 12 frames of throw.
    SendAttackMessage(grabObj, ATKMSG_THROW);
    SetGrabObj(nullptr);
    const CCharaData* record = Record();
    if (record) PlaySound3D(record->throwSound, GetX(), GetY(), GetZ(), GetVX(), GetVY(), 0, false);
    OnThrowRelease();
}

void CChara::InputAction() {
    const bool attack = Held(controller, PAD_ATTACK);
    const bool throwNow = Held(controller, PAD_THROW);
    // Both steps are called before their results are combined, so a use of the special charge
    // doesn't keep the super step from seeing its own button.
    const bool special = InputSpecialCharge();
    const bool super = InputSuperCharge();
    NotifyThrowButton();
    ActOnState(attack, throwNow, special || super);
    // Stored after ActOnState, which compares them with the current buttons to tell a new press
    // from a hold.
    attackHeld = attack ? 1 : 0;
    throwHeld = throwNow ? 1 : 0;
}

// The switch looks at the state once, so a state entered here gets its own case in the next frame.
// Moves that must act at once have their Update called directly on entry.
void CChara::ActOnState(bool attack, bool throwNow, bool chargeUsed) {
    const bool attackPress = attack && !attackHeld;
    const bool throwPress = throwNow && !throwHeld;
    const bool up = Held(controller, PAD_UP);

    switch (actionState) {
    case ACT_NONE:
        if (chargeUsed || !CanAttack()) break;
        // EndAction zeroes actionTimer, so in this state it measures idle time. The combo loses
        // one step per 1000 idle frames.
        if (!attack && comboCount > 0 && actionTimer >= COMBO_DECAY_FRAMES) {
            --comboCount;
            actionTimer = 0;
        }
        if (attackPress) {
            // The count rises when a light attack is released, not on the press. With maxCombo 3,
            // three light attacks bring it to 3 and the fourth press starts the combo end.
            if (comboCount < maxCombo) {
                EnterFromIdle(up ? ACT_UP_ATTACK_HELD : ACT_ATTACK_HELD);
            } else {
                EnterFromIdle(up ? ACT_UP_COMBO_END : ACT_COMBO_END);
                comboCount = 0;
            }
        }
        // A press of both buttons in one frame grabs.
        if (throwPress) {
            EnterFromIdle(ACT_GRAB);
            StartThrow();
        }
        break;

    case ACT_ATTACK_HELD:
    case ACT_UP_ATTACK_HELD: {
        const bool forward = actionState == ACT_ATTACK_HELD;
        if (!attack) {
            // The light attack lasts as long as the button was held: a release at timer 5 gives 5
            // frames.
            actionLength = actionTimer;
            actionState = forward ? ACT_LIGHT : ACT_UP_LIGHT;
            actionTimer = 0;
            ++comboCount;
            if (forward) {
                vel[0] = facing == DIR_RIGHT ? 4.0f : -4.0f;
                LightAttack();
            } else {
                LightAttackUp();
            }
        } else if (actionTimer > strongHoldFrames) {
            actionState = forward ? ACT_STRONG_HELD : ACT_UP_STRONG_HELD;
            actionTimer = 0;
            comboCount = 0;
        }
        break;
    }

    case ACT_LIGHT:
    case ACT_UP_LIGHT:
    case ACT_UP_STRONG:
    case ACT_THROW:
    case ACT_POWER_THROW:
        if (actionTimer >= actionLength) EndAction();
        break;

    case ACT_STRONG_HELD:
    case ACT_UP_STRONG_HELD: {
        // -1 means keep waiting. With strongHoldFrames 10, a release at timer 4 gives length 14,
        // and holding on to timer 10 gives the full 20.
        int length = -1;
        if (!attack) length = actionTimer + strongHoldFrames;
        else if (actionTimer >= strongHoldFrames) length = strongLength;
        if (length < 0) break;
        if (actionState == ACT_STRONG_HELD) {
            EnterStrong(length);
        } else {
            actionState = ACT_UP_STRONG;
            actionTimer = 0;
            actionLength = length;
            StrongAttackUp();
        }
        break;
    }

    case ACT_COMBO_END:
        // The button no longer matters here: the wind-up runs its full length and the strong
        // attack follows at full length.
        if (actionTimer >= strongLength) EnterStrong(strongLength);
        break;

    case ACT_UP_COMBO_END:
        if (actionTimer >= strongLength) {
            actionState = ACT_UP_STRONG;
            actionTimer = 0;
            actionLength = strongLength;
            StrongAttackUp();
        }
        break;

    case ACT_STRONG:
        StrongAttackUpdate();
        break;

    case ACT_GRAB:
        if (throwNow) {
            if (actionTimer >= throwChargeFrames) {
                actionState = ACT_POWER_GRAB;
                actionTimer = 0;
                SendAttackMessage(grabObj, ATKMSG_POWERTHROW);
            }
        } else if (actionTimer < throwMinFrames || !HasListedVictim(grabObj)) {
            EndAction();
        } else {
            actionLength = actionTimer;
            actionState = ACT_CARRY;
            actionTimer = 0;
            SendAttackMessage(grabObj, ATKMSG_CATCH);
        }
        break;

    case ACT_CARRY:
        if (actionTimer >= actionLength) ThrowCarried(ACT_THROW);
        break;

    case ACT_POWER_GRAB: {
        // As with the strong attack: with throwChargeFrames 15, a release at timer 6 gives a carry
        // of 21 frames and a full hold 30. Without a victim the grab ends at that point.
        int length = -1;
        if (!throwNow) length = actionTimer + throwChargeFrames;
        else if (actionTimer >= throwChargeFrames) length = 2 * throwChargeFrames;
        if (length < 0) break;
        if (!HasListedVictim(grabObj)) {
            EndAction();
            break;
        }
        actionState = ACT_POWER_CARRY;
        actionTimer = 0;
        actionLength = length;
        SendAttackMessage(grabObj, ATKMSG_CATCH);
        break;
    }

    case ACT_POWER_CARRY:
        if (actionTimer >= actionLength) ThrowCarried(ACT_POWER_THROW);
        break;

    case ACT_SPECIAL_CHARGE:
        // Update stops the age at PRESS_AGE_CAP, so this holds 30 frames after the last press. A
        // further press resets the age and puts the release off.
        if (!chargeUsed && specialPressAge == PRESS_AGE_CAP) {
            actionState = ACT_SPECIAL;
            actionTimer = 0;
            charge = specialCharge;
            AddMP(-charge);
            SpecialStart();
            SpecialUpdate();
        }
        SpecialChargeUpdate();  // the release frame included
        break;

    case ACT_SPECIAL:
        SpecialUpdate();
        break;

    case ACT_SUPER_CHARGE:
        ++superChargeFrames;
        // Judged anew each frame, so a slow charge loses the qualification. The 30 frames of
        // waiting count too: the last press must come by frame 150 to release by 180. A charge of
        // 40 takes at least 90 MP because of the cap in InputSuperCharge.
        superMax = superChargeFrames <= SUPER_MAX_FRAMES && superCharge >= SUPER_MAX_CHARGE;
        if (!chargeUsed && superPressAge == PRESS_AGE_CAP) {
            charge = superCharge;
            AddMP(-(charge + SUPER_BASE_COST));
            actionTimer = 0;
            if (superMax) {
                actionState = ACT_SUPER_MAX;
                SuperMaxStart();
                SuperMaxUpdate();
            } else {
                actionState = ACT_SUPER;
                SuperStart();
                SuperUpdate();
            }
        }
        SuperChargeUpdate();  // the release frame included
        break;

    case ACT_SUPER:
        SuperUpdate();
        break;

    case ACT_SUPER_MAX:
        SuperMaxUpdate();
        break;

    default:
        break;
    }
}

void CChara::InputGuard() {
    if (CanGuard() && Held(controller, PAD_DOWN)) {
        // Guarding holds down to gauge 0 and breaks below it: from 60 it lasts 60 frames and fails
        // in the 61st. Holding on just sinks the gauge towards the floor. Letting go lifts a
        // negative gauge to 0 at once, then it refills by 1 a frame.
        guardGauge = std::max(guardGauge - 1.0f, static_cast<float>(GUARD_GAUGE_FLOOR));
        guarding = guardGauge >= 0 ? 1 : 0;
    } else {
        if (guardGauge < 0) guardGauge = 0;
        else guardGauge = std::min(guardGauge + 1.0f, guardGaugeMax);
        guarding = 0;
    }
}

void CChara::InputRecover() {
    if (knockedOut) return;
    const bool stunned = reaction == REACT_HIT || reaction == REACT_BLOWN ||
                         reaction == REACT_SPIN || reaction == REACT_PUSH;
    const bool held = InRange(reaction, REACT_CARRIED, REACT_CARRIED_LIMP_TILTED_BACK);
    if (!stunned && !held) return;

    if (Pressed(controller, PAD_JUMP)) {
        recoverPressAge = 0;
        int advance = 0;
        if (stunned) {
            if (mp <= 0) {
                advance = recoverStepLow;
            } else {
                // With recoverStep 5, a press advances the reaction by 6 when blown away, 5 in a
                // spin and 7 in a plain hit or push, for 1 MP. While carried the advance is random
                // and costs 2 MP.
                const int bonus = reaction == REACT_BLOWN ? 1 : reaction == REACT_SPIN ? 0 : 2;
                advance = recoverStep + bonus;
                AddMP(-1);
            }
        } else if (mp <= 0) {
            advance = static_cast<int>(RandomRange(1, static_cast<float>(recoverRandLow)));
        } else {
            advance = static_cast<int>(RandomRange(2, static_cast<float>(recoverRandHigh)));
            AddMP(-2);
        }
        reactionTimer += advance;
        ++recoverPresses;
        if (reactionTimer >= reactionDuration) Recover();
    } else if (recoverPresses > 0) {
        ++recoverPressAge;
    }
}

void CChara::OnReaction() {
    recoverPresses = 0;
    recoverPressAge = 0;
    // A normal or held reaction leaves the stored one in place, so PostUpdate still learns of a
    // hit that such a reaction has replaced.
    if (reaction != REACT_NORMAL && !InRange(reaction, REACT_HELD, REACT_HELD_TILTED_BACK)) struckReaction = reaction;
}

void CChara::Recover() {
    // When InputRecover makes the call, the press has just set the age to 0, so the hop applies.
    // If the reaction ends by other means, the last press must be at most 20 frames old.
    if (recoverPresses > 0 && recoverPressAge <= RECOVER_HOP_AGE) {
        vel[0] /= 2;
        vel[1] = 16;
    }
    recoverPresses = 0;
    recoverPressAge = 0;
    CActor::Recover();
}

void CChara::PostUpdate() {
    // A hit ends what the fighter was doing even when the reaction it set is
    // gone by now: a hold in the same frame replaced it, or the actor's
    // post-update freed the fighter because its holder is gone. A move left
    // running without gravity would keep the hit's speed and never end.
    const int struckBy = struckReaction;
    struckReaction = REACT_NONE;
    // Read before the actor's post-update, which can free the fighter; held is read after it and
    // describes the outcome.
    const bool caught = InRange(reaction, REACT_CARRIED, REACT_CARRIED_LIMP_TILTED_BACK);
    CActor::PostUpdate();
    const bool held = InRange(reaction, REACT_HELD, REACT_HELD_TILTED_BACK);
    if (held) {
        // A special or super charge may continue while the fighter is held; another action breaks
        // the hold instead.
        const bool running = actionState != ACT_NONE && actionState != ACT_SPECIAL_CHARGE &&
                             actionState != ACT_SUPER_CHARGE;
        if (running) Recover();  // the fighter slips free
    }
    if (struckBy != REACT_NONE || caught || (!held && reaction != REACT_NONE && reaction != REACT_NORMAL)) {
        if (InRange(reaction, REACT_HIT, REACT_SPIN) || InRange(struckBy, REACT_HIT, REACT_SPIN)) {
            // Being hit while charging costs MP: a special charge of 30 loses 15, a super charge
            // of 20 loses 60, and one of 40 that qualifies for the full super loses 90. This has
            // to come before EndAction, which clears the charge and the state it depends on.
            int cost = 0;
            if (actionState == ACT_SPECIAL_CHARGE) cost = charge / 2;
            else if (actionState == ACT_SUPER_CHARGE)
                cost = superMax ? charge + SUPER_BASE_COST : charge / 2 + SUPER_BASE_COST;
            if (cost != 0) AddMP(-cost);
        }
        EndAction();
        guardGauge = guardGaugeMax;
    }
    // Tested after the hit handling, so a fighter whose carry was just ended sends no message.
    if ((actionState == ACT_CARRY || actionState == ACT_POWER_CARRY) && grabObj)
        SendAttackMessage(grabObj, ATKMSG_FOLLOW);
    if (controller) controller->PostUpdate();
}

// comboCount is kept, which lets separate light attacks add up to a combo.
void CChara::EndAction() {
    actionState = ACT_NONE;
    actionTimer = 0;
    DropObjects();
    ClearCharges();
}

void CChara::ClearCharges() {
    charge = 0;
    // The -20 is a run-up that takes several presses before a charge state begins. With
    // chargeSpeed 4 a super goes -16, -12, -8, -4, 0 and starts on the fifth press.
    specialCharge = -20;
    specialPressAge = 0;
    superCharge = -20;
    superPressAge = 0;
    superChargeFrames = 0;
    superMax = 0;
}

// The skid lasts until InputMove finds the horizontal speed at 0 and returns the fighter to
// standing.
void CChara::StartSkid() {
    frictionOn = 1;
    sliding = 1;
    moveState = MOVE_SKID;
}

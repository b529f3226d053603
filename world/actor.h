// The solid body of the battle: HP and MP, hit reactions, guarding, landing
// on the stage map, walls, friction, a rotated body box and contact lists.
#pragma once

#include <memory>

#include "world/collision_box.h"
#include "world/game_object.h"
#include "world/object_link.h"

class CAttackObject;

// The actor's reaction state, and the reaction argument of TakeHit.
enum ReactionState {
    REACT_NONE = 0,    // as an argument only: no change of state
    REACT_NORMAL = 1,  // free to act
    REACT_HIT = 2,     // hit stun; recovers after resting on the ground
    REACT_BLOWN = 3,   // knocked flying, turned 90 degrees; may land an extra hit
    REACT_SPIN = 4,    // knocked flying, spinning; may land an extra hit
    // 5: no special handling anywhere.
    // 6..9: held without gravity; 10..17: held or carried, no gravity or floor.
    // In each group of four the first shows the body unrotated, the others
    // turn it upside down, a quarter turn forward or a quarter turn back.
    REACT_HELD = 6,
    REACT_HELD_UPSIDE_DOWN = 7,
    REACT_HELD_TILTED = 8,
    REACT_HELD_TILTED_BACK = 9,
    REACT_CARRIED = 10,            // drawn in the hit-stun pose
    REACT_CARRIED_UPSIDE_DOWN = 11,
    REACT_CARRIED_TILTED = 12,
    REACT_CARRIED_TILTED_BACK = 13,
    REACT_CARRIED_LIMP = 14,       // drawn in the knocked-flying pose
    REACT_CARRIED_LIMP_UPSIDE_DOWN = 15,
    REACT_CARRIED_LIMP_TILTED = 16,
    REACT_CARRIED_LIMP_TILTED_BACK = 17,
    REACT_PUSH = 18,   // as an argument only: a push that becomes NONE or HIT
};

// What an item is, for the pickup pass.
enum ItemType {
    ITEM_NONE = 0,
    ITEM_BOTTLE = 1,  // a vesk bottle, whose mp holds its size 0..2
};

// The walls that hold bodies in (not symmetric about the 2240-unit map).
constexpr float WALL_LEFT = 128.0f;
constexpr float WALL_RIGHT = 2111.0f;

class CActor : public CGameObject {
public:
    CActor();
    ~CActor() override;

    // Histories, spin, reaction timer; resets angle, friction and guard damage.
    void Update() override;
    // Target upkeep, posture, and recovery when the holder went away.
    void PostUpdate() override;
    bool UsesGravity() const override;
    // Gravity, motion step, friction with the slide sound and dust, recovery.
    void Move() override;

    // Called once, when HP first drops below 0.
    virtual void OnKnockout();
    // Two bodies push apart only when both are solid; items must be solid to be picked up.
    virtual bool IsSolid() const;
    virtual bool CanPickUp() const;
    // What the body is to the pickup pass: ITEM_NONE unless it is an item.
    virtual int GetItemType() const;
    // A fighter picked the item up (after it received the item's MP).
    virtual void OnPickedUp();
    virtual bool UsesFloor() const;
    virtual bool CanBeHit() const;
    virtual bool UsesWalls() const;
    virtual bool CanExtraHit() const;
    // Body-box edge offsets from the position, rotated by angle.
    virtual float GetBoxLeft() const;
    virtual float GetBoxTop() const;
    virtual float GetBoxRight() const;
    virtual float GetBoxBottom() const;
    // Guard upkeep and the body angle by reaction.
    virtual void UpdatePosture();
    // The reaction to a hit; damage is 0 or negative.
    virtual void TakeHit(float vx, float vy, int damage, int reaction, int facing, int duration,
                         bool guardable, int guardDamage);
    // The ground pass: landing and walls.
    virtual void UpdateGround();
    virtual void ClampToWalls();
    virtual void AddHP(int n);
    // Called by TakeHit after AddHP with the same signed amount.
    virtual void OnDamaged(int n, int duration);
    virtual void AddMP(int n);
    virtual bool GetPastGuard() const;
    virtual bool GetPastGuard(int n) const;
    virtual int GetPastReaction() const;
    virtual int GetPastReaction(int n) const;
    virtual void AddTeammate(CGameObject* object);
    virtual void ClearTeammates();
    virtual void AddContact(CGameObject* object);
    // Contacts back to the teammates, so a body never clashes with its own team.
    virtual void ResetContacts();
    virtual bool HasContact(const CGameObject* object) const;
    virtual void MergeContacts(const CObjectLink* list);
    // Multiplies the damage of the attack objects this body owns.
    virtual float GetAttackFactor() const;
    virtual bool IgnoresLightHit() const;
    virtual bool IsIdle() const;
    virtual void CheckLanding();
    virtual void OnLanded();
    // Called whenever TakeHit sets a reaction state.
    virtual void OnReaction();
    // Back to REACT_NORMAL; an override must end here so the holder is told.
    virtual void Recover();

    float GetLeft() const { return GetX() + GetBoxLeft(); }
    float GetRight() const { return GetX() + GetBoxRight(); }
    float GetTop() const { return GetY() + GetBoxTop(); }
    float GetBottom() const { return GetY() + GetBoxBottom(); }
    void CreateBodyBox(float left, float top, float right, float bottom);
    // Puts the foot one unit above height h.
    void PlaceOnFloor(float x, float h, float z);
    // Lands the body on the map row under foot; false when it does not land.
    bool TestFloor(float x, float foot);
    // Stores the angle brought into 0..360 (360 itself excluded).
    void SetAngle(float degrees);
    void SetReaction(int r) { reaction = r; }
    void ReduceReactionTimer(int n);
    // Drops object from the teammates and contacts before it is deleted.
    void ForgetObject(const CGameObject* object);
    float GetHPRatio() const;
    float GetMPRatio() const;
    bool IsGuarding() const { return guarding != 0; }
    int GetReaction() const { return reaction; }

    unsigned char knockedOut = 0;
    int hp = 0;
    int hpMax = 0;
    int mp = 0;
    int mpMax = 0;
    float weight = 0;  // 0..600; scales knockback and the extra hit
    std::unique_ptr<CCollisionBox> bodyBox;  // none: never hit by attacks
    CAttackObject* holder = nullptr;  // the hold-mode attack holding this body
    CObjectLink* teammates = nullptr;
    CObjectLink* contacts = nullptr;  // bodies clashed with or hit by since the last recovery
    float angle = 0;                  // degrees, counter-clockwise; 0 every Update
    int airborne = 1;
    float footY = 0;                  // foot height remembered for the landing test
    unsigned char dropThrough = 0;    // the next platform row is passed once
    unsigned char frictionOn = 0;
    unsigned char sliding = 0;
    float frictionFactor = 1.0f;
    int spin = 0;                     // 0..359, drives the REACT_SPIN rotation
    unsigned char rotateByReaction = 0;
    int reactionTimer = 0;
    int reactionDuration = 0;
    unsigned char reactionTimerOn = 0;
    int reaction = REACT_NORMAL;
    int histReaction[HISTORY_LENGTH] = {};
    unsigned char guarding = 0;
    unsigned char histGuard[HISTORY_LENGTH] = {};
    float guardGauge = 0;
    float guardDamage = 0;  // guard damage received this frame
    float guardGaugeMax = 0;
    unsigned char slideSoundPlayed = 0;

private:
    float RotatedBoxEdge(int edge) const;
};

// The hitting part of every move: boxes, hit parameters, the victim list and
// the knockback, damage, sounds and effects of a hit.
#pragma once

#include <memory>

#include "world/collision_box.h"
#include "world/game_object.h"
#include "world/object_link.h"

class CActor;

// Launch direction of a hit; angles counter-clockwise from +x, y up.
enum KnockbackMode {
    KNOCK_FORWARD = 1,         // 0 facing right, 180 facing left
    KNOCK_UP_TOWARD = 2,       // toward the victim, upward, limited to 45..135
    KNOCK_DOWN_TOWARD = 3,     // toward the victim, downward, limited to -135..-45
    // 4 and 5, like any unknown value: no knockback.
    KNOCK_UP_FORWARD = 6,      // 45 facing right, else 135
    KNOCK_UP_BACKWARD = 7,     // 45 facing left, else 135
    KNOCK_DOWN_FORWARD = 8,    // -45 facing right, else -135
    KNOCK_DOWN_BACKWARD = 9,   // -45 facing left, else -135
    KNOCK_DRAG = 10,           // drag the victim along, then as KNOCK_UP_FORWARD
    KNOCK_UP = 11,             // 90
    KNOCK_DOWN = 12,           // -90
    KNOCK_ALONG_VELOCITY = 13, // along the attack's own velocity; none at rest
};

class CAttackObject : public CGameObject {
public:
    // The derived class loads its parameters and allocates its boxes itself.
    CAttackObject();
    // Parameters from attack record attackNumber (a neutral attack without
    // one) and one mirrored box with the given edges.
    CAttackObject(CGameObject* owner, float left, float top, float right, float bottom,
                  int attackNumber);
    // Parameters as SetParams takes them, and one mirrored box.
    CAttackObject(CGameObject* owner, float left, float top, float right, float bottom, int damage,
                  float damageMin, float force, int reactionTime, int guardDamage, bool guardable,
                  bool attached, bool unusedFlag, int knockMode, int reaction, int unusedValue,
                  int durability, int hitSound, int guardSound, int smokeCount, int smokeR,
                  int smokeG, int smokeB, int starCount, int starRimR, int starRimG, int starRimB,
                  int starCentreR, int starCentreG, int starCentreB, int sparkR, int sparkG,
                  int sparkB);
    ~CAttackObject() override;

    // Runs Behave; an attack records no history.
    void Update() override;
    // Owner upkeep, then the victim list upkeep.
    void PostUpdate() override;
    // The owner's team; NO_TEAM without one.
    int GetTeam() const override;
    bool UsesGravity() const override;
    // While attached to an existing owner these answer the owner's values.
    int GetFacing() const override;
    float GetX() const override;
    float GetY() const override;
    float GetZ() const override;
    float GetVX() const override;
    float GetVY() const override;
    float GetVZ() const override;

    // An attack message from the owner's action machine; nothing here.
    virtual void Message(int code);
    // The hit pass tests the attack only while this is true.
    virtual bool IsActive() const;
    // Sound, effects and knockback for a newly listed victim.
    virtual void ApplyHit(CActor* victim);
    virtual bool HasVictim(const CGameObject* object) const;
    // Lists object as a new victim; false when it is already listed.
    virtual bool AddVictim(CActor* object);
    // Marks the victim's link inactive and clears its holder.
    virtual void ReleaseVictim(CActor* object);
    // The concrete attack's per-frame behaviour.
    virtual void Behave();
    // Called at the end of every ApplyHit.
    virtual void OnHitLanded();
    virtual void UpdateVictims();
    // The victim is no longer held by this attack.
    virtual bool IsFreed(const CActor* victim) const;
    virtual void HitEffect(float x, float y, float z);
    virtual void GuardEffect(float x, float y, float z);
    virtual void SparkEffect(float x, float y, float z);
    virtual void StarEffect(float x, float y, float z);
    virtual void SmokeEffect(float x, float y, float z);

    void SetParams(CGameObject* owner, int damage, float damageMin, float force, int reactionTime,
                   int guardDamage, bool guardable, bool attached, bool unusedFlag, int knockMode,
                   int reaction, int unusedValue, int durability, int hitSound, int guardSound,
                   int smokeCount, int smokeR, int smokeG, int smokeB, int starCount, int starRimR,
                   int starRimG, int starRimB, int starCentreR, int starCentreG, int starCentreB,
                   int sparkR, int sparkG, int sparkB);
    // Parameters from attack record number, with damage grown by the owner's charge.
    void LoadParams(CGameObject* owner, int number);
    void AllocBoxes(int n);
    void SetDamageSpread(float fraction);
    // damage x a random fraction between damageMin and damageMax, at least 1.
    int RollDamage();
    void Knockback(CActor* victim, float radians);
    void KnockbackDeg(CActor* victim, float degrees);
    void ClearVictims();
    // Held victims stay held a little longer.
    void ProlongHold();
    CGameObject* GetOwner() const { return owner; }
    // Drops every reference to object (as victim or owner) before it is deleted.
    void ForgetObject(const CGameObject* object);

    int reaction = 0;
    int damage = 0;
    float damageMin = 0;
    float damageMax = 1;
    float force = 0;
    int reactionTime = 0;
    CObjectLink* victims = nullptr;  // newest first; active marks a victim still held
    int fightersHit = 0;
    unsigned char attached = 0;
    std::unique_ptr<CCollisionBox[]> boxes;
    int boxCount = 0;
    unsigned char unlinkOnRelease = 1;
    unsigned char releaseOnSeparate = 1;
    CGameObject* owner = nullptr;  // not owned
    int knockMode = 0;
    int holdMode = 0;              // 1: victims are held
    int smoke[4] = {};             // count, red, green, blue
    int stars[7] = {};             // count, rim rgb, centre rgb
    int spark[3] = {};             // red, green, blue
    unsigned char guardable = 0;
    int guardDamage = 0;
    int hitSound = 0;
    int guardSound = 0;

protected:
    // One box with the given edges, owned by this object and mirrored.
    void SetSingleBox(float left, float top, float right, float bottom);
    // The victim listed by link, released: fighter count and the link itself.
    CObjectLink* ReleaseLink(CObjectLink* previous, CObjectLink* link);

private:
    bool FollowsOwner() const { return attached && owner; }
};

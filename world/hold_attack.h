// Attacks that catch and hold the bodies they touch, and the grab-and-throw
// every fighter makes, driven by the thrower's attack messages.
#pragma once

#include "world/attack_object.h"

// Messages the thrower's action machine sends to its grab.
constexpr int ATKMSG_CATCH = 1;         // the victim is caught and carried
constexpr int ATKMSG_THROW = 2;         // throw the carried victims
constexpr int ATKMSG_POWERTHROW = 3;    // the later throw is stronger and spins
constexpr int ATKMSG_FOLLOW = 10000;    // carried victims follow the thrower

// Lists and holds whatever it touches instead of knocking it away.
class CHoldAttack : public CAttackObject {
public:
    CHoldAttack();
    // Frees the victims it still lists unless releaseOnDestroy was cleared.
    ~CHoldAttack() override;

    void Message(int code) override;
    bool IsActive() const override;
    // A touch only lists and holds the victim.
    void ApplyHit(CActor* victim) override;

    unsigned char releaseOnDestroy = 1;
};

// The grab of PAD_THROW: catches bodies, carries them, throws them.
class CThrowAttack : public CHoldAttack {
public:
    CThrowAttack(CGameObject* owner, float left, float top, float right, float bottom, float force,
                 int holdTime, float carryOffset);

    void Message(int code) override;
    // Catches only until the catch message came.
    bool IsActive() const override;
    // Holds the victim in place, turned toward the thrower.
    void ApplyHit(CActor* victim) override;
    void Behave() override;

    int grabbed = 0;
    float carryOffset = 0;  // forward distance of a carried victim

private:
    void Carry();
    void Throw();
};

// A grab that could not be registered is null: it holds no victim and
// messages to it go nowhere.
bool HasListedVictim(const CAttackObject* grab);
void SendAttackMessage(CAttackObject* attack, int code);

// A character for tests: loads nothing, makes the forward strong hit from the
// character record, ends its special and supers after a set number of frames,
// and shows fixed intro and victory cells. A scripted pad drives it.
#pragma once

#include "app/game_data.h"
#include "world/attack_object.h"
#include "world/chara.h"

namespace testsupport {

// How often and when the move hooks ran.
struct MoveCalls {
    int strongStart = 0, strongUpdate = 0;
    int specialChargeStart = 0, specialChargeUpdate = 0;
    int specialStart = 0, specialUpdate = 0;
    int superStart = 0, superUpdate = 0;
    int superMaxStart = 0, superMaxUpdate = 0;
    int throwReleases = 0, throwButtons = 0;
    int timerAtStrongStart = -1;
    int chargeAtStart = -1;  // charge when the last special or super began
};

class CCharaTest : public CChara {
public:
    static constexpr int MOVE_FRAMES = 20;  // specials and supers end after this
    static constexpr int INTRO_CELL = 40;
    static constexpr int WIN_CELL = 41;

    void LoadGraphics() override {}

    void StrongAttackStart() override {
        ++calls.strongStart;
        calls.timerAtStrongStart = actionTimer;
        CChara::StrongAttackStart();
        const CCharaData& r = *g_charaData[charaId];
        const DataBox& b = r.strongBox;
        SetAttackObj(new CAttackObject(
            this, static_cast<float>(b.left), static_cast<float>(b.top),
            static_cast<float>(b.right), static_cast<float>(b.bottom), r.strongDamage,
            r.strongDamageMin, static_cast<float>(r.strongForce), r.strongReactionTime, 5, true,
            true, false, KNOCK_UP_FORWARD, REACT_BLOWN, 0, -1, r.strongHitSound,
            r.strongGuardSound, 0, 0, 0, 0, 2, 255, 255, 0, 255, 255, 255, 255, 255, 0));
    }
    void StrongAttackUpdate() override {
        ++calls.strongUpdate;
        CChara::StrongAttackUpdate();
    }
    void SpecialChargeStart() override { ++calls.specialChargeStart; }
    void SpecialChargeUpdate() override { ++calls.specialChargeUpdate; }
    void SpecialStart() override {
        ++calls.specialStart;
        calls.chargeAtStart = charge;
    }
    void SpecialUpdate() override {
        ++calls.specialUpdate;
        EndAfterMove();
    }
    void SuperStart() override {
        ++calls.superStart;
        calls.chargeAtStart = charge;
    }
    void SuperUpdate() override {
        ++calls.superUpdate;
        EndAfterMove();
    }
    void SuperMaxStart() override {
        ++calls.superMaxStart;
        calls.chargeAtStart = charge;
    }
    void SuperMaxUpdate() override {
        ++calls.superMaxUpdate;
        EndAfterMove();
    }
    void OnThrowRelease() override { ++calls.throwReleases; }
    void OnThrowButton() override { ++calls.throwButtons; }
    void SelectIntroCell() override { SetBodyCell(INTRO_CELL); }
    void SelectWinCell() override { SetBodyCell(WIN_CELL); }

    MoveCalls calls;

private:
    void EndAfterMove() {
        if (actionTimer >= MOVE_FRAMES) EndAction();
    }
};

}  // namespace testsupport

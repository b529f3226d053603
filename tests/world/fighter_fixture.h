// One test character on the test map, read from a fixture record and driven
// frame by frame through a scripted pad.
#pragma once

#include <initializer_list>

#include "tests/support/chara_test.h"
#include "tests/support/scripted_pad.h"
#include "tests/world/world_fixture.h"
#include "world/world_frame.h"

class FighterTest : public WorldTest {
protected:
    static constexpr int GROUND_Y = 384;

    void SetUp() override {
        WorldTest::SetUp();
        saved = g_charaData[0];
        g_charaData[0] = &record;
        record.overlayHalfW = 64;
        record.overlayHalfH = 80;
        record.baseMaxHp = 1000;
        record.bodyX = 12;
        record.bodyY = 30;
        record.walkSpeed = 4;
        record.weight = 100;
        record.jumpBoostFrames = 8;
        record.maxCombo = 3;
        record.strongHoldFrames = 12;
        record.throwChargeFrames = 30;
        record.lightBox = {0, 20, 60, -20};
        record.lightUpBox = {-20, 100, 20, 20};
        record.lightDamage = 30;
        record.lightDamageMin = 1;
        record.lightForce = 4;
        record.lightReactionTime = 10;
        record.lightSound = 7;
        record.lightHitSound = 8;
        record.lightGuardSound = 9;
        record.strongBox = {0, 30, 80, -30};
        record.strongUpBox = {-30, 120, 30, 20};
        record.strongDamage = 80;
        record.strongDamageMin = 1;
        record.strongForce = 12;
        record.strongReactionTime = 20;
        record.strongSound = 10;
        record.strongHitSound = 11;
        record.strongGuardSound = 12;
        record.throwBox = {0, 30, 120, -30};
        record.throwForce = 15;
        record.throwHoldTime = 40;
        record.throwSound = 13;
        record.throwCarry = 40;
        fighter = AddChara(0);
    }

    void TearDown() override {
        WorldTest::TearDown();
        g_charaData[0] = saved;
    }

    // A test character in slot, on team slot, reset for the round and bound
    // to the scripted pad of that slot.
    testsupport::CCharaTest* AddChara(int slot) {
        auto* chara = new testsupport::CCharaTest;
        SetFighter(slot, chara);
        chara->charaId = 0;
        chara->SetTeam(slot);
        chara->ResetForRound();
        chara->controller = &pads[slot];
        return chara;
    }

    // Past the intro pose and standing on the ground with nothing held.
    void StartFighting() {
        for (CChara* f : g_fighters) {
            if (f) f->introPose = 0;
        }
        Frames(2, {});
    }

    // One battle frame with these buttons held on the first pad.
    void Frame(std::initializer_list<int> held) {
        pads[0].Hold(held);
        for (auto& pad : pads) pad.Update();
        WorldStep();
    }

    void Frames(int n, std::initializer_list<int> held) {
        for (int i = 0; i < n; ++i) Frame(held);
    }

    CCharaData record;
    CCharaData* saved = nullptr;
    testsupport::ScriptedPad pads[FIGHTER_SLOTS];
    testsupport::CCharaTest* fighter = nullptr;
};

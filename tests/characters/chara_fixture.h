// The world test fixture with character records in place: record 0 for
// character 01 and attack records 0..2, freed again after each test.
#pragma once

#include "app/game_data.h"
#include "platform/controller.h"
#include "tests/world/world_fixture.h"
#include "world/chara.h"
#include "world/world_frame.h"

class CharacterTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (int id : {0, 1}) {
            delete g_charaData[id];
            g_charaData[id] = NewRecord();
        }
        for (int i = 0; i < 3; ++i) {
            auto* attack = new CAtkData;
            attack->damage = 100 * (i + 1);
            attack->damagePerCharge = 2;
            attack->reaction = REACT_SPIN;
            delete g_atkData[i];
            g_atkData[i] = attack;
        }
    }
    // A record with the strong block the tests check and the common values a
    // round reset reads.
    static CCharaData* NewRecord() {
        auto* record = new CCharaData;
        record->strongBox = {10, 40, 90, -30};
        record->strongDamage = 101;
        record->strongDamageMin = 0.5f;
        record->strongForce = 10;
        record->strongReactionTime = 21;
        record->strongHitSound = 8;
        record->strongGuardSound = 17;
        record->strongHoldFrames = 12;
        record->throwChargeFrames = 30;
        record->maxCombo = 3;
        record->jumpBoostFrames = 8;
        record->weight = 100;
        record->walkSpeed = 4;
        record->bodyX = 16;
        record->bodyY = 32;
        return record;
    }

    void TearDown() override {
        WorldTest::TearDown();
        FreeGameData();
    }

    // A fighter of class T in its slot with a 32 x 64 body box (foot 32
    // below its position), on its own team.
    template <class T>
    T* AddChara(int slot, float x, float y) {
        auto* fighter = new T;
        fighter->charaId = slot == 0 ? 0 : 1;
        fighter->team = slot;
        fighter->SetPos(x, y, 0);
        fighter->CreateBodyBox(-16, 32, 16, -32);
        fighter->hp = fighter->hpMax = 1000;
        fighter->mp = fighter->mpMax = 100;
        SetFighter(slot, fighter);
        return fighter;
    }

    // The fighter at (x, y, 0) facing facing, at rest.
    static void PlaceFighter(CChara* fighter, float x, float y, int facing) {
        fighter->SetPos(x, y, 0);
        fighter->facing = facing;
        fighter->SetVX(0);
        fighter->SetVY(0);
    }

    // An enemy in slot 1, steered by a pad that holds nothing.
    worldfake::TestFighter* AddIdleEnemy(float x, float y, CController* idlePad) {
        worldfake::TestFighter* enemy = AddFighter(1, x, y);
        enemy->controller = idlePad;
        enemy->introPose = 0;
        return enemy;
    }

    // The release frame of a move as the action machine runs it: state,
    // timer 0, charge, then the start and the first update hooks.
    static void ReleaseMove(CChara* fighter, int state, int c) {
        fighter->actionState = state;
        fighter->actionTimer = 0;
        fighter->charge = c;
        switch (state) {
        case ACT_STRONG:
            fighter->actionLength = 24;
            fighter->StrongAttackStart();
            fighter->StrongAttackUpdate();
            break;
        case ACT_SPECIAL:
            fighter->SpecialStart();
            fighter->SpecialUpdate();
            break;
        case ACT_SUPER:
            fighter->SuperStart();
            fighter->SuperUpdate();
            break;
        default:
            fighter->SuperMaxStart();
            fighter->SuperMaxUpdate();
            break;
        }
    }

    // Runs world frames while the move lasts; the frames it took, counting
    // the release frame.
    static int RunMoveOf(const CChara* fighter, int limit) {
        int frames = 1;
        while (fighter->actionState != ACT_NONE && frames < limit) {
            WorldStep();
            ++frames;
        }
        return frames;
    }

    // One frame of a running move as the action machine gives it: the timer
    // advances, the hook runs, the body moves.
    template <class T, class Hook>
    static void Step(T* fighter, Hook hook) {
        ++fighter->actionTimer;
        (fighter->*hook)();
        fighter->Integrate();
    }
};

// The world test fixture with character records in place: record 0 for
// character 01 and attack records 0..2, freed again after each test; and
// the same with fake graphics for fighters that load and draw pictures.
#pragma once

#include <vector>

#include "app/game_data.h"
#include "characters/carry_grab.h"
#include "characters/chara_pattern.h"
#include "characters/character_factory.h"
#include "host/fake/fake_graphics.h"
#include "host/fake/fake_window.h"
#include "platform/direct3d.h"
#include "tests/support/scripted_pad.h"
#include "tests/world/world_fixture.h"
#include "world/attack_object.h"
#include "world/chara.h"
#include "world/world_frame.h"
#include "world/world_registry.h"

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

    // Attack records first..last hitting for 10 with a forward, guardable
    // push; records already there are replaced.
    static void SetPlainAttacks(int first, int last) {
        for (int i = first; i <= last; ++i) {
            auto* attack = new CAtkData;
            attack->damage = 10;
            attack->damageMin = 1;
            attack->knockMode = KNOCK_FORWARD;
            attack->reaction = REACT_HIT;
            attack->reactionTime = 10;
            attack->guardable = true;
            delete g_atkData[i];
            g_atkData[i] = attack;
        }
    }

    // Plain attacks first..last where record i deals base + i, so a test can
    // tell which record an attack was made from.
    static void SetNumberedAttacks(int first, int last, int base) {
        SetPlainAttacks(first, last);
        for (int i = first; i <= last; ++i) g_atkData[i]->damage = base + i;
    }

    void TearDown() override {
        WorldTest::TearDown();
        FreeGameData();
    }

    // A fighter of class T in its slot with a 32 x 64 body box (foot 32
    // below its position), on its own team.
    template <class T>
    T* AddChara(int slot, float x, float y) {
        return static_cast<T*>(Enlist(new T, slot, x, y));
    }
    // The same for the character the factory makes for classId (0..7).
    CChara* AddCharacter(int slot, int classId, float x, float y) {
        return Enlist(CreateCharacter(classId), slot, x, y);
    }
    static CChara* Enlist(CChara* fighter, int slot, float x, float y) {
        fighter->charaId = slot == 0 ? 0 : 1;
        fighter->team = slot;
        fighter->SetPos(x, y, 0);
        fighter->CreateBodyBox(-16, 32, 16, -32);
        fighter->hp = fighter->hpMax = 1000;
        fighter->mp = fighter->mpMax = 100;
        SetFighter(slot, fighter);
        return fighter;
    }

    // A test body in slot, on its own team, past its intro pose and steered
    // by the pad that holds nothing.
    testsupport::TestFighter* AddEnemy(int slot, float x, float y) {
        testsupport::TestFighter* enemy = AddFighter(slot, x, y);
        enemy->controller = &idlePad;
        enemy->introPose = 0;
        return enemy;
    }

    // A pad for fighters that press nothing.
    testsupport::ScriptedPad idlePad;

    // One frame of a running move as the action machine gives it: the timer
    // advances, the hook runs, the body moves.
    template <class T, class Hook>
    static void Step(T* fighter, Hook hook) {
        ++fighter->actionTimer;
        (fighter->*hook)();
        fighter->Integrate();
    }

    // A super of the given state and charge, started as the action machine
    // does; the fighter's grab when it carries.
    static CCarryGrab* StartSuper(CChara* fighter, int state, int c) {
        fighter->actionState = state;
        fighter->actionTimer = 0;
        fighter->charge = c;
        if (state == ACT_SUPER_MAX) {
            fighter->SuperMaxStart();
            fighter->SuperMaxUpdate();
        } else {
            fighter->SuperStart();
            fighter->SuperUpdate();
        }
        fighter->Integrate();
        return dynamic_cast<CCarryGrab*>(fighter->grabObj);
    }
    // One frame of the super, the post-update included (the victims follow).
    static void SuperFrame(CChara* fighter) {
        ++fighter->actionTimer;
        fighter->SuperUpdate();
        fighter->Integrate();
        fighter->PostUpdate();
    }
    // Super frames until the super ends, at most 200; the frames it took. The
    // hit it landed with is gone by the recovery's second frame.
    static int FinishSuper(CChara* fighter, const CAttackObject* landingHit) {
        int frames = 0;
        while (InSuper(fighter) && frames < 200) {
            SuperFrame(fighter);
            ++frames;
            if (fighter->actionTimer == 2) {
                EXPECT_TRUE(landingHit->IsDead());
            }
        }
        return frames;
    }
    // Effects alive in the world's pool.
    static int LiveEffects() {
        int n = 0;
        for (CGameObject* effect : g_effects) n += effect && !effect->IsDead();
        return n;
    }
    // The attacks of class T in the pool, those marked for removal too.
    template <class T>
    static std::vector<T*> Pooled() {
        std::vector<T*> out;
        for (CGameObject* object : g_attacks) {
            if (auto* typed = dynamic_cast<T*>(object)) out.push_back(typed);
        }
        return out;
    }
    // The objects of class T in a pool (g_attacks, g_effects) not marked for removal.
    template <class T, int N>
    static std::vector<T*> LiveIn(CGameObject* const (&pool)[N]) {
        std::vector<T*> out;
        for (CGameObject* object : pool) {
            if (auto* typed = dynamic_cast<T*>(object); typed && !typed->IsDead()) out.push_back(typed);
        }
        return out;
    }
    // The hit pass catching victim with the reaching grab.
    static void Catch(CCarryGrab* grab, CActor* victim) {
        ASSERT_TRUE(grab->IsActive());
        ASSERT_TRUE(grab->AddVictim(victim));
        grab->ApplyHit(victim);
    }
};

// Character tests whose fighters load and draw pictures: fake graphics on a
// 640 x 480 screen, and the world emptied before the graphics go.
class CharacterDrawTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        host::SetGraphics(&graphics);
        SetScreenSize(640, 480);
        ASSERT_TRUE(CreateGraphics(&window, true));
    }

    void TearDown() override {
        ClearWorld();
        ReleaseGraphics();
        host::SetGraphics(nullptr);
        CharacterTest::TearDown();
    }

    // World frames while the move lasts, up to limit; the frames it took,
    // the release frame counted.
    static int RunMove(CChara* fighter, int limit) {
        int frames = 1;
        while (fighter->actionState != ACT_NONE && frames < limit) {
            WorldStep();
            ++frames;
        }
        return frames;
    }

    static void Place(CChara* fighter, float x, float y, int facing) {
        fighter->SetPos(x, y, 0);
        fighter->facing = facing;
        fighter->SetVX(0);
        fighter->SetVY(0);
    }

    // The release frame of a move as the action machine runs it: state,
    // timer 0, charge, then the start and the first update hooks.
    static void Release(CChara* fighter, int state, int c) {
        fighter->actionState = state;
        fighter->actionTimer = 0;
        fighter->charge = c;
        switch (state) {
        case ACT_STRONG:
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

    // Where a drawn quad lies (corners, y up) and which texture coordinates
    // it shows: u at its leftmost and rightmost corners, v from top to bottom.
    struct QuadExtent {
        float left, top, right, bottom;
        float uAtLeft, uAtRight, vTop, vBottom;
    };
    static QuadExtent ExtentOfQuad(const host::FakeDraw& d) {
        const host::GameVertex& first = d.vertices.at(0);
        QuadExtent e = {first.x, first.y, first.x, first.y, first.u, first.u, first.v, first.v};
        for (const host::GameVertex& v : d.vertices) {
            if (v.x < e.left) e.left = v.x, e.uAtLeft = v.u;
            if (v.x > e.right) e.right = v.x, e.uAtRight = v.u;
            if (v.y > e.top) e.top = v.y;
            if (v.y < e.bottom) e.bottom = v.y;
            if (v.v < e.vTop) e.vTop = v.v;
            if (v.v > e.vBottom) e.vBottom = v.v;
        }
        return e;
    }

    host::FakeGraphics graphics;
    host::FakeWindow window;
};

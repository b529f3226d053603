// Character 02 in a running world: the rising strong attack, the stream of
// shots, the dash super in both lanes with its walls, and its two free
// attack objects.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/game_data.h"
#include "battle/rings.h"
#include "characters/chara02.h"
#include "characters/chara02_attacks.h"
#include "host/fake/fake_graphics.h"
#include "host/fake/fake_window.h"
#include "platform/direct3d.h"
#include "tests/characters/chara_fixture.h"
#include "tests/support/scripted_pad.h"
#include "world/world_frame.h"

namespace {

// Ground top of the test map is y 384; a body box reaching 63 below the
// position stands at 448.
constexpr float GROUND_Y = 448;
// High enough above GROUND_Y that a level move can run its whole length without meeting the floor.
constexpr float AIR_Y = 800;
// Tests subtract this from a hit's damage to learn which record it came from: 1003 is record 3.
constexpr int ATTACK_DAMAGE_BASE = 1000;  // record i deals 1000 + i

class Chara02Test : public CharacterDrawTest {
protected:
    void SetUp() override {
        CharacterDrawTest::SetUp();
        SetNumberedAttacks(3, 7, ATTACK_DAMAGE_BASE);

        fighter = AddChara<CChara02>(0, 1000, AIR_Y);
        fighter->charaId = 1;
        fighter->ResetForRound();
        fighter->controller = &pad;
        fighter->introPose = 0;
        // Placed again after the reset, so that the tests start from this position and facing
        // whatever the reset did to them.
        Place(1000, AIR_Y, DIR_RIGHT);
    }

    void Place(float x, float y, int facing) { CharacterDrawTest::Place(fighter, x, y, facing); }

    // The length is set on each release, whatever the state, so a strong attack finds it even when
    // an earlier move in the same test has changed it.
    void Release(int state, int c) {
        fighter->actionLength = 24;  // the common strong attack's length
        CharacterDrawTest::Release(fighter, state, c);
    }

    int RunMove(int limit = 1000) { return CharacterDrawTest::RunMove(fighter, limit); }

    testsupport::ScriptedPad pad;
    CChara02* fighter = nullptr;
};

TEST_F(Chara02Test, EachMoveHitsWithItsOwnAttackRecord) {
    Release(ACT_SPECIAL, 5);
    ASSERT_FALSE(Pooled<CChara02Shot>().empty());
    EXPECT_EQ(Pooled<CChara02Shot>()[0]->damage - ATTACK_DAMAGE_BASE, 3);
    // The shots of the first half go before the second move starts, leaving the pools to what the
    // super makes.
    ClearObjectPools();

    // Full charge: the record of each phase's hits, in the order they come.
    Release(ACT_SUPER_MAX, 0);
    std::vector<std::pair<int, int>> records;  // phase, record
    const CAttackObject* last = nullptr;
    // The attack is read before the world steps, so a hit that Release itself made is seen too. A
    // hit counts as new when its pointer differs from that of the frame before.
    for (int frame = 0; frame < 400 && fighter->actionState != ACT_NONE; ++frame) {
        const CAttackObject* hit = fighter->attackObj;
        if (hit && hit != last) {
            const std::pair<int, int> seen{fighter->superPhase, hit->damage - ATTACK_DAMAGE_BASE};
            // A phase strikes many times with one record. Equal neighbours are folded into one
            // entry, so the list shows the order of the records and not the number of hits.
            if (records.empty() || records.back() != seen) records.push_back(seen);
        }
        last = hit;
        WorldStep();
    }
    EXPECT_EQ(records, (std::vector<std::pair<int, int>>{{C02_DASH1_MAX, 4}, {C02_DASH2_MAX, 5}, {C02_RUSH, 6}}));
    // The wave lives in the pool on its own and never passes through attackObj here, so its record
    // is read separately.
    ASSERT_EQ(Pooled<CChara02Wave>().size(), 1u);
    EXPECT_EQ(Pooled<CChara02Wave>()[0]->damage - ATTACK_DAMAGE_BASE, 7);
}

TEST_F(Chara02Test, StrongAttackRisesWithAShortHitAndEndsAtTheTop) {
    Place(1000, GROUND_Y, DIR_LEFT);
    Release(ACT_STRONG, 0);
    EXPECT_FLOAT_EQ(fighter->GetVX(), -8);
    EXPECT_FLOAT_EQ(fighter->GetVY(), 16);
    ASSERT_NE(fighter->attackObj, nullptr);
    EXPECT_EQ(fighter->attackObj->knockMode, KNOCK_UP_FORWARD);
    EXPECT_EQ(fighter->attackObj->reaction, REACT_BLOWN);
    EXPECT_EQ(fighter->attackObj->guardDamage, 5);
    EXPECT_EQ(testsupport::SoundsWithId(10).size(), 1u);

    // Starts at 1 because the hit already existed when Release returned; four more frames with a
    // hit make the five expected below.
    int framesWithHit = 1;
    while (fighter->actionState == ACT_STRONG) {
        WorldStep();
        if (fighter->attackObj) ++framesWithHit;
    }
    EXPECT_EQ(framesWithHit, 5);
    // The move ends once the upward speed is used up. The height check after it shows that the
    // rise of 16 a frame was not cut short.
    EXPECT_LE(fighter->GetVY(), 0);
    EXPECT_GT(fighter->GetY(), GROUND_Y + 100);  // it rose, with no gravity pulling it down early
}

// One shot a frame for c + 6 frames gives 11 and 56. The pool can be counted after the move
// because a shot that hits nothing stays 120 frames, longer than the move, so none has left yet.
TEST_F(Chara02Test, SpecialFiresOneShotAFrameForChargePlusSixFrames) {
    for (auto [c, shots] : {std::pair{5, 11}, std::pair{50, 56}}) {
        ClearObjectPools();
        Release(ACT_SPECIAL, c);
        RunMove();
        EXPECT_EQ(Pooled<CChara02Shot>().size(), static_cast<size_t>(shots)) << "c " << c;
        EXPECT_EQ(fighter->actionState, ACT_NONE);
    }
}

TEST_F(Chara02Test, SuperPhasesLastByTheCharge) {
    struct Case {
        int state;
        int c;
        std::vector<std::pair<int, int>> phases;  // phase, frames
    };
    // The supers use different phases for the first three steps, share 6 and 7, and part again at
    // the end: 9 for the normal one, 8 for full charge. The frames add up to 39 at c 0 and to 182
    // at full charge with c 40.
    const Case cases[] = {
        {ACT_SUPER, 0, {{0, 10}, {2, 2}, {4, 10}, {6, 2}, {7, 5}, {9, 10}}},
        {ACT_SUPER_MAX, 40, {{1, 50}, {3, 12}, {5, 46}, {6, 12}, {7, 12}, {8, 50}}},
    };
    for (const Case& test : cases) {
        ClearObjectPools();
        Place(1000, AIR_Y, DIR_RIGHT);
        Release(test.state, test.c);
        // The frame that Release ran counts as the first frame of the first phase.
        std::vector<std::pair<int, int>> seen{{fighter->superPhase, 1}};
        while (fighter->actionState != ACT_NONE && seen.size() < 20) {
            WorldStep();
            // The step that ends the move belongs to no phase, so it must leave the loop before
            // anything is counted.
            if (fighter->actionState == ACT_NONE) break;
            if (seen.back().first == fighter->superPhase) {
                ++seen.back().second;
            } else {
                seen.push_back({fighter->superPhase, 1});
            }
        }
        EXPECT_EQ(seen, test.phases) << "state " << test.state;
        // The wave can still be found after the move: it lives 60 frames, and the phase that
        // follows its start takes 50.
        EXPECT_EQ(Pooled<CChara02Wave>().size(), test.state == ACT_SUPER_MAX ? 1u : 0u);
    }
}

TEST_F(Chara02Test, DashesHitEveryOtherFrameAndTheRushSendsRings) {
    Release(ACT_SUPER, 0);
    std::vector<int> dashHitFrames;
    // The attack pointer is compared across a single world step, so the frame noted is the one in
    // which a new hit appeared, not those in which it stayed.
    for (int frame = 1; fighter->superPhase == C02_DASH1; ++frame) {
        const CAttackObject* before = fighter->attackObj;
        WorldStep();
        if (fighter->attackObj && fighter->attackObj != before) dashHitFrames.push_back(frame);
    }
    EXPECT_EQ(dashHitFrames, (std::vector<int>{1, 3, 5, 7, 9}));
    EXPECT_EQ(fighter->attackObj, nullptr);  // dropped at the pause
    EXPECT_FLOAT_EQ(fighter->GetY(), AIR_Y);  // level flight

    while (fighter->superPhase != C02_RUSH) WorldStep();
    EXPECT_FLOAT_EQ(fighter->GetVX(), 24);
    EXPECT_EQ(testsupport::SoundsWithId(11).size(), 1u);
    while (fighter->superPhase == C02_RUSH) WorldStep();
    int rings = 0;
    // Slots of g_effects may be null; the cast turns a null pointer into null again, so empty
    // slots need no check of their own.
    for (CGameObject* effect : g_effects) {
        if (dynamic_cast<CEffectRing*>(effect)) ++rings;
    }
    EXPECT_EQ(rings, 1);  // a rush of 5 frames sends one, on its frame 1
}

TEST_F(Chara02Test, BodyCellsOfTheMoves) {
    struct Row {
        int state, phase, timer, tick, cell;
    };
    // The first two rows mark the edge at timer 5, which agrees with the five frames that the
    // strong attack's hit lasts. The three rush rows show the cell changing with each tick: 33,
    // 34, 33.
    const Row rows[] = {
        {ACT_STRONG, 0, 4, 0, -1},          {ACT_STRONG, 0, 5, 0, 44},
        {ACT_SUPER, C02_DASH1, 1, 0, 36},   {ACT_SUPER_MAX, C02_PAUSE1_MAX, 1, 10, 28},
        {ACT_SUPER, C02_DASH2, 1, 0, 32},   {ACT_SUPER, C02_PAUSE2, 1, 0, 35},
        {ACT_SUPER, C02_RUSH, 1, 0, 33},    {ACT_SUPER, C02_RUSH, 1, 1, 34},
        {ACT_SUPER, C02_RUSH, 1, 2, 33},    {ACT_SUPER_MAX, C02_END_WAVE, 1, 0, 22},
        {ACT_SUPER, C02_END, 1, 0, 7},
    };
    for (const Row& row : rows) {
        // SelectCell is asked directly, with no frame run in between, so all the fields it may
        // read are written for each row; one left out would carry over from the row before.
        fighter->actionState = row.state;
        fighter->superPhase = row.phase;
        fighter->actionTimer = row.timer;
        fighter->animTick = row.tick;
        fighter->animFrame = 0;
        fighter->SelectCell();
        EXPECT_EQ(fighter->bodyCell, row.cell) << "state " << row.state << " phase " << row.phase
                                               << " tick " << row.tick;
    }
}

TEST_F(Chara02Test, DashStopsShortOfTheWallItFaces) {
    struct Case {
        int facing;
        float startX;
    };
    for (const Case& test : {Case{DIR_RIGHT, 1900}, Case{DIR_LEFT, 340}}) {
        Place(test.startX, AIR_Y, test.facing);
        Release(ACT_SUPER, 50);
        // With c 50 the first dash is still going after 40 frames. The assertion below makes sure
        // of it, so the edge is measured while the fighter is still pushing at the wall.
        for (int i = 0; i < 40; ++i) WorldStep();
        ASSERT_EQ(fighter->superPhase, C02_DASH1);
        if (test.facing == DIR_RIGHT) {
            EXPECT_FLOAT_EQ(fighter->GetRight(), 2047);
        } else {
            EXPECT_FLOAT_EQ(fighter->GetLeft(), 192);
        }
        // The dash is cut off here so that the next case does not begin inside it.
        fighter->EndAction();
    }
}

TEST_F(Chara02Test, WaveLeavesTowardTheHeldDirection) {
    struct Case {
        int facing;
        int held;  // -1 none
        int waveFacing;
    };
    const Case cases[] = {
        {DIR_RIGHT, -1, DIR_RIGHT},
        {DIR_LEFT, -1, DIR_LEFT},
        {DIR_RIGHT, PAD_LEFT, DIR_LEFT},
        {DIR_LEFT, PAD_RIGHT, DIR_RIGHT},
    };
    for (const Case& test : cases) {
        ClearObjectPools();
        Place(1000, AIR_Y, test.facing);
        fighter->actionState = ACT_SUPER_MAX;
        fighter->superPhase = C02_RUSH;
        // The timer is set equal to the length of the rush, which puts the fighter on its last
        // frame: the one SuperUpdate below ends the rush and sends the wave.
        fighter->actionTimer = fighter->moveCounter = 12;
        // The pad must be updated before SuperUpdate, since the wave's direction is chosen in that
        // single call.
        pad.Hold({test.held});
        pad.Update();
        fighter->SuperUpdate();
        pad.Hold({});
        pad.Update();

        EXPECT_EQ(fighter->superPhase, C02_END_WAVE);
        const auto waves = Pooled<CChara02Wave>();
        ASSERT_EQ(waves.size(), 1u);
        const float side = test.waveFacing == DIR_RIGHT ? 1 : -1;
        EXPECT_EQ(waves[0]->GetFacing(), test.waveFacing);
        // The wave starts behind the fighter and passes through it: one going right starts at 904
        // with speed 40, one going left at 1096 with speed -40.
        EXPECT_FLOAT_EQ(waves[0]->GetX(), 1000 - 96 * side);
        EXPECT_FLOAT_EQ(waves[0]->GetVX(), 40 * side);
    }
}

TEST_F(Chara02Test, ShotLeavesTheFacingSideAndFadesAfterItsFirstHit) {
    Place(1000, AIR_Y, DIR_LEFT);
    auto* shot = RegisterAndKeep(std::make_unique<CChara02Shot>(fighter));
    ASSERT_NE(shot, nullptr);
    EXPECT_FLOAT_EQ(shot->GetX(), 1000 - 32);
    EXPECT_FLOAT_EQ(shot->GetY(), AIR_Y - 10);
    EXPECT_LT(shot->GetVX(), 0);

    testsupport::TestFighter* enemy = AddEnemy(1, shot->GetX() - 4, shot->GetY());
    WorldStep();
    EXPECT_EQ(enemy->counts.damaged, 1);
    EXPECT_TRUE(shot->fading);
    EXPECT_FALSE(shot->IsActive());
    // The enemy is made ready to be hit again and put back on the shot. Without this, the damage
    // count could stay at 1 simply because there was nothing to hit.
    enemy->Recover();
    enemy->SetPos(shot->GetX(), shot->GetY(), 0);
    int frames = 1;
    while (Pooled<CChara02Shot>().size() == 1 && frames < 200) {
        WorldStep();
        ++frames;
    }
    EXPECT_EQ(enemy->counts.damaged, 1);  // a fading shot hits no more
    EXPECT_EQ(frames, 21);                // the hit frame, then 20 of fading
}

TEST_F(Chara02Test, SuperQuadsGlowAheadInTheDashesAndBehindInTheRush) {
    fighter->LoadGraphics();
    fighter->LoadGraphics();  // the sanitizer build catches a leak or a double delete
    struct Case {
        int phase, facing;
        float offset;  // x of the quad from the fighter; 0: nothing drawn
    };
    const Case cases[] = {
        {C02_DASH1, DIR_RIGHT, 80},  {C02_DASH2_MAX, DIR_LEFT, -80}, {C02_RUSH, DIR_RIGHT, -96},
        {C02_RUSH, DIR_LEFT, 96},    {C02_PAUSE1, DIR_RIGHT, 0},     {C02_END, DIR_LEFT, 0},
    };
    // The state stays ACT_SUPER in all rows, also for the full-charge phase, so it is the phase
    // that decides what is drawn.
    fighter->actionState = ACT_SUPER;
    for (const Case& test : cases) {
        Place(1000, AIR_Y, test.facing);
        fighter->superPhase = test.phase;
        const size_t before = graphics.device->draws.size();
        fighter->DrawExtra();
        // Zero is a marker and not a position: such rows expect no draw at all, and the checks on
        // the last draw must be skipped.
        if (test.offset == 0) {
            EXPECT_EQ(graphics.device->draws.size(), before) << test.phase;
            continue;
        }
        ASSERT_EQ(graphics.device->draws.size(), before + 1) << test.phase;
        const host::FakeDraw& draw = graphics.device->draws.back();
        // Row 3 of a Direct3D world matrix holds the translation, so this is the quad's x: 1080
        // for a dash to the right, 904 for a rush to the right.
        EXPECT_FLOAT_EQ(draw.world.m[3][0], 1000 + test.offset) << test.phase;
        EXPECT_FLOAT_EQ(draw.world.m[3][2], 0.05f);
        // Without the depth test the glow is not hidden by what was drawn before it, and a
        // destination blend of one adds its light to the picture behind.
        EXPECT_EQ(draw.zEnable, 0u);
        EXPECT_EQ(draw.destBlend, static_cast<std::uint32_t>(D3DBLEND_ONE));
    }
}

TEST_F(Chara02Test, ShotGrowsInOverItsFirstFrames) {
    // The scale fits (n - 1) / 10 for n calls, held at 1: 0 after one call, 0.4 after five, and 1
    // after twenty, where the sum alone would give 1.9.
    for (auto [behaves, scale] : {std::pair{1, 0.0f}, std::pair{5, 0.4f}, std::pair{20, 1.0f}}) {
        // The shot is a plain local that is never registered, so nothing but the calls below ages
        // it.
        CChara02Shot fresh(fighter);
        for (int i = 0; i < behaves; ++i) fresh.Behave();
        fresh.DrawLate();
        const host::FakeDraw& draw = graphics.device->draws.back();
        EXPECT_NEAR(draw.world.m[0][0], scale, 1e-6) << behaves << " frames";
        EXPECT_FLOAT_EQ(draw.world.m[3][2], -0.05f);
    }
}

TEST_F(Chara02Test, FreeObjectsLiveOutTheirTime) {
    // A shot that hits nothing: 100 frames, then a 20-frame fade; the wave 40 and 20.
    for (auto [isWave, life] : {std::pair{false, 120}, std::pair{true, 60}}) {
        ClearObjectPools();
        if (isWave) {
            RegisterObject(std::make_unique<CChara02Wave>(fighter));
        } else {
            RegisterObject(std::make_unique<CChara02Shot>(fighter));
        }
        int frames = 0;
        // Both pools are added up, so one loop serves the shot and the wave; the pool of the other
        // kind is empty.
        while ((Pooled<CChara02Shot>().size() + Pooled<CChara02Wave>().size()) > 0 && frames < 500) {
            WorldStep();
            ++frames;
        }
        EXPECT_EQ(frames, life) << (isWave ? "wave" : "shot");
    }
}

TEST_F(Chara02Test, WaveForgetsItsVictimsEveryFiveFrames) {
    // The enemy stands far away and serves just as an entry in the wave's list. Behave is called
    // directly, with no hit pass that could add it again after the list is emptied.
    testsupport::TestFighter* enemy = AddEnemy(1, 3000, AIR_Y);
    CChara02Wave wave(fighter);
    ASSERT_TRUE(wave.AddVictim(enemy));
    for (int i = 0; i < 4; ++i) wave.Behave();
    EXPECT_TRUE(wave.HasVictim(enemy));
    wave.Behave();
    EXPECT_FALSE(wave.HasVictim(enemy));
}

}  // namespace

// Character 08 in a running world: the sliding flurry, the rock shower, the
// punch super with its rush in both forms, its walls, and its rocks and ring.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "app/game_data.h"
#include "battle/rings.h"
#include "characters/chara08.h"
#include "characters/chara08_attacks.h"
#include "platform/camera.h"
#include "tests/characters/chara_fixture.h"
#include "world/world_frame.h"

namespace {

// Starting height for most tests. AddChara puts the foot 32 below the position, so it is at 768,
// and a rock made from here starts at 784.
constexpr float AIR_Y = 800;

// A camera that keeps the shakes it was asked for.
class ShakeLog : public CD3Dcamera_2D {
public:
    void StartShake(int mode, float amplitude, int frames) override {
        shakes.push_back({mode, amplitude, frames});
    }
    struct Shake {
        int mode;
        float amplitude;
        int frames;
    };
    std::vector<Shake> shakes;
};

// Each test gets one airborne character in slot 0, facing right and past its intro. Release runs a
// move's first frame by hand, and WorldStep then runs each later one.
class Chara08Test : public CharacterDrawTest {
protected:
    void SetUp() override {
        CharacterDrawTest::SetUp();
        // The base fixture fills records 0 and 1 only, so the one this character reads is put in
        // place here. The old pointer is deleted first so that it does not leak.
        delete g_charaData[7];
        g_charaData[7] = NewRecord();
        // The base fixture supplies attack records 0 to 2 only. Plain records carry a forward
        // knock and an ordinary hit reaction, so a different value in a test comes from the move.
        SetPlainAttacks(29, 33);
        for (int i = 31; i <= 33; ++i) g_atkData[i]->attached = true;  // the body hits follow
        fighter = AddChara<CChara08>(0, 1000, AIR_Y);
        // AddChara has just given slot 0 the id 0. The id must be 7 before the round reset, which
        // reads its common values from the character record.
        fighter->charaId = 7;
        fighter->ResetForRound();
        fighter->introPose = 0;
        // Placed after the reset, so position, facing and speed are known whatever the reset
        // leaves behind.
        Place(1000, AIR_Y, DIR_RIGHT);
        g_camera = &camera;
    }

    void TearDown() override {
        // The camera is a member of the fixture, so the global pointer is dropped before the
        // fixture is destroyed and can dangle.
        g_camera = nullptr;
        CharacterDrawTest::TearDown();
    }

    void Place(float x, float y, int facing) { CharacterDrawTest::Place(fighter, x, y, facing); }
    void Release(int state, int c) { CharacterDrawTest::Release(fighter, state, c); }

    // Counts every ring still in the effect pool, including those marked for removal. Empty slots
    // need no check, because dynamic_cast of a null pointer gives null.
    static int Rings() {
        int rings = 0;
        for (CGameObject* effect : g_effects) {
            if (dynamic_cast<CEffectRing*>(effect)) ++rings;
        }
        return rings;
    }

    ShakeLog camera;
    CChara08* fighter = nullptr;
};

TEST_F(Chara08Test, StrongAttackThrowsFourWeakBlowsAndAFullOneWhileSliding) {
    Release(ACT_STRONG, 0);
    EXPECT_FLOAT_EQ(fighter->GetVX(), 8);
    struct Blow {
        int frame, knockMode, reaction, guardDamage;
    };
    std::vector<Blow> blows;
    // Holds the first frame without an attack after one has been seen. Since it is set only once,
    // the expected 30 also proves that no gap opened between the five blows; a gap after the first
    // would leave a value below 28.
    int dropped = -1;
    int frame = 0;
    const CAttackObject* last = nullptr;
    // The limit of 200 makes a move that never ends fail the checks below instead of hanging the
    // test.
    while (fighter->actionState == ACT_STRONG && frame < 200) {
        // A blow is new when the attack pointer changes. The release frame has already run, so the
        // first blow is logged at frame 0, before any world step.
        if (fighter->attackObj && fighter->attackObj != last) {
            blows.push_back({frame, fighter->attackObj->knockMode, fighter->attackObj->reaction,
                             fighter->attackObj->guardDamage});
        }
        if (last && !fighter->attackObj && dropped < 0) dropped = frame;
        last = fighter->attackObj;
        WorldStep();
        ++frame;
    }
    ASSERT_EQ(blows.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(blows[i].frame, 7 * i);
        EXPECT_EQ(blows[i].knockMode, KNOCK_FORWARD);
        EXPECT_EQ(blows[i].reaction, REACT_HIT);
        EXPECT_EQ(blows[i].guardDamage, 1);
    }
    EXPECT_EQ(blows[4].frame, 28);
    EXPECT_EQ(blows[4].knockMode, KNOCK_UP_FORWARD);
    EXPECT_EQ(blows[4].reaction, REACT_BLOWN);
    EXPECT_EQ(blows[4].guardDamage, 2);
    EXPECT_EQ(dropped, 30);
    EXPECT_EQ(frame, 58);  // the frame the move ended in
    EXPECT_EQ(testsupport::SoundsWithId(10).size(), 5u);
}

// Charge 5 gives 15 rocks in 2 * 15 - 1 = 29 frames, and charge 50 gives 60 rocks in 119. Counting
// the rocks left after each throw, 15 rocks pass 12, 8, 4 and 0, which makes 4 sounds; 60 rocks
// pass 56 down to 0, which makes 15.
TEST_F(Chara08Test, SpecialThrowsChargePlusTenRocksOneEveryOtherFrame) {
    // The rock sound comes when the rocks left are a multiple of 4.
    for (auto [c, rocks, frames, sounds] :
         {std::tuple{5, 15, 29, 4}, std::tuple{50, 60, 119, 15}}) {
        ClearObjectPools();
        // The sound log runs on through both cases, so only the difference belongs to this one.
        // The rocks need no such base, because the pools are cleared.
        const size_t soundsBefore = testsupport::SoundsWithId(22).size();
        Place(1000, 20000, DIR_RIGHT);  // high enough that no rock falls out before the end
        Release(ACT_SPECIAL, c);
        // Starts at 1 because Release has already run the move's first frame.
        int frame = 1;
        while (fighter->actionState == ACT_SPECIAL && frame < 500) {
            WorldStep();
            ++frame;
        }
        EXPECT_EQ(frame, frames) << "c " << c;
        EXPECT_EQ(Pooled<CChara08Rock>().size(), static_cast<size_t>(rocks)) << "c " << c;
        EXPECT_EQ(testsupport::SoundsWithId(22).size() - soundsBefore, static_cast<size_t>(sounds))
            << "c " << c;
    }
}

TEST_F(Chara08Test, SuperPhasesLastByTheCharge) {
    // Builds the expected punch part. Each punch is a windup and a strike of 3 frames each, and
    // tall and long punches alternate, so a count of 4 gives 8 entries, 24 frames in all.
    auto punches = [](int count) {
        std::vector<std::pair<int, int>> phases;
        const int order[] = {C08_TALL_WINDUP, C08_TALL_PUNCH, C08_LONG_WINDUP, C08_LONG_PUNCH};
        for (int i = 0; i < count * 2; ++i) phases.push_back({order[i % 4], 3});
        return phases;
    };
    struct Case {
        int state, c, punchCount, pause, rush, recover;
    };
    // The rush counts its entering frame; its timer runs 0 to c/2 + 9.
    const Case cases[] = {
        {ACT_SUPER, 0, 4, 5, 11, 10},
        {ACT_SUPER_MAX, 50, 14, 17, 36, 35},
    };
    // The phases are recorded as runs of (phase, frames), so one comparison checks their order and
    // their lengths together. With charge 0 the rush is its entering frame plus timers 0 to 9, 11
    // frames; with charge 50 it is 1 + 35 = 36.
    for (const Case& test : cases) {
        ClearObjectPools();
        Place(1000, AIR_Y, DIR_RIGHT);
        Release(test.state, test.c);
        // The release frame already belongs to the first phase, so that run starts with a length
        // of 1.
        std::vector<std::pair<int, int>> seen{{fighter->superPhase, 1}};
        int punchHits = 0;
        const CAttackObject* last = fighter->attackObj;
        while (fighter->actionState != ACT_NONE && seen.size() < 100) {
            WorldStep();
            // Only attacks that appear during the punches count. The comparison relies on the four
            // punch phases coming before the pause, rush and recovery in the enum; otherwise rush
            // hits would be added.
            if (fighter->attackObj && fighter->attackObj != last &&
                fighter->superPhase <= C08_LONG_PUNCH) {
                ++punchHits;
            }
            last = fighter->attackObj;
            // The step that ends the move is not a frame of the recovery. Without this exit the
            // last run would be one too long.
            if (fighter->actionState == ACT_NONE) break;
            if (seen.back().first == fighter->superPhase) {
                ++seen.back().second;
            } else {
                seen.push_back({fighter->superPhase, 1});
            }
        }
        // Both supers share the punch phases but have their own pause, rush and recovery phases.
        const bool max = test.state == ACT_SUPER_MAX;
        auto expected = punches(test.punchCount);
        expected.push_back({max ? C08_PAUSE_MAX : C08_PAUSE, test.pause});
        expected.push_back({max ? C08_RUSH_MAX : C08_RUSH, test.rush});
        expected.push_back({max ? C08_RECOVER_MAX : C08_RECOVER, test.recover});
        EXPECT_EQ(seen, expected) << "c " << test.c;
        EXPECT_EQ(punchHits, test.punchCount) << "c " << test.c;
        EXPECT_EQ(fighter->attackObj, nullptr);
    }
}

// Both cases use charge 0, so the timer runs from 0 to 9. The plain rush renews its hit every 3
// frames and the max one every 5, while the visible rings come at 1 and 9 in both.
TEST_F(Chara08Test, RushHitsRenewAndRingsComeEveryEightFrames) {
    struct Case {
        int state;
        float speed;
        std::vector<int> hitTimers;
    };
    const Case cases[] = {
        {ACT_SUPER, 20, {0, 3, 6, 9}},
        {ACT_SUPER_MAX, 16, {0, 5}},
    };
    for (const Case& test : cases) {
        ClearObjectPools();
        camera.shakes.clear();
        Place(1000, AIR_Y, DIR_RIGHT);
        Release(test.state, 0);
        while (fighter->superPhase != C08_RUSH && fighter->superPhase != C08_RUSH_MAX) WorldStep();
        EXPECT_FLOAT_EQ(fighter->GetVX(), test.speed);
        // The list was emptied for this case, so exactly one shake has been asked for by the time
        // the rush is entered.
        ASSERT_EQ(camera.shakes.size(), 1u);
        if (test.state == ACT_SUPER) {
            EXPECT_EQ(camera.shakes[0].mode, 2);
            EXPECT_FLOAT_EQ(camera.shakes[0].amplitude, 128);
            EXPECT_EQ(camera.shakes[0].frames, 50);
        } else {
            EXPECT_EQ(camera.shakes[0].frames, 80);
        }
        std::vector<int> hitTimers, ringTimers;
        // The loop starts on the entering frame, one step before timer 0. The hit made at timer 0
        // therefore still shows up as a change.
        const CAttackObject* last = fighter->attackObj;
        while (fighter->superPhase == C08_RUSH || fighter->superPhase == C08_RUSH_MAX) {
            // Taken before the step, so that a rise in the count afterwards marks the frame in
            // which a ring appeared.
            const int rings = Rings();
            WorldStep();
            if (fighter->attackObj && fighter->attackObj != last) {
                hitTimers.push_back(fighter->actionTimer);
                const bool ring = dynamic_cast<CChara08RingHit*>(fighter->attackObj) != nullptr;
                EXPECT_EQ(ring, test.state == ACT_SUPER_MAX);
            }
            if (Rings() > rings) ringTimers.push_back(fighter->actionTimer);
            last = fighter->attackObj;
        }
        EXPECT_EQ(hitTimers, test.hitTimers) << "state " << test.state;
        EXPECT_EQ(ringTimers, (std::vector<int>{1, 9})) << "state " << test.state;
        EXPECT_EQ(fighter->attackObj, nullptr);
    }
}

// Thirty-six boxes over a full turn are 10 degrees apart, so box 9 is a quarter turn on, at (0,
// 192). Neighbours are about 33 apart and 128 wide, so they overlap.
TEST_F(Chara08Test, RingHitPutsThirtySixBoxesOnACircle) {
    CChara08RingHit ring(fighter);
    ASSERT_EQ(ring.boxCount, 36);
    struct Row {
        int box;
        float x, y;
    };
    for (const Row& row : {Row{0, 192, 0}, Row{9, 0, 192}, Row{18, -192, 0}, Row{27, 0, -192}}) {
        // Compared with a tolerance because sine and cosine leave tiny remainders where the exact
        // offset is 0.
        EXPECT_NEAR(ring.boxes[row.box].GetOffsetX(), row.x, 1e-3) << row.box;
        EXPECT_NEAR(ring.boxes[row.box].GetOffsetY(), row.y, 1e-3) << row.box;
        EXPECT_FLOAT_EQ(ring.boxes[row.box].GetWidth(), 128) << row.box;
        EXPECT_FLOAT_EQ(ring.boxes[row.box].GetHeight(), 128) << row.box;
    }
}

TEST_F(Chara08Test, PunchesStopShortOfTheWallAheadButTheRushGoesOn) {
    Place(2020, AIR_Y, DIR_RIGHT);
    Release(ACT_SUPER, 0);
    // The body reaches 16 to each side, so its right edge starts at 2036, 11 short of the stop.
    // Six steps cover the first strike and still lie within the 24 punch frames.
    for (int i = 0; i < 6; ++i) WorldStep();
    ASSERT_LE(fighter->superPhase, C08_LONG_PUNCH);
    EXPECT_FLOAT_EQ(fighter->GetRight(), 2047);
    while (fighter->superPhase != C08_RUSH) WorldStep();
    // Five steps at speed 20 would carry the body 100 on, more than the 64 between the two stops,
    // so 2111 is a real limit and not just where it happened to be.
    for (int i = 0; i < 5; ++i) WorldStep();
    EXPECT_FLOAT_EQ(fighter->GetRight(), 2111);

    Place(250, AIR_Y, DIR_LEFT);
    Release(ACT_SUPER, 0);
    // The release frame and 20 steps make 21 frames, still within the punches. The left edge has
    // to cover 42, from 234 to 192.
    for (int i = 0; i < 20; ++i) WorldStep();
    EXPECT_FLOAT_EQ(fighter->GetLeft(), 192);
}

TEST_F(Chara08Test, BodyCellsFollowTheSuperPhase) {
    struct Row {
        int phase;
        int cell;
    };
    const Row rows[] = {
        {C08_TALL_WINDUP, -1}, {C08_LONG_PUNCH, -1}, {C08_PAUSE, 32}, {C08_PAUSE_MAX, -1},
        {C08_RUSH_MAX, -1},    {C08_RECOVER, 7},     {C08_RECOVER_MAX, -1},
    };
    // The state stays at the max super for all rows, the plain phases included. C08_PAUSE giving
    // 32 and C08_PAUSE_MAX giving -1 shows that the phase alone makes that difference.
    fighter->actionState = ACT_SUPER_MAX;
    for (const Row& row : rows) {
        fighter->superPhase = row.phase;
        fighter->SelectCell();
        EXPECT_EQ(fighter->bodyCell, row.cell) << row.phase;
    }
}

TEST_F(Chara08Test, RockFliesForwardAndPopsAwayHalfSeenAfterAHit) {
    Place(1000, AIR_Y, DIR_LEFT);
    auto* rock = RegisterAndKeep(std::make_unique<CChara08Rock>(fighter));
    ASSERT_NE(rock, nullptr);
    EXPECT_FLOAT_EQ(rock->GetX(), 1000);
    EXPECT_FLOAT_EQ(rock->GetY(), AIR_Y - 16);
    EXPECT_LT(rock->GetVX(), 0);
    EXPECT_GT(rock->GetVY(), 0);
    EXPECT_FLOAT_EQ(rock->acc[1], -0.8f);

    // The enemy stands where the rock will be after one frame of flight, so the next world step
    // makes them meet.
    testsupport::TestFighter* enemy = AddFighter(1, rock->GetX() + rock->GetVX(), rock->GetY());
    enemy->introPose = 0;
    size_t draws = graphics.device->draws.size();
    rock->Draw();
    rock->DrawLate();
    EXPECT_EQ(graphics.device->draws.size(), draws + 1);  // first pass only
    WorldStep();
    EXPECT_EQ(enemy->counts.damaged, 1);
    EXPECT_TRUE(rock->bounced);
    // An inactive rock can't hit again, which is why the enemy's damage count is still 1 at the
    // end.
    EXPECT_FALSE(rock->IsActive());
    draws = graphics.device->draws.size();
    rock->Draw();
    EXPECT_EQ(graphics.device->draws.size(), draws);
    rock->DrawLate();
    EXPECT_EQ(graphics.device->draws.size(), draws + 1);  // second pass once bounced
    // The top byte of the diffuse colour is its alpha, and 128 of 255 is about half visible.
    EXPECT_EQ(graphics.device->draws.back().vertices[0].diffuse >> 24, 128u);

    int frames = 0;
    // Pooled also returns rocks marked for removal, so the loop waits until the rock has really
    // left the pool.
    while (!Pooled<CChara08Rock>().empty() && frames < 500) {
        WorldStep();
        ++frames;
    }
    EXPECT_LT(frames, 500);  // it fell through the stage and was removed
    EXPECT_EQ(enemy->counts.damaged, 1);
}

TEST_F(Chara08Test, SuperOverlayDrawsThePunchQuadsAhead) {
    fighter->LoadGraphics();
    fighter->LoadGraphics();  // the sanitizer build catches a leak or a double delete
    fighter->actionState = ACT_SUPER;
    struct Case {
        int phase, facing;
        float quadX;  // 0: only the overlay rectangle
    };
    const Case cases[] = {
        {C08_TALL_PUNCH, DIR_RIGHT, 1064}, {C08_TALL_PUNCH, DIR_LEFT, 936},
        {C08_LONG_PUNCH, DIR_LEFT, 1000},  {C08_RUSH, DIR_RIGHT, 0},
    };
    for (const Case& test : cases) {
        Place(1000, AIR_Y, test.facing);
        fighter->superPhase = test.phase;
        const size_t before = graphics.device->draws.size();
        fighter->DrawOverlay();
        // The overlay rectangle is drawn in each case and a punch adds one quad after it. The last
        // draw is therefore the quad whose world matrix is read below.
        ASSERT_EQ(graphics.device->draws.size(), before + (test.quadX == 0 ? 1 : 2)) << test.phase;
        if (test.quadX != 0) {
            EXPECT_FLOAT_EQ(graphics.device->draws.back().world.m[3][0], test.quadX) << test.phase;
        }
    }
}

}  // namespace

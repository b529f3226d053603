// A fighter struck during a move that turns its gravity off: the hit ends
// the move and the fighter comes back down, even when a hold or a grab's
// release in the same frame takes the hit's reaction away again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "characters/chara01.h"
#include "characters/chara02.h"
#include "characters/chara03.h"
#include "tests/characters/chara_fixture.h"
#include "world/world_frame.h"

namespace {

constexpr float GROUND_Y = 448;  // the foot one unit above the test map's ground

struct FlightCase {
    const char* name;
    std::function<CChara*()> make;
    int charaId;
    int state;  // the move, released as the action machine does
};

// What else reaches the fighter in the frame of the hit.
enum SameFrame { THEN_HELD, THEN_RELEASED };

class HitDuringFlightTest : public CharacterDrawTest,
                            public ::testing::WithParamInterface<std::tuple<FlightCase, SameFrame>> {};

TEST_P(HitDuringFlightTest, TheHitEndsTheMoveAndTheFighterLands) {
    const auto& [flight, sameFrame] = GetParam();
    delete g_charaData[flight.charaId];
    g_charaData[flight.charaId] = NewRecord();
    CChara* fighter = flight.make();
    fighter->charaId = flight.charaId;
    fighter->team = 0;
    SetFighter(0, fighter);
    fighter->ResetForRound();
    fighter->controller = &idlePad;
    fighter->introPose = 0;
    fighter->mp = fighter->mpMax = 100;
    Place(fighter, 1000, GROUND_Y, DIR_RIGHT);
    Release(fighter, flight.state, 0);
    for (int frame = 0; frame < 3; ++frame) WorldStep();
    ASSERT_EQ(fighter->actionState, flight.state);
    ASSERT_FALSE(fighter->UsesGravity());

    // A throw launches it up and away, as a grab's throw does (135 degrees)...
    fighter->TakeHit(-14.1f, 14.1f, -300, REACT_BLOWN, DIR_RIGHT, 30, true, 0);
    // ...and before the frame's end another grab catches it, or the thrown
    // grab lets go of it as it is deleted.
    if (sameFrame == THEN_HELD) fighter->TakeHit(0, 0, 0, REACT_HELD, DIR_LEFT, 60, false, 0);
    else fighter->TakeHit(0, 0, 0, REACT_NORMAL, DIR_LEFT, 0, false, 0);
    WorldStep();
    EXPECT_EQ(fighter->actionState, ACT_NONE);

    float highest = fighter->GetY();
    int frames = 0;
    for (; frames < 600 && !(fighter->airborne == 0 && fighter->GetY() <= GROUND_Y); ++frames) {
        WorldStep();
        highest = std::max(highest, fighter->GetY());
    }
    EXPECT_LT(frames, 600) << "still in the air at y " << fighter->GetY();
    EXPECT_LT(highest, 1728.0f) << "rose off the map";
}

// However it got there, a fighter a map's size beyond any edge is out of
// play: its move ends and it is put back at its start place.
using OffTheMapTest = CharacterDrawTest;

TEST_F(OffTheMapTest, AFighterFarOffTheMapIsPutBackAtItsStartWithItsMoveEnded) {
    const struct {
        const char* where;
        float x, y;
    } places[] = {{"above", 1000, 28000}, {"below", 1000, -1800}, {"left", -2300, 800}, {"right", 4500, 800}};
    g_lastPlayerSlot = 1;  // two fighters: slot 0 starts at x 1004
    auto* fighter = AddChara<CChara01>(0, 1000, GROUND_Y);
    fighter->ResetForRound();
    fighter->controller = &idlePad;
    fighter->introPose = 0;
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        Place(fighter, 1000, GROUND_Y, DIR_LEFT);
        Release(fighter, ACT_STRONG, 0);
        fighter->SetPos(place.x, place.y, 0);
        fighter->SetVY(14);
        fighter->SetAY(0);
        WorldStep();
        EXPECT_EQ(fighter->actionState, ACT_NONE);
        EXPECT_FLOAT_EQ(fighter->GetX(), 1004);
        EXPECT_EQ(fighter->GetVY(), 0.0f);
        EXPECT_EQ(fighter->facing, DIR_RIGHT);
        EXPECT_LT(fighter->GetY(), GROUND_Y + 2);
    }
}

const FlightCase FLIGHTS[] = {
    {"Chara01StrongLeap", [] { return new CChara01; }, 0, ACT_STRONG},
    {"Chara02StrongJump", [] { return new CChara02; }, 1, ACT_STRONG},
    {"Chara03SuperLeap", [] { return new CChara03; }, 2, ACT_SUPER},
};

INSTANTIATE_TEST_SUITE_P(Moves, HitDuringFlightTest,
                         ::testing::Combine(::testing::ValuesIn(FLIGHTS),
                                            ::testing::Values(THEN_HELD, THEN_RELEASED)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == THEN_HELD ? "ThenHeld" : "ThenReleased");
                         });

}  // namespace

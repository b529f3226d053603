// The supers that reach for a fighter, carry it up and slam it (characters
// 01 and 05): the missed reach, the catch that breaks free, the throw presses
// and a grab that outlives its fighter, one table over both.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "characters/carry_grab.h"
#include "characters/chara01.h"
#include "characters/chara05.h"
#include "tests/characters/chara_fixture.h"

namespace {

using testsupport::TestFighter;

struct CarrySuper {
    const char* name;
    int classId;
    int (*phaseOf)(const CChara*);
    int reach, rise, recovery;  // the character's phases
    // A super started and caught after the fighter has gone: its hold and
    // the reaction the throw message gives.
    int unownedState, unownedHold, thrownReaction;
};

void PrintTo(const CarrySuper& super, std::ostream* out) { *out << super.name; }

template <class T>
int PhaseOf(const CChara* fighter) {
    return static_cast<const T*>(fighter)->superPhase;
}

class CarryGrabSuperTest : public CharacterTest, public testing::WithParamInterface<CarrySuper> {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        fighter = AddCharacter(0, GetParam().classId, 1000, 416);  // standing on row 5
    }

    int Phase() const { return GetParam().phaseOf(fighter); }
    CCarryGrab* StartSuper(int state, int c) { return CharacterTest::StartSuper(fighter, state, c); }
    void SuperFrame() { CharacterTest::SuperFrame(fighter); }

    CChara* fighter = nullptr;
};

TEST_P(CarryGrabSuperTest, MissedGrabGivesUpAfterItsReachTimeAndRecovers) {
    for (int c : {0, 20}) {
        ClearObjectPools();
        fighter->SetPos(1000, 416, 0);
        CCarryGrab* grab = StartSuper(ACT_SUPER, c);
        ASSERT_NE(grab, nullptr);
        int frames = 0;
        while (Phase() == GetParam().reach && frames < 200) {
            SuperFrame();
            ++frames;
        }
        EXPECT_EQ(frames, c + 31);
        EXPECT_TRUE(grab->IsDead());
        EXPECT_FLOAT_EQ(fighter->GetVY(), 32);  // no gravity in this loop
        fighter->SelectCell();
        EXPECT_EQ(fighter->bodyCell, 10);
        frames = 0;
        while (fighter->actionState == ACT_SUPER && frames < 200) {
            SuperFrame();
            ++frames;
        }
        EXPECT_EQ(frames, c + 50);
    }
}

TEST_P(CarryGrabSuperTest, VictimBreakingFreeDuringTheRiseEndsTheCarry) {
    auto* victim = AddChara<TestFighter>(1, 1050, 416);
    CCarryGrab* grab = StartSuper(ACT_SUPER, 0);
    Catch(grab, victim);
    SuperFrame();
    ASSERT_EQ(Phase(), GetParam().rise);
    victim->Recover();
    SuperFrame();
    EXPECT_EQ(Phase(), GetParam().recovery);
    EXPECT_TRUE(grab->IsDead());
}

TEST_P(CarryGrabSuperTest, ThrowPressesDuringTheCarryProlongTheHold) {
    auto* victim = AddChara<TestFighter>(1, 1050, 416);
    CCarryGrab* grab = StartSuper(ACT_SUPER, 0);
    Catch(grab, victim);
    SuperFrame();
    victim->reactionTimer = 10;
    fighter->OnThrowButton();
    EXPECT_LE(victim->reactionTimer, 9);
    EXPECT_GE(victim->reactionTimer, 7);
}

TEST_P(CarryGrabSuperTest, GrabThatOutlivesItsFighterHoldsAndCarriesWithoutIt) {
    auto* victim = AddChara<TestFighter>(1, 1050, 416);
    CCarryGrab* grab = StartSuper(GetParam().unownedState, 0);
    SetFighter(0, nullptr);  // the fighter goes; its grab stays in the pool this frame
    fighter = nullptr;
    EXPECT_EQ(grab->GetOwner(), nullptr);
    Catch(grab, victim);
    EXPECT_EQ(victim->reactionDuration, GetParam().unownedHold);
    grab->Message(ATKMSG_THROW);
    EXPECT_EQ(victim->GetReaction(), GetParam().thrownReaction);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, CarryGrabSuperTest,
    testing::Values(CarrySuper{"chara01", 0, PhaseOf<CChara01>, CHARA01_REACH, CHARA01_RISE, CHARA01_RECOVERY,
                               ACT_SUPER_MAX, 55, 11},
                    CarrySuper{"chara05", 4, PhaseOf<CChara05>, CHARA05_REACH, CHARA05_RISE, CHARA05_RECOVERY,
                               ACT_SUPER, 40, REACT_CARRIED_TILTED}),
    [](const testing::TestParamInfo<CarrySuper>& info) { return std::string(info.param.name); });

}  // namespace

// Tables over the characters: how the body behaves in each action state and
// super phase, and the cells of the intro and victory poses by the tick.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "characters/chara02.h"
#include "characters/chara03.h"
#include "characters/chara04.h"
#include "characters/chara06.h"
#include "characters/chara07.h"
#include "characters/chara08.h"
#include "tests/characters/chara_fixture.h"

namespace {

// What a row expects of one property; ANY leaves it unchecked.
enum Expect { NO, YES, ANY };

// One situation and the six answers expected in it. The phase is a plain int because each
// character has its own phase enum.
struct BodyRow {
    int state, phase;
    Expect gravity, floor, pickUp, solid, walk, jump;
};

// The phase goes through a function pointer because it is written through the concrete class,
// while the test holds only a CChara pointer.
struct BodyTable {
    const char* name;
    int classId;
    void (*setPhase)(CChara*, int);
    std::vector<BodyRow> rows;
};

// GoogleTest finds this overload by argument type and prints the name in its messages instead of
// the bytes of the struct.
void PrintTo(const BodyTable& table, std::ostream* out) { *out << table.name; }

// The cast is unchecked, so a table's classId must make exactly the class named in its SetPhase.
// Class ids start at 0: chara02 goes with id 1 and chara08 with id 7.
template <class T>
void SetPhase(CChara* fighter, int phase) {
    static_cast<T*>(fighter)->superPhase = phase;
}

class BodyPropertiesTest : public CharacterTest, public testing::WithParamInterface<BodyTable> {};

// Only state and phase change between rows, and the same fighter serves a whole table. No frame is
// run, so each answer follows from those two values and not from movement or from the order of the
// rows.
TEST_P(BodyPropertiesTest, FollowTheStateAndPhase) {
    const BodyTable& table = GetParam();
    // At 416 the foot is at 384, the top of the solid row in the test map.
    CChara* fighter = AddCharacter(0, table.classId, 1000, 416);
    for (const BodyRow& row : table.rows) {
        fighter->actionState = row.state;
        table.setPhase(fighter, row.phase);
        // Each failure names the property and the row, as in "gravity 3/5" for state 3 and phase
        // 5. EXPECT lets the remaining properties and rows run on after a mismatch.
        auto check = [&](const char* property, Expect expected, bool actual) {
            if (expected != ANY) {
                EXPECT_EQ(actual, expected == YES) << property << " " << row.state << "/" << row.phase;
            }
        };
        check("gravity", row.gravity, fighter->UsesGravity());
        check("floor", row.floor, fighter->UsesFloor());
        check("pick-up", row.pickUp, fighter->CanPickUp());
        check("solid", row.solid, fighter->IsSolid());
        check("walk", row.walk, fighter->CanWalk());
        check("jump", row.jump, fighter->CanJump());
    }
}

// The answers in a row stand in the order gravity, floor, pick-up, solid, walk, jump. Some rows
// pair a super phase with another state to show that the phase counts only during a super: chara02
// at C02_END has gravity in the max super but none in the strong attack. Recoveries differ too:
// chara08 is solid again in its own, chara03 and chara04 are not. The closing function names each
// test after its table, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Characters, BodyPropertiesTest,
    testing::Values(
        BodyTable{"chara02", 1, SetPhase<CChara02>,
                  {
                      {ACT_SUPER_MAX, C02_DASH1, NO, NO, NO, NO, NO, ANY},
                      {ACT_SUPER_MAX, C02_PAUSE1_MAX, NO, NO, NO, NO, YES, ANY},
                      {ACT_SUPER_MAX, C02_DASH2, NO, NO, NO, NO, NO, ANY},
                      {ACT_SUPER_MAX, C02_PAUSE2, NO, NO, NO, NO, YES, ANY},
                      {ACT_SUPER_MAX, C02_RUSH, NO, NO, NO, NO, NO, ANY},
                      {ACT_SUPER_MAX, C02_END_WAVE, YES, YES, NO, NO, NO, ANY},
                      {ACT_SUPER_MAX, C02_END, YES, YES, YES, NO, NO, ANY},
                      {ACT_STRONG, C02_END, NO, ANY, ANY, ANY, ANY, ANY},
                  }},
        BodyTable{"chara03", 2, SetPhase<CChara03>,
                  {
                      {ACT_SPECIAL, 0, NO, YES, YES, YES, NO, NO},
                      {ACT_SUPER, C03_RISE, NO, NO, NO, NO, NO, NO},
                      {ACT_SUPER_MAX, C03_FALL, NO, NO, NO, NO, NO, NO},
                      {ACT_SUPER, C03_GROUND_HITS, NO, NO, NO, NO, NO, NO},
                      {ACT_SUPER_MAX, C03_RECOVERY, YES, YES, YES, NO, NO, NO},
                  }},
        BodyTable{"chara04", 3, SetPhase<CChara04>,
                  {
                      {ACT_SPECIAL, 0, NO, YES, YES, YES, NO, NO},
                      {ACT_SUPER, C04_RHYTHM, NO, NO, NO, NO, NO, NO},
                      {ACT_SUPER, C04_RISE, NO, NO, NO, NO, NO, NO},
                      {ACT_SUPER_MAX, C04_DIVE, NO, NO, NO, NO, NO, NO},
                      {ACT_SUPER_MAX, C04_PILLAR, NO, NO, NO, NO, NO, NO},
                      {ACT_SUPER, C04_RECOVERY, YES, YES, YES, NO, NO, NO},
                  }},
        BodyTable{"chara06", 5, SetPhase<CChara06>,
                  {
                      {ACT_SUPER, C06_HOVER, NO, NO, NO, NO, YES, NO},
                      {ACT_SUPER_MAX, C06_AFTERIMAGE, NO, NO, NO, NO, NO, NO},
                      {ACT_SUPER, C06_LEAP, YES, YES, YES, NO, YES, NO},
                      {ACT_STRONG, C06_LEAP, NO, ANY, ANY, ANY, NO, NO},
                  }},
        BodyTable{"chara07", 6, SetPhase<CChara07>,
                  {
                      {ACT_STRONG, 0, NO, NO, ANY, YES, NO, NO},
                      {ACT_SPECIAL, 0, NO, NO, ANY, YES, NO, NO},
                      {ACT_SUPER, 0, NO, NO, ANY, NO, NO, NO},
                      {ACT_SUPER_MAX, 0, NO, NO, ANY, NO, NO, NO},
                  }},
        BodyTable{"chara08", 7, SetPhase<CChara08>,
                  {
                      {ACT_SUPER_MAX, C08_TALL_WINDUP, NO, NO, ANY, NO, ANY, ANY},
                      {ACT_SUPER_MAX, C08_LONG_PUNCH, NO, NO, ANY, NO, ANY, ANY},
                      {ACT_SUPER_MAX, C08_PAUSE, NO, NO, ANY, NO, ANY, ANY},
                      {ACT_SUPER_MAX, C08_PAUSE_MAX, NO, NO, ANY, NO, ANY, ANY},
                      {ACT_SUPER_MAX, C08_RUSH_MAX, NO, NO, ANY, NO, ANY, ANY},
                      {ACT_SUPER_MAX, C08_RECOVER, YES, YES, ANY, YES, ANY, ANY},
                      {ACT_SUPER_MAX, C08_RECOVER_MAX, YES, YES, ANY, YES, ANY, ANY},
                  }}),
    [](const testing::TestParamInfo<BodyTable>& info) { return std::string(info.param.name); });

// One sample of an animation: the tick to set and the body cell expected at it.
struct TickCell {
    int tick, cell;
};

// No phase setter is needed here, because the tick and both cell selectors are reached through
// CChara. An empty list means that pose is not checked.
struct PoseTable {
    const char* name;
    int classId;
    std::vector<TickCell> intro, win;
};

void PrintTo(const PoseTable& table, std::ostream* out) { *out << table.name; }

class PoseCellsTest : public CharacterTest, public testing::WithParamInterface<PoseTable> {};

// The tick is written directly and the selector called once, so samples can jump from 80 to 500
// without playing the frames between. This works only while the cell depends on the current tick
// and not on earlier calls.
TEST_P(PoseCellsTest, IntroAndVictoryCellsFollowTheTick) {
    const PoseTable& table = GetParam();
    CChara* fighter = AddCharacter(0, table.classId, 1000, 416);
    for (auto [tick, cell] : table.intro) {
        fighter->animTick = tick;
        fighter->SelectIntroCell();
        EXPECT_EQ(fighter->bodyCell, cell) << "intro tick " << tick;
    }
    // Runs on the same fighter after the intro samples. Each pass sets the tick anew, so nothing
    // from the intro carries over. For chara07 the list is empty and the loop does nothing.
    for (auto [tick, cell] : table.win) {
        fighter->animTick = tick;
        fighter->SelectWinCell();
        EXPECT_EQ(fighter->bodyCell, cell) << "win tick " << tick;
    }
}

// Samples often sit on both sides of a change: chara02's intro shows 38 at tick 59 and 39 at 60.
// Tick 500 checks that the last cell stays instead of the pose starting over. Chara08 also starts
// from a negative tick, where -5 must give the same cell 34 as tick 19. Where a pose goes back and
// forth, as chara04's 34, 35, 34 at ticks 0, 2 and 4, the samples follow the alternation.
INSTANTIATE_TEST_SUITE_P(
    Characters, PoseCellsTest,
    testing::Values(
        PoseTable{"chara02", 1,
                  {{0, 38}, {19, 38}, {20, 37}, {25, 38}, {39, 38}, {40, 38}, {59, 38}, {60, 39}, {500, 39}},
                  {{0, 40}, {5, 41}, {59, 41}, {60, 42}, {79, 42}, {80, 43}}},
        PoseTable{"chara03", 2,
                  {{0, 20}, {49, 20}, {50, 32}},
                  {{39, 33}, {40, 34}, {54, 34}, {55, 35}, {69, 35}, {70, 34}, {84, 34}, {85, 36}}},
        PoseTable{"chara04", 3,
                  {{0, 34}, {2, 35}, {4, 34}},
                  {{0, 36}, {4, 37}, {49, 36}, {50, 37}, {69, 37}, {70, 38}}},
        PoseTable{"chara05", 4, {{49, 32}, {50, 33}, {51, 34}}, {{49, 35}, {50, 36}}},
        PoseTable{"chara06", 5,
                  {{0, 36}, {49, 36}, {50, 37}, {500, 37}},
                  {{0, 38}, {49, 38}, {50, 39}, {500, 39}}},
        PoseTable{"chara07", 6, {{39, 32}, {40, 33}, {54, 33}, {55, 32}, {70, 33}, {84, 33}, {85, 32}}, {}},
        PoseTable{"chara08", 7,
                  {{-5, 34}, {19, 34}, {20, 33}, {30, 34}, {45, 33}, {50, 36}, {65, 35}, {79, 36}, {80, 35},
                   {500, 35}},
                  {{0, 37}, {29, 37}, {30, 38}, {40, 37}, {55, 39}, {60, 37}, {79, 37}, {80, 40}, {500, 40}}}),
    [](const testing::TestParamInfo<PoseTable>& info) { return std::string(info.param.name); });

}  // namespace

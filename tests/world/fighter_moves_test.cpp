// The fighter's permissions, its answers to the world, its HP and MP reports
// to the status panel, its histories and its body cells.
#include "tests/world/fighter_fixture.h"

namespace {

using testsupport::CCharaTest;

// Puts one fighter into a chosen state, mostly by writing its fields, and checks what it then
// allows, reports or shows. SetUp brings it past the intro pose, so a test can attack or walk at
// once. Some tests feed pad input through whole frames, while others call a predicate, Update or
// SelectCell directly, to try one rule apart from the rest of the frame. The table tests reuse the
// same fighter for all their rows, so a row has to overwrite whatever the row before it left
// behind.
class FighterMovesTest : public FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        StartFighting();
    }
};

// The button is held for 8 frames and then let go, and the release starts the light attack with
// its timer at 0. Two empty frames bring the timer to 2, where charging is still refused. The
// third brings it to 3 of 8 and opens both charges, while a new plain attack stays shut.
TEST_F(FighterMovesTest, ChargeMayCancelOnlyTheLastFramesOfALightAttack) {
    fighter->mp = 50;
    Frames(8, {PAD_ATTACK});
    Frame({});
    ASSERT_EQ(fighter->actionState, ACT_LIGHT);
    ASSERT_EQ(fighter->actionLength, 8);
    Frames(2, {});
    EXPECT_EQ(fighter->actionTimer, 2);
    EXPECT_FALSE(fighter->CanChargeSpecial());
    Frame({});
    EXPECT_TRUE(fighter->CanChargeSpecial());
    EXPECT_TRUE(fighter->CanChargeSuper());
    EXPECT_FALSE(fighter->CanAttack());
}

// The four permissions do not close together. A special stops attacking and guarding but leaves
// walking and jumping open, and being held takes away only the guard. A skid on the ground blocks
// walking and guarding; in the air the same skid blocks just the guard.
TEST_F(FighterMovesTest, PredicatesShutDuringIntroVictoryKnockoutAndHits) {
    struct Case {
        const char* what;
        void (*set)(CChara&);
        bool walk, jump, attack, guard;
    };
    const Case cases[] = {
        {"free", [](CChara&) {}, true, true, true, true},
        {"intro", [](CChara& c) { c.introPose = 1; }, false, false, false, false},
        {"won", [](CChara& c) { c.wonRound = 1; }, false, false, false, false},
        {"out", [](CChara& c) { c.knockedOut = 1; }, false, false, false, false},
        {"hit", [](CChara& c) { c.reaction = REACT_HIT; }, false, false, false, false},
        {"held", [](CChara& c) { c.reaction = REACT_HELD; }, true, true, true, false},
        {"super", [](CChara& c) { c.actionState = ACT_SUPER; }, false, false, false, false},
        {"special", [](CChara& c) { c.actionState = ACT_SPECIAL; }, true, true, false, false},
        {"skid", [](CChara& c) { c.moveState = MOVE_SKID; }, false, true, true, false},
        {"skid in the air", [](CChara& c) { c.moveState = MOVE_SKID; c.airborne = 1; },
         true, true, true, false},
    };
    for (const Case& c : cases) {
        // The reset leaves introPose at 1, which alone would shut all four predicates, so it has
        // to be cleared before the row applies its own state.
        fighter->ResetForRound();
        fighter->introPose = 0;
        fighter->airborne = 0;
        c.set(*fighter);
        EXPECT_EQ(fighter->CanWalk(), c.walk) << c.what;
        EXPECT_EQ(fighter->CanJump(), c.jump) << c.what;
        EXPECT_EQ(fighter->CanAttack(), c.attack) << c.what;
        EXPECT_EQ(fighter->CanGuard(), c.guard) << c.what;
    }
}

// The answers depend on the pair of action and reaction, not on either alone: a held fighter
// without an action is free of gravity, but one making a light attack while held falls again. Both
// charges count as idle although an action is set. No reset is needed between rows, because each
// row writes both fields.
TEST_F(FighterMovesTest, ActorAnswersByActionAndReaction) {
    struct Case {
        int action, reaction;
        bool gravity, floor, lightOnlyPushes, idle;
    };
    const Case cases[] = {
        {ACT_NONE, REACT_NORMAL, true, true, true, true},
        {ACT_GRAB, REACT_NORMAL, true, true, true, false},
        {ACT_SPECIAL_CHARGE, REACT_NORMAL, true, true, false, true},
        {ACT_SUPER_CHARGE, REACT_NORMAL, true, true, false, true},
        {ACT_SPECIAL, REACT_NORMAL, true, true, false, false},
        {ACT_SUPER, REACT_NORMAL, false, false, false, false},
        {ACT_SUPER_MAX, REACT_NORMAL, false, false, false, false},
        {ACT_NONE, REACT_HELD, false, true, true, true},
        {ACT_LIGHT, REACT_HELD, true, true, true, false},
        {ACT_NONE, REACT_CARRIED, false, false, true, true},
    };
    for (const Case& c : cases) {
        fighter->actionState = c.action;
        fighter->reaction = c.reaction;
        EXPECT_EQ(fighter->UsesGravity(), c.gravity) << c.action << " " << c.reaction;
        EXPECT_EQ(fighter->UsesFloor(), c.floor) << c.action << " " << c.reaction;
        EXPECT_EQ(fighter->IgnoresLightHit(), c.lightOnlyPushes) << c.action;
        EXPECT_EQ(fighter->IsIdle(), c.idle) << c.action;
    }
    // These two answers come from the player's setup, not from the fighter's state. An extraHit of
    // 1 makes CanExtraHit answer no, and the attack rate is passed on unchanged.
    g_players[0].extraHit = 1;
    g_players[0].attackRate = 2.5f;
    EXPECT_FALSE(fighter->CanExtraHit());
    EXPECT_FLOAT_EQ(fighter->GetAttackFactor(), 2.5f);
}

// The panel is told the change that really happened, not the one asked for. Healing 250 at 900 of
// 1000 HP is reported as 100, and adding 40 MP at 90 of 100 as 10.
TEST_F(FighterMovesTest, HpAndMpChangesReachTheStatusPanel) {
    using testsupport::PanelCall;
    auto recorder = std::make_unique<testsupport::PanelRecorder>();
    // Taken before the recorder is moved into the fighter. The move hands over the pointer and
    // leaves the recorder where it is, so this reference stays good for as long as the fighter
    // keeps that panel.
    const std::vector<PanelCall>& calls = recorder->calls;
    fighter->hudPanel = std::move(recorder);
    fighter->hp = 1000;
    fighter->hpMax = 1000;

    fighter->AddHP(-100);  // a fighter's HP changes only through OnDamaged
    EXPECT_EQ(fighter->hp, 1000);
    fighter->OnDamaged(0, 30);
    EXPECT_TRUE(calls.empty());

    fighter->OnDamaged(-100, 30);
    EXPECT_EQ(fighter->hp, 900);
    fighter->OnDamaged(250, 0);  // heals only what is missing
    EXPECT_EQ(fighter->hp, 1000);

    fighter->mp = 90;
    fighter->AddMP(40);
    EXPECT_EQ(fighter->mp, 100);
    fighter->AddMP(-30);
    // The order counts as well. Damage sends an HP call and then a combo call, healing sends the
    // HP call alone, and the refused AddHP and the change of 0 leave no entry.
    EXPECT_EQ(calls, (std::vector<PanelCall>{{testsupport::PANEL_HP, -100, 30},
                                             {testsupport::PANEL_COMBO, -100},
                                             {testsupport::PANEL_HP, 100, 0},
                                             {testsupport::PANEL_MP, 10},
                                             {testsupport::PANEL_MP, -30}}));
}

// With mpGain at 1, an argument of 2 is worth 25 MP. The pose counter starts at 50 and loses one a
// frame, so it reads 49 after a single frame.
TEST_F(FighterMovesTest, BottlesGiveMpByTheGainRowAndShowThePose) {
    g_players[0].mpGain = 1;
    fighter->mp = 0;
    fighter->GainMP(2);
    EXPECT_EQ(fighter->mp, 25);
    EXPECT_EQ(fighter->mpGainPose, 50);
    Frame({});
    EXPECT_EQ(fighter->mpGainPose, 49);
    EXPECT_EQ(fighter->bodyCell, 0);  // cells are chosen at drawing time
    fighter->PrepareDraw();
    EXPECT_EQ(fighter->bodyCell, 12);
}

// The loop records frames 0 to 119, and the last hundred of them, 20 to 119, can still be read.
// Negative ages count as 0 and ages above 99 as 99.
TEST_F(FighterMovesTest, HistoriesAreClampedToTheirHundredFrames) {
    for (int i = 0; i < 120; ++i) {
        // Even frames record no action and odd ones a grab, so a lookup that is off by one frame
        // gives the wrong answer.
        fighter->actionState = i % 2 == 0 ? ACT_NONE : ACT_GRAB;
        fighter->charge = i;
        // The qualified name calls CChara's own Update even if the fighter's class overrides it,
        // so one call records one frame without running a whole game frame.
        fighter->CChara::Update();
    }
    EXPECT_EQ(fighter->GetPastCharge(), 119);
    EXPECT_EQ(fighter->GetPastCharge(-3), 119);
    EXPECT_EQ(fighter->GetPastCharge(1), 118);
    EXPECT_EQ(fighter->GetPastCharge(250), 20);  // 99 frames back
    EXPECT_EQ(fighter->GetPastAction(), ACT_GRAB);  // this frame's, frame 119
    EXPECT_EQ(fighter->GetPastAction(1), ACT_NONE);
    EXPECT_EQ(fighter->GetPastAction(250), ACT_NONE);  // frame 20
    // Age 99 lands on frame 20, an even one, and age 98 on frame 21, an odd one. Together they
    // show that the clamp above stops at exactly 99.
    EXPECT_EQ(fighter->GetPastAction(99), ACT_NONE);
    EXPECT_EQ(fighter->GetPastAction(98), ACT_GRAB);
}

// A cell and a rotation are chosen separately: an idle held fighter and one carried upside down
// share cell 15 and differ only in the rotation. Being held also has a cell of its own for
// attacking, 18.
TEST_F(FighterMovesTest, BodyCellsByState) {
    struct Case {
        const char* what;
        void (*set)(CChara&);
        int cell;
        bool rotated;
    };
    const Case cases[] = {
        {"standing", [](CChara&) {}, 0, false},
        {"hit", [](CChara& c) { c.reaction = REACT_HIT; }, 13, false},
        {"blown", [](CChara& c) { c.reaction = REACT_BLOWN; }, 14, true},
        {"knocked out", [](CChara& c) { c.knockedOut = 1; }, 14, true},
        {"held, idle", [](CChara& c) { c.reaction = REACT_HELD; }, 15, false},
        {"held, attacking", [](CChara& c) { c.reaction = REACT_HELD; c.actionState = ACT_ATTACK_HELD; },
         18, false},
        {"carried upside down", [](CChara& c) { c.reaction = 11; }, 15, true},
        {"light attack", [](CChara& c) { c.actionState = ACT_LIGHT; }, -1, false},
        {"grab", [](CChara& c) { c.actionState = ACT_GRAB; }, -1, false},
        {"throw", [](CChara& c) { c.actionState = ACT_THROW; }, 22, false},
        {"combo finisher late", [](CChara& c) { c.actionState = ACT_COMBO_END; c.actionTimer = 12; },
         20, false},
        {"special charge", [](CChara& c) { c.actionState = ACT_SPECIAL_CHARGE; }, 23, false},
        {"guarding", [](CChara& c) { c.guarding = 1; }, 11, false},
        {"somersault", [](CChara& c) { c.airborne = 1; c.somersault = 1; }, 10, true},
        {"airborne", [](CChara& c) { c.airborne = 1; c.somersault = 0; }, 8, false},
        {"skidding", [](CChara& c) { c.moveState = MOVE_SKID; }, 7, false},
        {"walking", [](CChara& c) { c.moveState = MOVE_WALK; }, 3, false},
        {"won", [](CChara& c) { c.wonRound = 1; }, CCharaTest::WIN_CELL, false},
    };
    for (const Case& c : cases) {
        fighter->ResetForRound();
        fighter->introPose = 0;
        fighter->airborne = 0;
        // The reset starts the tick at -60 for the intro. Cells that depend on the tick need it at
        // 0 to be predictable.
        fighter->animTick = 0;
        c.set(*fighter);
        // Cleared for each row, so that a rotation left by an earlier one cannot pass for this
        // row's.
        fighter->rotateBody = 0;
        fighter->SelectIntroCell();  // a known cell first
        fighter->SelectCell();
        EXPECT_EQ(fighter->bodyCell, c.cell) << c.what;
        EXPECT_EQ(fighter->rotateBody != 0, c.rotated) << c.what;
    }
}

// The first selection after a win sets the tick from 77 to 0 and raises winPoseStarted. The second
// finds the flag up and leaves the tick at 30; without the flag every drawing would put the pose
// back to its start.
TEST_F(FighterMovesTest, VictoryPoseRestartsTheTickOnce) {
    fighter->wonRound = 1;
    fighter->animTick = 77;
    fighter->SelectCell();
    EXPECT_EQ(fighter->animTick, 0);
    EXPECT_EQ(fighter->winPoseStarted, 1);
    fighter->animTick = 30;
    fighter->SelectCell();
    EXPECT_EQ(fighter->animTick, 30);
}

// The cycle is 3, 2, 3, 4 and animFrame 0 stands for the first 3. Since a step is already due on
// the first call, the list starts at 2 and reaches the opening 3 only when the cycle wraps.
TEST_F(FighterMovesTest, WalkCycleShowsThreeTwoThreeFour) {
    fighter->moveState = MOVE_WALK;
    fighter->animTick = 0;
    fighter->animFrame = 0;
    std::vector<int> cells;
    for (int frame = 0; frame < 4; ++frame) {
        fighter->animTick = 10;  // each cycle step is due
        fighter->SelectCell();
        cells.push_back(fighter->bodyCell);
    }
    EXPECT_EQ(cells, (std::vector<int>{2, 3, 4, 3}));
}

}  // namespace

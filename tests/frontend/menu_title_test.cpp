// The title sequence's timeline, music, skip and drawing.
#include "frontend/menu_title.h"

#include <gtest/gtest.h>

#include "frontend/menu_fixture.h"
#include "platform/direct_music.h"
#include "platform/midi_bytes.h"

namespace {

class MenuTitleTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        SetFrameInterval(10);
        WriteWholeFile("title.mid", midi_bytes::Tune(3));
        ASSERT_TRUE(g_directMusic->Play(0, "title.mid"));
        titlePiece = music.pieces.rbegin()->first;
    }
    int Step(CMenuTitle& title) {
        Poll();
        return title.Update();
    }
    int titlePiece = 0;
};

TEST_F(MenuTitleTest, PhasesFollowTheirStepLengthsAndTheWhiteOutEndsTheSequence) {
    CMenuTitle title;
    // At 10 ms an update: the growing drink lasts 2000 ms after the first
    // update, the words 1950 ms, the logo 2050 ms, the ring 750 ms, the white
    // fade of step 4 64 updates to cover and two to be seen done, then 300 ms.
    const int phaseStarts[] = {201, 396, 601, 676, 742};
    std::vector<int> seen;
    int code = 0;
    int updates = 0;
    while (code == 0 && updates < 2000) {
        int phase = title.GetPhase();
        code = Step(title);
        ++updates;
        if (title.GetPhase() != phase) seen.push_back(updates);
    }
    EXPECT_EQ(seen, std::vector<int>(std::begin(phaseStarts), std::end(phaseStarts)));
    EXPECT_EQ(code, 10);
    EXPECT_EQ(updates, 772);
}

TEST_F(MenuTitleTest, TheMusicStartsLoopingInTheFirstUpdateEvenWhenSkippedAtOnce) {
    CMenuTitle title;
    EXPECT_TRUE(music.started.empty());
    Hold(PAD_ATTACK, true, 1);
    EXPECT_EQ(Step(title), 10);
    EXPECT_EQ(music.started, std::vector<int>{titlePiece});
    EXPECT_TRUE(music.looping);
    EXPECT_EQ(title.GetStep(), 1);
}

TEST_F(MenuTitleTest, FourButtonsOnAnyPadSkipAndOthersDoNot) {
    struct Case {
        int button;
        bool skips;
    };
    for (Case c : {Case{PAD_ATTACK, true}, Case{PAD_JUMP, true}, Case{PAD_THROW, true}, Case{PAD_BUTTON7, true},
                   Case{PAD_BUTTON8, false}, Case{PAD_BUTTON9, false}, Case{PAD_UP, false}}) {
        CMenuTitle title;
        EXPECT_EQ(Step(title), 0);
        Hold(c.button, true, 1);
        EXPECT_EQ(Step(title), c.skips ? 10 : 0) << "button " << c.button;
        // Held on, it is no longer a press.
        EXPECT_EQ(Step(title), 0) << "button " << c.button;
        Hold(c.button, false, 1);
        Poll();
    }
}

TEST_F(MenuTitleTest, ASkipDuringTheWhiteOutEndsAtOnce) {
    CMenuTitle title;
    while (title.GetPhase() != 4) Step(title);
    Step(title);
    Hold(PAD_JUMP);
    EXPECT_EQ(Step(title), 10);
}

TEST_F(MenuTitleTest, TheDrinkGrowsInStepsAndTheRingTurnsWhileTheScreenWhitens) {
    CMenuTitle title;
    Step(title);  // step 1
    title.Draw();
    ASSERT_EQ(Device().draws.size(), 1u);
    const host::FakeDraw drink = Device().draws[0];
    EXPECT_NEAR(drink.world.m[0][0], 1.0f / 6 * 2 + 0.1f, 1e-5);
    EXPECT_NEAR(drink.world.m[1][1], 1.0f / 6 * 2 + 0.1f, 1e-5);
    EXPECT_FLOAT_EQ(drink.world.m[3][0], 320);
    EXPECT_FLOAT_EQ(drink.world.m[3][1], 240);
    EXPECT_EQ(drink.vertices[0].diffuse >> 24, 95u);
    // A second draw of the same update shows the same scale.
    title.Draw();
    EXPECT_NEAR(Device().draws[1].world.m[0][0], drink.world.m[0][0], 1e-6);

    while (title.GetPhase() != 4) Step(title);
    Step(title);
    Device().draws.clear();
    title.Draw();
    // The title picture, the logo, the drink, the ring and the white fader.
    ASSERT_EQ(Device().draws.size(), 5u);
    EXPECT_EQ(Device().draws[0].vertices[0].diffuse >> 24, static_cast<std::uint32_t>(255 / 50));
    EXPECT_GT(title.GetRingAngle(), 0);
    EXPECT_NE(Device().draws[3].world.m[0][1], 0) << "the ring is turned";
}

}  // namespace

// The match winner screen: the layout by the number of winners, what one
// winner's screen draws where, and the three ways it leaves.
#include "battle/winner_scene.h"

#include <gtest/gtest.h>

#include "game/app_fixture.h"
#include "app/data_file.h"
#include "app/fade.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "platform/direct_music.h"
#include "platform/texture.h"
#include "built_pack.h"
#include "tests/support/scripted_pad.h"

namespace {

class WinnerSceneTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
        OpenDataFile();
        g_directMusic->Play(1, "midi\\001.mid");
        LoadSound(1, "wave\\001.wav", 1);
        g_fader = new CFade(0, 0, 0);
        pad = new testsupport::ScriptedPad();
        g_pads[0] = pad;
        g_padCount = 1;
        // Every slot starts as a human player who has not won, so the number of winners is what
        // the test itself sets.
        for (PlayerSetup& p : g_players) {
            p.matchWinner = false;
            p.control = CONTROL_HUMAN;
            p.chara = 0;
        }
    }
    void TearDown() override {
        // The scene goes first, while the pad, the fader and the textures still exist. The pad is
        // taken out of g_pads before it is deleted.
        scene.reset();
        g_pads[0] = nullptr;
        g_padCount = 0;
        delete pad;
        delete g_fader;
        g_fader = nullptr;
        FreeTextures();
        FreeSounds();
        CloseDataFile();
        AppTest::TearDown();
    }
    // One frame as the root runs it: pads, the scene, then the fader.
    int Frame() {
        // The order matters: the scene can see a press in the frame it is made, and a fade the
        // scene starts takes its first step in that same frame.
        pad->Update();
        int code = scene->Update();
        g_fader->Update();
        return code;
    }
    int SoundsPlayed() const { return static_cast<int>(audio.played.size()); }

    testsupport::ScriptedPad* pad = nullptr;
    std::unique_ptr<CSceneWinner> scene;
};

TEST(WinnerLayout, FiguresStandByTheNumberOfWinners) {
    // q is the winner's place, counted from 0. Up to four stand in one row at y 240. From five on
    // there are two rows, the upper with count / 2 figures: 5 gives 2 above and 3 below, 7 gives 3
    // and 4.
    struct Case {
        int count, q, x, y, nameOffsetY, markerOffsetX, messageY;
        float halfWidth, top, texLeft, texRight, texBottom;
    } cases[] = {
        {1, 0, 320, 240, 160, -80, 64, 128, -128, 0, 256, 256},
        {2, 1, 464, 240, 160, -80, 64, 128, -128, 0, 256, 256},
        {3, 2, 512, 240, 160, -64, 64, 80, -128, 58, 218, 256},
        {4, 3, 560, 240, 160, -64, 64, 80, -128, 58, 218, 256},
        {5, 1, 464, 166, 62, -64, 40, 80, -94, 58, 218, 188},
        {5, 2, 128, 354, 62, -64, 40, 80, -94, 58, 218, 188},
        {6, 5, 512, 354, 62, -64, 40, 80, -94, 58, 218, 188},
        {7, 0, 128, 166, 62, -64, 40, 80, -94, 58, 218, 188},
        {7, 2, 512, 166, 62, -64, 40, 80, -94, 58, 218, 188},
        {7, 3, 80, 354, 62, -64, 40, 80, -94, 58, 218, 188},
        {7, 6, 560, 354, 62, -64, 40, 80, -94, 58, 218, 188},
    };
    // From three winners on a figure is cut to 160 texels across, from 10 + 48 = 58 to 218. In two
    // rows it is also cut to 188 high, which is just the distance between the rows: 354 - 166 =
    // 188.
    for (const Case& c : cases) {
        // A character whose figure starts 10 texels in.
        WinnerPlace p = PlaceWinner(c.count, c.q, 10);
        SCOPED_TRACE(testing::Message() << c.count << " winners, q " << c.q);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.nameOffsetY, c.nameOffsetY);
        EXPECT_EQ(p.markerOffsetX, c.markerOffsetX);
        EXPECT_EQ(p.messageY, c.messageY);
        EXPECT_FLOAT_EQ(p.figureRight, c.halfWidth);
        EXPECT_FLOAT_EQ(p.figureLeft, -c.halfWidth);
        EXPECT_FLOAT_EQ(p.figureTop, c.top);
        EXPECT_FLOAT_EQ(p.texLeft, c.texLeft);
        EXPECT_FLOAT_EQ(p.texRight, c.texRight);
        EXPECT_FLOAT_EQ(p.texBottom, c.texBottom);
    }
}

TEST_F(WinnerSceneTest, OneComputerWinnerStandsAtTheCentreWithNameMarkerAndBadge) {
    g_players[2].matchWinner = true;
    g_players[2].control = 3;
    // The winner flags are set before this, as the scene has its count ready once it is built.
    scene = std::make_unique<CSceneWinner>();
    ASSERT_EQ(scene->GetWinnerCount(), 1);
    // The end of the music is one way out of this screen, so the piece must not loop.
    EXPECT_EQ(music.looping, false);
    EXPECT_EQ(music.started.size(), 1u);

    Device().draws.clear();
    scene->Draw();
    // Background, message, figure, name, marker, badge.
    ASSERT_EQ(Device().draws.size(), 6u);
    // The places follow PlaceWinner for a single winner: the name at y 240 + 160 = 400, the marker
    // and the badge at x 320 - 80 = 240.
    struct At {
        float x, y;
    } expected[] = {{0, 0}, {320, 64}, {320, 240}, {320, 400}, {240, 384}, {240, 396}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Device().draws[i].world.m[3][0], expected[i].x) << i;
        EXPECT_FLOAT_EQ(Device().draws[i].world.m[3][1], expected[i].y) << i;
    }
    // The marker shows the player's own cell of 20 x 20 texels.
    ASSERT_NE(GetTexture(0), nullptr);
    EXPECT_EQ(Device().draws[4].texture, GetTexture(0)->GetTexture());
    // Player 2's cell starts at 2 * 20 = 40 texels; the added half moves the edge to a texel's
    // centre.
    EXPECT_FLOAT_EQ(Device().draws[4].vertices[0].u, (40.0f + 0.5f) / GetTexture(0)->GetWidth());
}

TEST_F(WinnerSceneTest, AHumanWinnerHasNoBadge) {
    g_players[0].matchWinner = true;
    // Slots 0 and 5 leave a gap, so a count that stopped at the first player who has not won would
    // give 1.
    g_players[5].matchWinner = true;
    scene = std::make_unique<CSceneWinner>();
    EXPECT_EQ(scene->GetWinnerCount(), 2);
    Device().draws.clear();
    scene->Draw();
    EXPECT_EQ(Device().draws.size(), 2u + 2 * 3);
}

TEST_F(WinnerSceneTest, ConfirmLeavesOnceAndLaterPressesDoNothing) {
    g_players[0].matchWinner = true;
    scene = std::make_unique<CSceneWinner>();
    // The fade-in runs its course; the screen stays while nothing happens.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Frame(), EXIT_STAY);
    EXPECT_FALSE(scene->IsLeaving());

    const int before = SoundsPlayed();
    pad->Set(PAD_ATTACK, true);
    EXPECT_EQ(Frame(), EXIT_STAY);
    EXPECT_TRUE(scene->IsLeaving());
    EXPECT_EQ(SoundsPlayed(), before + 1);
    // Released for one frame, so that the next press is a new one and not the first still held.
    pad->Set(PAD_ATTACK, false);
    Frame();
    pad->Set(PAD_ATTACK, true);
    Frame();
    EXPECT_EQ(SoundsPlayed(), before + 1);

    // Three frames have run since the first press, counting that one. The limit of 100 ends the
    // loop if the scene never leaves.
    int frames = 3;
    while (Frame() == EXIT_STAY && frames < 100) ++frames;
    EXPECT_LT(frames, 100);
    EXPECT_EQ(g_fader->GetAlpha(), 255);
}

TEST_F(WinnerSceneTest, TheEndOfTheMusicLeavesByItself) {
    g_players[0].matchWinner = true;
    scene = std::make_unique<CSceneWinner>();
    // A frame with the piece still playing shows that its end, and no button, is what makes the
    // scene leave.
    Frame();
    EXPECT_FALSE(scene->IsLeaving());
    music.EndPiece();
    Frame();
    EXPECT_TRUE(scene->IsLeaving());
}

TEST_F(WinnerSceneTest, EachEscapeRestartsTheFadeOutFromAClearScreen) {
    g_players[0].matchWinner = true;
    scene = std::make_unique<CSceneWinner>();
    scene->OnEscape();
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Frame(), EXIT_STAY);
    EXPECT_EQ(g_fader->GetAlpha(), 100);
    scene->OnEscape();
    EXPECT_EQ(g_fader->GetAlpha(), 0);
    int frames = 0;
    while (Frame() == EXIT_STAY && frames < 100) ++frames;
    // At 20 a frame, as the 100 after five frames shows, alpha reaches 255 on the 13th frame,
    // since 12 * 20 = 240, and the scene stays one frame more. Going on from 100 would have taken
    // only 8 steps.
    EXPECT_EQ(frames, 14);
}

}  // namespace

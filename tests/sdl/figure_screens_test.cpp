// The character select and the match winner screens on the real backend
// with one, two, four and eight players (seven winners of eight), written
// to chara_select_N.png and winner_N.png for a person to look at: the figures must leave the screen's
// title readable and the names must keep apart.
#include <memory>

#include "app/data_file.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "battle/winner_scene.h"
#include "built_pack.h"
#include "frontend/menu_chara.h"
#include "frontend/menu_host.h"
#include "graphics_fixture.h"
#include "platform/sprite.h"

namespace {

class FigureScreensTest : public RealGraphicsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
        OpenDataFile();
        ASSERT_NE(g_dataFile, nullptr);
        LoadGameData();
        LoadMenuTextures();
    }
    void TearDown() override {
        FreeTextures();
        FreeGameData();
        CloseDataFile();
        g_lastPlayerSlot = 0;
    }

    // Players 0..count-1 are people on characters 0..count-1; all but the
    // last of eight have won (seven against one is the most winners).
    static void SetPlayers(int count) {
        SetDefaultPlayerSetups(count);
        for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
            g_players[i].control = i < count ? CONTROL_HUMAN : CONTROL_EMPTY;
            g_players[i].chara = i < count ? i : 0;
            g_players[i].matchWinner = i < count && i < 7;
        }
        g_lastPlayerSlot = count - 1;
    }
};

TEST_F(FigureScreensTest, SelectAndWinnerScreensForOneTwoFourAndEightPlayers) {
    CD3Dsprite2D background(0, 0, 640, 480);
    background.SetTexture(GetTexture(3));
    background.SetUV(0, 0, 320, 240);
    for (int players : {1, 2, 4, 8}) {
        SetPlayers(players);
        {
            CMenuChara screen;
            for (int f = 0; f < 60; ++f) screen.Update();
            BeginFrame(0xFF000000);
            background.Draw(0, 0, 0);
            screen.Draw();
            const std::vector<std::uint32_t> frame = EndFrame();
            Device()->Present();
            WritePng("chara_select_" + std::to_string(players) + ".png", 640, 480, frame);
        }
        {
            CSceneWinner scene;
            BeginFrame(0xFF000000);
            scene.Draw();
            const std::vector<std::uint32_t> frame = EndFrame();
            Device()->Present();
            WritePng("winner_" + std::to_string(players) + ".png", 640, 480, frame);
        }
    }
}

}  // namespace

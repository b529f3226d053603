// The character select and the match winner screens on the real backend
// with one, two, four and eight players (seven winners of eight), written
// to chara_select_N.png and winner_N.png for a person to look at. Their
// layout is checked from the draws in the headless figure layout test.
#include <memory>

#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "battle/winner_scene.h"
#include "frontend/menu_chara.h"
#include "frontend/menu_host.h"
#include "tests/frontend/menu_pack.h"
#include "graphics_fixture.h"
#include "tests/frontend/figure_players.h"
#include "platform/sprite.h"

namespace {

class FigureScreensTest : public RealGraphicsTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenMenuPack()); }
    void TearDown() override { CloseMenuPack(); }
};

TEST_F(FigureScreensTest, SelectAndWinnerScreensForOneTwoFourAndEightPlayers) {
    CD3Dsprite2D background(0, 0, 640, 480);
    background.SetTexture(GetTexture(3));
    background.SetUV(0, 0, 320, 240);
    for (int players : {1, 2, 4, 8}) {
        SetFigurePlayers(players);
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

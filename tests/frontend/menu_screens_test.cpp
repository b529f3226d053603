// Every setup screen runs and draws from shared data that is out of range
// (a character past the table, a team past the eight, a control past off),
// in every layout, without reading outside its own tables.
#include <memory>

#include "frontend/menu_chara.h"
#include "frontend/menu_handicap.h"
#include "frontend/menu_honsu.h"
#include "frontend/menu_player.h"
#include "frontend/menu_stage.h"
#include "frontend/menu_team.h"
#include "setup_screen_fixture.h"

using MenuScreensTest = SetupScreenTest;

TEST_F(MenuScreensTest, OutOfRangeSetupsNeitherCrashNorLeaveTheTables) {
    for (int last : {1, 3, 7}) {
        SetDefaultPlayerSetups(2);
        for (int i = 0; i <= last; ++i) {
            if (g_players[i].control == CONTROL_EMPTY) g_players[i].control = 2;
        }
        g_lastPlayerSlot = last;
        g_players[1].chara = 12;
        g_players[2].chara = -3;
        g_players[0].team = 9;
        g_players[last].maxHpRate = 40;
        g_players[last].mpGain = -7;
        g_hpMode = 1;
        std::unique_ptr<CScene> screens[] = {
            std::make_unique<CMenuPlayer>(), std::make_unique<CMenuTeam>(),  std::make_unique<CMenuChara>(),
            std::make_unique<CMenuHandicap>(), std::make_unique<CMenuHonsu>(), std::make_unique<CMenuStage>(),
        };
        for (auto& screen : screens) {
            for (int button : {PAD_LEFT, PAD_RIGHT, PAD_THROW, PAD_UP}) {
                Step(*screen, 5);
                Press(*screen, {button});
                screen->Draw();
            }
        }
        EXPECT_GE(g_players[last].maxHpRate, 0);
        EXPECT_LT(g_players[last].maxHpRate, 14);
    }
}

// The setup screens under the real menu host: confirming on every screen
// walks the forward road to the battle, through team select only in team mode.
#include <memory>
#include <vector>

#include "app/fade.h"
#include "frontend/menu_host.h"
#include "frontend/menu_screens.h"
#include "setup_screen_fixture.h"
#include "tests/support/scripted_scene.h"

namespace {

// Stand in for the title and the main menu, which leave at once.
testsupport::SceneScript g_leaveForward = testsupport::AlwaysReturning(MENU_EXIT_FORWARD);
testsupport::SceneScript g_leaveToBattle = testsupport::AlwaysReturning(MENU_EXIT_BATTLE);

CScene* MakeScreen(int state) {
    if (state == MENU_TITLE) return new testsupport::ScriptedScene(&g_leaveForward);
    if (state == MENU_MAIN) return new testsupport::ScriptedScene(&g_leaveToBattle);
    return NewMenuScreen(state);
}

using SetupRoadTest = SetupScreenTest;

TEST_F(SetupRoadTest, ConfirmingEveryScreenReachesTheBattle) {
    for (int teamMode : {0, 1}) {
        g_teamMode = teamMode;
        g_stageIndex = 1;
        g_stagePlayed = true;
        CSceneMenu host(MakeScreen);
        std::vector<int> road;
        int code = 0;
        for (int frame = 0; frame < 2000 && code == 0; ++frame) {
            // Both humans press confirm every other frame.
            Pad(0).Set(PAD_ATTACK, frame % 2 == 0);
            Pad(1).Set(PAD_ATTACK, frame % 2 == 0);
            for (int i = 0; i < g_padCount; ++i) g_pads[i]->Update();
            code = host.Update();
            g_fader->Update();
            if (road.empty() || road.back() != host.GetState()) road.push_back(host.GetState());
        }
        EXPECT_EQ(code, 11);
        std::vector<int> expected = {MENU_MAIN, MENU_PLAYER, MENU_CHARA};
        if (teamMode == 1) expected.push_back(MENU_TEAM);
        expected.insert(expected.end(), {MENU_HANDICAP, MENU_HONSU, MENU_STAGE, MENU_BATTLE});
        road.erase(road.begin());  // the title
        EXPECT_EQ(road, expected) << "team mode " << teamMode;
        EXPECT_EQ(g_lastPlayerSlot, 3);
        EXPECT_EQ(g_stageIndex, 1);
        EXPECT_FALSE(g_stagePlayed);
    }
}

}  // namespace

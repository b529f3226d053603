// Whole matches a computer player must win against a fighter that presses
// nothing. In the second round of this one the computer player used to stand
// on a ledge for good, pressing for a super charge it no longer had the MP
// for, left over from the round before.
#include <gtest/gtest.h>

#include <memory>

#include "game/app_fixture.h"
#include "app/data_file.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "battle/battle_scene.h"
#include "characters/character_factory.h"
#include "world/world_registry.h"
#include "tests/battle/two_player_match.h"
#include "built_pack.h"

namespace {

constexpr int FRAME_CAP = 20000;

class IdleOpponentMatchTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
        SetUpTwoPlayerMatch();
        ASSERT_NE(g_dataFile, nullptr);
    }
    void TearDown() override {
        scene.reset();
        TearDownMatch();
        AppTest::TearDown();
    }

    std::unique_ptr<CSceneBattle> scene;
};

TEST_F(IdleOpponentMatchTest, ALevelFourComputerPlayerWinsOnTheSecondStage) {
    for (PlayerSetup& p : g_players) {
        p.maxHp = 10000;
        p.guard = 200;
        p.mpGain = 4;
    }
    g_players[0].chara = 0;
    g_players[0].control = 4;
    g_players[1].chara = 0;  // a human player's pad that nobody touches
    g_winPointsNeeded = 2;
    g_stageIndex = 1;
    SeedRandom(1355);
    scene = std::make_unique<CSceneBattle>(CreateCharacter);

    int code = 0;
    int frames = 0;
    for (; frames < FRAME_CAP && code != BATTLE_MATCH_WON; ++frames) {
        code = scene->Update();
        g_fader->Update();
    }
    EXPECT_EQ(code, BATTLE_MATCH_WON) << "after " << frames << " frames";
    EXPECT_TRUE(g_players[0].matchWinner);
}

}  // namespace

// The battle scene on the fake platform with the game's own stages: who
// gets a fighter, the intro timeline, decided and drawn rounds, the fade to
// the next round and the match end, the pause, quitting, and the choice of
// the next stage.
#include "battle/battle_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "game/app_fixture.h"
#include "app/data_file.h"
#include "app/fade.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "battle/battle_camera.h"
#include "battle/round_banners.h"
#include "battle/stage.h"
#include "platform/direct_music.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "world/chara.h"
#include "world/world_registry.h"
#include "built_pack.h"
#include "tests/battle/two_player_match.h"

namespace {

// Every character is the plain fighter base, standing still.
CChara* MakeBaseFighter(int) { return new CChara(); }

class BattleSceneTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
        SetUpTwoPlayerMatch();
        g_winPointsNeeded = 2;
        g_optNextStage = 2;
        char name[32];
        for (int slot = 2; slot <= 4; ++slot) {
            std::snprintf(name, sizeof name, "midi\\%03d.mid", slot);
            g_directMusic->Play(slot, name);
        }
        // Each sound id gets one buffer; the newest buffer is the id's.
        for (int id = 0; id < 8; ++id) {
            LoadSound(id, "wave\\000.wav", 1);
            soundBuffer[id] = audio.buffers.empty() ? -1 : audio.buffers.rbegin()->first;
        }
        SeedRandom(3);
    }
    void TearDown() override {
        scene.reset();
        TearDownMatch();
        FreeTextures();
        FreeSounds();
        ClearForcedRandomResults();
        AppTest::TearDown();
    }

    void Start(CharacterMaker maker = MakeBaseFighter) { scene = std::make_unique<CSceneBattle>(maker); }
    // One frame as the root runs it: the scene, its drawing, then the fader.
    int Frame(bool draw = false) {
        const int code = scene->Update();
        if (draw) scene->Draw();
        g_fader->Update();
        return code;
    }
    // Frames until the scene returns a code or the limit runs out (then 0).
    int RunUntilExit(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (int code = Frame()) return code;
        }
        return 0;
    }
    static void KnockOut(int slot) { g_fighters[slot]->OnDamaged(-(g_fighters[slot]->hp + 1), 0); }
    int SoundsPlayed(int id) const {
        int n = 0;
        for (int buffer : audio.played) n += buffer == soundBuffer[id] ? 1 : 0;
        return n;
    }

    // Frames until round n has started (true), or the limit runs out.
    bool RunUntilRound(int n, int limit) {
        for (int i = 0; i < limit && g_roundNumber < n; ++i) Frame();
        return g_roundNumber >= n;
    }

    std::unique_ptr<CSceneBattle> scene;
    int soundBuffer[8] = {};
};

TEST_F(BattleSceneTest, ActivePlayersGetFightersOnTheirTeamsAndTheFirstRoundStarts) {
    g_players[3].control = 2;
    g_players[3].chara = 5;
    g_players[3].team = 1;
    g_players[1].team = 1;
    g_players[0].winPoints = 3;
    g_players[6].matchWinner = true;
    g_teamMode = 1;
    Start();

    EXPECT_NE(g_fighters[0], nullptr);
    EXPECT_NE(g_fighters[1], nullptr);
    EXPECT_EQ(g_fighters[2], nullptr);
    ASSERT_NE(g_fighters[3], nullptr);
    EXPECT_EQ(g_fighters[3]->charaId, 5);
    EXPECT_EQ(g_fighters[3]->GetTeam(), 1);
    EXPECT_TRUE(g_fighters[3]->IsCom());
    EXPECT_FALSE(g_fighters[0]->IsCom());
    EXPECT_EQ(g_fighters[0]->GetTeam(), 0);
    for (const PlayerSetup& p : g_players) {
        EXPECT_EQ(p.winPoints, 0);
        EXPECT_FALSE(p.matchWinner);
    }
    EXPECT_EQ(g_roundNumber, 1);
    EXPECT_EQ(g_introTimer, 0);
    ASSERT_NE(g_stage, nullptr);
    EXPECT_EQ(g_stage->stageNo, 1);
    EXPECT_TRUE(g_stagePlayed);
    ASSERT_NE(g_battleCamera, nullptr);
    EXPECT_EQ(g_camera, g_battleCamera);
    EXPECT_EQ(g_battleCamera->GetMode(), CAMERA_OPENING);
    EXPECT_TRUE(music.looping);
    EXPECT_EQ(g_fader->GetAlpha(), 255);
    for (int i = 0; i < ROUND_GLYPH_COUNT; ++i) {
        ASSERT_NE(g_roundGlyphs[i], nullptr);
        EXPECT_EQ(g_roundGlyphs[i]->index, i < 5 ? i : i + 1);
    }
    // Two teams stand: the round goes on.
    EXPECT_EQ(Frame(), BATTLE_STAY);
    EXPECT_FALSE(g_roundOver);

    scene.reset();
    EXPECT_EQ(g_fighters[0], nullptr);
    EXPECT_EQ(g_stage, nullptr);
    EXPECT_EQ(g_camera, nullptr);
    EXPECT_EQ(g_roundGlyphs[0], nullptr);
}

TEST_F(BattleSceneTest, ACharacterThatCannotBeMadeLeavesItsSlotEmpty) {
    g_players[0].chara = 0;
    g_players[1].chara = 1;
    Start([](int chara) -> CChara* { return chara == 0 ? nullptr : new CChara(); });
    EXPECT_EQ(g_fighters[0], nullptr);
    EXPECT_NE(g_fighters[1], nullptr);
    // Only one side stands, so the round is decided at once.
    Frame(true);
    EXPECT_TRUE(g_roundOver);
}

TEST_F(BattleSceneTest, TheHealthBarsFollowTheNumberOfPlayers) {
    for (int last : {3, 4}) {
        g_lastPlayerSlot = last;
        Start();
        ASSERT_NE(GetTexture(16), nullptr);
        EXPECT_EQ(GetTexture(16)->GetWidth(), last < 4 ? 256 : 128) << last;
        scene.reset();
    }
}

TEST_F(BattleSceneTest, TheIntroRunsOnItsFramesAndIsDrawnUpToFrame500) {
    Start();
    const host::Texture* letters = GetTexture(7)->GetTexture();
    ASSERT_NE(letters, nullptr);
    for (int frame = 1; frame <= 501; ++frame) {
        const size_t before = Device().draws.size();
        Frame(true);
        ASSERT_EQ(g_introTimer, frame <= 500 ? frame : 501);
        // The burst pieces of ROUND stay on screen, faded, to the last intro frame.
        int letterDraws = 0;
        for (size_t i = before; i < Device().draws.size(); ++i) letterDraws += Device().draws[i].texture == letters;
        if (frame >= 100) {
            EXPECT_EQ(letterDraws > 0, frame <= 500) << frame;
        }
        switch (frame) {
        case 99:
            EXPECT_FALSE(g_roundGlyphs[0]->shattered);
            EXPECT_EQ(g_fightBanner, nullptr);
            break;
        case 100:
            EXPECT_TRUE(g_roundGlyphs[0]->shattered);
            EXPECT_TRUE(g_roundGlyphs[9]->shattered);
            ASSERT_NE(g_fightBanner, nullptr);
            // Its first update came in the frame that made it.
            EXPECT_EQ(g_fightBanner->age, 1);
            break;
        case 149:
            EXPECT_EQ(g_battleCamera->GetMode(), CAMERA_OPENING);
            EXPECT_FALSE(g_stage->spawning);
            break;
        case 150:
            EXPECT_TRUE(g_fightBanner->zoomingOut);
            EXPECT_EQ(g_battleCamera->GetMode(), CAMERA_TRACK);
            EXPECT_TRUE(g_stage->spawning);
            break;
        case 500:
            EXPECT_NE(g_roundGlyphs[0], nullptr);
            EXPECT_NE(g_fightBanner, nullptr);
            break;
        case 501:
            EXPECT_EQ(g_roundGlyphs[0], nullptr);
            EXPECT_EQ(g_fightBanner, nullptr);
            break;
        }
    }
    EXPECT_FALSE(g_roundOver);
}

TEST_F(BattleSceneTest, TheIntroSoundsOnceForEachShownGlyphAndTwiceForFight) {
    Start();
    struct Step {
        int frame;
        int glyphs, fight1, fight2;  // plays of sounds 4, 3 and 5 so far
    };
    // Round 1: the five letters and the one digit come into view by frame 42.
    const Step steps[] = {{4, 0, 0, 0}, {5, 1, 0, 0}, {35, 5, 0, 0}, {41, 5, 0, 0},
                          {42, 6, 0, 0}, {99, 6, 0, 0}, {100, 6, 1, 1}, {500, 6, 1, 1}};
    int frame = 0;
    for (const Step& step : steps) {
        while (frame < step.frame) {
            Frame();
            ++frame;
        }
        SCOPED_TRACE(frame);
        EXPECT_EQ(SoundsPlayed(4), step.glyphs);
        EXPECT_EQ(SoundsPlayed(3), step.fight1);
        EXPECT_EQ(SoundsPlayed(5), step.fight2);
    }
}

TEST_F(BattleSceneTest, EveryF1PressSoundsEvenWhenTwoMakeOneToggle) {
    Start();
    Frame();
    EXPECT_EQ(SoundsPlayed(1), 0);
    scene->OnF1();
    EXPECT_EQ(SoundsPlayed(1), 1);
    scene->OnF1();
    EXPECT_EQ(SoundsPlayed(1), 2);
    Frame();
    EXPECT_EQ(scene->GetMode(), BATTLE_PAUSED);
    scene->OnF1();  // resuming sounds the same
    Frame();
    EXPECT_EQ(scene->GetMode(), BATTLE_FIGHTING);
    EXPECT_EQ(SoundsPlayed(1), 3);
}

TEST_F(BattleSceneTest, ARoundWonInTheIntroShowsWinnerAtOnceAndFadesOnItsThreeHundredthFrame) {
    Start();
    for (int i = 0; i < 9; ++i) Frame();
    KnockOut(1);
    Frame();
    ASSERT_TRUE(g_roundOver);
    EXPECT_EQ(g_afterRoundTimer, 1);
    ASSERT_NE(g_winnerBanner, nullptr);
    EXPECT_NE(g_roundGlyphs[0], nullptr);
    EXPECT_EQ(g_battleCamera->GetMode(), CAMERA_FOLLOW);
    EXPECT_EQ(g_battleCamera->followTarget, g_fighters[0]);
    EXPECT_EQ(SoundsPlayed(6), 1);
    EXPECT_EQ(g_players[0].winPoints, 1);
    EXPECT_EQ(g_players[1].winPoints, 0);

    // The intro goes on behind the banner.
    for (int i = 0; i < 298; ++i) Frame();
    EXPECT_EQ(g_introTimer, 308);
    EXPECT_EQ(g_fader->GetAlpha(), 0);
    Frame();
    EXPECT_EQ(g_afterRoundTimer, 300);
    EXPECT_EQ(g_fader->GetAlpha(), 20);

    // Covered: the second round begins, one point short of the match.
    ASSERT_TRUE(RunUntilRound(2, 20));
    EXPECT_FALSE(g_roundOver);
    EXPECT_EQ(g_winnerBanner, nullptr);
    EXPECT_EQ(g_introTimer, 0);
    EXPECT_EQ(g_fighters[1]->hp, g_fighters[1]->hpMax);

    // The second won round ends the match with slot 0 its winner.
    Frame();
    KnockOut(1);
    EXPECT_EQ(RunUntilExit(400), BATTLE_MATCH_WON);
    EXPECT_TRUE(g_players[0].matchWinner);
    EXPECT_FALSE(g_players[1].matchWinner);
}

TEST_F(BattleSceneTest, LastFightersDownInTheSameFrameDrawWithoutAPoint) {
    g_winPointsNeeded = 1;
    Start();
    Frame();
    KnockOut(0);
    KnockOut(1);
    Frame();
    ASSERT_TRUE(g_roundOver);
    ASSERT_NE(g_winnerBanner, nullptr);
    ASSERT_NE(GetTexture(10), nullptr);
    EXPECT_EQ(g_winnerBanner->word->GetTexture(), GetTexture(10));
    EXPECT_EQ(SoundsPlayed(6), 0);
    EXPECT_EQ(g_players[0].winPoints + g_players[1].winPoints, 0);
    // A draw never ends the match: the next round starts.
    EXPECT_TRUE(RunUntilRound(2, 330));
}

TEST_F(BattleSceneTest, SixRoundsNeededEndTheMatchOnTheSixthWin) {
    g_winPointsNeeded = 6;
    Start();
    int code = 0;
    for (int round = 1; round <= 6 && code == 0; ++round) {
        ASSERT_EQ(g_roundNumber, round);
        Frame();
        KnockOut(1);
        code = RunUntilExit(400);
        EXPECT_EQ(g_players[0].winPoints, round);
    }
    EXPECT_EQ(code, BATTLE_MATCH_WON);
    EXPECT_EQ(g_roundNumber, 6);
    EXPECT_TRUE(g_players[0].matchWinner);
}

TEST_F(BattleSceneTest, EscapeAfterTheDecisionQuitsEvenWhenTheMatchIsWon) {
    g_winPointsNeeded = 1;
    Start();
    Frame();
    KnockOut(1);
    // Five frames before the round's own fade would start.
    for (int i = 0; i < 295; ++i) Frame();
    ASSERT_EQ(g_afterRoundTimer, 295);
    scene->OnEscape();
    scene->OnEscape();
    EXPECT_EQ(SoundsPlayed(7), 1);
    int alpha = g_fader->GetAlpha();
    int code = 0;
    for (int i = 0; i < 400 && code == 0; ++i) {
        code = Frame();
        // The round's own fade never restarts the one already running.
        ASSERT_GE(g_fader->GetAlpha(), alpha);
        alpha = g_fader->GetAlpha();
    }
    EXPECT_EQ(code, BATTLE_QUIT);
    EXPECT_FALSE(g_players[0].matchWinner);
}

TEST_F(BattleSceneTest, PauseFreezesTheBattleAndEscapeQuitsFromIt) {
    g_optBattleSpeed = 4;
    Start();
    for (int i = 0; i < 10; ++i) Frame(true);
    // Two presses before a frame are one toggle.
    scene->OnF1();
    scene->OnF1();
    EXPECT_EQ(Frame(true), BATTLE_STAY);
    ASSERT_EQ(scene->GetMode(), BATTLE_PAUSED);
    EXPECT_NE(g_pauseBanner, nullptr);
    EXPECT_EQ(g_speedMode, 2);
    for (int i = 0; i < 50; ++i) Frame(true);
    EXPECT_EQ(g_introTimer, 10);
    EXPECT_EQ(g_pauseBanner->age, 51);

    // Resuming runs a battle frame at once, at the battle's speed.
    scene->OnF1();
    Frame(true);
    EXPECT_EQ(scene->GetMode(), BATTLE_FIGHTING);
    EXPECT_EQ(g_pauseBanner, nullptr);
    EXPECT_EQ(g_introTimer, 11);
    EXPECT_EQ(g_speedMode, 4);

    scene->OnF1();
    Frame(true);
    scene->OnEscape();
    EXPECT_EQ(RunUntilExit(30), BATTLE_QUIT);
    EXPECT_EQ(scene->GetMode(), BATTLE_PAUSED);
    EXPECT_EQ(g_introTimer, 11);
}

TEST_F(BattleSceneTest, TheNextStageFollowsTheOption) {
    struct Case {
        int index, option;
        bool played;
        int expected;
    } cases[] = {
        {0, 0, false, 0}, {0, 0, true, 1}, {2, 0, true, 0}, {5, 0, false, 0},
        {1, 1, false, 1}, {1, 2, true, 1}, {2, 2, false, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseStageIndex(c.index, c.option, c.played), c.expected)
            << c.index << " " << c.option << " " << c.played;
    }
    // At random once played: the draw of 0..3 stays within the stages.
    ForceRandomResults({0, 16384, 32767});
    EXPECT_EQ(ChooseStageIndex(1, 1, true), 0);
    EXPECT_EQ(ChooseStageIndex(1, 1, true), 1);
    EXPECT_EQ(ChooseStageIndex(1, 1, true), 2);
}

TEST_F(BattleSceneTest, EachRoundPlaysTheNextStageInOrder) {
    g_stageIndex = 2;
    g_optNextStage = 0;
    Start();
    EXPECT_EQ(g_stage->stageNo, 3);
    Frame();
    KnockOut(1);
    ASSERT_TRUE(RunUntilRound(2, 400));
    EXPECT_EQ(g_stageIndex, 0);
    EXPECT_EQ(g_stage->stageNo, 1);
}

}  // namespace

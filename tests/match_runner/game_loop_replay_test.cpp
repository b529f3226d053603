// The match runner against the game's own loop: the same set-up and seed
// make the same match, camera shakes and all, and an idle player is one who
// presses nothing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/game_app.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "game/startup.h"
#include "app/work_dir_fixture.h"
#include "bench/match_runner/match.h"
#include "bench/match_runner/match_list.h"
#include "built_pack.h"
#include "platform/direct3d.h"
#include "tests/support/fake_host.h"
#include "tests/support/scripted_scene.h"

namespace {

// Plays the same match specs twice, once through RunMatch and once through a real CGameApp, and
// compares the frame count and the winning slot. The app's scene factory receives only a scene id,
// so file globals carry the spec in to CreateScene and the battle's update count back out.
// PlayInGame has to set both before it makes the app. The remaining tests use the runner alone:
// one match that must not stall, and how fighter text and options turn into a MatchSpec.
const MatchSpec* g_match = nullptr;
int g_battleUpdates = 0;

// The game's battle, its updates counted.
class CountedBattle : public CScene {
public:
    explicit CountedBattle(std::unique_ptr<CScene> battle) : battle(std::move(battle)) {}
    int Update() override {
        // Counted before the call is passed on, so the update that decides the match is included
        // in the total compared with the runner's frames.
        ++g_battleUpdates;
        return battle->Update();
    }
    void Draw() override { battle->Draw(); }

private:
    std::unique_ptr<CScene> battle;
};

// The menus, left at once with the match set up.
testsupport::SceneScript g_readyMenu = testsupport::AlwaysReturning(EXIT_NEXT);

std::unique_ptr<CScene> CreateScene(int sceneId) {
    switch (sceneId) {
    case SCENE_MENU: return std::make_unique<testsupport::ScriptedScene>(&g_readyMenu);
    case SCENE_BATTLE:
        // Set-up and seeding come before the battle is built, so numbers drawn during its
        // construction already follow the match's seed. Seeding here also discards whatever
        // earlier scenes drew from the generator.
        SetUpMatch(*g_match);
        SeedRandom(g_match->seed);
        return std::make_unique<CountedBattle>(CreateGameScene(SCENE_BATTLE));
    default: return CreateGameScene(sceneId);
    }
}

struct Outcome {
    int frames = 0;
    // Stays -1 when no slot holds the match win, as when the cap ends the loop.
    int winnerSlot = -1;
};

class GameLoopReplayTest : public WorkDirTest {
protected:
    // The match as the program plays it: its root, its scenes, the message
    // loop calling the root every millisecond.
    Outcome PlayInGame(const MatchSpec& spec) {
        // Declared first so that it outlives the app and the graphics layer, both of which are
        // torn down before this function returns.
        testsupport::FakeHost fakes;
        fakes.graphics.record = false;
        SetScreenSize(640, 480);
        InitDirectX(&fakes.window, true);
        g_match = &spec;
        g_battleUpdates = 0;
        g_app = std::make_unique<CGameApp>(CreateScene);
        // The cap counts battle updates, not passes of this loop or time in other scenes. With a
        // cap of 20000 an undecided match stops at 20001.
        while (g_app->GetSceneId() != SCENE_WINNER && g_battleUpdates <= spec.frameCap) {
            fakes.clock.Advance(1);
            g_app->Update();
        }
        Outcome outcome{g_battleUpdates, -1};
        for (int slot = 0; slot < static_cast<int>(spec.fighters.size()); ++slot) {
            // Keeps the lowest winning slot: if slots 0 and 1 share a team and both are marked,
            // the outcome is 0.
            if (g_players[slot].matchWinner && outcome.winnerSlot < 0) outcome.winnerSlot = slot;
        }
        // The app goes before the graphics layer it was started on.
        g_app.reset();
        ReleaseDirectX();
        return outcome;
    }
};

MatchSpec Match(unsigned int seed, int stage, std::vector<FighterSpec> fighters) {
    MatchSpec spec;
    spec.seed = seed;
    spec.stage = stage;
    spec.roundsToWin = 1;
    spec.frameCap = 20000;
    spec.fighters = fighters;
    return spec;
}

FighterSpec Fighter(int chara, int level, int team = -1) {
    FighterSpec f;
    f.chara = chara;
    f.level = level;
    f.team = team;
    return f;
}

}  // namespace

TEST_F(GameLoopReplayTest, TheRunnerEndsAMatchOnTheGameLoopsFrameWithItsWinner) {
    ASSERT_TRUE(LinkBuiltPack());
    const MatchSpec cases[] = {
        Match(7, 0, {Fighter(5, 5), Fighter(0, 5)}),
        Match(31, 1, {Fighter(2, 4, 0), Fighter(3, 3, 0), Fighter(7, 5, 1)}),
        Match(12, 2, {Fighter(4, 5), Fighter(1, LEVEL_IDLE)}),
    };
    for (const MatchSpec& spec : cases) {
        ASSERT_TRUE(StartHeadlessGame(QX_DATA_DIR "/quorvenix2.dat"));
        const MatchResult run = RunMatch(spec);
        // The headless game is shut down before PlayInGame brings up its own host and app, so the
        // two set-ups never overlap.
        StopHeadlessGame();
        const Outcome played = PlayInGame(spec);

        SCOPED_TRACE("seed " + std::to_string(spec.seed));
        // Checked first because the frame comparison only means something for a decided match; the
        // two sides stop differently at the cap.
        ASSERT_EQ(run.end, END_WON);
        EXPECT_EQ(run.frames, played.frames);
        EXPECT_EQ(run.winnerSlot, played.winnerSlot);
        if (spec.fighters[1].level == LEVEL_IDLE) {
            EXPECT_EQ(run.winnerSlot, 0) << "a fighter that presses nothing never wins";
        }
    }
}

// A level-1 computer player without MP used to chase a bottle above its
// highest jump for the rest of the match, and its idle opponent never moved.
TEST_F(GameLoopReplayTest, AComputerPlayerUnderBottlesOutOfReachStillBeatsAnIdlePlayer) {
    ASSERT_TRUE(LinkBuiltPack());
    RunnerOptions options;
    ASSERT_TRUE(ParseFighters("?:1,?:0", options.fighters));
    options.seed = 700000;
    options.frameCap = 20000;
    // The question marks leave the characters to be drawn, so the seed and the index 394 together
    // pin down this match.
    const MatchSpec spec = BuildMatch(options, 394);
    ASSERT_TRUE(StartHeadlessGame(QX_DATA_DIR "/quorvenix2.dat"));
    const MatchResult run = RunMatch(spec);
    StopHeadlessGame();
    EXPECT_EQ(run.end, END_WON) << run.frames << " frames, " << run.quietAtEnd << " without damage at the end";
    EXPECT_EQ(run.winnerSlot, 0);
    // Stricter than winning: a fight that stalls for 3600 frames and is then won still fails.
    EXPECT_LT(run.longestQuiet, 3600);
}

TEST(MatchOptionsTest, LevelZeroIsAnIdlePlayerAndDrawnLevelsAreComputerPlayers) {
    std::vector<FighterChoice> fighters;
    ASSERT_TRUE(ParseFighters("3:0,?:?", fighters));
    EXPECT_EQ(fighters[0].spec.level, LEVEL_IDLE);
    // Characters are numbered from 1 in the text and from 0 in the spec, so "3" becomes 2.
    EXPECT_EQ(fighters[0].spec.chara, 2);
    RunnerOptions options;
    options.fighters = fighters;
    // The second fighter's level is drawn, so many indices are tried; one match could miss a drawn
    // idle level.
    for (int i = 0; i < 50; ++i) {
        const MatchSpec m = BuildMatch(options, i);
        EXPECT_EQ(m.fighters[0].level, LEVEL_IDLE);
        EXPECT_GE(m.fighters[1].level, 1);
    }
    // One level out of range, here 6, refuses the whole list even though the second fighter is
    // valid.
    EXPECT_FALSE(ParseFighters("3:6,1:5", fighters));
}

TEST(MatchOptionsTest, TheDefaultCapGrowsWithTheFighters) {
    RunnerOptions options;
    ASSERT_TRUE(ParseFighters("?:5,?:5", options.fighters));
    // 18000 frames for each fighter: two give 36000 and eight give 144000. A cap set in the
    // options replaces this figure, whatever the number of fighters.
    EXPECT_EQ(BuildMatch(options, 0).frameCap, 36000);
    ASSERT_TRUE(ParseFighters("?:5,?:5,?:5,?:5,?:5,?:5,?:5,?:5", options.fighters));
    EXPECT_EQ(BuildMatch(options, 0).frameCap, 144000);
    options.frameCap = 5000;
    EXPECT_EQ(BuildMatch(options, 0).frameCap, 5000);
}

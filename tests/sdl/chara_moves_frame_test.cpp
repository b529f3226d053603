// Every character's special and super on the real backend over the first
// stage, with the shipped pictures: a battle per character against one
// opponent, each move released after the intro and shown a few frames in.
// The frames go to chara_NN_moves.png (special left, super right) for a
// person to look at; the checks only make sure each move drew something.
#include <cstdio>
#include <memory>

#include "app/data_file.h"
#include "app/fade.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "battle/battle_scene.h"
#include "built_pack.h"
#include "characters/character_factory.h"
#include "graphics_fixture.h"
#include "tests/battle/two_player_match.h"
#include "world/chara.h"
#include "world/world_registry.h"

namespace {

constexpr int kIntroFrames = 200;

struct MoveShot {
    int chara;         // character id 0..7
    int specialFrames; // frames after the release the special is shown
    int superFrames;
};

// Character 01's drops fall from far above the screen, so its special is
// shown once they have come down into view.
constexpr MoveShot kShots[] = {{0, 45, 8}, {1, 10, 6}, {2, 12, 10}, {3, 14, 12},
                               {4, 9, 14}, {5, 10, 16}, {6, 14, 22}, {7, 10, 14}};

class CharaMovesFrameTest : public RealGraphicsTest, public ::testing::WithParamInterface<MoveShot> {
protected:
    void SetUp() override {
        ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
        SetUpTwoPlayerMatch();
        ASSERT_NE(g_dataFile, nullptr);
        SeedRandom(11);
    }
    void TearDown() override {
        scene_.reset();
        TearDownMatch();
        FreeTextures();
    }

    // A frame nobody looks at: updated, not drawn (drawing is the slow part).
    void Step() {
        scene_->Update();
        g_fader->Update();
    }

    std::vector<std::uint32_t> Frame() {
        scene_->Update();
        BeginFrame(0xFF000000);
        scene_->Draw();
        g_fader->Update();
        std::vector<std::uint32_t> frame = EndFrame();
        Device()->Present();
        return frame;
    }

    // Releases the move with charge c as the action machine would, runs
    // `frames` frames and returns the last; `changed` counts the pixels
    // that differ from the frame before the release.
    std::vector<std::uint32_t> ShowMove(CChara* fighter, int state, int c, int frames, int& changed) {
        const std::vector<std::uint32_t> before = Frame();
        fighter->actionState = state;
        fighter->actionTimer = 0;
        fighter->charge = c;
        if (state == ACT_SPECIAL) {
            fighter->SpecialStart();
            fighter->SpecialUpdate();
        } else {
            fighter->SuperStart();
            fighter->SuperUpdate();
        }
        std::vector<std::uint32_t> frame = before;
        for (int i = 0; i < frames; ++i) frame = Frame();
        changed = 0;
        for (std::size_t i = 0; i < frame.size(); ++i) changed += frame[i] != before[i];
        return frame;
    }

    std::unique_ptr<CSceneBattle> scene_;
};

TEST_P(CharaMovesFrameTest, SpecialAndSuperDrawTheirEffectsOverTheStage) {
    const MoveShot shot = GetParam();
    g_players[0].chara = shot.chara;
    g_players[1].chara = shot.chara == 4 ? 0 : 4;
    scene_ = std::make_unique<CSceneBattle>(CreateCharacter);
    CChara* fighter = g_fighters[0];
    ASSERT_NE(fighter, nullptr);
    for (int i = 0; i < kIntroFrames; ++i) Step();

    int specialChanged = 0, superChanged = 0;
    const auto special = ShowMove(fighter, ACT_SPECIAL, 40, shot.specialFrames, specialChanged);
    // Let the special finish so the super starts from a standing fighter.
    for (int i = 0; i < 200 && fighter->actionState != ACT_NONE; ++i) Step();
    for (int i = 0; i < 60; ++i) Step();
    const auto super = ShowMove(fighter, ACT_SUPER, 40, shot.superFrames, superChanged);

    std::vector<std::uint32_t> both(1280 * 480);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            both[y * 1280 + x] = At(special, x, y);
            both[y * 1280 + 640 + x] = At(super, x, y);
        }
    }
    char name[32];
    std::snprintf(name, sizeof name, "chara_%02d_moves.png", shot.chara + 1);
    WritePng(name, 1280, 480, both);
    EXPECT_GT(specialChanged, 400) << name;
    EXPECT_GT(superChanged, 400) << name;
}

INSTANTIATE_TEST_SUITE_P(Characters, CharaMovesFrameTest, ::testing::ValuesIn(kShots),
                         [](const ::testing::TestParamInfo<MoveShot>& info) {
                             return "chara0" + std::to_string(info.param.chara + 1);
                         });

}  // namespace

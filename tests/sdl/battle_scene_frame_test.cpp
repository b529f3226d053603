// The battle scene on the real backend with the shipped pictures: two
// fighters on the first stage after the intro, then the pause over the
// darkened picture of the last frame, written to battle_scene.png and
// battle_pause.png for a person to look at.
#include <memory>

#include "app/data_file.h"
#include "app/fade.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "battle/battle_scene.h"
#include "characters/character_factory.h"
#include "battle_frame_fixture.h"
#include "world/world_registry.h"
#include "built_pack.h"
#include "tests/battle/two_player_match.h"

namespace {

class BattleSceneFrameTest : public RealBattleFrameTest {
protected:
    void SetUp() override {
        SetUpMatch();
        ASSERT_FALSE(HasFatalFailure());
        g_players[0].chara = g_players[1].chara = 1;
        SeedRandom(5);
    }


    static double Brightness(const std::vector<std::uint32_t>& frame) {
        double sum = 0;
        for (std::uint32_t p : frame) sum += (p >> 16 & 255) + (p >> 8 & 255) + (p & 255);
        return sum / static_cast<double>(frame.size());
    }
};

TEST_F(BattleSceneFrameTest, AFightFrameAndThePauseOverItsDarkenedPicture) {
    scene_ = std::make_unique<CSceneBattle>(CreateCharacter);
    ASSERT_NE(g_fighters[0], nullptr) << "character 02 exists";
    std::vector<std::uint32_t> fight;
    for (int i = 0; i < 200; ++i) fight = Frame();
    WritePng("battle_scene.png", 640, 480, fight);

    scene_->OnF1();
    std::vector<std::uint32_t> pause = Frame();
    ASSERT_EQ(scene_->GetMode(), 1);
    WritePng("battle_pause.png", 640, 480, pause);

    // The stage fills the fight frame; the pause shows it at half strength.
    const double lit = Brightness(fight);
    EXPECT_GT(lit, 60);
    // Away from the PAUSE word the picture is the last frame, halved.
    double corner = 0, cornerBefore = 0;
    for (int y = 380; y < 470; ++y) {
        for (int x = 10; x < 630; ++x) {
            std::uint32_t p = At(pause, x, y), q = At(fight, x, y);
            corner += (p >> 16 & 255) + (p >> 8 & 255) + (p & 255);
            cornerBefore += (q >> 16 & 255) + (q >> 8 & 255) + (q & 255);
        }
    }
    EXPECT_NEAR(corner / cornerBefore, 0.5, 0.05);
    // The PAUSE word lights the centre of the darkened frame.
    int word = 0;
    for (int y = 220; y < 260; ++y)
        for (int x = 220; x < 420; ++x) word += At(pause, x, y) != At(fight, x, y);
    EXPECT_GT(word, 1000);
}

}  // namespace

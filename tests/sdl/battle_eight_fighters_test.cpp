// All eight characters fighting on the first stage on the real backend,
// played by the computer: frames written to battle_eight_*.png for a
// person to look at the fighters in motion.
#include <memory>

#include "app/random.h"
#include "app/resource_banks.h"
#include "battle/battle_scene.h"
#include "built_pack.h"
#include "characters/character_factory.h"
#include "battle_frame_fixture.h"
#include "tests/battle/two_player_match.h"

namespace {

class BattleEightFightersTest : public RealBattleFrameTest {
protected:
    void SetUp() override {
        SetUpMatch();
        ASSERT_FALSE(HasFatalFailure());
        for (int i = 0; i < 8; ++i) {
            g_players[i].control = CONTROL_COM_LOWEST + 4;
            g_players[i].chara = i;
        }
        g_lastPlayerSlot = 7;
        SeedRandom(11);
    }
};

TEST_F(BattleEightFightersTest, EightCharactersFightInFrames) {
    scene_ = std::make_unique<CSceneBattle>(CreateCharacter);
    for (int i = 0; i < 8; ++i) ASSERT_NE(g_fighters[i], nullptr) << "character " << i + 1;
    std::vector<std::uint32_t> previous;
    int frameNumber = 0;
    for (int shot : {240, 420, 600}) {
        std::vector<std::uint32_t> frame;
        while (frameNumber < shot) {
            frame = Frame();
            ++frameNumber;
        }
        WritePng("battle_eight_" + std::to_string(shot) + ".png", 640, 480, frame);
        // The fighters move between the pictures.
        if (!previous.empty()) {
            EXPECT_NE(frame, previous);
        }
        previous = frame;
    }
}

}  // namespace

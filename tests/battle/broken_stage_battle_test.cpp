// A battle on a stage whose file cannot be used or leaves the fighters
// nothing to stand on: the stage gives a flat ground, and two computer
// players fight the match out to a knockout.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/app_fixture.h"
#include "app/data_file.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "battle/battle_scene.h"
#include "characters/character_factory.h"
#include "world/chara.h"
#include "world/world_registry.h"
#include "tests/battle/two_player_match.h"

namespace {

constexpr int SIXTY_MINUTES = 60 * 60 * 60;

class BrokenStageBattleTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        const std::filesystem::path pack = std::filesystem::path(QX_DATA_DIR) / "quorvenix2.dat";
        ASSERT_TRUE(std::filesystem::exists(pack)) << "the build makes the pack";
        std::filesystem::copy_file(pack, "quorvenix2.dat");
        SetUpTwoPlayerMatch();
        ASSERT_NE(g_dataFile, nullptr);
        entry = FindDataEntry("data\\stage01.dat");
        ASSERT_NE(entry, nullptr);
    }
    // Overwrites bytes of the first stage's file inside the pack.
    void Patch(int offset, const std::string& bytes) {
        std::fstream file("quorvenix2.dat", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(entry->start + offset);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Read(int offset, size_t count) {
        std::ifstream file("quorvenix2.dat", std::ios::binary);
        file.seekg(entry->start + offset);
        std::string bytes(count, '\0');
        file.read(bytes.data(), static_cast<std::streamsize>(count));
        return bytes;
    }
    void TearDown() override {
        scene.reset();
        TearDownMatch();
        AppTest::TearDown();
    }

    const CDataEntry* entry = nullptr;
    std::unique_ptr<CSceneBattle> scene;
};

// Damaged stage files the game must still fight a match out on: the fault,
// the bytes written over the first stage's file at an offset, and the line.
struct Damage {
    const char* what;
    int offset;
    std::string bytes;
    const char* line;
};

TEST_F(BrokenStageBattleTest, ComputerPlayersFightItOutToAKnockoutOnTheFlatGround) {
    const Damage damages[] = {
        // The smallest damage: a chip type count of -1.
        {"negative chip type count", 4, "\xff\xff\xff\xff",
         "data\\stage01.dat is cut short or damaged; a flat ground is used"},
        // Counts and sizes whole, but no cell of either layer names a chip.
        {"a map without ground", 136, std::string(2026 - 136, '\xff'),
         "data\\stage01.dat gives no ground where the fighters start; a flat ground is used"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const std::string original = Read(damage.offset, damage.bytes.size());
        Patch(damage.offset, damage.bytes);
        g_players[0].control = 5;
        g_players[1].control = 5;
        g_players[1].chara = 2;
        g_winPointsNeeded = 1;
        for (PlayerSetup& p : g_players) p.winPoints = 0, p.matchWinner = false;
        g_stageIndex = 0;  // the first stage, whose file is damaged
        g_stagePlayed = false;
        SeedRandom(11);
        testing::internal::CaptureStderr();
        scene = std::make_unique<CSceneBattle>(CreateCharacter);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(damage.line), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;

        int code = 0;
        float lowest = 1e9f;
        int frames = 0;
        for (; frames < SIXTY_MINUTES && code == 0; ++frames) {
            code = scene->Update();
            g_fader->Update();
            for (int slot = 0; slot < 2; ++slot)
                if (g_fighters[slot]) lowest = std::min(lowest, g_fighters[slot]->GetY());
        }
        EXPECT_EQ(code, BATTLE_MATCH_WON) << "after " << frames << " frames";
        EXPECT_TRUE(g_players[0].matchWinner != g_players[1].matchWinner);
        EXPECT_GT(lowest, 0.0f) << "a fighter fell through the ground";
        scene.reset();
        Patch(damage.offset, original);  // the pack's own file back for the next damage
    }
}

}  // namespace

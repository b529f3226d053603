// A battle on a stage whose file cannot be used: the stage gives a flat
// ground, and two computer players fight the match out to a knockout.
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

// Damages or empties a stage inside a private copy of the data pack, then plays whole battles on
// it. The fixture makes the copy and finds the stage's entry, whose start turns offsets within the
// stage into offsets within the pack. Both tests must patch before they build the scene, because
// the stage is read during its construction. After that they act as the game loop, updating the
// scene and then g_fader once per frame, and watch the fighters through g_fighters.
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
        // Opening for both in and out keeps the existing contents; out alone would cut the pack
        // down to nothing. The stream closes on return, so the bytes are on file before the scene
        // reads them.
        std::fstream file("quorvenix2.dat", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(entry->start + offset);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    int ReadInt(int offset) {
        std::ifstream file("quorvenix2.dat", std::ios::binary);
        file.seekg(entry->start + offset);
        unsigned char b[4] = {};
        file.read(reinterpret_cast<char*>(b), 4);
        // Joins the bytes lowest first: 2C 01 00 00 gives 44 + 256 = 300. The top byte is made
        // unsigned before its shift, since 128 or more would not fit a signed int.
        return static_cast<int>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<unsigned>(b[3]) << 24);
    }
    void TearDown() override {
        scene.reset();
        TearDownMatch();
        AppTest::TearDown();
    }

    const CDataEntry* entry = nullptr;
    std::unique_ptr<CSceneBattle> scene;
};

TEST_F(BrokenStageBattleTest, ComputerPlayersFightItOutToAKnockout) {
    Patch(4, "\xff\xff\xff\xff");  // the smallest damage: a chip type count of -1
    g_players[0].control = 5;
    g_players[1].control = 5;
    g_players[1].chara = 2;
    g_winPointsNeeded = 1;
    SeedRandom(11);
    // The capture spans only the constructor, so the message must come from there and not from a
    // later frame.
    testing::internal::CaptureStderr();
    scene = std::make_unique<CSceneBattle>(CreateCharacter);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("data\\stage01.dat is cut short or damaged; a flat ground is used"), std::string::npos) << log;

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
    // Exactly one of the two flags may be set; a match that marks both players or neither fails
    // here.
    EXPECT_TRUE(g_players[0].matchWinner != g_players[1].matchWinner);
    EXPECT_GT(lowest, 0.0f) << "a fighter fell through the ground";
}

// A stage file that reads whole but has nothing to stand on: every chip
// type empty. The fighters fall off the map and are put back on it.
TEST_F(BrokenStageBattleTest, AFighterFarBelowTheMapIsPutBackAtItsStart) {
    const int types = ReadInt(4);
    // The type records start at offset 8 and take 8 bytes, so type 3 lies at 32; only the first
    // four bytes of a record are cleared. The string is built by count because a literal would end
    // at its first zero byte.
    for (int i = 0; i < types; ++i) Patch(8 + 8 * i, std::string(4, '\0'));
    g_players[0].control = 5;
    g_players[1].control = 5;
    scene = std::make_unique<CSceneBattle>(CreateCharacter);
    ASSERT_NE(g_fighters[0], nullptr);
    const float startX = g_fighters[0]->GetX();
    float lowest = 0;
    bool putBack = false;
    for (int frame = 0; frame < 600; ++frame) {
        const float before = g_fighters[0]->GetY();
        scene->Update();
        g_fader->Update();
        const float y = g_fighters[0]->GetY();
        lowest = std::min(lowest, y);
        // Height grows upward, so a gain of over 1000 within one frame is taken as the put-back
        // and not as a jump. It may happen more than once in the 600 frames, and the checks run
        // each time.
        if (y > before + 1000) {
            putBack = true;
            EXPECT_FLOAT_EQ(g_fighters[0]->GetX(), startX);
            EXPECT_EQ(g_fighters[0]->GetVY(), 0.0f);
        }
    }
    EXPECT_TRUE(putBack);
    EXPECT_GT(lowest, -1728.0f - 100.0f) << "capped steps keep the last fall short";
}

}  // namespace

// The stage base: the stage file's layout, the collision rule of the two
// layers, clamped map queries, the drawn cell range, malformed files, the
// spawn timers, dust and the fighters' start positions.
#include "battle/stage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "app/data_file.h"
#include "app/match_settings.h"
#include "battle/particles.h"
#include "battle_fixture.h"
#include "world/actor.h"
#include "host/fake/fake_graphics.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "world/chara.h"
#include "built_pack.h"

namespace {

// A stage file written byte by byte: N chip types, two layers given as
// (column, row, chip) triples over empty cells, and the settings.
struct StageBytes {
    int pictures = 2;
    // Each pair is attribute and picture. In this default table a chip's number equals its
    // attribute: 0 is empty, 1 a platform and 2 solid.
    std::vector<std::pair<int, int>> types = {{0, -1}, {1, 0}, {2, 1}};
    std::vector<std::array<int, 3>> back, front;
    // Solid ground on row 0 under every start place (columns 9..27), in the
    // back layer behind the cells a test gives.
    bool ground = true;
    // In file order: maximum, low and high interval for bottles, the same three for obstacles,
    // then the dust's red, green and blue.
    int settings[9] = {3, 300, 900, 2, 600, 1500, 170, 150, 110};
    float friction = 0.75f;
    int music = 4;
    size_t cut = 0;  // bytes dropped from the end

    // Writes the parts one after another with no padding: two counts, 8 bytes for each chip type,
    // two grids, nine settings, the friction, a zero and the music. The default table of three
    // types gives 8 + 24 + 1890 + 36 + 12 = 1970 bytes.
    std::string Build() const {
        std::string out;
        auto putInt = [&out](int v) {
            // Low byte first, so 300 is written as 44, 1, 0, 0. The cast to unsigned keeps the
            // shift well defined for negative values.
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 255));
        };
        putInt(pictures);
        putInt(static_cast<int>(types.size()));
        for (auto [attribute, picture] : types) {
            putInt(attribute);
            putInt(picture);
        }
        for (const auto* layer : {&back, &front}) {
            std::string grid(945, '\0');
            // The ground goes in before the test's own cells, so a cell given for row 0 replaces
            // it. With 35 columns and 27 rows, cell (5, 5) lands at index (26 - 5) * 35 + 5 = 740
            // of the 945.
            if (ground && layer == &back)
                for (int column = 9; column <= 27; ++column) grid[26 * 35 + column] = 2;
            // File row 0 is map row 26.
            for (auto [column, row, chip] : *layer) grid[(26 - row) * 35 + column] = static_cast<char>(chip);
            out += grid;
        }
        for (int v : settings) putInt(v);
        int frictionBits;
        // Copies the bits of the float instead of converting its value: 0.75 goes out as
        // 0x3F400000.
        std::memcpy(&frictionBits, &friction, 4);
        putInt(frictionBits);
        putInt(0);
        putInt(music);
        // The cut takes from the end, so the music goes first: a cut of 1 leaves it three bytes,
        // while a cut of 10 removes it, the zero before it and half of the friction.
        out.resize(out.size() - cut);
        return out;
    }
};

class StageTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        std::filesystem::create_directory("data");
        // Load writes this global, so each test starts from a known 0.5.
        g_groundFriction = 0.5f;
    }
    void TearDown() override {
        g_lastPlayerSlot = 0;
        BattleTest::TearDown();
    }
    void Write(const StageBytes& bytes) { WriteWholeFile("data/stage01.dat", bytes.Build()); }

    CStage stage;
};

TEST_F(StageTest, TheFileFillsLayersBottomRowFirstAndTheSettings) {
    StageBytes bytes;
    // These cells show up a wrong row or column order: (0, 26) is the first byte of the grid and
    // (34, 0) the last, at 26 * 35 + 34 = 944.
    bytes.back = {{0, 26, 2}, {5, 5, 1}, {34, 0, 2}};
    Write(bytes);
    stage.Load();
    EXPECT_EQ(stage.backLayer[0][26], 2);
    EXPECT_EQ(stage.backLayer[5][5], 1);
    EXPECT_EQ(stage.backLayer[34][0], 2);
    EXPECT_EQ(stage.backLayer[0][0], 0);
    EXPECT_EQ(stage.GetCell(0, 26), CELL_SOLID);
    EXPECT_EQ(stage.GetCell(5, 5), CELL_PLATFORM);
    EXPECT_EQ(stage.chipTypes[2].picture, 1);
    EXPECT_EQ(stage.bottleMax, 3);
    EXPECT_EQ(stage.bottleLow, 300);
    EXPECT_EQ(stage.bottleHigh, 900);
    EXPECT_EQ(stage.obstacleMax, 2);
    EXPECT_EQ(stage.obstacleLow, 600);
    EXPECT_EQ(stage.obstacleHigh, 1500);
    EXPECT_EQ(stage.dustR, 170);
    EXPECT_EQ(stage.dustB, 110);
    EXPECT_FLOAT_EQ(g_groundFriction, 0.75f);
    EXPECT_EQ(stage.GetMusic(), 4);
    ASSERT_NE(stage.bgQuad, nullptr);
    EXPECT_NE(stage.chipQuads[1], nullptr);
    EXPECT_EQ(stage.chipQuads[2], nullptr);  // two pictures
}

TEST_F(StageTest, TheHigherAttributeOfTheTwoLayersCollides) {
    StageBytes bytes;
    struct Case {
        int back, front, cell;
    } cases[] = {{2, 1, CELL_SOLID}, {1, 2, CELL_SOLID}, {1, 1, CELL_PLATFORM}, {0, 0, CELL_EMPTY}};
    // The cells are (10, 5) to (13, 5), clear of the ground row. The first two cases swap the
    // layers, so a rule that simply prefers one layer fails one of them.
    for (int i = 0; i < 4; ++i) {
        bytes.back.push_back({10 + i, 5, cases[i].back});
        bytes.front.push_back({10 + i, 5, cases[i].front});
    }
    Write(bytes);
    stage.Load();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(stage.GetCell(10 + i, 5), cases[i].cell) << i;
}

TEST_F(StageTest, CellQueriesAreClampedToTheMap) {
    StageBytes bytes;
    bytes.back = {{0, 26, 2}, {34, 0, 1}};
    Write(bytes);
    stage.Load();
    // (-3, 40) is brought to (0, 26) and (50, -1) to (34, 0). The two corners hold different
    // chips, so a clamp to the wrong end shows.
    EXPECT_EQ(stage.GetCell(-3, 40), CELL_SOLID);
    EXPECT_EQ(stage.GetCell(50, -1), CELL_PLATFORM);
}

TEST_F(StageTest, AnUnusableFileGivesAnEmptyStageOnFlatGroundWithItsLine) {
    StageBytes shortFile;
    shortFile.cut = 1;
    StageBytes negativeCount;
    negativeCount.types.clear();
    StageBytes noGround;
    noGround.ground = false;
    noGround.back = {{3, 5, 2}, {30, 0, 2}};  // ground beside the start places only
    // The header with the negative count is given its length of 8, since the zero bytes in it
    // would otherwise end the string early. With 2000 zeros after it the file is longer than the
    // usual 1970 bytes, so the count is at fault and not the length.
    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // none: no file at all
        const char* line;
    } cases[] = {
        {"missing file", std::nullopt, "quorvenix2: data\\stage01.dat not found; a flat ground is used\n"},
        {"one byte short", shortFile.Build(),
         "quorvenix2: data\\stage01.dat is cut short or damaged; a flat ground is used\n"},
        {"negative chip type count", std::string("\x02\0\0\0\xff\xff\xff\xff", 8) + std::string(2000, '\0'),
         "quorvenix2: data\\stage01.dat is cut short or damaged; a flat ground is used\n"},
        {"nothing under the start places", noGround.Build(),
         "quorvenix2: data\\stage01.dat gives no ground where the fighters start; a flat ground is used\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the missing file case would depend on what is on disk. Removing a file that
        // is not there is no error.
        std::filesystem::remove("data/stage01.dat");
        if (c.bytes) WriteWholeFile("data/stage01.dat", *c.bytes);
        CStage s;
        testing::internal::CaptureStderr();
        s.Load();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
        // Solid up to y 384 across the map, where the start positions stand.
        for (int column : {0, 17, 34}) {
            EXPECT_EQ(s.GetCell(column, 0), CELL_SOLID);
            EXPECT_EQ(s.GetCell(column, 5), CELL_SOLID);
            EXPECT_EQ(s.GetCell(column, 6), CELL_EMPTY);
        }
        EXPECT_EQ(s.GetMusic(), 2);
        EXPECT_NE(s.bgQuad, nullptr);
        // The ground is drawn: one chip for each solid cell in view.
        g_camera->windowLeft = 700, g_camera->windowRight = 1340;
        g_camera->windowBottom = 0, g_camera->windowTop = 480;
        const size_t before = DrawCount();
        s.DrawBackLayer();
        s.DrawFrontLayer();
        ASSERT_EQ(DrawCount(), before + 11 * 6);
        EXPECT_FLOAT_EQ(LastDraw().world.m[3][1], 5 * 64 + 32);
        EXPECT_EQ(s.dustG, 128);
        EXPECT_FLOAT_EQ(g_groundFriction, 0.5f);
        // Bottles come in, for computer players to refill their MP from.
        s.StartSpawning();
        EXPECT_EQ(s.bottleCount, 3);
        EXPECT_EQ(s.obstacleCount, 2);
        ClearObjectPools();
    }
}

TEST_F(StageTest, SettingsOutOfRangeAreBroughtIntoItWithOneLine) {
    StageBytes bytes;
    // In the order of StageBytes::settings. The low and high interval of one kind share a name in
    // the message, and the last colour, 128, is in range and must come through unchanged.
    const int wild[9] = {1 << 30, -5, 0x7FFFFFFF, -1, 0x7FFFFFFF, static_cast<int>(0x80000000), 300, -1, 128};
    std::copy(std::begin(wild), std::end(wild), bytes.settings);
    // A NaN compares false with every number, so a plain test for below the minimum or above the
    // maximum would let it through.
    std::uint32_t nanBits = 0x7FC00000;
    std::memcpy(&bytes.friction, &nanBits, 4);
    Write(bytes);
    testing::internal::CaptureStderr();
    stage.Load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quorvenix2: data\\stage01.dat: bottle maximum, bottle interval, obstacle maximum, obstacle interval, "
              "dust colour, ground friction out of range; brought into range\n");
    EXPECT_EQ(stage.bottleMax, 50);
    EXPECT_EQ(stage.bottleLow, 0);
    EXPECT_EQ(stage.bottleHigh, 99999);
    EXPECT_EQ(stage.obstacleMax, 0);
    EXPECT_EQ(stage.obstacleHigh, 0);
    EXPECT_EQ(stage.dustR, 255);
    EXPECT_EQ(stage.dustG, 0);
    EXPECT_EQ(stage.dustB, 128);
    EXPECT_FLOAT_EQ(g_groundFriction, 0.5f);
    stage.StartSpawning();
    for (int i = 0; i < 5; ++i) stage.RearmBottleTimer();
    EXPECT_GE(stage.bottleNext, 0);
    EXPECT_LE(stage.bottleNext, 99999);
}

TEST_F(StageTest, MalformedFilesNeverReachOutsideTheTables) {
    struct Case {
        const char* what;
        StageBytes bytes;
        int cellAt5;  // collision of (3, 5), whose chip number is 5 on the back layer
        int music;
    };
    StageBytes bigTable;
    // resize keeps the first three types and adds 67 solid ones, so chip 5 is solid here. Music 4
    // is still expected, which needs the loader to step over the entries beyond 64 to find the
    // layers and settings at their right place.
    bigTable.types.resize(70, {2, 0});
    StageBytes badPicture;
    // Chip 2 stays solid but asks for picture 40. Its cell (4, 5) is in view below, so the drawing
    // meets that number.
    badPicture.types[2] = {2, 40};
    StageBytes shortFile;
    shortFile.cut = 10;
    Case cases[] = {
        {"chip number beyond the table", StageBytes{}, CELL_EMPTY, 4},
        {"more than 64 chip types", bigTable, CELL_SOLID, 4},
        {"picture number beyond 31", badPicture, CELL_EMPTY, 4},
        {"short file: the flat ground", shortFile, CELL_SOLID, 2},
    };
    for (Case& c : cases) {
        CStage s;
        c.bytes.back.push_back({3, 5, 5});
        c.bytes.back.push_back({4, 5, 2});
        Write(c.bytes);
        // The text is captured but not compared. Fetching it also ends the capture, which has to
        // happen before the next pass can start one.
        testing::internal::CaptureStderr();
        s.Load();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.GetCell(3, 5), c.cellAt5) << c.what;
        EXPECT_EQ(s.GetMusic(), c.music) << c.what;
        g_camera->windowLeft = 0, g_camera->windowRight = 640;
        g_camera->windowBottom = 0, g_camera->windowTop = 480;
        // No check follows these calls: they are here to run the picture lookup for the odd chip
        // and picture numbers.
        s.DrawBackLayer();
        s.DrawFrontLayer();
    }
}

TEST_F(StageTest, TheDrawnRangeIsClampedToTheMap) {
    Write(StageBytes{});
    stage.Load();
    g_camera->windowLeft = -500;
    g_camera->windowRight = 9000;
    g_camera->windowBottom = -100;
    g_camera->windowTop = 1800;
    stage.DrawBackLayer();
    EXPECT_EQ(stage.visibleX0, 0);
    EXPECT_EQ(stage.visibleX1, 34);
    EXPECT_EQ(stage.visibleY0, 0);
    EXPECT_EQ(stage.visibleY1, 26);
    // Inside the map the window edges are divided by 64 and cut: 700 gives 10, 1340 gives 20, 460
    // gives 7 and 940 gives 14.
    g_camera->windowLeft = 700;
    g_camera->windowRight = 1340;
    g_camera->windowBottom = 460;
    g_camera->windowTop = 940;
    stage.DrawBackLayer();
    EXPECT_EQ(stage.visibleX0, 10);
    EXPECT_EQ(stage.visibleX1, 20);
    EXPECT_EQ(stage.visibleY0, 7);
    EXPECT_EQ(stage.visibleY1, 14);
}

TEST_F(StageTest, VisibleChipsAreDrawnBehindAndInFrontOfTheObjects) {
    StageBytes bytes;
    bytes.back = {{11, 8, 1}};
    bytes.front = {{12, 8, 2}};
    Write(bytes);
    stage.Load();
    // Rows 7 to 14 are in view, so the ground on row 0 is not drawn and each layer gives exactly
    // one chip.
    g_camera->windowLeft = 700, g_camera->windowRight = 1340;
    g_camera->windowBottom = 460, g_camera->windowTop = 940;
    size_t before = DrawCount();
    stage.DrawBackLayer();
    ASSERT_EQ(DrawCount(), before + 1);
    EXPECT_FLOAT_EQ(LastDraw().world.m[3][0], 11 * 64 + 32);
    EXPECT_FLOAT_EQ(LastDraw().world.m[3][1], 8 * 64 + 32);
    EXPECT_FLOAT_EQ(LastDraw().world.m[3][2], 50);
    stage.DrawFrontLayer();
    ASSERT_EQ(DrawCount(), before + 2);
    EXPECT_FLOAT_EQ(LastDraw().world.m[3][2], -50);
}

TEST_F(StageTest, SpawningBringsTheMaximumAndTheNextOneIntervalAfterRoomIsMade) {
    stage.bottleMax = 3;
    // Equal low and high leave nothing to chance: the interval is exactly 10 frames.
    stage.bottleLow = stage.bottleHigh = 10;
    stage.StartSpawning();
    EXPECT_EQ(stage.bottleCount, 3);
    for (int i = 0; i < 40; ++i) stage.Update();  // refused every frame from 10 on
    EXPECT_EQ(stage.bottleCount, 3);
    stage.OnBottleGone();
    EXPECT_EQ(stage.bottleCount, 2);
    // The timer starts again when room is made. Had it kept its value from the refused frames, a
    // bottle would come on the next Update and not on the tenth.
    EXPECT_EQ(stage.bottleTimer, 0);
    for (int i = 0; i < 9; ++i) stage.Update();
    EXPECT_EQ(stage.bottleCount, 2);
    stage.Update();
    EXPECT_EQ(stage.bottleCount, 3);
    stage.StartSpawning();  // only once per round
    EXPECT_EQ(stage.bottleCount, 3);
}

TEST_F(StageTest, CountsNeverFallBelowZeroAndTheTimerStopsAt99999) {
    stage.OnObstacleGone();
    EXPECT_EQ(stage.obstacleCount, 0);
    // Set by hand, since StartSpawning would also bring objects. With the next spawn at 200000 the
    // timer can reach no spawn that resets it, so what holds it at 99999 is its own limit.
    stage.spawning = true;
    stage.obstacleTimer = 99999;
    stage.obstacleNext = 200000;
    stage.Update();
    EXPECT_EQ(stage.obstacleTimer, 99999);
}

TEST_F(StageTest, DustPuffsInTheStageColourAtTheFeet) {
    stage.dustR = 10, stage.dustG = 20, stage.dustB = 30;
    CActor body;
    body.CreateBodyBox(-20, 60, 20, -60);
    body.SetPos(1000, 445, 0);
    body.SetVX(0);
    stage.SpawnTrailDust(&body);
    EXPECT_TRUE(Effects().empty());
    body.SetVX(3);
    stage.SpawnTrailDust(&body);
    ASSERT_EQ(Effects().size(), 1u);
    // Moving right, the puff appears within 16 units of the back edge, 1000 - 20 = 980, and drifts
    // the same way as the body. Moving left mirrors this from 1020.
    EXPECT_GE(Effects()[0]->GetX(), 980);
    EXPECT_LE(Effects()[0]->GetX(), 996);
    EXPECT_GT(Effects()[0]->GetVX(), 0);
    body.SetVX(-3);
    stage.SpawnTrailDust(&body);
    ASSERT_EQ(Effects().size(), 2u);
    EXPECT_GE(Effects()[1]->GetX(), 1004);
    EXPECT_LE(Effects()[1]->GetX(), 1020);
    EXPECT_LT(Effects()[1]->GetVX(), 0);
    // Foot dust adds four puffs at once, spread over the box width at the feet, 445 - 60 = 385.
    // Effects 0 and 1 are still the trail puffs, so the loop starts at 2.
    stage.SpawnFootDust(&body);
    ASSERT_EQ(Effects().size(), 6u);
    for (size_t i = 2; i < 6; ++i) {
        EXPECT_FLOAT_EQ(Effects()[i]->GetY(), 385);
        EXPECT_GE(Effects()[i]->GetX(), 980);
        EXPECT_LE(Effects()[i]->GetX(), 1020);
        auto* puff = static_cast<CEffectSprite*>(Effects()[i]);
        EXPECT_EQ(puff->lifetime, 20);
    }
}

TEST_F(StageTest, GravityPullsDownOneUnitPerFrameSquared) {
    CActor body;
    stage.ApplyGravity(&body);
    EXPECT_FLOAT_EQ(body.acc[1], -1);
}

TEST_F(StageTest, StartPositionsByLayout) {
    struct Case {
        int lastSlot, slot;
        float x;
        int facing;
    } cases[] = {
        {0, 0, 1004, DIR_RIGHT}, {1, 1, 1132, DIR_LEFT},
        {3, 0, 876, DIR_RIGHT},  {3, 1, 1004, DIR_RIGHT}, {2, 2, 1132, DIR_LEFT}, {3, 3, 1260, DIR_LEFT},
        {7, 0, 620, DIR_RIGHT},  {5, 3, 1004, DIR_RIGHT}, {7, 4, 1132, DIR_LEFT}, {7, 7, 1516, DIR_LEFT},
    };
    for (const Case& c : cases) {
        // The last slot in use picks the layout: two places for 0 and 1, four for 2 and 3, eight
        // for 5 and 7. Places are 128 apart and centred on x 1068, so slot 3 of eight stands at
        // 620 + 3 * 128 = 1004.
        g_lastPlayerSlot = c.lastSlot;
        CChara fighter;
        fighter.CreateBodyBox(-20, 60, 20, -60);
        // Turned the wrong way first, so the check below passes only if PlaceFighter sets the
        // facing itself.
        fighter.facing = c.facing == DIR_RIGHT ? DIR_LEFT : DIR_RIGHT;
        stage.PlaceFighter(c.slot, &fighter);
        EXPECT_FLOAT_EQ(fighter.GetX(), c.x) << c.lastSlot << "/" << c.slot;
        EXPECT_FLOAT_EQ(fighter.GetBottom(), 385) << c.lastSlot << "/" << c.slot;
        EXPECT_EQ(fighter.GetFacing(), c.facing) << c.lastSlot << "/" << c.slot;
    }
}

TEST_F(StageTest, TheShippedStagesLoadWithSolidGroundAndTheirPictures) {
    ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
    OpenDataFile();
    const int pictures[3] = {13, 12, 10};
    for (int number = 1; number <= 3; ++number) {
        CStage shipped;
        shipped.stageNo = number;
        shipped.Load();
        EXPECT_GE(shipped.GetMusic(), 2) << number;
        EXPECT_LE(shipped.GetMusic(), 4) << number;
        EXPECT_GT(g_groundFriction, 0) << number;
        EXPECT_GT(shipped.bottleMax, 0) << number;
        for (int column = 0; column < MAP_COLUMNS; ++column) {
            for (int row = 0; row <= 5; ++row) EXPECT_EQ(shipped.GetCell(column, row), CELL_SOLID) << number;
        }
        for (int k = 0; k < STAGE_CHIP_PICTURES; ++k) {
            // The conditions run left to right and stop at the first that fails, so a missing quad
            // or texture counts as not loaded and is not read through.
            bool loaded = shipped.chipQuads[k] && shipped.chipQuads[k]->GetTexture() &&
                          shipped.chipQuads[k]->GetTexture()->GetWidth() == 32;
            // This works both ways: the first 13, 12 or 10 pictures have to be there, and those
            // after them must not be.
            EXPECT_EQ(loaded, k < pictures[number - 1]) << number << " chip " << k;
        }
        ASSERT_NE(shipped.bgQuad, nullptr);
        ASSERT_NE(shipped.bgQuad->GetTexture(), nullptr);
        EXPECT_EQ(shipped.bgQuad->GetTexture()->GetWidth(), 512) << number;
        EXPECT_NE(GetTexture(35), nullptr);
    }
    CloseDataFile();
}

// The chips are drawn at a third of their size in a wide view, from their
// smaller mip levels: a texel there that shows at all keeps the colours of
// the picture, never darkened by the clear key colour around a shape (the
// sprigs of stage 1's vines came out in grey, blue and black that way).
TEST_F(StageTest, TheShippedChipsKeepTheirColoursOnEveryMipLevel) {
    ASSERT_TRUE(LinkBuiltPack()) << "the build makes the pack";
    OpenDataFile();
    auto brightness = [](std::uint32_t argb) {
        return ((argb >> 16) & 0xFF) * 3 + ((argb >> 8) & 0xFF) * 6 + (argb & 0xFF);
    };
    for (int number = 1; number <= 3; ++number) {
        CStage shipped;
        shipped.stageNo = number;
        shipped.Load();
        for (int k = 0; k < STAGE_CHIP_PICTURES; ++k) {
            if (!shipped.chipQuads[k] || !shipped.chipQuads[k]->GetTexture()) continue;
            const auto* texture = dynamic_cast<const host::FakeTexture*>(shipped.chipQuads[k]->GetTexture()->GetTexture());
            ASSERT_NE(texture, nullptr);
            ASSERT_GT(texture->levels.size(), 2u);
            unsigned darkest = ~0u;
            // Texels with alpha 0 are left out, so the key colour around a shape cannot lower the
            // darkest value.
            for (std::uint32_t texel : texture->levels[0])
                if (texel >> 24) darkest = std::min(darkest, brightness(texel));
            for (size_t level = 1; level < texture->levels.size(); ++level) {
                // An average of visible colours cannot be darker than the darkest of them, except
                // by rounding. One step down in all three channels costs 3 + 6 + 1 = 10, which is
                // the margin allowed here.
                int darker = 0;
                for (std::uint32_t texel : texture->levels[level])
                    if ((texel >> 24) && brightness(texel) + 10 < darkest) ++darker;
                EXPECT_EQ(darker, 0) << "stage " << number << " chip " << k << " level " << level;
            }
        }
    }
    CloseDataFile();
}

}  // namespace

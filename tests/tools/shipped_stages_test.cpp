// The shipped stage files: the layout the stage loader reads, chip and
// picture numbers it can hold, solid ground, landings at every start
// position and reachable platforms.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "app/data_directory.h"
#include "tests/tools/shipped_pack.h"

namespace {

using testing_tools::LittleEndianReader;

constexpr int kCols = 35;
constexpr int kRows = 27;

struct Stage {
    int pictures = 0;
    std::vector<std::array<int, 2>> chips;  // attribute, picture
    int back[kCols][kRows] = {};
    int front[kCols][kRows] = {};
    int bottles[3] = {}, obstacles[3] = {}, dust[3] = {};
    float friction = 0;
    int music = 0;
    std::size_t size = 0;

    int Attribute(int chip) const { return chips[static_cast<std::size_t>(chip)][0]; }
    // The collision rule of the loader: the greater of the two layers.
    int Cell(int col, int row) const {
        const int b = Attribute(back[col][row]);
        const int f = Attribute(front[col][row]);
        return b > f ? b : f;
    }
};

Stage LoadStage(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "data\\stage%02d.dat", number);
    const tools::Bytes file = testing_tools::ShippedFile(name).value();
    LittleEndianReader r(file);
    Stage s;
    s.size = file.size();
    s.pictures = r.Int();
    const int n = r.Int();
    for (int i = 0; i < n && !r.Overran(); ++i) s.chips.push_back({r.Int(), r.Int()});
    for (auto* layer : {&s.back, &s.front})
        for (int row = kRows - 1; row >= 0; --row)
            for (int col = 0; col < kCols; ++col) (*layer)[col][row] = r.Byte();
    for (int* group : {s.bottles, s.obstacles, s.dust})
        for (int i = 0; i < 3; ++i) group[i] = r.Int();
    s.friction = r.Float();
    r.Int();
    s.music = r.Int();
    EXPECT_FALSE(r.Overran()) << name;
    EXPECT_TRUE(r.AtEnd()) << name;
    return s;
}

int ShippedMapChips(int stage) {
    char prefix[40];
    std::snprintf(prefix, sizeof prefix, "graphic\\stage\\%02d\\mapchip", stage);
    int count = 0;
    for (int i = 0; i < g_dataDirectoryRowCount; ++i)
        if (std::string(g_dataDirectoryRows[i].name).rfind(prefix, 0) == 0) ++count;
    return count;
}

// The numbers of the shipped character records, after their two texts.
std::vector<std::array<int, 53>> CharacterRecords() {
    const tools::Bytes file = testing_tools::ShippedFile("data\\charadata.dat").value();
    LittleEndianReader r(file);
    std::vector<std::array<int, 53>> records(8);
    for (auto& items : records) {
        r.String();
        r.String();
        for (int& v : items) v = r.Int();
    }
    return records;
}

// Body boxes of the shipped characters: left 2 bodyX, right 2 bodyY - 1.
std::vector<std::array<int, 2>> CharacterBodies() {
    std::vector<std::array<int, 2>> bodies;
    for (const auto& items : CharacterRecords()) bodies.push_back({2 * items[3], 2 * items[4] - 1});
    return bodies;
}

// How high the weakest jumper rises: 20 units a frame while the jump is
// boosted, then about 190 more as gravity slows it.
int LowestJumpHeight() {
    int lowest = 1 << 30;
    for (const auto& items : CharacterRecords()) lowest = std::min(lowest, 20 * items[8] + 190);
    return lowest;
}

// Height at which a body dropped with its foot at y first lands: the floor
// test looks at the body's left, centre and right columns row by row.
int LandingHeight(const Stage& s, int x, int y, int left, int right) {
    const int cols[3] = {(x - left) / 64, x / 64, (x + right) / 64};
    for (int row = y / 64 - 1; row >= 0; --row)
        for (int col : cols)
            if (s.Cell(col, row) != 0) return (row + 1) * 64;
    return -1;
}

TEST(ShippedStages, LayoutChipsAndSettingsAreWhatTheLoaderHolds) {
    const int expectedChipTypes[3] = {16, 14, 13};
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE("stage " + std::to_string(number));
        const Stage s = LoadStage(number);
        const int n = static_cast<int>(s.chips.size());
        EXPECT_EQ(n, expectedChipTypes[number - 1]);
        EXPECT_EQ(s.size, static_cast<std::size_t>(1946 + 8 * n));
        EXPECT_LE(s.pictures, 32);
        EXPECT_EQ(s.pictures, ShippedMapChips(number));
        EXPECT_EQ(s.Attribute(0), 0);
        for (const auto& chip : s.chips) {
            EXPECT_GE(chip[0], 0);
            EXPECT_LE(chip[0], 2);
            EXPECT_GE(chip[1], -1);
            EXPECT_LT(chip[1], s.pictures);
        }
        for (int col = 0; col < kCols; ++col)
            for (int row = 0; row < kRows; ++row) {
                EXPECT_LT(s.back[col][row], n);
                EXPECT_LT(s.front[col][row], n);
            }
        for (const int* spawn : {s.bottles, s.obstacles}) {
            EXPECT_GE(spawn[0], 1);
            EXPECT_LE(spawn[0], 50);  // the item and obstacle pools
            EXPECT_GT(spawn[1], 0);
            EXPECT_LE(spawn[1], spawn[2]);
        }
        for (int c : s.dust) {
            EXPECT_GE(c, 0);
            EXPECT_LE(c, 255);
        }
        EXPECT_GT(s.friction, 0.0f);
        EXPECT_LE(s.friction, 1.0f);
        EXPECT_EQ(s.music, number + 1);  // slots 0 and 1 are the title and the winner
    }
}

TEST(ShippedStages, GroundIsSolidWithNothingToDropThrough) {
    for (int number = 1; number <= 3; ++number) {
        const Stage s = LoadStage(number);
        for (int col = 0; col < kCols; ++col)
            for (int row = 0; row <= 5; ++row) {
                SCOPED_TRACE("stage " + std::to_string(number) + " col " + std::to_string(col) + " row " +
                             std::to_string(row));
                EXPECT_EQ(s.Cell(col, row), 2);
                // A body knocked down falls through any row holding a platform cell.
                EXPECT_NE(s.Attribute(s.back[col][row]), 1);
                EXPECT_NE(s.Attribute(s.front[col][row]), 1);
            }
    }
}

TEST(ShippedStages, EveryStartPositionLandsOnItsFloor) {
    // (layout, x, y on stages 1..3) of every slot; the heights are where the
    // fighters are placed.
    struct Start {
        const char* layout;
        int x;
        int y[3];
        int lands[3];  // where a dropped body comes to rest
    };
    const Start starts[] = {
        {"1-2 players", 992, {384, 384, 384}, {384, 384, 384}},
        {"1-2 players", 1248, {384, 384, 384}, {384, 384, 384}},
        {"3-4 players", 992, {576, 576, 640}, {576, 576, 640}},
        {"3-4 players", 1248, {512, 576, 640}, {512, 576, 640}},
        {"3-4 players", 992, {384, 384, 384}, {384, 384, 384}},
        {"3-4 players", 1248, {384, 384, 384}, {384, 384, 384}},
        {"5-8 players", 928, {576, 576, 640}, {576, 576, 640}},
        {"5-8 players", 1056, {576, 576, 640}, {576, 576, 640}},
        // Stage 1's right-hand upper start sits over the lower platform at 512.
        {"5-8 players", 1184, {576, 576, 640}, {512, 576, 640}},
        {"5-8 players", 1312, {576, 576, 640}, {512, 576, 640}},
        {"5-8 players", 928, {384, 384, 384}, {384, 384, 384}},
        {"5-8 players", 1056, {384, 384, 384}, {384, 384, 384}},
        {"5-8 players", 1184, {384, 384, 384}, {384, 384, 384}},
        {"5-8 players", 1312, {384, 384, 384}, {384, 384, 384}},
    };
    const auto bodies = CharacterBodies();
    for (int number = 1; number <= 3; ++number) {
        const Stage s = LoadStage(number);
        for (const Start& start : starts)
            for (const auto& body : bodies) {
                SCOPED_TRACE(std::string(start.layout) + " stage " + std::to_string(number) + " x " +
                             std::to_string(start.x));
                EXPECT_EQ(LandingHeight(s, start.x, start.y[number - 1], body[0], body[1]),
                          start.lands[number - 1]);
            }
    }
}

TEST(ShippedStages, EveryPlatformCanBeReachedFromBelow) {
    // A platform (a run of cells in one row) needs a surface that every
    // character's jump rises above, at most four columns to the side of it.
    const int reachRows = LowestJumpHeight() / 64;
    ASSERT_GE(reachRows, 3);
    for (int number = 1; number <= 3; ++number) {
        const Stage s = LoadStage(number);
        auto standable = [&](int c, int r) { return s.Cell(c, r) != 0 && s.Cell(c, r + 1) == 0; };
        for (int row = 6; row < kRows - 1; ++row)
            for (int first = 0; first < kCols; ++first) {
                if (!standable(first, row) || (first > 0 && standable(first - 1, row))) continue;
                int last = first;
                while (last + 1 < kCols && standable(last + 1, row)) ++last;
                bool reachable = false;
                for (int below = row - reachRows; below < row; ++below)
                    for (int c = std::max(0, first - 4); c <= std::min(kCols - 1, last + 4); ++c)
                        reachable = reachable || standable(c, below);
                EXPECT_TRUE(reachable) << "stage " << number << " row " << row << " columns " << first << ".."
                                       << last;
            }
    }
}

}  // namespace

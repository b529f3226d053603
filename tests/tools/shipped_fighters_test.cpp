// The shipped fighter pictures keep the contract the game draws them by:
// every body cell and overlay region drawn, inside its cell with a clear
// one-texel border; standing feet on the body box's bottom row; the cells
// the game turns centred on the fighter's position; animation frames that
// differ; and no opaque pixel of the magenta key that would punch a hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/image.h"
#include "tests/tools/shipped_fighter_sheets.h"
#include "tests/tools/shipped_pack.h"

namespace {

constexpr std::uint32_t kMagenta = 0xFFFF00FFu;

using testing_tools::BodyCell;
using Rect = testing_tools::FighterRect;

struct OwnDrawing {
    std::vector<std::pair<int, int>> animatedPairs;  // own cells shown in turn
    std::vector<int> turnedCells;                    // own cells the game turns
    std::vector<int> airborneCells;                  // base cells it draws off the ground
};

OwnDrawing OwnDrawingOf(int chara) {
    OwnDrawing own;
    switch (chara) {
        case 1:
            own.animatedPairs = {{37, 38}, {40, 41}, {41, 42}, {42, 43}, {44, 45}, {45, 46}, {46, 47}};
            break;
        case 2:
            own.animatedPairs = {{33, 34}, {37, 38}, {40, 41}};
            break;
        case 3:
            own.animatedPairs = {{33, 37}, {37, 38}, {34, 35}};
            own.turnedCells = {25};
            own.airborneCells = {27, 28};
            break;
        case 4:
            own.animatedPairs = {{34, 35}, {36, 37}, {32, 33}};
            break;
        case 5:
            own.animatedPairs = {{33, 34}};
            break;
        case 6:
            own.animatedPairs = {{32, 33}, {36, 37}, {38, 39}};
            break;
        case 7:
            own.animatedPairs = {{32, 33}, {34, 35}, {37, 38}};
            break;
        case 8:
            own.animatedPairs = {{33, 34}, {35, 36}, {38, 39}};
            break;
        default:
            break;
    }
    return own;
}

// Cells where the fighter stands on the ground, the cells the game turns,
// and the cells shown in turn.
const std::vector<int> kStandingCells = {0, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 18, 19, 22, 23, 24, 27, 28};
const std::vector<int> kTurnedCells = {10, 14, 15};
const std::vector<std::pair<int, int>> kAnimatedPairs = {{0, 1}, {2, 3}, {3, 4}, {2, 4}, {5, 6},
                                                         {8, 9}, {23, 24}, {25, 26}, {27, 28}};

std::string Folder(int chara) { return "graphic\\chara\\0" + std::to_string(chara) + "\\"; }

host::Image Picture(const std::string& name) {
    host::Image image;
    const auto bytes = testing_tools::ShippedFile(name);
    if (bytes) host::DecodePng(bytes->data(), bytes->size(), &image);
    return image;
}

std::uint32_t At(const host::Image& im, int x, int y) {
    return im.pixels[static_cast<std::size_t>(y) * im.width + x];
}

struct Extent {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, solidBottom = -1;
    bool Empty() const { return right < 0; }
};

Extent Measure(const host::Image& im, const Rect& r) {
    Extent e;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const std::uint32_t a = At(im, x, y) >> 24;
            if (a == 0) continue;
            e.left = std::min(e.left, x - r.x);
            e.right = std::max(e.right, x - r.x);
            e.top = std::min(e.top, y - r.y);
            e.bottom = std::max(e.bottom, y - r.y);
            if (a >= 128) e.solidBottom = std::max(e.solidBottom, y - r.y);
        }
    return e;
}

bool SamePixels(const host::Image& im, const Rect& a, const Rect& b) {
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (At(im, a.x + x, a.y + y) != At(im, b.x + x, b.y + y)) return false;
    return true;
}

int OpaqueKeyPixels(const host::Image& im) {
    int n = 0;
    for (std::uint32_t p : im.pixels) n += p == kMagenta;
    return n;
}

// Drawn, and clear of the rectangle's one-texel border.
void ExpectDrawnInside(const host::Image& im, const Rect& r, const std::string& what) {
    const Extent e = Measure(im, r);
    ASSERT_FALSE(e.Empty()) << what << " is empty";
    EXPECT_GE(e.left, 1) << what;
    EXPECT_GE(e.top, 1) << what;
    EXPECT_LE(e.right, r.w - 2) << what;
    EXPECT_LE(e.bottom, r.h - 2) << what;
}

class ShippedFighterTest : public ::testing::TestWithParam<int> {
protected:
    int chara() const { return GetParam(); }
    int bodyY() const {
        static const std::vector<int> heights = testing_tools::BodyHeights();
        return chara() <= static_cast<int>(heights.size()) ? heights[chara() - 1] : 0;
    }
};

TEST_P(ShippedFighterTest, BodyCellsAreDrawnInsideTheirCells) {
    const host::Image body = Picture(Folder(chara()) + "1.png");
    ASSERT_EQ(body.width, 512);
    ASSERT_EQ(body.height, 512);
    EXPECT_EQ(OpaqueKeyPixels(body), 0);
    for (int cell = 0; cell < 48; ++cell) ExpectDrawnInside(body, BodyCell(cell), "cell " + std::to_string(cell));
}

TEST_P(ShippedFighterTest, StandingFeetAreOnTheBodyBoxBottomRow) {
    const host::Image body = Picture(Folder(chara()) + "1.png");
    ASSERT_EQ(body.width, 512);
    ASSERT_GT(bodyY(), 0);
    const std::vector<int> airborne = OwnDrawingOf(chara()).airborneCells;
    for (int cell : kStandingCells) {
        if (std::find(airborne.begin(), airborne.end(), cell) != airborne.end()) continue;
        EXPECT_EQ(Measure(body, BodyCell(cell)).solidBottom, 40 + bodyY() - 1) << "cell " << cell;
    }
}

TEST_P(ShippedFighterTest, TurnedCellsAreCentredOnThePosition) {
    const host::Image body = Picture(Folder(chara()) + "1.png");
    ASSERT_EQ(body.width, 512);
    std::vector<int> cells = kTurnedCells;
    for (int cell : OwnDrawingOf(chara()).turnedCells) cells.push_back(cell);
    for (int cell : cells) {
        const Extent e = Measure(body, BodyCell(cell));
        EXPECT_NEAR((e.left + e.right + 1) / 2.0, 32, 1.0) << "cell " << cell;
        EXPECT_NEAR((e.top + e.bottom + 1) / 2.0, 40, 1.0) << "cell " << cell;
    }
}

TEST_P(ShippedFighterTest, CellsShownInTurnDiffer) {
    const host::Image body = Picture(Folder(chara()) + "1.png");
    ASSERT_EQ(body.width, 512);
    std::vector<std::pair<int, int>> pairs = kAnimatedPairs;
    const OwnDrawing own = OwnDrawingOf(chara());
    pairs.insert(pairs.end(), own.animatedPairs.begin(), own.animatedPairs.end());
    for (const auto& [a, b] : pairs) EXPECT_FALSE(SamePixels(body, BodyCell(a), BodyCell(b))) << a << " and " << b;
}

TEST_P(ShippedFighterTest, OverlayRegionsAreDrawnInsideTheirRectangles) {
    const host::Image overlay = Picture(Folder(chara()) + "2.png");
    ASSERT_EQ(overlay.width, 512);
    ASSERT_EQ(overlay.height, 512);
    EXPECT_EQ(OpaqueKeyPixels(overlay), 0);
    for (const Rect& r : testing_tools::OverlayRegionsOf(chara()))
        ExpectDrawnInside(overlay, r, "region at " + std::to_string(r.x) + "," + std::to_string(r.y));
}

TEST_P(ShippedFighterTest, FaceFigureAndNameStayInsideWhatTheScreensShow) {
    const host::Image face = Picture(Folder(chara()) + "face.png");
    ASSERT_EQ(face.width, 64);
    EXPECT_FALSE(Measure(face, {0, 0, 64, 64}).Empty());
    EXPECT_EQ(OpaqueKeyPixels(face), 0);

    // The narrow cut of the select and winner screens is columns 48..208;
    // the rows above the head are left for the screen's title.
    const host::Image figure = Picture(Folder(chara()) + "figure.png");
    ASSERT_EQ(figure.width, 256);
    const Extent f = Measure(figure, {0, 0, 256, 256});
    ASSERT_FALSE(f.Empty());
    EXPECT_GE(f.left, 48);
    EXPECT_LE(f.right, 207);
    EXPECT_GE(f.top, 32);
    EXPECT_EQ(OpaqueKeyPixels(figure), 0);

    // The name is read from its 160 x 64 corner, with a margin so that
    // neighbouring names keep apart; nothing lies outside it.
    const host::Image name = Picture(Folder(chara()) + "name.png");
    ASSERT_EQ(name.width, 256);
    const Extent n = Measure(name, {0, 0, 256, 64});
    ASSERT_FALSE(n.Empty());
    EXPECT_GE(n.left, 4);
    EXPECT_LE(n.right, 155);
    EXPECT_EQ(OpaqueKeyPixels(name), 0);
}

// Transparent texels carry the colour of the drawing next to them, so that
// filtered and mip-mapped edges show no dark fringe.
TEST_P(ShippedFighterTest, TransparentTexelsTakeTheirNeighboursColour) {
    const host::Image body = Picture(Folder(chara()) + "1.png");
    ASSERT_EQ(body.width, 512);
    int transparentBlack = 0, transparent = 0;
    for (std::uint32_t p : body.pixels) {
        if (p >> 24 != 0) continue;
        ++transparent;
        transparentBlack += (p & 0xFFFFFF) == 0;
    }
    ASSERT_GT(transparent, 0);
    EXPECT_LT(transparentBlack, transparent / 20);
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, ShippedFighterTest, ::testing::Range(1, 9));

}  // namespace

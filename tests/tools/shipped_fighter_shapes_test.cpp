// The shipped fighter drawings as a player meets them at battle size: no
// drawing cut by the edge of its cell or region, standing outlines that
// tell the eight characters apart, and no strand of a drawing (a prop, a
// chain, a limb) thinner than three texels.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "host/image.h"
#include "tests/tools/shipped_fighter_sheets.h"
#include "tests/tools/shipped_pack.h"

namespace {

using testing_tools::FighterRect;

host::Image Picture(const std::string& name) {
    host::Image image;
    const auto bytes = testing_tools::ShippedFile(name);
    if (bytes) host::DecodePng(bytes->data(), bytes->size(), &image);
    return image;
}

unsigned AlphaAt(const host::Image& im, int x, int y) {
    return im.pixels[static_cast<std::size_t>(y) * im.width + x] >> 24;
}

// A texel the eye takes as part of the drawing; the soft fringe of a glow
// or an outline stays below it.
constexpr unsigned kOpaque = 128;

// Texels of the ring just inside the rectangle's transparent border that are
// opaque: the drawing ran into the edge and was cut there.
int TexelsAtTheEdge(const host::Image& im, const FighterRect& r) {
    int n = 0;
    for (int y = r.y + 1; y < r.y + r.h - 1; ++y)
        for (int x = r.x + 1; x < r.x + r.w - 1; ++x) {
            const bool ring = x == r.x + 1 || x == r.x + r.w - 2 || y == r.y + 1 || y == r.y + r.h - 2;
            if (ring && AlphaAt(im, x, y) >= kOpaque) ++n;
        }
    return n;
}

// The opaque texels of a rectangle, row by row.
std::vector<bool> Mask(const host::Image& im, const FighterRect& r) {
    std::vector<bool> mask(static_cast<std::size_t>(r.w) * r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) mask[static_cast<std::size_t>(y) * r.w + x] = AlphaAt(im, r.x + x, r.y + y) >= kOpaque;
    return mask;
}

double IntersectionOverUnion(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either == 0 ? 0 : static_cast<double>(both) / either;
}

// The longest strand of opaque texels that no 3 x 3 opaque block covers,
// counted in texels (8-connected); a tapering tip leaves a short one, a
// one- or two-texel-wide prop or chain a long one.
int LongestThinStrand(const std::vector<bool>& mask, int w, int h) {
    auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && mask[static_cast<std::size_t>(y) * w + x]; };
    std::vector<bool> covered(mask.size());
    for (int y = 0; y + 2 < h; ++y)
        for (int x = 0; x + 2 < w; ++x) {
            bool full = true;
            for (int dy = 0; dy < 3 && full; ++dy)
                for (int dx = 0; dx < 3 && full; ++dx) full = in(x + dx, y + dy);
            if (!full) continue;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx) covered[static_cast<std::size_t>(y + dy) * w + x + dx] = true;
        }
    std::vector<bool> seen(mask.size());
    int longest = 0;
    for (int start = 0; start < w * h; ++start) {
        if (!mask[start] || covered[start] || seen[start]) continue;
        std::vector<int> todo = {start};
        seen[start] = true;
        int size = 0;
        while (!todo.empty()) {
            const int i = todo.back();
            todo.pop_back();
            ++size;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = i % w + dx, y = i / w + dy;
                    if (!in(x, y)) continue;
                    const int j = y * w + x;
                    if (covered[j] || seen[j]) continue;
                    seen[j] = true;
                    todo.push_back(j);
                }
        }
        longest = std::max(longest, size);
    }
    return longest;
}

// A rectangle of a sheet the game reads, named for the failure message.
struct Drawing {
    std::string name;
    const host::Image* sheet;
    FighterRect rect;
};

std::vector<Drawing> Drawings(int chara, const host::Image& body, const host::Image& overlay) {
    std::vector<Drawing> out;
    for (int cell = 0; cell < 48; ++cell) out.push_back({"1.png cell " + std::to_string(cell), &body, testing_tools::BodyCell(cell)});
    for (const FighterRect& r : testing_tools::OverlayRegionsOf(chara))
        out.push_back({"2.png region at " + std::to_string(r.x) + "," + std::to_string(r.y), &overlay, r});
    return out;
}

class ShippedFighterShapeTest : public ::testing::TestWithParam<int> {
protected:
    std::string Folder() const { return "graphic\\chara\\0" + std::to_string(GetParam()) + "\\"; }
};

TEST_P(ShippedFighterShapeTest, NoDrawingIsCutByTheEdgeOfItsCellOrRegion) {
    const host::Image body = Picture(Folder() + "1.png"), overlay = Picture(Folder() + "2.png");
    ASSERT_EQ(body.width, 512);
    ASSERT_EQ(overlay.width, 512);
    std::ostringstream cut;
    for (const Drawing& d : Drawings(GetParam(), body, overlay))
        if (const int n = TexelsAtTheEdge(*d.sheet, d.rect); n > 0) cut << " " << d.name << " (" << n << ")";
    EXPECT_EQ(cut.str(), "") << "opaque texels at the edge";
}

// A strand thinner than three texels vanishes at battle size; tips and
// fingers leave strands of a few texels at most. (The overlay sheet's
// strike arcs taper to a point by design, so only the body cells count.)
TEST_P(ShippedFighterShapeTest, EveryPartOfTheBodyCellsIsAtLeastThreeTexelsThick) {
    constexpr int kLongestTip = 6;
    const host::Image body = Picture(Folder() + "1.png");
    ASSERT_EQ(body.width, 512);
    std::ostringstream thin;
    for (int cell = 0; cell < 48; ++cell) {
        const FighterRect r = testing_tools::BodyCell(cell);
        if (const int n = LongestThinStrand(Mask(body, r), r.w, r.h); n > kLongestTip)
            thin << " cell " << cell << " (" << n << ")";
    }
    EXPECT_EQ(thin.str(), "") << "strands thinner than three texels";
}

// Cells shown in turn for a move that reads as motion (strides, a roll, a
// shot and its recoil, fists knocked together, a flex with one arm then
// the other) differ in at least a sixth of their outline, not a few texels.
TEST(ShippedFighterOutlines, CellsShownInTurnForAMoveDifferInOutline) {
    struct Pair {
        int chara, a, b;
    };
    const Pair pairs[] = {{1, 2, 4}, {1, 5, 6}, {2, 27, 28}, {3, 25, 26}, {8, 33, 34}, {8, 35, 36}};
    for (const Pair& p : pairs) {
        const host::Image body = Picture("graphic\\chara\\0" + std::to_string(p.chara) + "\\1.png");
        ASSERT_EQ(body.width, 512) << "character " << p.chara;
        const double same = IntersectionOverUnion(Mask(body, testing_tools::BodyCell(p.a)), Mask(body, testing_tools::BodyCell(p.b)));
        EXPECT_LE(same, 5.0 / 6) << "character " << p.chara << " cells " << p.a << " and " << p.b;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, ShippedFighterShapeTest, ::testing::Range(1, 9));

// Standing (cell 0) every character shows an outline of its own: no two
// overlap by more than 0.65 of their union.
TEST(ShippedFighterOutlines, StandingOutlinesOfAnyTwoCharactersDiffer) {
    std::vector<std::vector<bool>> standing;
    for (int c = 1; c <= 8; ++c) {
        const host::Image body = Picture("graphic\\chara\\0" + std::to_string(c) + "\\1.png");
        ASSERT_EQ(body.width, 512) << "character " << c;
        standing.push_back(Mask(body, testing_tools::BodyCell(0)));
    }
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            EXPECT_LE(IntersectionOverUnion(standing[a], standing[b]), 0.65)
                << "characters " << a + 1 << " and " << b + 1;
}

}  // namespace

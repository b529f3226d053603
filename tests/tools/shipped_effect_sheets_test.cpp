// The characters' own effect sheets as shipped, against what the character
// code draws from them: size, colour key, cell grid and blend. Every cell a
// move can show holds a picture; additive sheets are light on black with
// nothing bright outside their cells; alpha sheets are clear around their
// art, and the clear texels beside it carry its colour so that smooth
// sampling shows no dark fringe; smoothly sampled cells keep a clear border.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "host/image.h"
#include "tests/tools/shipped_pack.h"

namespace {

// Decides how a texel is judged throughout: by its brightest channel for Add, by its alpha for
// Alpha.
enum class Blend { Add, Alpha };

// Alpha is 255 in each key, so a raw texel equals its key only when it is fully opaque.
constexpr std::uint32_t kMagenta = 0xFFFF00FFu, kBlack = 0xFF000000u, kGreen = 0xFF00FF00u;

struct Sheet {
    const char* name;
    int width, height;
    std::uint32_t key;
    // Cells are numbered row by row from the top left. The cell size need not divide the sheet:
    // 320 in a width of 512 gives one cell per row, and the 192 columns left over must be empty.
    int cellW, cellH, cells;
    Blend blend;
    // A smooth sheet has to keep the whole border of each cell empty, where others need only the
    // corners; with Alpha it also gets the fringe check.
    bool smooth;
    std::vector<int> shown;  // the cells moves show; empty: all of them
};

void PrintTo(const Sheet& sheet, std::ostream* os) { *os << sheet.name; }

// Both ends are included, so Range(0, 25) gives 26 cells.
std::vector<int> Range(int from, int to) {
    std::vector<int> cells;
    for (int i = from; i <= to; ++i) cells.push_back(i);
    return cells;
}

// Cells 26 to 30 are not required to hold a picture, though the border checks still cover them.
std::vector<int> ConfettiCells() {
    std::vector<int> cells = Range(0, 25);
    cells.push_back(31);
    return cells;
}

// Built on the first call, so the table is ready whenever the suite's registration asks for it,
// whatever the order of static initialisation.
const std::vector<Sheet>& Sheets() {
    static const std::vector<Sheet> sheets = {
        {"graphic\\chara\\01\\3.png", 256, 256, kMagenta, 256, 256, 1, Blend::Alpha, false, {}},
        {"graphic\\chara\\01\\4.png", 512, 256, kMagenta, 320, 256, 1, Blend::Alpha, false, {}},
        {"graphic\\chara\\01\\5.png", 32, 128, kBlack, 32, 128, 1, Blend::Alpha, true, {}},
        {"graphic\\chara\\02\\3.png", 256, 256, kMagenta, 64, 80, 5, Blend::Add, true, {0, 1, 3, 4}},
        {"graphic\\chara\\02\\4.png", 128, 32, kMagenta, 32, 32, 4, Blend::Add, true, {}},
        {"graphic\\chara\\02\\5.png", 256, 512, kMagenta, 192, 180, 2, Blend::Add, true, {}},
        {"graphic\\chara\\03\\3.png", 512, 256, kMagenta, 128, 128, 5, Blend::Add, true, {}},
        {"graphic\\chara\\03\\4.png", 256, 128, kMagenta, 128, 80, 2, Blend::Add, true, {}},
        {"graphic\\chara\\04\\3.png", 512, 64, kMagenta, 512, 64, 1, Blend::Add, true, {}},
        {"graphic\\chara\\04\\4.png", 256, 128, kMagenta, 128, 80, 2, Blend::Add, true, {}},
        {"graphic\\chara\\04\\5.png", 128, 64, kMagenta, 64, 40, 2, Blend::Add, true, {}},
        {"graphic\\chara\\04\\6.png", 128, 256, kMagenta, 128, 256, 1, Blend::Alpha, true, {}},
        {"graphic\\chara\\05\\3.png", 512, 128, kBlack, 128, 128, 4, Blend::Alpha, true, {}},
        {"graphic\\chara\\05\\4.png", 64, 512, kBlack, 40, 320, 1, Blend::Alpha, true, {}},
        {"graphic\\chara\\06\\3.png", 512, 256, kGreen, 64, 64, 32, Blend::Alpha, true, ConfettiCells()},
        {"graphic\\chara\\06\\4.png", 512, 256, kBlack, 128, 128, 8, Blend::Alpha, true, {}},
        {"graphic\\chara\\06\\5.png", 128, 64, kBlack, 128, 64, 1, Blend::Add, true, {}},
        {"graphic\\chara\\07\\3.png", 64, 16, kMagenta, 16, 16, 4, Blend::Alpha, false, {}},
        {"graphic\\chara\\07\\4.png", 256, 32, kMagenta, 32, 32, 5, Blend::Alpha, false, {}},
        {"graphic\\chara\\07\\5.png", 512, 512, kBlack, 128, 128, 9, Blend::Add, true, {0, 2, 4, 6, 8}},
        {"graphic\\chara\\07\\6.png", 256, 64, kMagenta, 32, 64, 5, Blend::Alpha, false, {}},
        {"graphic\\chara\\07\\7.png", 128, 128, kMagenta, 90, 80, 1, Blend::Alpha, false, {}},
        {"graphic\\chara\\07\\8.png", 256, 64, kMagenta, 64, 64, 4, Blend::Alpha, false, {}},
        {"graphic\\chara\\07\\9.png", 256, 256, kMagenta, 32, 32, 41, Blend::Alpha, false, {}},
        {"graphic\\chara\\08\\3.png", 256, 16, kMagenta, 16, 16, 15, Blend::Alpha, false, {}},
        {"graphic\\chara\\08\\4.png", 256, 64, kMagenta, 24, 24, 11, Blend::Alpha, false, {}},
        {"graphic\\chara\\08\\5.png", 128, 256, kMagenta, 128, 200, 1, Blend::Alpha, true, {}},
        {"graphic\\chara\\08\\6.png", 256, 128, kMagenta, 256, 80, 1, Blend::Alpha, true, {}},
    };
    return sheets;
}

int Alpha(std::uint32_t p) { return static_cast<int>(p >> 24); }
// Ignores alpha, so a transparent texel with bright colour still counts as bright.
int Brightest(std::uint32_t p) {
    return std::max({static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255), static_cast<int>(p & 255)});
}

struct Loaded {
    host::Image raw;    // as the file holds it
    host::Image keyed;  // as the game holds it after the colour key
};

// If the file is missing or does not decode, keyed stays as it was constructed. The tests
// therefore assert the width before they index any pixels.
Loaded Load(const Sheet& sheet) {
    Loaded out;
    const auto file = testing_tools::ShippedFile(sheet.name);
    if (!file) return out;
    if (!host::DecodePng(file->data(), file->size(), &out.raw)) return out;
    out.keyed = out.raw;
    // The key is applied in place, so raw has to be copied first; the checks for holes and for the
    // green background need the colours of the file.
    host::ApplyColorKey(&out.keyed, sheet.key);
    return out;
}

class ShippedEffectSheet : public ::testing::TestWithParam<Sheet> {};

TEST_P(ShippedEffectSheet, HasItsSizeAndEveryShownCellHoldsAPicture) {
    const Sheet& sheet = GetParam();
    const Loaded image = Load(sheet);
    ASSERT_EQ(image.keyed.width, sheet.width) << sheet.name;
    ASSERT_EQ(image.keyed.height, sheet.height) << sheet.name;
    const int perRow = sheet.width / sheet.cellW;
    // The division rounds up to whole rows: five 64 x 80 cells in a width of 256 make 4 per row
    // and (5 + 3) / 4 = 2 rows, 160 texels high. A grid taller than the sheet would send the loops
    // below past the end of the pixels.
    ASSERT_LE((sheet.cells + perRow - 1) / perRow * sheet.cellH, sheet.height) << sheet.name;
    const std::vector<int> shown = sheet.shown.empty() ? Range(0, sheet.cells - 1) : sheet.shown;
    for (int cell : shown) {
        // With 4 cells of 64 x 80 per row, cell 4 starts at x = 4 % 4 * 64 = 0 and y = 4 / 4 * 80
        // = 80.
        const int x0 = cell % perRow * sheet.cellW, y0 = cell / perRow * sheet.cellH;
        int lit = 0;
        for (int y = y0; y < y0 + sheet.cellH; ++y) {
            for (int x = x0; x < x0 + sheet.cellW; ++x) {
                const std::uint32_t p = image.keyed.pixels[static_cast<std::size_t>(y) * sheet.width + x];
                lit += sheet.blend == Blend::Add ? Brightest(p) >= 128 : Alpha(p) >= 128;
            }
        }
        // Three texels of at least half strength are asked for, so a stray speck or a faint haze
        // does not pass as a picture.
        EXPECT_GE(lit, 3) << sheet.name << " cell " << cell << " is empty";
    }
}

TEST_P(ShippedEffectSheet, IsClearOrBlackAroundItsArt) {
    const Sheet& sheet = GetParam();
    const Loaded image = Load(sheet);
    ASSERT_EQ(image.keyed.width, sheet.width) << sheet.name;
    const int perRow = sheet.width / sheet.cellW;
    const int rows = (sheet.cells + perRow - 1) / perRow;
    int bad = 0;
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            // Right of the grid this number can pass for a real cell: on a 256 wide sheet with two
            // 192 x 180 cells, x = 200, y = 0 gives cell 1. The column bound in inGrid rejects it,
            // while the cell bound rejects unused places in the last row.
            const int cell = y / sheet.cellH * perRow + x / sheet.cellW;
            const bool inGrid = x < perRow * sheet.cellW && y < rows * sheet.cellH && cell < sheet.cells;
            const int cx = x % sheet.cellW, cy = y % sheet.cellH;
            const bool corner = (cx == 0 || cx == sheet.cellW - 1) && (cy == 0 || cy == sheet.cellH - 1);
            const bool border = cx == 0 || cy == 0 || cx == sheet.cellW - 1 || cy == sheet.cellH - 1;
            // Smooth sampling mixes neighbouring texels, so art on a cell's edge would bleed into
            // the picture drawn from the next cell. Cells sampled without smoothing may use their
            // edges, but not their corners.
            const bool mustBeEmpty = !inGrid || corner || (sheet.smooth && border);
            if (!mustBeEmpty) continue;
            const std::uint32_t p = image.keyed.pixels[static_cast<std::size_t>(y) * sheet.width + x];
            // Additive: black adds nothing, whatever its alpha. Alpha: clear.
            const bool empty = sheet.blend == Blend::Add ? Brightest(p) < 8 : Alpha(p) == 0;
            bad += !empty;
        }
    }
    EXPECT_EQ(bad, 0) << sheet.name << ": texels outside the art, on cell corners or on the border of smooth cells";
}

// Art that reaches the ring just inside a cell's clear border was cut by
// the cell: it ends in a hard straight line where the game draws it.
TEST_P(ShippedEffectSheet, NoSolidArtTouchesACellsBorder) {
    const Sheet& sheet = GetParam();
    const Loaded image = Load(sheet);
    ASSERT_EQ(image.keyed.width, sheet.width) << sheet.name;
    const int perRow = sheet.width / sheet.cellW;
    // Goes through all cells of the grid, also those that no move shows.
    for (int cell = 0; cell < sheet.cells; ++cell) {
        const int x0 = cell % perRow * sheet.cellW, y0 = cell / perRow * sheet.cellH;
        int touching = 0;
        for (int cy = 1; cy < sheet.cellH - 1; ++cy) {
            for (int cx = 1; cx < sheet.cellW - 1; ++cx) {
                // Keeps only the ring one texel in from the border: for a 64 x 80 cell, columns 1
                // and 62 and rows 1 and 78. The border itself is left to the test above.
                if (cx != 1 && cy != 1 && cx != sheet.cellW - 2 && cy != sheet.cellH - 2) continue;
                const std::uint32_t p = image.keyed.pixels[static_cast<std::size_t>(y0 + cy) * sheet.width + x0 + cx];
                touching += sheet.blend == Blend::Add ? Brightest(p) >= 128 : Alpha(p) >= 128;
            }
        }
        EXPECT_EQ(touching, 0) << sheet.name << " cell " << cell << ": solid texels beside the border";
    }
}

TEST_P(ShippedEffectSheet, KeepsItsArtOffTheKeyAndItsEdgesFreeOfDarkFringes) {
    const Sheet& sheet = GetParam();
    const Loaded image = Load(sheet);
    ASSERT_EQ(image.raw.width, sheet.width) << sheet.name;
    // Serves both images with one row length, since keyed starts as a copy of raw and the width
    // was just asserted.
    const auto at = [&](const host::Image& im, int x, int y) {
        return im.pixels[static_cast<std::size_t>(y) * sheet.width + x];
    };
    int holes = 0, fringes = 0;
    // The outermost rows and columns are left out because the checks read the neighbours on all
    // four sides.
    for (int y = 1; y + 1 < sheet.height; ++y) {
        for (int x = 1; x + 1 < sheet.width; ++x) {
            const std::uint32_t raw = at(image.raw, x, y);
            // A key-coloured texel with art on both sides is a hole in it.
            const bool keyIsBackground = sheet.blend == Blend::Add && sheet.key == kBlack;
            // Only the left and right neighbours are looked at. Additive sheets keyed on black are
            // exempt, because black there is ordinary unlit background, even between two lit
            // texels.
            if (raw == sheet.key && !keyIsBackground)
                holes += Alpha(at(image.keyed, x - 1, y)) >= 128 && Alpha(at(image.keyed, x + 1, y)) >= 128;
            // A clear texel beside solid art must carry the art's colour.
            const std::uint32_t p = at(image.keyed, x, y);
            // Only clear texels of smooth alpha sheets can cause a fringe. Background in the key
            // colour is skipped, but the comparison includes alpha: with a black key, 0xFF000000
            // is skipped while a clear black 0x00000000 is still checked.
            if (sheet.blend != Blend::Alpha || !sheet.smooth || Alpha(p) != 0 || raw == sheet.key) continue;
            bool besideArt = false;
            for (int d = 0; d < 4; ++d) {
                // The four values of d step right, left, down and up in turn; diagonal neighbours
                // do not count.
                const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                besideArt = besideArt || Alpha(at(image.keyed, nx, ny)) >= 160;
            }
            // Only pure black counts as a fringe; a clear texel with any colour left in it passes,
            // even a very dark one.
            fringes += besideArt && (p & 0xFFFFFFu) == 0;
        }
    }
    EXPECT_EQ(holes, 0) << sheet.name << ": art texels in the key colour";
    EXPECT_EQ(fringes, 0) << sheet.name << ": clear texels beside the art are black";
}

INSTANTIATE_TEST_SUITE_P(Characters, ShippedEffectSheet, ::testing::ValuesIn(Sheets()),
                         [](const ::testing::TestParamInfo<Sheet>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. The path graphic\chara\01\3.png
                             // loses its common prefix, its backslash becomes an underscore and
                             // its dot goes, which gives chara01_3png.
                             std::string name = info.param.name;
                             name = name.substr(std::string("graphic\\chara\\").size());
                             std::replace(name.begin(), name.end(), '\\', '_');
                             name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
                             return "chara" + name;
                         });

// The green-keyed confetti sheet really uses the green key: the game makes
// its background clear only if it is exactly green.
TEST(ShippedEffectSheets, TheConfettiBackgroundIsTheGreenKey) {
    // Load uses only the name and the key of this row; the other values just fill the struct.
    const Loaded image = Load({"graphic\\chara\\06\\3.png", 512, 256, kGreen, 64, 64, 32, Blend::Alpha, true, {}});
    ASSERT_EQ(image.raw.width, 512);
    // The first and last texels stand for the background. They are read from raw, before keying
    // can change them, and must match in alpha as well as colour.
    EXPECT_EQ(image.raw.pixels[0], kGreen);
    EXPECT_EQ(image.raw.pixels.back(), kGreen);
}

}  // namespace

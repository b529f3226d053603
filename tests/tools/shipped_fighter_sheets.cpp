// The rectangles of the fighters' sheets the game reads.
#include "tests/tools/shipped_fighter_sheets.h"

#include <fstream>
#include <sstream>
#include <string>

namespace testing_tools {
namespace {

// The overlay regions every fighter draws.
const std::vector<FighterRect> kBaseRegions = {
    {0, 0, 128, 80},    {0, 80, 128, 80},   {128, 0, 128, 80}, {128, 80, 128, 80},
    {256, 0, 128, 80},  {256, 80, 128, 80}, {384, 0, 64, 160}, {448, 0, 64, 160},
};

// Each character's own regions, besides or in place of the base ones (a
// region at a base region's corner replaces it).
std::vector<FighterRect> OwnRegionsOf(int chara) {
    switch (chara) {
        case 1:
            return {{0, 160, 48, 40}, {0, 200, 48, 40}, {64, 170, 62, 17}, {128, 160, 42, 40}, {128, 200, 42, 40}};
        case 2:
            // Shares its corner (0, 80) with a base region, so OverlayRegionsOf drops that 128 x
            // 80 one and keeps this narrower, taller one.
            return {{0, 80, 96, 120}};
        case 3:
            return {{0, 80, 96, 80}, {0, 160, 96, 80}};
        case 4:
            return {{384, 160, 64, 80}, {0, 160, 192, 80}, {192, 160, 192, 80}, {448, 160, 16, 16}};
        case 5:
            return {{0, 0, 64, 80},    {64, 0, 64, 80},    {0, 80, 64, 80},    {64, 80, 64, 80},  {384, 80, 64, 80},
                    {384, 0, 64, 80},  {448, 80, 64, 80},  {448, 0, 64, 80},   {0, 160, 128, 80}, {160, 160, 96, 96},
                    {384, 160, 64, 80}, {448, 160, 64, 80}, {320, 160, 64, 40}};
        case 6:
            return {{0, 160, 16, 16}};
        case 8:
            return {{192, 160, 96, 80}, {320, 160, 96, 80}, {0, 240, 64, 160},  {128, 240, 128, 80},
                    {64, 240, 64, 160}, {128, 320, 128, 80}, {0, 400, 128, 80}, {0, 160, 160, 80},
                    {256, 240, 256, 240}};
        // Character 7 lands here and draws the base regions alone.
        default:
            return {};
    }
}

}  // namespace

// Cell 10 is column 2 of row 1, so its corner is (128, 80). Cells 0 to 47 fill six rows, 480 of
// the sheet's 512 texels.
FighterRect BodyCell(int cell) { return {(cell % 8) * 64, (cell / 8) * 80, 64, 80}; }

std::vector<FighterRect> OverlayRegionsOf(int chara) {
    const std::vector<FighterRect> own = OwnRegionsOf(chara);
    std::vector<FighterRect> regions;
    for (const FighterRect& base : kBaseRegions) {
        bool replaced = false;
        // Only the corner is compared: a region of another size still replaces the base one, while
        // one that merely overlaps it, such as character 5's at (64, 0), leaves it in.
        for (const FighterRect& r : own) replaced |= r.x == base.x && r.y == base.y;
        if (!replaced) regions.push_back(base);
    }
    regions.insert(regions.end(), own.begin(), own.end());
    return regions;
}

// The result is indexed by character number less one, so the order of the table's rows matters. A
// file that can't be opened gives an empty list.
std::vector<int> BodyHeights() {
    std::ifstream in(std::string(QX_SOURCE_DIR) + "/tools/data/characters.txt");
    std::vector<int> heights;
    std::string line;
    while (std::getline(in, line)) {
        // Only rows that open with a quote are characters; anything else must not take up a slot.
        if (line.empty() || line[0] != '"') continue;
        std::istringstream words(line);
        std::string name, tag;
        int overlayW = 0, overlayH = 0, hp = 0, bodyX = 0, bodyY = 0;
        // Extraction stops at whitespace, so a space inside the quoted name would shift every
        // column after it. A row that ends early leaves bodyY at 0 but still keeps its place.
        words >> name >> tag >> overlayW >> overlayH >> hp >> bodyX >> bodyY;
        heights.push_back(bodyY);
    }
    return heights;
}

}  // namespace testing_tools

// Where the game reads the fighters' sheets: the 64 x 80 body cells of
// 1.png and each character's overlay regions of 2.png.
#pragma once

#include <vector>

namespace testing_tools {

struct FighterRect {
    int x, y, w, h;
};

// Body cell `cell` of 1.png, counted row by row, eight to a row.
FighterRect BodyCell(int cell);

// The overlay regions of 2.png the character's code reads: the shared ones
// (less those it reads a rectangle of its own in place of) and its own.
std::vector<FighterRect> OverlayRegionsOf(int chara);

// The half height of each character's body box (bodyY), in character order,
// from the table's source.
std::vector<int> BodyHeights();

}  // namespace testing_tools

// The shape of the stage map the bodies stand on: its size in cells, the
// size of a cell in world units and what a collision cell holds.
#pragma once

// The value of a collision cell.
enum MapCell {
    CELL_EMPTY = 0,     // nothing to stand on
    CELL_PLATFORM = 1,  // landed on from above, dropped through
    CELL_SOLID = 2,     // solid ground
};

constexpr int MAP_COLUMNS = 35;
constexpr int MAP_ROWS = 27;
constexpr int MAP_CELL_SIZE = 64;  // world units

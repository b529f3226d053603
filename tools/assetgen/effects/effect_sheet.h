// A character's effect sheet: a grid of cells each painted by one function,
// finished the way the game draws it. Additive sheets are light on opaque
// black (black adds nothing); alpha sheets carry soft alpha on transparent
// texels whose colour is spread from the art's edge, so that smooth
// sampling shows no dark fringe. Every cell keeps a one-texel clear border
// so that a smoothly sampled cell never picks up its neighbour.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "tools/assetgen/pictures/picture_plan.h"

namespace art {

enum class Blend { Add, Alpha };

// One cell to paint: a transparent ARGB32 surface the size of the cell.
// Additive cells paint light (colour times alpha is what is added).
struct CellCanvas {
    cairo_t* cr;
    cairo_surface_t* surface;
    int w, h;
    int cell;
};

using CellPainter = std::function<void(const CellCanvas&)>;

// The plan's picture drawn cell by cell (a plan without cells is one cell
// covering its read region).
tools::PictureEntry EffectSheet(tools::PicturePlan plan, Blend blend, CellPainter paint);

}  // namespace art

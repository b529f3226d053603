// The order a batch's draws reach GL in. Draws whose screen areas lie apart
// touch no pixel in common, so drawing them the other way round changes no
// pixel; the order chosen lets draws in equal states that the game made
// apart (the same part of each player's panel) go in one call, so the
// driver changes its state less often.
#pragma once

#include <limits>
#include <vector>

#include "host/d3d_types.h"

namespace host {

// Where a draw may touch the target, in normalised device coordinates
// (-1..1 across); everywhere when that is not known.
struct GlScreenBox {
    float x0 = -std::numeric_limits<float>::infinity(), y0 = -std::numeric_limits<float>::infinity();
    float x1 = std::numeric_limits<float>::infinity(), y1 = std::numeric_limits<float>::infinity();
};

// The box of a draw's vertices (position at byte 0, stride apart) under
// the matrices; everywhere when a vertex lies behind the eye or a number
// is not finite.
GlScreenBox ScreenBox(const D3DMATRIX& world, const D3DMATRIX& view, const D3DMATRIX& projection,
                      const unsigned char* vertices, int stride, int count);

// The draws in the order to send them, given each draw's state (equal
// numbers, equal GL states) and box: a draw never passes an earlier one
// whose box comes near its own, and the order has no more changes of state
// than the draws as made.
std::vector<int> DrawOrder(const std::vector<int>& states, const std::vector<GlScreenBox>& boxes);

}  // namespace host

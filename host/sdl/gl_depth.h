// Depth work a frame can go without. A draw whose depth test passes every
// fragment, and whose depth no later test of the frame could tell from what
// is there without it, draws the same pixels with the depth buffer off; the
// rasteriser then skips reading and writing depth for each of its pixels.
#pragma once

#include <vector>

#include "host/d3d_types.h"
#include "host/sdl/gl_batch.h"

namespace host {

// Bounds of the window depth (0..1) of a draw's fragments, from its vertices
// (position at byte 0, stride apart) under the world, view and projection
// matrices; 0..1 when a vertex lies behind the eye or the numbers are not
// finite. Exact when no matrix lets x or y reach z or w and the corners
// share one z.
GlDepthBounds FragmentDepth(const D3DMATRIX& world, const D3DMATRIX& view, const D3DMATRIX& projection,
                            const unsigned char* vertices, int stride, int count);

// For each draw of the batch, whether it must draw with its depth test and
// writes. floor is a lower bound of every depth the buffer holds (as if every
// draw before wrote), carried from batch to batch; frameEnd says no draw
// after this batch reads the depth before it is cleared.
std::vector<bool> DrawsNeedingDepth(const GlBatch& batch, float* floor, bool frameEnd);

}  // namespace host

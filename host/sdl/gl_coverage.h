// Which pixels a draw can change, and which it paints whatever lay beneath.
// The part of a draw that a later one paints over, and the part whose
// texels are all clear, need not be drawn: the rasteriser's cost is in its
// pixels, and a stage's scenery is several layers of the whole screen.
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "host/d3d_types.h"
#include "host/sdl/gl_rect.h"

namespace host {

class GlOpacity;

// Pixels of the target, rows from the top, for one draw: box holds every
// pixel its primitives may touch; outside reach the draw leaves every pixel
// as it was; inside cover it writes every pixel with a colour that does not
// depend on the one there before. Unknown: everywhere, everywhere, nowhere.
// The two flags speak of every pixel of box, edges and all, and are set only
// for a draw unblended or blended by source alpha over the frame.
struct GlCoverage {
    GlRect box{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
    GlRect reach = box;
    GlRect cover;
    // Each takes full alpha, which the alpha test passes: neither blending
    // nor the test changes what the draw writes.
    bool opaqueWhereTouched = false;
    // Each takes full alpha or an alpha the test rejects: blending changes
    // nothing the test lets through.
    bool opaqueWherePassing = false;
};

// The draw's states that decide its coverage, besides its vertices.
struct GlCoverageStates {
    int width = 0, height = 0;           // the target, in pixels
    const GlOpacity* opacity = nullptr;  // the texture's; null untextured
    int textureWidth = 0, textureHeight = 0;
    bool baseLevelOnly = false;          // the filter reads level 0 alone
    bool linear = true;                  // it filters linearly, magnified or minified
    bool blend = false;
    bool blendOver = false;              // source alpha over the frame
    std::uint32_t alphaFunc = 0, alphaRef = 0;  // the game's compare function, 0 for none
};

// The coverage of a draw of vertices (position at byte 0, diffuse at 24,
// u v at 32, stride apart) under the matrices.
GlCoverage DrawCoverage(const GlCoverageStates& states, const D3DMATRIX& world, const D3DMATRIX& view,
                        const D3DMATRIX& projection, const unsigned char* vertices, int stride,
                        D3DPRIMITIVETYPE type, int count);

// How much of a draw is left to draw.
struct GlVisiblePart {
    bool skip = false;     // none of it
    bool scissor = false;  // only the pixels of rect
    GlRect rect;
};

// For the draws of a batch in the order made: the part of each that changes
// the frame. Only draws that neither test nor write depth (free) are cut or
// paint over others. A cut smaller than minSaved pixels is not worth a
// change of state and is left out.
std::vector<GlVisiblePart> VisibleParts(const std::vector<GlCoverage>& coverage, const std::vector<bool>& free,
                                        const GlRect& screen, long minSaved);

// The alpha test with the function and reference (the game's values)
// passes every fragment alpha from lo to hi (0 to 255).
bool AlphaTestPassesAll(std::uint32_t function, std::uint32_t ref, std::uint32_t lo, std::uint32_t hi);

}  // namespace host

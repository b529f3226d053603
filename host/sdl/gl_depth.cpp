// Draws that can skip the depth buffer (see gl_depth.h).
#include "host/sdl/gl_depth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "host/d3dx_math.h"

namespace host {

namespace {

// Far more than the rounding between these bounds and the rasteriser's depth.
constexpr float MARGIN = 1e-5f;

}  // namespace

GlDepthBounds FragmentDepth(const D3DMATRIX& world, const D3DMATRIX& view, const D3DMATRIX& projection,
                            const unsigned char* vertices, int stride, int count) {
    GlDepthBounds bounds;
    D3DMATRIX worldView, m;
    D3DXMatrixMultiply(&worldView, &world, &view);
    D3DXMatrixMultiply(&m, &worldView, &projection);
    double low = 1, high = 0;
    bool sameZ = true;
    float firstZ = 0;
    for (int i = 0; i < count; ++i) {
        float p[3];
        std::memcpy(p, vertices + static_cast<std::size_t>(i) * stride, sizeof p);
        if (i == 0) firstZ = p[2];
        sameZ = sameZ && std::memcmp(&p[2], &firstZ, sizeof firstZ) == 0;
        const double z = p[0] * m.m[0][2] + p[1] * m.m[1][2] + p[2] * m.m[2][2] + m.m[3][2];
        const double w = p[0] * m.m[0][3] + p[1] * m.m[1][3] + p[2] * m.m[2][3] + m.m[3][3];
        // Behind the eye the clipped triangle's depth is not bounded by its corners'.
        if (!(w > 0) || !std::isfinite(z / w)) return bounds;
        low = std::min(low, z / w);
        high = std::max(high, z / w);
    }
    // Clipping keeps fragments inside the depth range.
    bounds.lo = static_cast<float>(std::clamp(low, 0.0, 1.0));
    bounds.hi = static_cast<float>(std::clamp(high, 0.0, 1.0));
    // Exact zeros where x and y would reach z and w stay exact zeros in any
    // order of float products: z and w then come from the key's numbers only.
    auto separate = [](const D3DMATRIX& a) {
        return a.m[0][2] == 0 && a.m[0][3] == 0 && a.m[1][2] == 0 && a.m[1][3] == 0;
    };
    if (sameZ && count > 0 && separate(world) && separate(view) && separate(projection)) {
        bounds.exact = true;
        float* k = bounds.key;
        *k++ = firstZ;
        for (const D3DMATRIX* a : {&world, &view, &projection})
            for (int row = 2; row < 4; ++row)
                for (int column = 2; column < 4; ++column) *k++ = a->m[row][column];
    }
    return bounds;
}

// With LESS or LESSEQUAL tests the buffer holds the nearest depth drawn at
// each pixel. A draw left out only raises what is held where it was
// nearest, to no less than its own nearest depth; a later test of depths
// below that reads the same outcome either way. Other functions, or an
// unknown future, keep every draw.
std::vector<bool> DrawsNeedingDepth(const GlBatch& batch, float* floor, bool frameEnd) {
    const auto& depths = batch.GetDepths();
    const std::size_t count = depths.size();
    std::vector<bool> need(count, false);
    std::vector<bool> testPassesAll(count, false);
    bool orderKnown = frameEnd;
    // The draw whose exact depth is the floor, when every depth held within
    // a margin of the floor is that draw's very number (none otherwise).
    const GlDepthBounds* floorDraw = nullptr;
    for (const GlRun& run : batch.GetRuns()) {
        for (int i = run.firstDraw; i < run.firstDraw + run.drawCount; ++i) {
            if (!run.state.depthTest) continue;
            need[i] = true;
            const GlDepthBounds& d = depths[i];
            const std::uint32_t f = run.state.depthFunc;
            if (f != GL_LESS && f != GL_LEQUAL) orderKnown = false;
            const bool sameAsFloor = d.exact && floorDraw && std::memcmp(d.key, floorDraw->key, sizeof d.key) == 0;
            testPassesAll[i] = d.hi + MARGIN < *floor || (f == GL_LEQUAL && sameAsFloor);
            if (d.lo + MARGIN < *floor) {
                floorDraw = d.exact ? &d : nullptr;
            } else if (d.lo < *floor + MARGIN && !sameAsFloor) {
                floorDraw = nullptr;
            }
            *floor = std::min(*floor, d.lo);
        }
    }
    if (!orderKnown) return need;
    // From the last draw back: the deepest depth a later real test compares.
    float deepestTested = -1;
    for (std::size_t i = count; i-- > 0;) {
        if (!need[i]) continue;
        if (testPassesAll[i] && depths[i].lo > deepestTested + MARGIN) {
            need[i] = false;
        } else if (!testPassesAll[i]) {
            deepestTested = std::max(deepestTested, depths[i].hi);
        }
    }
    return need;
}

}  // namespace host

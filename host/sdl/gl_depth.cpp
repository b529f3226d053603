// Draws that can skip the depth buffer (see gl_depth.h).
#include "host/sdl/gl_depth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace host {

namespace {

// Far more than the rounding between these bounds and the rasteriser's depth.
constexpr float MARGIN = 1e-5f;

}  // namespace

void FragmentDepthRange(const D3DMATRIX& m, const unsigned char* vertices, int stride, int count, float* lo,
                        float* hi) {
    double low = 1, high = 0;
    for (int i = 0; i < count; ++i) {
        float p[3];
        std::memcpy(p, vertices + static_cast<std::size_t>(i) * stride, sizeof p);
        const double z = p[0] * m.m[0][2] + p[1] * m.m[1][2] + p[2] * m.m[2][2] + m.m[3][2];
        const double w = p[0] * m.m[0][3] + p[1] * m.m[1][3] + p[2] * m.m[2][3] + m.m[3][3];
        // Behind the eye the clipped triangle's depth is not bounded by its corners'.
        if (!(w > 0) || !std::isfinite(z / w)) {
            *lo = 0;
            *hi = 1;
            return;
        }
        low = std::min(low, z / w);
        high = std::max(high, z / w);
    }
    // Clipping keeps fragments inside the depth range.
    *lo = static_cast<float>(std::clamp(low, 0.0, 1.0));
    *hi = static_cast<float>(std::clamp(high, 0.0, 1.0));
}

// With LESS or LESSEQUAL tests the buffer holds the nearest depth drawn at
// each pixel. A draw left out only raises what is held where it was
// nearest, to no less than its own nearest depth; a later test of depths
// below that reads the same outcome either way. Other functions, or an
// unknown future, keep every draw.
std::vector<bool> DrawsNeedingDepth(const GlBatch& batch, float* floor, bool frameEnd) {
    const auto& lows = batch.GetDepthLows();
    const auto& highs = batch.GetDepthHighs();
    const std::size_t count = lows.size();
    std::vector<bool> need(count, false);
    std::vector<bool> testPassesAll(count, false);
    bool orderKnown = frameEnd;
    for (const GlRun& run : batch.GetRuns()) {
        for (int i = run.firstDraw; i < run.firstDraw + run.drawCount; ++i) {
            if (!run.state.depthTest) continue;
            need[i] = true;
            const std::uint32_t f = run.state.depthFunc;
            if (f != GL_LESS && f != GL_LEQUAL) orderKnown = false;
            testPassesAll[i] = highs[i] + MARGIN < *floor;
            *floor = std::min(*floor, lows[i]);
        }
    }
    if (!orderKnown) return need;
    // From the last draw back: the deepest depth a later real test compares.
    float deepestTested = -1;
    for (std::size_t i = count; i-- > 0;) {
        if (!need[i]) continue;
        if (testPassesAll[i] && lows[i] > deepestTested + MARGIN) {
            need[i] = false;
        } else if (!testPassesAll[i]) {
            deepestTested = std::max(deepestTested, highs[i]);
        }
    }
    return need;
}

}  // namespace host

// The order a batch's draws reach GL in (see gl_draw_order.h).
#include "host/sdl/gl_draw_order.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>
#include <queue>

#include "host/d3dx_math.h"

namespace host {

namespace {

// Boxes closer than this (a few pixels at the game's size) count as
// touching: rounding and the rasteriser's rules at edges stay inside it.
constexpr float NEAR = 1.0f / 64;

// Draws are ordered in windows of this many, each on its own: the pairs to
// compare grow with the square of the draws.
constexpr int WINDOW = 256;

bool Near(const GlScreenBox& a, const GlScreenBox& b) {
    return !(a.x1 + NEAR < b.x0 || b.x1 + NEAR < a.x0 || a.y1 + NEAR < b.y0 || b.y1 + NEAR < a.y0);
}

int StateChanges(const int* states, const std::vector<int>& order) {
    int changes = 0;
    for (std::size_t i = 1; i < order.size(); ++i) changes += states[order[i]] != states[order[i - 1]];
    return changes;
}

}  // namespace

GlScreenBox ScreenBox(const D3DMATRIX& world, const D3DMATRIX& view, const D3DMATRIX& projection,
                      const unsigned char* vertices, int stride, int count) {
    D3DMATRIX worldView, m;
    D3DXMatrixMultiply(&worldView, &world, &view);
    D3DXMatrixMultiply(&m, &worldView, &projection);
    GlScreenBox box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (int i = 0; i < count; ++i) {
        float p[3];
        std::memcpy(p, vertices + static_cast<std::size_t>(i) * stride, sizeof p);
        double c[4];
        for (int j = 0; j < 4; ++j) c[j] = p[0] * m.m[0][j] + p[1] * m.m[1][j] + p[2] * m.m[2][j] + m.m[3][j];
        const double x = c[0] / c[3], y = c[1] / c[3];
        // Behind the eye a clipped primitive reaches past its corners.
        if (!(c[3] > 0) || !std::isfinite(x) || !std::isfinite(y)) return {};
        box.x0 = std::min(box.x0, static_cast<float>(x));
        box.y0 = std::min(box.y0, static_cast<float>(y));
        box.x1 = std::max(box.x1, static_cast<float>(x));
        box.y1 = std::max(box.y1, static_cast<float>(y));
    }
    return count > 0 ? box : GlScreenBox{};
}

namespace {

// The order of draws begin .. begin + n - 1 (see DrawOrder), states and
// boxes starting at draw begin.
std::vector<int> WindowOrder(const int* states, const GlScreenBox* boxes, int begin, int n) {
    std::vector<int> made(n);
    std::iota(made.begin(), made.end(), 0);
    if (n < 3) return made;
    // Each draw waits for the earlier draws near it.
    std::vector<int> waiting(n, 0);
    std::vector<std::vector<int>> after(n);
    for (int j = 1; j < n; ++j)
        for (int i = 0; i < j; ++i)
            if (Near(boxes[i], boxes[j])) {
                after[i].push_back(j);
                ++waiting[j];
            }
    const int stateCount = *std::max_element(states, states + n) + 1;
    using Ready = std::priority_queue<int, std::vector<int>, std::greater<int>>;
    std::vector<Ready> ready(stateCount);
    std::vector<int> left(stateCount, 0);
    for (int i = 0; i < n; ++i) {
        ++left[states[i]];
        if (!waiting[i]) ready[states[i]].push(i);
    }
    std::vector<int> order;
    order.reserve(n);
    int current = states[0];
    while (static_cast<int>(order.size()) < n) {
        if (ready[current].empty()) {
            // The state with the largest share of its draws ready: one
            // whose draws are all ready goes in one call now, one whose
            // draws wait on others is better left until they are ready.
            int best = -1;
            for (int s = 0; s < stateCount; ++s) {
                if (ready[s].empty()) continue;
                if (best < 0) {
                    best = s;
                    continue;
                }
                const long share = static_cast<long>(ready[s].size()) * left[best];
                const long bestShare = static_cast<long>(ready[best].size()) * left[s];
                if (share > bestShare || (share == bestShare && ready[s].top() < ready[best].top())) best = s;
            }
            current = best;
        }
        const int draw = ready[current].top();
        ready[current].pop();
        --left[current];
        order.push_back(draw);
        for (int next : after[draw])
            if (--waiting[next] == 0) ready[states[next]].push(next);
    }
    std::vector<int>& chosen = StateChanges(states, order) < StateChanges(states, made) ? order : made;
    for (int& draw : chosen) draw += begin;
    return chosen;
}

}  // namespace

std::vector<int> DrawOrder(const std::vector<int>& states, const std::vector<GlScreenBox>& boxes) {
    const int n = static_cast<int>(states.size());
    std::vector<int> order;
    order.reserve(n);
    for (int begin = 0; begin < n; begin += WINDOW) {
        const int count = std::min(WINDOW, n - begin);
        const std::vector<int> window = WindowOrder(&states[begin], &boxes[begin], begin, count);
        order.insert(order.end(), window.begin(), window.end());
    }
    return order;
}

}  // namespace host

// The order a batch's draws reach GL in: only draws apart on the screen
// trade places, and equal states come together where that allows.
#include "host/sdl/gl_draw_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using host::GlScreenBox;

// A box a tenth of the screen wide at column x, row y of a grid with gaps
// far wider than a few pixels between them; the same cell overlaps itself.
GlScreenBox Cell(int x, int y) {
    const float left = -1 + 0.2f * x, top = -1 + 0.2f * y;
    return {left, top, left + 0.1f, top + 0.1f};
}

int Changes(const std::vector<int>& states, const std::vector<int>& order) {
    int changes = 0;
    for (std::size_t i = 1; i < order.size(); ++i) changes += states[order[i]] != states[order[i - 1]];
    return changes;
}

TEST(GlDrawOrderTest, OnlyDrawsApartTradePlacesAndEqualStatesComeTogether) {
    const GlScreenBox everywhere;
    struct Case {
        const char* what;
        std::vector<int> states;
        std::vector<GlScreenBox> boxes;
        int changes;  // in the order chosen
    } cases[] = {
        {"two panels: picture, then frame and bar over it",
         {0, 2, 3, 1, 2, 3},
         {Cell(0, 0), Cell(0, 0), Cell(0, 0), Cell(2, 0), Cell(2, 0), Cell(2, 0)},
         3},
        {"overlapping draws keep their order", {0, 1, 0, 1}, {Cell(0, 0), Cell(0, 0), Cell(0, 0), Cell(0, 0)}, 3},
        {"boxes a hair apart count as touching",
         {0, 1, 0},
         {{0, 0, 0.1f, 0.1f}, {0.101f, 0, 0.2f, 0.1f}, {0.201f, 0, 0.3f, 0.1f}},
         2},
        {"a draw of unknown extent passes nothing", {0, 1, 0}, {Cell(0, 0), everywhere, Cell(4, 4)}, 2},
        {"apart in the same state", {0, 1, 0, 1}, {Cell(0, 0), Cell(1, 1), Cell(2, 2), Cell(3, 3)}, 1},
    };
    for (const Case& c : cases) {
        const std::vector<int> order = host::DrawOrder(c.states, c.boxes);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> all(c.states.size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
        ASSERT_EQ(sorted, all) << c.what;
        EXPECT_EQ(Changes(c.states, order), c.changes) << c.what;
        // Touching draws stay in the order they were made.
        std::vector<int> place(order.size());
        for (std::size_t i = 0; i < order.size(); ++i) place[order[i]] = static_cast<int>(i);
        for (std::size_t i = 0; i < order.size(); ++i)
            for (std::size_t j = i + 1; j < order.size(); ++j) {
                const GlScreenBox &a = c.boxes[i], &b = c.boxes[j];
                const bool apart = a.x1 + 0.02f < b.x0 || b.x1 + 0.02f < a.x0 || a.y1 + 0.02f < b.y0 || b.y1 + 0.02f < a.y0;
                if (!apart) {
                    EXPECT_LT(place[i], place[j]) << c.what << ": " << i << " before " << j;
                }
            }
    }
}

TEST(GlDrawOrderTest, ScreenBoxSpansTheCornersAndIsEverywhereBehindTheEye) {
    D3DMATRIX identity{};
    for (int i = 0; i < 4; ++i) identity.m[i][i] = 1;
    float vertices[3][10] = {{-0.5f, 0.25f, 0.5f}, {0.75f, -0.25f, 0.5f}, {0, 0.5f, 0.5f}};
    auto* bytes = reinterpret_cast<const unsigned char*>(vertices);
    GlScreenBox box = host::ScreenBox(identity, identity, identity, bytes, 40, 3);
    EXPECT_FLOAT_EQ(box.x0, -0.5f);
    EXPECT_FLOAT_EQ(box.x1, 0.75f);
    EXPECT_FLOAT_EQ(box.y0, -0.25f);
    EXPECT_FLOAT_EQ(box.y1, 0.5f);
    D3DMATRIX behind = identity;
    behind.m[3][3] = -1;  // w below zero
    box = host::ScreenBox(identity, identity, behind, bytes, 40, 3);
    EXPECT_TRUE(std::isinf(box.x0) && box.x0 < 0 && std::isinf(box.x1) && box.x1 > 0);
}

}  // namespace

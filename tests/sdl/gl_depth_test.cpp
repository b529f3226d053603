// Which draws of a frame can skip the depth buffer.
#include "host/sdl/gl_depth.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Draw {
    float lo, hi;
    GLenum function;  // 0: depth off
};

std::vector<bool> Needs(const std::vector<Draw>& draws, bool frameEnd, float floor = 1) {
    host::GlBatch batch;
    D3DMATRIX identity{};
    for (int i = 0; i < 4; ++i) identity.m[i][i] = 1;
    const unsigned char vertices[3 * 40] = {};
    for (const Draw& d : draws) {
        host::GlDrawState state;
        state.depthTest = d.function != 0;
        state.depthFunc = d.function;
        batch.AddDraw(state, identity, identity, identity, vertices, 40, D3DPT_TRIANGLELIST, 1, d.lo, d.hi);
    }
    return host::DrawsNeedingDepth(batch, &floor, frameEnd);
}

TEST(GlDepthTest, OnlyDrawsWhoseDepthALaterTestCouldReadKeepIt) {
    struct Case {
        const char* what;
        std::vector<Draw> draws;
        bool frameEnd;
        std::vector<bool> need;
    } cases[] = {
        {"back to front", {{0.5f, 0.5f, GL_LEQUAL}, {0.4f, 0.4f, GL_LESS}, {0, 1, 0}}, true, {false, false, false}},
        {"a draw behind an earlier one", {{0.5f, 0.5f, GL_LEQUAL}, {0.6f, 0.6f, GL_LEQUAL}}, true, {true, true}},
        {"equal depths are compared", {{0.5f, 0.5f, GL_LEQUAL}, {0.5f, 0.5f, GL_LEQUAL}}, true, {true, true}},
        {"a far layer below a later test's depths",
         {{0.5f, 0.5f, GL_LEQUAL}, {0.4f, 0.4f, GL_LEQUAL}, {0.45f, 0.45f, GL_LEQUAL}},
         true,
         {false, true, true}},
        {"more may come before the depth is cleared", {{0.5f, 0.5f, GL_LEQUAL}}, false, {true}},
        {"another compare function", {{0.5f, 0.5f, GL_LEQUAL}, {0.2f, 0.2f, GL_GREATER}}, true, {true, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(Needs(c.draws, c.frameEnd), c.need) << c.what;
    // Nothing known of the buffer (before its first clear): every test counts.
    EXPECT_EQ(Needs({{0.5f, 0.5f, GL_LEQUAL}}, true, 0), std::vector<bool>{true});
}

TEST(GlDepthTest, FragmentDepthIsBoundedByTheCornersOrUnknownBehindTheEye) {
    D3DMATRIX m{};
    for (int i = 0; i < 4; ++i) m.m[i][i] = 1;
    float vertices[2][10] = {{0, 0, 0.25f}, {1, 1, 0.75f}};
    float lo, hi;
    host::FragmentDepthRange(m, reinterpret_cast<const unsigned char*>(vertices), 40, 2, &lo, &hi);
    EXPECT_FLOAT_EQ(lo, 0.25f);
    EXPECT_FLOAT_EQ(hi, 0.75f);
    m.m[3][3] = -1;  // w below zero
    host::FragmentDepthRange(m, reinterpret_cast<const unsigned char*>(vertices), 40, 2, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1);
}

}  // namespace

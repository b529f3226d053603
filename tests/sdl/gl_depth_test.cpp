// Which draws of a frame can skip the depth buffer.
#include "host/sdl/gl_depth.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One draw reduced to what the decision rests on: the range its fragments' depths lie in, 0 near
// and 1 far, and its compare function.
struct Draw {
    float lo, hi;
    GLenum function;  // 0: depth off
    bool exact = false;  // one depth, the key's first number
};

// Batches the draws in order and returns one flag per draw, true where it must keep the depth
// buffer. floor is the nearest depth the buffer may already hold: 1 after a clear to the far end,
// 0 when nothing is known.
std::vector<bool> Needs(const std::vector<Draw>& draws, bool frameEnd, float floor = 1) {
    host::GlBatch batch;
    D3DMATRIX identity{};
    for (int i = 0; i < 4; ++i) identity.m[i][i] = 1;
    // Three zeroed corners of 40 bytes make up the one triangle; the depths under test come from
    // the bounds set by hand below.
    const unsigned char vertices[3 * 40] = {};
    for (const Draw& d : draws) {
        host::GlDrawState state;
        state.depthTest = d.function != 0;
        state.depthFunc = d.function;
        host::GlDepthBounds depth;
        depth.lo = d.lo;
        depth.hi = d.hi;
        depth.exact = d.exact;
        depth.key[0] = d.lo;
        batch.AddDraw(state, identity, identity, identity, vertices, 40, D3DPT_TRIANGLELIST, 1, depth);
    }
    return host::DrawsNeedingDepth(batch, &floor, frameEnd);
}

// A draw can go without depth when its own test is sure to pass and nothing it writes could fail a
// later one. In the far layer case 0.45 may lie behind 0.4, so both keep depth, while 0.5 is
// farther than either and hides neither.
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
        {"exactly equal depths pass",
         {{0.5f, 0.5f, GL_LEQUAL, true}, {0.5f, 0.5f, GL_LEQUAL, true}, {0.45f, 0.45f, GL_LEQUAL, true}},
         true,
         {false, false, false}},
        {"not after another depth as near",
         {{0.5f, 0.5f, GL_LEQUAL, true}, {0.5f, 0.5f, GL_LEQUAL}, {0.5f, 0.5f, GL_LEQUAL, true}},
         true,
         {true, true, true}},
        {"nor with a test of less", {{0.5f, 0.5f, GL_LEQUAL, true}, {0.5f, 0.5f, GL_LESS, true}}, true, {true, true}},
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

TEST(GlDepthTest, FragmentDepthIsBoundedByTheCornersExactForFlatDrawsAndUnknownBehindTheEye) {
    D3DMATRIX identity{};
    for (int i = 0; i < 4; ++i) identity.m[i][i] = 1;
    // Ten floats match the stride of 40 bytes. Under identity matrices w is 1, so each corner's
    // depth is its z.
    float vertices[2][10] = {{0, 0, 0.25f}, {1, 1, 0.75f}};
    auto* bytes = reinterpret_cast<const unsigned char*>(vertices);
    host::GlDepthBounds d = host::FragmentDepth(identity, identity, identity, bytes, 40, 2);
    EXPECT_FLOAT_EQ(d.lo, 0.25f);
    EXPECT_FLOAT_EQ(d.hi, 0.75f);
    EXPECT_FALSE(d.exact);
    vertices[1][2] = 0.25f;
    EXPECT_TRUE(host::FragmentDepth(identity, identity, identity, bytes, 40, 2).exact);
    D3DMATRIX turned = identity;
    // As floats, 0.25 + 1e-8 rounds back to 0.25, so corners that come out equal are not enough to
    // call a draw exact.
    turned.m[0][2] = 1e-8f;  // x reaches z
    EXPECT_FALSE(host::FragmentDepth(turned, identity, identity, bytes, 40, 2).exact);
    D3DMATRIX behind = identity;
    // Both corners get w = -1, so the bounds must open to the full range.
    behind.m[3][3] = -1;  // w below zero
    d = host::FragmentDepth(identity, identity, behind, bytes, 40, 2);
    EXPECT_EQ(d.lo, 0);
    EXPECT_EQ(d.hi, 1);
    EXPECT_FALSE(d.exact);
}

}  // namespace

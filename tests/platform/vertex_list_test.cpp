// Disc and ring vertex lists.
#include "platform/vertex_list.h"

#include <gtest/gtest.h>

namespace {

// Builds disc and ring vertex lists in plain memory, with no device, and checks their counts,
// positions, normals and texture coordinates against values worked out by hand.
TEST(VertexListTest, DiscOfTooFewSegmentsIsBuiltWithThree) {
    CVertexDisc disc(2, 1, 360);
    // Two segments are raised to three: one centre, three rim vertices and a fourth that closes
    // the arc make 5.
    EXPECT_EQ(disc.GetCount(), 5);
    EXPECT_FLOAT_EQ(disc.vertices[0].u, 0.5f);
    EXPECT_FLOAT_EQ(disc.vertices[0].v, 0.5f);
}

TEST(VertexListTest, DiscRimRunsCounterClockwiseWithTheTextureAsAnInscribedCircle) {
    CVertexDisc disc(4, 1, 360);
    ASSERT_EQ(disc.GetCount(), 6);
    const float expected[5][4] = {
        {1, 0, 1, 0.5f}, {0, 1, 0.5f, 0}, {-1, 0, 0, 0.5f}, {0, -1, 0.5f, 1}, {1, 0, 1, 0.5f}};
    for (int i = 0; i < 5; ++i) {
        // Skips the centre at index 0. On the rim v runs against y, so the point at y = 1 has v =
        // 0.
        const D3Dvertex& v = disc.vertices[i + 1];
        EXPECT_NEAR(v.x, expected[i][0], 1e-5) << i;
        EXPECT_NEAR(v.y, expected[i][1], 1e-5) << i;
        EXPECT_NEAR(v.u, expected[i][2], 1e-5) << i;
        EXPECT_NEAR(v.v, expected[i][3], 1e-5) << i;
        EXPECT_FLOAT_EQ(v.ny, 1);
    }
}

TEST(VertexListTest, RingPairsStepTwiceTheirShareOfTheArc) {
    CVertexRing ring(4, 0.5f, 1, 2, -3, 360);
    ASSERT_EQ(ring.GetCount(), 10);
    // Each pair advances by 2 * 360 / 4 = 180 degrees, so the five pairs go round twice.
    EXPECT_NEAR(ring.vertices[2].x, -0.5f, 1e-5);  // pair 1 at 180 degrees
    EXPECT_NEAR(ring.vertices[3].x, -2.0f, 1e-5);
    EXPECT_NEAR(ring.vertices[4].x, 0.5f, 1e-5);   // pair 2 back at 0 degrees
    EXPECT_NEAR(ring.vertices[4].y, 0.0f, 1e-5);
    for (int i = 0; i < ring.GetCount(); ++i) {
        EXPECT_FLOAT_EQ(ring.vertices[i].v, i % 2 == 0 ? 1.0f : 0.0f) << i;
        EXPECT_FLOAT_EQ(ring.vertices[i].z, i % 2 == 0 ? 1.0f : -3.0f) << i;
        EXPECT_FLOAT_EQ(ring.vertices[i].nx, ring.vertices[i].x);  // normal = position, unscaled
    }
    // One segment is also raised to three, giving four pairs.
    EXPECT_EQ(CVertexRing(1, 1, 0, 2, 0, 90).GetCount(), 8);
}

}  // namespace

// Turns of the row-vector, left-handed maths: which way each axis turns a point.
#include "host/d3dx_math.h"

#include <gtest/gtest.h>

namespace {

// Multiplies the row vector (x, y, z, 1) by the matrix: rows 0 to 2 are weighted by x, y and z,
// and row 3 is added as the translation. The fourth column is ignored, which suits rotations
// because they leave w at 1.
D3DXVECTOR3 Transform(const D3DMATRIX& m, const D3DXVECTOR3& p) {
    return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
            p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
            p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

TEST(D3dxMathTest, QuarterTurnsMoveEachAxisWhereTheLeftHandedRulePutsIt) {
    constexpr float QUARTER = 1.5707964f;
    struct Case {
        D3DMATRIX* (*rotation)(D3DMATRIX*, float);
        D3DXVECTOR3 in, out;
    } cases[] = {
        {D3DXMatrixRotationX, {0, 1, 0}, {0, 0, 1}},
        {D3DXMatrixRotationY, {1, 0, 0}, {0, 0, -1}},
        {D3DXMatrixRotationZ, {1, 0, 0}, {0, 1, 0}},
        {D3DXMatrixRotationZ, {0, 1, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        D3DMATRIX m;
        D3DXVECTOR3 p = Transform(*c.rotation(&m, QUARTER), c.in);
        // The float quarter turn is not exactly half of pi, so its cosine is a tiny non-zero
        // number and the comparison needs a tolerance.
        EXPECT_NEAR(p.x, c.out.x, 1e-6);
        EXPECT_NEAR(p.y, c.out.y, 1e-6);
        EXPECT_NEAR(p.z, c.out.z, 1e-6);
    }
}

}  // namespace

// Row-vector, left-handed matrix maths (see d3dx_math.h).
#include "host/d3dx_math.h"

#include <cmath>

namespace {

// Builds 4x4 transforms and carries points through them to screen positions. The builders start
// from D3DXMatrixIdentity and overwrite only the cells that differ, so their last column stays 0,
// 0, 0, 1 and w stays 1. In a product the left matrix acts first, which is why D3DXVec3Project
// joins world, view and projection in that order before ProjectThrough maps the point. The matrix
// functions return out, so a call can serve as an argument of another.
float Dot(const D3DXVECTOR3& a, const D3DXVECTOR3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

D3DXVECTOR3 Cross(const D3DXVECTOR3& a, const D3DXVECTOR3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

D3DXVECTOR3 Normalize(const D3DXVECTOR3& v) {
    float length = std::sqrt(Dot(v, v));
    // A vector of no length stays zero, which avoids dividing by zero.
    if (length == 0.0f) return {0.0f, 0.0f, 0.0f};
    return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

D3DMATRIX* D3DXMatrixIdentity(D3DMATRIX* out) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out->m[r][c] = r == c ? 1.0f : 0.0f;
    return out;
}

D3DMATRIX* D3DXMatrixMultiply(D3DMATRIX* out, const D3DMATRIX* a, const D3DMATRIX* b) {
    // The sums go to a local because D3DXVec3Project passes the same matrix as out and a; writing
    // in place would spoil cells still to be read.
    D3DMATRIX result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a->m[r][k] * b->m[k][c];
            result.m[r][c] = sum;
        }
    *out = result;
    return out;
}

D3DMATRIX* D3DXMatrixRotationX(D3DMATRIX* out, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    D3DXMatrixIdentity(out);
    out->m[1][1] = c;
    // A positive quarter turn takes +y to +z.
    out->m[1][2] = s;
    out->m[2][1] = -s;
    out->m[2][2] = c;
    return out;
}

D3DMATRIX* D3DXMatrixRotationY(D3DMATRIX* out, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    D3DXMatrixIdentity(out);
    out->m[0][0] = c;
    // The signs are swapped compared with the X and Z rotations because a positive turn about y
    // takes +z to +x, and +x to -z.
    out->m[0][2] = -s;
    out->m[2][0] = s;
    out->m[2][2] = c;
    return out;
}

D3DMATRIX* D3DXMatrixRotationZ(D3DMATRIX* out, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    D3DXMatrixIdentity(out);
    out->m[0][0] = c;
    out->m[0][1] = s;
    out->m[1][0] = -s;
    out->m[1][1] = c;
    return out;
}

D3DMATRIX* D3DXMatrixScaling(D3DMATRIX* out, float sx, float sy, float sz) {
    D3DXMatrixIdentity(out);
    out->m[0][0] = sx;
    out->m[1][1] = sy;
    out->m[2][2] = sz;
    return out;
}

D3DMATRIX* D3DXMatrixTranslation(D3DMATRIX* out, float x, float y, float z) {
    D3DXMatrixIdentity(out);
    // With row vectors the offset belongs in the bottom row, where the point's w of 1 adds it.
    out->m[3][0] = x;
    out->m[3][1] = y;
    out->m[3][2] = z;
    return out;
}

D3DMATRIX* D3DXMatrixLookAtLH(D3DMATRIX* out, const D3DXVECTOR3* eye, const D3DXVECTOR3* at,
                              const D3DXVECTOR3* up) {
    D3DXVECTOR3 z = Normalize({at->x - eye->x, at->y - eye->y, at->z - eye->z});
    // The order up, z gives the left-handed right axis: (0,1,0) x (0,0,1) = (1,0,0). up must not
    // be parallel to the view direction, or x and y both become zero.
    D3DXVECTOR3 x = Normalize(Cross(*up, z));
    D3DXVECTOR3 y = Cross(z, x);
    D3DXMatrixIdentity(out);
    out->m[0][0] = x.x; out->m[0][1] = y.x; out->m[0][2] = z.x;
    out->m[1][0] = x.y; out->m[1][1] = y.y; out->m[1][2] = z.y;
    out->m[2][0] = x.z; out->m[2][1] = y.z; out->m[2][2] = z.z;
    // Moves the eye to the origin: from (0, 0, -5) looking at the origin this row's z is 5, the
    // depth the origin then gets.
    out->m[3][0] = -Dot(x, *eye);
    out->m[3][1] = -Dot(y, *eye);
    out->m[3][2] = -Dot(z, *eye);
    return out;
}

D3DMATRIX* D3DXMatrixOrthoLH(D3DMATRIX* out, float w, float h, float zn, float zf) {
    D3DXMatrixIdentity(out);
    out->m[0][0] = 2.0f / w;
    out->m[1][1] = 2.0f / h;
    // Together with m[3][2] this gives (z - zn) / (zf - zn): with planes 1 and 101, z = 1 becomes
    // 0 and z = 101 becomes 1. The planes must differ.
    out->m[2][2] = 1.0f / (zf - zn);
    out->m[3][2] = zn / (zn - zf);
    return out;
}

D3DXVECTOR3* D3DXVec3Project(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DVIEWPORT8* viewport,
                             const D3DMATRIX* projection, const D3DMATRIX* view,
                             const D3DMATRIX* world) {
    D3DMATRIX all;
    D3DXMatrixMultiply(&all, world, view);
    D3DXMatrixMultiply(&all, &all, projection);
    return ProjectThrough(out, v, viewport, all);
}

D3DXVECTOR3* ProjectThrough(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DVIEWPORT8* viewport,
                            const D3DMATRIX& all) {
    float in[4] = {v->x, v->y, v->z, 1.0f};
    float clip[4];
    for (int c = 0; c < 4; ++c) {
        clip[c] = 0.0f;
        for (int k = 0; k < 4; ++k) clip[c] += in[k] * all.m[k][c];
    }
    // A w of 0 is replaced by 1 to avoid dividing by zero; points outside the view are not
    // clipped.
    float w = clip[3] != 0.0f ? clip[3] : 1.0f;
    float x = clip[0] / w, y = clip[1] / w, z = clip[2] / w;
    out->x = viewport->X + (1.0f + x) * viewport->Width / 2.0f;
    // y is flipped: +1 lands on the viewport's top edge, and 0 on its middle, 240 for a height of
    // 480 at Y 0.
    out->y = viewport->Y + (1.0f - y) * viewport->Height / 2.0f;
    out->z = viewport->MinZ + z * (viewport->MaxZ - viewport->MinZ);
    return out;
}

// Vertex lists (see vertex_list.h).
#include "platform/vertex_list.h"

#include <cmath>

namespace {

// Fills vertex arrays for discs and rings in the constructors; the base class allocates the array
// and frees it. Smaller segment counts are raised to this minimum.
constexpr int MIN_SEGMENTS = 3;

// Only position, normal and texture coordinates are set; the colours stay
// zero until the copier sets them.
D3Dvertex Vertex(float x, float y, float z, float nx, float ny, float nz, float u, float v) {
    return D3Dvertex{x, y, z, nx, ny, nz, 0, 0, u, v};
}

}  // namespace

CVertexList::CVertexList(int vertexCount) : vertices(new D3Dvertex[vertexCount]), count(vertexCount) {}

CVertexDisc::CVertexDisc(int segments, float radius, float arcDegrees)
    : CVertexList((segments < MIN_SEGMENTS ? MIN_SEGMENTS : segments) + 2) {
    // Taken from count because segments may have been raised: 1 segment gives 5 vertices and n =
    // 3.
    int n = count - 2;
    vertices[0] = Vertex(0, 0, 0, 0, 1, 0, 0.5f, 0.5f);
    // The rim has n + 1 vertices, so a 360 degree arc closes on its starting point.
    for (int i = 0; i <= n; ++i) {
        float t = static_cast<float>(i) / n * arcDegrees * 0.017453292f;
        float c = std::cos(t), s = std::sin(t);
        vertices[i + 1] = Vertex(radius * c, radius * s, 0, 0, 1, 0, (c + 1) / 2, (1 - s) / 2);
    }
}

CVertexRing::CVertexRing(int segments, float r1, float z1, float r2, float z2, float arcDegrees)
    : CVertexList(((segments < MIN_SEGMENTS ? MIN_SEGMENTS : segments) + 1) * 2) {
    int n = count / 2 - 1;
    for (int k = 0; k <= n; ++k) {
        // With n = 8 and 360 degrees, pair 2 lies at 4 / 8 * 360 = 180 degrees, and pair 4
        // completes the circle.
        float t = static_cast<float>(2 * k) / n * arcDegrees / 180.0f * 3.1415927f;
        float c = std::cos(t), s = std::sin(t);
        vertices[2 * k] = Vertex(r1 * c, r1 * s, z1, r1 * c, r1 * s, 0, c, 1);
        vertices[2 * k + 1] = Vertex(r2 * c, r2 * s, z2, r2 * c, r2 * s, 0, c, 0);
    }
}

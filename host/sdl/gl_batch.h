// A frame's draws held on the CPU until something needs them drawn: the
// vertices with each draw's world matrix, and runs of draws of equal states
// and primitive type. A run becomes one GL call that draws each of its
// draws as the game made it (a strip stays a strip, so every pixel stays),
// and the whole batch reaches GL in one upload.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/d3d_types.h"
#include "host/sdl/gl_coverage.h"
#include "host/sdl/gl_draw_order.h"
#include "host/sdl/gl_shader.h"

namespace host {

// The game's device values as GL takes them.
GLenum GlBlendFactor(std::uint32_t factor);
GLenum GlCompareFunction(std::uint32_t function);
GLint GlMinFilter(std::uint32_t minFilter, std::uint32_t mipFilter);
GLint GlMagFilter(std::uint32_t magFilter);

// Everything a run's draws share, as GL values; compared word by word.
struct GlDrawState {
    std::uint32_t mode = 0;     // the GL primitive type
    std::uint32_t texture = 0;  // GL name; 0 draws vertex colour alone
    std::uint32_t arrayTexture = 0;  // 1: texture is a 2D array, each vertex names its layer
    std::uint32_t blend = 0, srcBlend = 0, destBlend = 0;
    std::uint32_t depthTest = 0, depthFunc = 0;
    std::uint32_t cull = 0;     // 0 none, else the face GL culls
    std::uint32_t alphaFunc = 0, alphaRef = 0;  // function 0: no test
    std::uint32_t minFilter = 0, magFilter = 0;
    std::uint32_t view = 0, projection = 0;  // indices into the batch's matrices

    bool operator==(const GlDrawState& other) const { return std::memcmp(this, &other, sizeof other) == 0; }
};

// What the shaders read per vertex.
struct GlBatchVertex {
    float x, y, z;
    std::uint32_t diffuse;
    float u, v;
    float layer;  // of an array texture
    float world[16];
};

// What bounds the depth of a draw's fragments: lo..hi (0..1 when unknown).
// With exact set, every fragment has one depth that the rasteriser computes
// from key alone (its corners' z and the matrices' z and w terms), so
// draws with equal keys have equal depths to the last bit.
struct GlDepthBounds {
    float lo = 0, hi = 1;
    bool exact = false;
    float key[13] = {};
};

// Draws firstDraw .. firstDraw + drawCount - 1 of the batch's lists.
struct GlRun {
    GlDrawState state;
    int firstDraw = 0, drawCount = 0;
};

class GlBatch {
public:
    // Appends one draw of game vertices (stride bytes apart, position at 0,
    // diffuse at 24, u v at 32), sampling the layer of an array texture;
    // view and projection in the state are set here from the matrices.
    void AddDraw(GlDrawState state, const D3DMATRIX& world, const D3DMATRIX& view, const D3DMATRIX& projection,
                 const unsigned char* vertices, int stride, D3DPRIMITIVETYPE type, int primitiveCount,
                 const GlDepthBounds& depth = {}, const GlCoverage& coverage = {}, int layer = 0);
    // Appends a screen-pixel quad, a strip of the corners left top, right
    // top, left bottom, right bottom, all with the colour.
    void AddQuad(GlDrawState state, const D3DMATRIX& view, const D3DMATRIX& projection, const float xy[4],
                 const float uv[4], std::uint32_t colour);

    bool IsEmpty() const { return runs_.empty(); }
    void Clear();

    const std::vector<GlBatchVertex>& GetVertices() const { return vertices_; }
    // Each draw's first vertex and vertex count, as glMultiDrawArrays takes them.
    const std::vector<GLint>& GetFirsts() const { return firsts_; }
    const std::vector<GLsizei>& GetCounts() const { return counts_; }
    // Each draw's bounds of fragment depth.
    const std::vector<GlDepthBounds>& GetDepths() const { return depths_; }
    // Where each draw may touch the target.
    const std::vector<GlScreenBox>& GetBoxes() const { return boxes_; }
    // Which pixels each draw changes and paints over.
    const std::vector<GlCoverage>& GetCoverage() const { return coverage_; }
    const std::vector<GlRun>& GetRuns() const { return runs_; }
    const std::vector<D3DMATRIX>& GetMatrices() const { return matrices_; }

private:
    std::uint32_t MatrixIndex(const D3DMATRIX& m);
    void Append(const GlDrawState& state, int first, int count, const GlDepthBounds& depth, const GlScreenBox& box,
                const GlCoverage& coverage);

    std::vector<GlBatchVertex> vertices_;
    std::vector<GLint> firsts_;
    std::vector<GLsizei> counts_;
    std::vector<GlDepthBounds> depths_;
    std::vector<GlScreenBox> boxes_;
    std::vector<GlCoverage> coverage_;
    std::vector<GlRun> runs_;
    std::vector<D3DMATRIX> matrices_;
};

}  // namespace host

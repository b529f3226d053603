// The CPU side of batched drawing (see gl_batch.h).
#include "host/sdl/gl_batch.h"

#include "host/graphics.h"

namespace host {

namespace {

// The default takes triangle strips together with any type not listed above it.
GLenum PrimitiveMode(D3DPRIMITIVETYPE type) {
    switch (type) {
    case D3DPT_POINTLIST: return GL_POINTS;
    case D3DPT_LINELIST: return GL_LINES;
    case D3DPT_LINESTRIP: return GL_LINE_STRIP;
    case D3DPT_TRIANGLELIST: return GL_TRIANGLES;
    case D3DPT_TRIANGLEFAN: return GL_TRIANGLE_FAN;
    default: return GL_TRIANGLE_STRIP;
    }
}

// The identity is its own transpose, so it reads the same by rows or by columns.
constexpr float IDENTITY[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

}  // namespace

// D3DBLEND_ONE and any factor without a case of its own both give GL_ONE.
GLenum GlBlendFactor(std::uint32_t factor) {
    switch (factor) {
    case D3DBLEND_ZERO: return GL_ZERO;
    case D3DBLEND_ONE: return GL_ONE;
    case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    case D3DBLEND_SRCALPHASAT: return GL_SRC_ALPHA_SATURATE;
    default: return GL_ONE;
    }
}

// D3DCMP_ALWAYS has no case: it and any unknown value reach the default, where the test passes
// everything.
GLenum GlCompareFunction(std::uint32_t function) {
    switch (function) {
    case D3DCMP_NEVER: return GL_NEVER;
    case D3DCMP_LESS: return GL_LESS;
    case D3DCMP_EQUAL: return GL_EQUAL;
    case D3DCMP_LESSEQUAL: return GL_LEQUAL;
    case D3DCMP_GREATER: return GL_GREATER;
    case D3DCMP_NOTEQUAL: return GL_NOTEQUAL;
    case D3DCMP_GREATEREQUAL: return GL_GEQUAL;
    default: return GL_ALWAYS;
    }
}

// Direct3D sets the two filters apart, while OpenGL folds them into one value: linear minification
// with point mips gives GL_LINEAR_MIPMAP_NEAREST. Any minification filter other than linear counts
// as nearest.
GLint GlMinFilter(std::uint32_t minFilter, std::uint32_t mipFilter) {
    bool linear = minFilter == D3DTEXF_LINEAR;
    if (mipFilter == D3DTEXF_NONE) return linear ? GL_LINEAR : GL_NEAREST;
    if (mipFilter == D3DTEXF_LINEAR) return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
}

GLint GlMagFilter(std::uint32_t magFilter) { return magFilter == D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST; }

// Searches backwards through at most four entries, comparing bytes. An equal matrix further back
// is stored again under a new index, which costs an entry but draws the same. Indices hold until
// Clear.
std::uint32_t GlBatch::MatrixIndex(const D3DMATRIX& m) {
    // Draws reuse the last few matrices: the camera's, the screen's.
    for (std::size_t i = matrices_.size(), seen = 0; i > 0 && seen < 4; --i, ++seen)
        if (std::memcmp(&matrices_[i - 1], &m, sizeof m) == 0) return static_cast<std::uint32_t>(i - 1);
    matrices_.push_back(m);
    return static_cast<std::uint32_t>(matrices_.size() - 1);
}

// Adds one entry to each per-draw array, so one index finds all the facts of a draw. Only the last
// run can grow, which keeps the drawing order: states A, A, B, A give runs of 2, 1 and 1 draws.
void GlBatch::Append(const GlDrawState& state, int first, int count, const GlDepthBounds& depth,
                     const GlScreenBox& box, const GlCoverage& coverage) {
    // The new run starts at the size of firsts_ before the push below, which is the index of the
    // draw being added.
    if (runs_.empty() || !(runs_.back().state == state))
        runs_.push_back({state, static_cast<int>(firsts_.size()), 0});
    firsts_.push_back(first);
    counts_.push_back(count);
    depths_.push_back(depth);
    boxes_.push_back(box);
    coverage_.push_back(coverage);
    ++runs_.back().drawCount;
}

// The caller's state arrives by value, and its matrix indices and mode are filled in here before
// Append compares it.
void GlBatch::AddDraw(GlDrawState state, const D3DMATRIX& world, const D3DMATRIX& view,
                      const D3DMATRIX& projection, const unsigned char* vertices, int stride,
                      D3DPRIMITIVETYPE type, int primitiveCount, const GlDepthBounds& depth,
                      const GlCoverage& coverage, int layer) {
    state.view = MatrixIndex(view);
    state.projection = MatrixIndex(projection);
    state.mode = PrimitiveMode(type);
    const int count = VerticesForPrimitives(type, primitiveCount);
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < count; ++i) {
        const GameVertex source = GameVertexAt(vertices, stride, i);
        GlBatchVertex v;
        v.x = source.x;
        v.y = source.y;
        v.z = source.z;
        v.diffuse = source.diffuse;
        v.u = source.u;
        v.v = source.v;
        v.layer = static_cast<float>(layer);
        // The world matrix travels in every vertex instead of the state, so a change of world
        // matrix alone adds no entry to matrices_.
        std::memcpy(v.world, &world.m[0][0], sizeof v.world);
        vertices_.push_back(v);
    }
    Append(state, first, count, depth, ScreenBox(world, view, projection, vertices, stride, count), coverage);
}

// xy and uv each hold two opposite corners. The strip takes them in a Z: xy of {0, 0, 10, 20}
// gives (0,0), (10,0), (0,20), (10,20).
void GlBatch::AddQuad(GlDrawState state, const D3DMATRIX& view, const D3DMATRIX& projection, const float xy[4],
                      const float uv[4], std::uint32_t colour) {
    state.view = MatrixIndex(view);
    state.projection = MatrixIndex(projection);
    state.mode = GL_TRIANGLE_STRIP;
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        GlBatchVertex v;
        v.x = xy[i % 2 == 0 ? 0 : 2];
        v.y = xy[i < 2 ? 1 : 3];
        v.z = 0.5f;
        v.diffuse = colour;
        v.u = uv[i % 2 == 0 ? 0 : 2];
        v.v = uv[i < 2 ? 1 : 3];
        v.layer = 0;
        std::memcpy(v.world, IDENTITY, sizeof v.world);
        vertices_.push_back(v);
    }
    D3DMATRIX identity;
    std::memcpy(&identity.m[0][0], IDENTITY, sizeof IDENTITY);
    // Taken only after the loop, because push_back may move the vertices. ScreenBox steps through
    // them by the batch vertex's size, so what it reads must lie where it does in the caller's
    // vertices of AddDraw.
    const auto* corners = reinterpret_cast<const unsigned char*>(&vertices_[first]);
    Append(state, first, 4, {}, ScreenBox(identity, view, projection, corners, sizeof(GlBatchVertex), 4), {});
}

// These go together: runs index the per-draw arrays, firsts_ indexes the vertices, and the states
// index the matrices.
void GlBatch::Clear() {
    vertices_.clear();
    firsts_.clear();
    counts_.clear();
    depths_.clear();
    boxes_.clear();
    coverage_.clear();
    runs_.clear();
    matrices_.clear();
}

}  // namespace host

// The shader programs that stand in for the fixed-function stages the game
// sets: texture x vertex colour, the alpha test, and the Direct3D to OpenGL
// corrections of depth range, row order and pixel centres. One program per
// kind of sampler and alpha-test choice, so no pixel runs a branch on a
// setting.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdint>

namespace host {

struct GlProgram {
    GLuint program = 0;
    GLint view = -1, projection = -1;
    GLint pixelShift = -1;   // (1 / width, 1 / height) of the target
    GLint alphaRef = -1;     // 0..255
    GLint sampler = -1;
};

// What a program samples: nothing (vertex colour alone), a 2D texture, or
// the layer of a 2D array texture that each vertex names.
enum GlSamplerKind : std::uint32_t { SAMPLER_NONE, SAMPLER_2D, SAMPLER_ARRAY, SAMPLER_KINDS };

// Compiles and links the variant: the sampler kind and the alpha test's
// D3DCMP function (0 no test); false (program 0) on failure.
bool BuildGlProgram(GlSamplerKind sampler, std::uint32_t alphaFunc, GlProgram* out);

// Vertex attribute locations of the drawn vertex; the world matrix takes
// four locations from ATTRIBUTE_WORLD on.
constexpr GLuint ATTRIBUTE_POSITION = 0;
constexpr GLuint ATTRIBUTE_DIFFUSE = 1;
constexpr GLuint ATTRIBUTE_UV = 2;
constexpr GLuint ATTRIBUTE_WORLD = 3;
constexpr GLuint ATTRIBUTE_LAYER = 7;

}  // namespace host

// The shader programs that stand in for the fixed-function stages the game
// sets: texture x vertex colour, the alpha test, and the Direct3D to OpenGL
// corrections of depth range, row order and pixel centres. One program per
// texturing and alpha-test choice, so no pixel runs a branch on a setting.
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

// Compiles and links the variant: textured or vertex colour alone, and the
// alpha test's D3DCMP function (0 no test); false (program 0) on failure.
bool BuildGlProgram(bool textured, std::uint32_t alphaFunc, GlProgram* out);

// Vertex attribute locations of the drawn vertex; the world matrix takes
// four locations from ATTRIBUTE_WORLD on.
constexpr GLuint ATTRIBUTE_POSITION = 0;
constexpr GLuint ATTRIBUTE_DIFFUSE = 1;
constexpr GLuint ATTRIBUTE_UV = 2;
constexpr GLuint ATTRIBUTE_WORLD = 3;

}  // namespace host

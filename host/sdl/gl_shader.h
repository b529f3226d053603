// The one shader program that stands in for the fixed-function stages the
// game sets: texture x vertex colour, the alpha test, and the Direct3D to
// OpenGL corrections of depth range, row order and pixel centres.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace host {

struct GlProgram {
    GLuint program = 0;
    GLint world = -1, view = -1, projection = -1;
    GLint pixelShift = -1;   // (1 / width, 1 / height) of the target
    GLint textured = -1;     // 0: vertex colour alone
    GLint alphaTest = -1;    // 0 off, else a D3DCMP function
    GLint alphaRef = -1;     // 0..255
    GLint sampler = -1;
};

// Compiles and links the program; false (program 0) on failure.
bool BuildGlProgram(GlProgram* out);

// Vertex attribute locations of the game vertex.
constexpr GLuint ATTRIBUTE_POSITION = 0;
constexpr GLuint ATTRIBUTE_DIFFUSE = 1;
constexpr GLuint ATTRIBUTE_UV = 2;

}  // namespace host

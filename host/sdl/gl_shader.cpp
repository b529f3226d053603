// The fixed-function stand-in shader (see gl_shader.h).
#include "host/sdl/gl_shader.h"

namespace host {

namespace {

// Matrices arrive as the row-vector matrices of the game, read column-major,
// i.e. transposed: P * V * W * p is then the game's p * W * V * P.
const char* VERTEX_SOURCE = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 diffuse;
layout(location = 2) in vec2 uv;
uniform mat4 world;
uniform mat4 view;
uniform mat4 projection;
uniform vec2 pixelShift;
out vec4 colour;
out vec2 texel;
void main() {
    vec4 clip = projection * view * world * vec4(position, 1.0);
    // Depth 0..1 as the game's projections make it, into OpenGL's -1..1.
    clip.z = 2.0 * clip.z - clip.w;
    // Row 0 of the target is the top of the screen.
    clip.y = -clip.y;
    // Pixel centres lie on whole coordinates in the game's convention and
    // half a pixel further in OpenGL's.
    clip.xy += clip.w * pixelShift;
    gl_Position = clip;
    colour = diffuse;
    texel = uv;
}
)";

const char* FRAGMENT_SOURCE = R"(#version 330 core
in vec4 colour;
in vec2 texel;
uniform sampler2D picture;
uniform int textured;
uniform int alphaTest;
uniform float alphaRef;
out vec4 fragment;
bool Passes(float a, float ref) {
    if (alphaTest == 1) return false;
    if (alphaTest == 2) return a < ref;
    if (alphaTest == 3) return a == ref;
    if (alphaTest == 4) return a <= ref;
    if (alphaTest == 5) return a > ref;
    if (alphaTest == 6) return a != ref;
    if (alphaTest == 7) return a >= ref;
    return true;
}
void main() {
    vec4 c = colour;
    if (textured != 0) c *= texture(picture, texel);
    if (alphaTest != 0 && !Passes(floor(c.a * 255.0 + 0.5), alphaRef)) discard;
    fragment = c;
}
)";

GLuint Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool BuildGlProgram(GlProgram* out) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, VERTEX_SOURCE);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SOURCE);
    GLuint program = 0;
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            glDeleteProgram(program);
            program = 0;
        }
    }
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!program) return false;
    out->program = program;
    out->world = glGetUniformLocation(program, "world");
    out->view = glGetUniformLocation(program, "view");
    out->projection = glGetUniformLocation(program, "projection");
    out->pixelShift = glGetUniformLocation(program, "pixelShift");
    out->textured = glGetUniformLocation(program, "textured");
    out->alphaTest = glGetUniformLocation(program, "alphaTest");
    out->alphaRef = glGetUniformLocation(program, "alphaRef");
    out->sampler = glGetUniformLocation(program, "picture");
    return true;
}

}  // namespace host

// The fixed-function stand-in shaders (see gl_shader.h).
#include "host/sdl/gl_shader.h"

#include <string>

#include "host/failure_log.h"

namespace host {

namespace {

// Matrices arrive as the row-vector matrices of the game, read column-major,
// i.e. transposed: P * V * W * p is then the game's p * W * V * P. The world
// matrix comes with each vertex, so draws with their own moves share a call,
// and so does the layer of an array texture, so draws of different pictures
// in one array do too.
const char* VERTEX_SOURCE = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 diffuse;
layout(location = 2) in vec2 uv;
layout(location = 3) in mat4 world;
layout(location = 7) in float layer;
uniform mat4 view;
uniform mat4 projection;
uniform vec2 pixelShift;
out vec4 colour;
out vec2 texel;
flat out float texelLayer;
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
    texelLayer = layer;
}
)";

// TEXTURED (a GlSamplerKind) and ALPHA_TEST (a D3DCMP function, 0 for
// none) are defined ahead.
const char* FRAGMENT_SOURCE = R"(
in vec4 colour;
in vec2 texel;
#if TEXTURED == 2
flat in float texelLayer;
uniform sampler2DArray picture;
#else
uniform sampler2D picture;
#endif
uniform float alphaRef;
out vec4 fragment;
void main() {
    vec4 c = colour;
#if TEXTURED == 2
    c *= texture(picture, vec3(texel, texelLayer));
#elif TEXTURED
    c *= texture(picture, texel);
#endif
#if ALPHA_TEST == 1
    discard;
#elif ALPHA_TEST >= 2 && ALPHA_TEST <= 7
    float a = floor(c.a * 255.0 + 0.5);
#if ALPHA_TEST == 2
    if (!(a < alphaRef)) discard;
#elif ALPHA_TEST == 3
    if (!(a == alphaRef)) discard;
#elif ALPHA_TEST == 4
    if (!(a <= alphaRef)) discard;
#elif ALPHA_TEST == 5
    if (!(a > alphaRef)) discard;
#elif ALPHA_TEST == 6
    if (!(a != alphaRef)) discard;
#else
    if (!(a >= alphaRef)) discard;
#endif
#endif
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
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        ReportFailure("OpenGL", type == GL_VERTEX_SHADER ? "the vertex shader does not compile"
                                                         : "the fragment shader does not compile",
                      log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool BuildGlProgram(GlSamplerKind sampler, std::uint32_t alphaFunc, GlProgram* out) {
    std::string fragmentSource = "#version 330 core\n#define TEXTURED " + std::to_string(sampler) +
                                 "\n#define ALPHA_TEST " + std::to_string(alphaFunc) + "\n" + FRAGMENT_SOURCE;
    GLuint vertex = Compile(GL_VERTEX_SHADER, VERTEX_SOURCE);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource.c_str());
    GLuint program = 0;
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = "";
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            ReportFailure("OpenGL", "the shader program does not link", log);
            glDeleteProgram(program);
            program = 0;
        }
    }
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!program) return false;
    out->program = program;
    out->view = glGetUniformLocation(program, "view");
    out->projection = glGetUniformLocation(program, "projection");
    out->pixelShift = glGetUniformLocation(program, "pixelShift");
    out->alphaRef = glGetUniformLocation(program, "alphaRef");
    out->sampler = glGetUniformLocation(program, "picture");
    return true;
}

}  // namespace host

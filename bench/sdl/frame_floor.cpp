// The recorded floor of a drawing benchmark (see frame_floor.h).
#include "frame_floor.h"

#include <cstring>

#include "host/d3dx_math.h"
#include "host/sdl/gl_batch.h"
#include "host/sdl/gl_device.h"
#include "platform/direct3d.h"

namespace bench {

namespace {

// The compile status is not read here: a shader that fails to compile still returns a name, and
// the failure shows in Link, whose program then cannot link.
GLuint Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Positions arrive already in clip space, so no matrix uniform is needed. The three locations must
// match the attribute pointers set in FloorRenderer::Init.
const char* VERTEX = R"(#version 330 core
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 diffuse;
layout(location = 2) in vec2 uv;
out vec4 colour;
out vec2 texel;
void main() { gl_Position = position; colour = diffuse; texel = uv; }
)";

const char* FRAGMENT = R"(#version 330 core
in vec4 colour;
in vec2 texel;
uniform sampler2D picture;
out vec4 fragment;
void main() { fragment = colour * texture(picture, texel); }
)";

// The third texture coordinate selects the array layer by its plain index, not by a fraction from
// 0 to 1.
const char* ARRAY_FRAGMENT = R"(#version 330 core
in vec4 colour;
in vec2 texel;
uniform sampler2DArray picture;
uniform float layer;
out vec4 fragment;
void main() { fragment = colour * texture(picture, vec3(texel, layer)); }
)";

// Returns 0 on failure. The shaders can be deleted straight after linking because GL keeps
// attached shaders alive until their program goes.
GLuint Link(const char* fragmentSource) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, VERTEX), fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    glDeleteProgram(program);
    return 0;
}

}  // namespace

// The inner device is borrowed. Its current states are not read, so the recorder knows only these
// starting values and what is set through it later.
FloorRecorder::FloorRecorder(host::GraphicsDevice* inner) : inner_(inner) {
    D3DXMatrixIdentity(&world_);
    D3DXMatrixIdentity(&view_);
    D3DXMatrixIdentity(&projection_);
    // The states the graphics object starts the device with.
    state_.mipFilter = D3DTEXF_POINT;
}

// Start and Stop must pair: a second Start would save this recorder as the device to put back.
void FloorRecorder::Start() {
    replaced_ = g_direct3d->device;
    g_direct3d->device = this;
}

void FloorRecorder::Stop() { g_direct3d->device = replaced_; }

void FloorRecorder::SetRenderState(D3DRENDERSTATETYPE state, std::uint32_t value) {
    switch (state) {
    case D3DRS_ZENABLE: state_.depthTest = value != 0; break;
    case D3DRS_ZFUNC: state_.depthFunc = value; break;
    case D3DRS_SRCBLEND: state_.srcBlend = value; break;
    case D3DRS_DESTBLEND: state_.destBlend = value; break;
    case D3DRS_ALPHABLENDENABLE: state_.blend = value != 0; break;
    default: break;
    }
    inner_->SetRenderState(state, value);
}

// Only stage 0 is recorded. The colour operation stays out of state_ because it merely decides, at
// each draw, whether the texture counts.
void FloorRecorder::SetTextureStageState(int stage, D3DTEXTURESTAGESTATETYPE type, std::uint32_t value) {
    if (stage == 0) {
        if (type == D3DTSS_COLOROP) colourOp_ = value;
        if (type == D3DTSS_MINFILTER) state_.minFilter = value;
        if (type == D3DTSS_MAGFILTER) state_.magFilter = value;
        if (type == D3DTSS_MIPFILTER) state_.mipFilter = value;
    }
    inner_->SetTextureStageState(stage, type, value);
}

void FloorRecorder::SetTexture(int stage, host::Texture* texture) {
    if (stage == 0) texture_ = texture;
    inner_->SetTexture(stage, texture);
}

// The three matrices are copied separately and multiplied at draw time, so they may be set in any
// order.
void FloorRecorder::SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX& matrix) {
    if (type == D3DTS_WORLD) world_ = matrix;
    if (type == D3DTS_VIEW) view_ = matrix;
    if (type == D3DTS_PROJECTION) projection_ = matrix;
    inner_->SetTransform(type, matrix);
}

void FloorRecorder::GetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix) { inner_->GetTransform(type, matrix); }

host::VertexBuffer* FloorRecorder::CreateVertexBuffer(int bytes, std::uint32_t format) {
    return inner_->CreateVertexBuffer(bytes, format);
}

void FloorRecorder::SetStreamSource(host::VertexBuffer* buffer, int stride) {
    stream_ = buffer;
    stride_ = stride;
    inner_->SetStreamSource(buffer, stride);
}

void FloorRecorder::SetVertexShader(std::uint32_t format) { inner_->SetVertexShader(format); }

// Turns each draw into a plain triangle list in clip space, read from the buffer at once, so later
// writes to the buffer or changes of matrix leave the record as it was. Lines and points count in
// draws as well as in skipped.
void FloorRecorder::DrawPrimitive(D3DPRIMITIVETYPE type, int startVertex, int primitiveCount) {
    inner_->DrawPrimitive(type, startVertex, primitiveCount);
    if (!stream_ || primitiveCount <= 0) return;
    ++frame_.draws;
    if (type != D3DPT_TRIANGLESTRIP && type != D3DPT_TRIANGLEFAN && type != D3DPT_TRIANGLELIST) {
        ++frame_.skipped;
        return;
    }
    const auto* bytes = static_cast<const unsigned char*>(stream_->Lock());
    // With a stride of 40, a 160-byte buffer read from vertex 1 has 3 vertices left; a strip of
    // two triangles needs 4, so nothing is recorded for it.
    int available = stream_->GetSize() / stride_ - startVertex;
    if (host::VerticesForPrimitives(type, primitiveCount) > available) return;
    D3DMATRIX wv, wvp;
    // Vectors are rows here, so world comes first and projection last, and row 3 holds the
    // translation.
    D3DXMatrixMultiply(&wv, &world_, &view_);
    D3DXMatrixMultiply(&wvp, &wv, &projection_);
    auto vertex = [&](int i) {
        float p[3];
        std::memcpy(p, bytes + static_cast<std::size_t>(startVertex + i) * stride_, sizeof p);
        float c[4];
        for (int k = 0; k < 4; ++k)
            c[k] = p[0] * wvp.m[0][k] + p[1] * wvp.m[1][k] + p[2] * wvp.m[2][k] + wvp.m[3][k];
        FloorVertex v{};
        // Direct3D 8 puts pixel centres on whole coordinates and OpenGL on halves. On a 640-wide
        // target half a pixel is 1/640 in clip units, so -1 becomes -1 + 1/640, which is window x
        // 0.5. Multiplying by w lets the shift survive the perspective divide.
        v.x = c[0] + c[3] / 640.0f;
        // The flip puts the picture's top row at GL's row 0; the half-pixel shift is added after
        // it.
        v.y = -c[1] + c[3] / 480.0f;
        // Maps Direct3D's depth range of 0 to w onto GL's -w to w: 0 gives -w, and half of w gives
        // 0.
        v.z = 2 * c[2] - c[3];
        v.w = c[3];
        // The colour sits at byte 24 and the texture coordinates at 32 and 36, so the stride must
        // be at least 40.
        const unsigned char* rest = bytes + static_cast<std::size_t>(startVertex + i) * stride_;
        std::memcpy(&v.diffuse, rest + 24, 4);
        std::memcpy(&v.u, rest + 32, 4);
        std::memcpy(&v.v, rest + 36, 4);
        frame_.vertices.push_back(v);
    };
    FloorState state = state_;
    // The cast holds only if every texture bound at stage 0 was made by the OpenGL backend; null
    // stays null.
    auto* texture = static_cast<host::GlTexture*>(texture_);
    state.texture = texture && colourOp_ != D3DTOP_DISABLE ? texture->name() : 0;
    state.layer = state.texture && texture->IsLayer() ? texture->GetLayer() : -1;
    // Only the latest run can grow, which keeps the drawing order that blending depends on. Two
    // quads with equal states give one run of 12 vertices; states A, B, A give three runs.
    if (frame_.runs.empty() || !(frame_.runs.back().state == state))
        frame_.runs.push_back({state, static_cast<int>(frame_.vertices.size()), 0});
    int before = static_cast<int>(frame_.vertices.size());
    for (int t = 0; t < primitiveCount; ++t) {
        if (type == D3DPT_TRIANGLELIST) {
            vertex(3 * t), vertex(3 * t + 1), vertex(3 * t + 2);
        } else if (type == D3DPT_TRIANGLEFAN) {
            // Every fan triangle shares vertex 0: two triangles give 0,1,2 and 0,2,3.
            vertex(0), vertex(t + 1), vertex(t + 2);
        } else if (t % 2 == 0) {
            vertex(t), vertex(t + 1), vertex(t + 2);
        } else {
            // Odd strip triangles swap their first two vertices to keep the winding: the second
            // one is 2,1,3.
            vertex(t + 1), vertex(t), vertex(t + 2);
        }
    }
    frame_.runs.back().count += static_cast<int>(frame_.vertices.size()) - before;
}

host::Texture* FloorRecorder::CreateTexture(int width, int height, int levels, D3DFORMAT format) {
    return inner_->CreateTexture(width, height, levels, format);
}

bool FloorRecorder::CopyBackBuffer(host::Texture* target) { return inner_->CopyBackBuffer(target); }

host::Font* FloorRecorder::CreateFont(const host::FontDesc& desc) { return inner_->CreateFont(desc); }

// Any clear, whatever its flags, starts the record again, while the tracked states carry over as
// they do on a device.
void FloorRecorder::Clear(std::uint32_t flags, D3DCOLOR color, float z, std::uint32_t stencil) {
    frame_ = {};
    inner_->Clear(flags, color, z, stencil);
}

bool FloorRecorder::BeginScene() { return inner_->BeginScene(); }
bool FloorRecorder::EndScene() { return inner_->EndScene(); }
bool FloorRecorder::Present() { return inner_->Present(); }
void FloorRecorder::FinishPresent() { inner_->FinishPresent(); }

// A zero vertex array means Init never ran, so no GL call is made. Otherwise the GL context must
// still be current.
FloorRenderer::~FloorRenderer() {
    if (!vertexArray_) return;
    glDeleteProgram(program_);
    glDeleteProgram(arrayProgram_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &buffer_);
    glDeleteSamplers(1, &sampler_);
    glDeleteTextures(1, &white_);
}

// The remaining objects are made even when linking fails, so the destructor has one case to
// handle.
bool FloorRenderer::Init() {
    program_ = Link(FRAGMENT);
    arrayProgram_ = Link(ARRAY_FRAGMENT);
    const bool linked = program_ && arrayProgram_;
    if (linked) layer_ = glGetUniformLocation(arrayProgram_, "layer");
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glGenSamplers(1, &sampler_);
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    // Untextured runs sample this single white texel, which leaves the vertex colour unchanged and
    // spares the shader a branch.
    const std::uint32_t white = 0xFFFFFFFFu;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindVertexArray(vertexArray_);
    // The buffer must be bound before the attribute pointers are set, since each pointer captures
    // the current binding into the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(FloorVertex), reinterpret_cast<void*>(0));
    // Four position floats take 16 bytes and the colour 4, hence offsets 16 and 20. GL_BGRA
    // matches the byte order of a packed ARGB colour in little-endian memory.
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(FloorVertex), reinterpret_cast<void*>(16));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex), reinterpret_cast<void*>(20));
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return linked && glGetError() == GL_NO_ERROR;
}

void FloorRenderer::Draw(const FloorFrame& frame) {
    glBindVertexArray(vertexArray_);
    // The vertex array does not restore this binding, and the upload below needs it.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(FloorVertex)),
                 frame.vertices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    // A bound sampler object overrides the filters and wrapping stored in each texture.
    glBindSampler(0, sampler_);
    glDisable(GL_CULL_FACE);
    drawCalls_ = 0;
    // Null for the first run, which therefore sets every state, whatever the device left behind;
    // later runs set only what differs.
    const FloorState* last = nullptr;
    for (const FloorRun& run : frame.runs) {
        const FloorState& s = run.state;
        if (!last || s.texture != last->texture || s.layer != last->layer) {
            // The program changes only between 2D and array textures, and before the layer uniform
            // is set, because glUniform1f writes to the program in use.
            if (!last || (s.layer < 0) != (last->layer < 0)) glUseProgram(s.layer < 0 ? program_ : arrayProgram_);
            if (s.layer < 0) {
                glBindTexture(GL_TEXTURE_2D, s.texture ? s.texture : white_);
            } else {
                glBindTexture(GL_TEXTURE_2D_ARRAY, s.texture);
                glUniform1f(layer_, static_cast<float>(s.layer));
            }
        }
        if (!last || s.blend != last->blend) (s.blend ? glEnable : glDisable)(GL_BLEND);
        if (!last || s.srcBlend != last->srcBlend || s.destBlend != last->destBlend)
            glBlendFunc(host::GlBlendFactor(s.srcBlend), host::GlBlendFactor(s.destBlend));
        if (!last || s.depthTest != last->depthTest) {
            (s.depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
            glDepthMask(s.depthTest ? GL_TRUE : GL_FALSE);
        }
        if (!last || s.depthFunc != last->depthFunc) glDepthFunc(host::GlCompareFunction(s.depthFunc));
        // GL holds the minifying and mip filters as one setting, so a change in either sets both.
        if (!last || s.minFilter != last->minFilter || s.mipFilter != last->mipFilter)
            glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, host::GlMinFilter(s.minFilter, s.mipFilter));
        if (!last || s.magFilter != last->magFilter)
            glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, host::GlMagFilter(s.magFilter));
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        ++drawCalls_;
        last = &s;
    }
}

void FloorRenderer::DrawFrame(host::GlDevice* device, const FloorFrame& frame) {
    device->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000, 1.0f, 0);
    // The clear reaches GL (and the frame before reaches the window) before
    // the floor's own drawing.
    device->Submit();
    Draw(frame);
    // GL still holds the floor's program, vertex array and sampler at this point, which the
    // device's next draws must not inherit.
    device->ApplyAllStates();
}

}  // namespace bench

// The drawing device on OpenGL 3.3 core (see gl_device.h).
#include "host/sdl/gl_device.h"

#include <algorithm>
#include <cstring>

#include "host/d3dx_math.h"
#include "host/letterbox.h"
#include "host/sdl/gl_font.h"

namespace host {

namespace {

GLenum BlendFactor(std::uint32_t factor) {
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

GLenum CompareFunction(std::uint32_t function) {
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

// Renderbuffer format and attachment for a depth-stencil format; false for
// the formats GL has no renderbuffer of (one- and four-bit stencils).
bool DepthFormat(D3DFORMAT format, GLenum* internal, GLenum* attachment) {
    *attachment = GL_DEPTH_ATTACHMENT;
    switch (format) {
    case D3DFMT_D24S8: *internal = GL_DEPTH24_STENCIL8; *attachment = GL_DEPTH_STENCIL_ATTACHMENT; return true;
    case D3DFMT_D24X8: *internal = GL_DEPTH_COMPONENT24; return true;
    case D3DFMT_D32: *internal = GL_DEPTH_COMPONENT32; return true;
    case D3DFMT_D16: *internal = GL_DEPTH_COMPONENT16; return true;
    default: return false;
    }
}

}  // namespace

GlDevice::GlDevice(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {
    D3DXMatrixIdentity(&world_);
    D3DXMatrixIdentity(&view_);
    D3DXMatrixIdentity(&projection_);
}

GlDevice::~GlDevice() {
    MakeCurrent();
    for (GlTexture* t : textureSet_) {
        GLuint name = t->name();
        glDeleteTextures(1, &name);
        t->Orphan();
    }
    for (GlVertexBuffer* b : bufferSet_) {
        GLuint name = b->name();
        glDeleteBuffers(1, &name);
        b->Orphan();
    }
    for (GlFont* f : fontSet_) f->Orphan();
    if (program_.program) glDeleteProgram(program_.program);
    glDeleteBuffers(1, &textQuad_);
    glDeleteSamplers(1, &sampler_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteRenderbuffers(1, &colourBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    glDeleteFramebuffers(1, &framebuffer_);
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
}

void GlDevice::MakeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

bool GlDevice::Init(const PresentParameters& params) {
    GLenum depthInternal, depthAttachment;
    if (!DepthFormat(params.depthStencilFormat, &depthInternal, &depthAttachment)) return false;
    width_ = params.backBufferWidth > 0 ? params.backBufferWidth : 640;
    height_ = params.backBufferHeight > 0 ? params.backBufferHeight : 480;
    MakeCurrent();
    while (glGetError() != GL_NO_ERROR) {}

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colourBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colourBuffer_);
    // No alpha channel, like the display format: destination alpha reads 1.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, depthInternal, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE || glGetError() != GL_NO_ERROR)
        return false;
    if (!BuildGlProgram(&program_)) return false;

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glEnableVertexAttribArray(ATTRIBUTE_POSITION);
    glEnableVertexAttribArray(ATTRIBUTE_DIFFUSE);
    glEnableVertexAttribArray(ATTRIBUTE_UV);
    glGenBuffers(1, &textQuad_);
    glBindBuffer(GL_ARRAY_BUFFER, textQuad_);
    glBufferData(GL_ARRAY_BUFFER, 4 * GAME_VERTEX_STRIDE, nullptr, GL_DYNAMIC_DRAW);
    glGenSamplers(1, &sampler_);
    glBindSampler(0, sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);

    glUseProgram(program_.program);
    glUniform1i(program_.sampler, 0);
    glUniform2f(program_.pixelShift, 1.0f / width_, 1.0f / height_);
    glActiveTexture(GL_TEXTURE0);
    glViewport(0, 0, width_, height_);
    ApplyAllStates();
    return glGetError() == GL_NO_ERROR;
}

void GlDevice::ApplyAllStates() {
    glUseProgram(program_.program);
    glBindVertexArray(vertexArray_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    ApplyBlend();
    ApplyDepth();
    ApplyCull();
    ApplySampler();
    ApplyTexture();
    glUniform1i(program_.alphaTest, alphaTestEnable_ ? static_cast<GLint>(alphaFunc_) : 0);
    glUniform1f(program_.alphaRef, static_cast<float>(alphaRef_ & 0xFF));
    transformsDirty_ = true;
    ApplyTransforms();
    GLuint buffer = stream_ ? stream_->name() : 0;
    if (buffer) BindVertexLayout(buffer, stride_);
}

void GlDevice::ApplyBlend() {
    if (blendEnable_)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glBlendFunc(BlendFactor(srcBlend_), BlendFactor(destBlend_));
}

// Off means neither test nor write, as for the game's depth switch.
void GlDevice::ApplyDepth() {
    if (zEnable_) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    } else {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    }
    glDepthFunc(CompareFunction(zFunc_));
}

// Rows run top down in the framebuffer, which turns the winding around:
// a triangle clockwise on the game's screen is counter-clockwise to GL.
void GlDevice::ApplyCull() {
    if (cull_ == D3DCULL_CW || cull_ == D3DCULL_CCW) {
        glEnable(GL_CULL_FACE);
        glCullFace(cull_ == D3DCULL_CW ? GL_FRONT : GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

void GlDevice::ApplySampler() {
    bool linearMin = minFilter_ == D3DTEXF_LINEAR;
    GLint min;
    if (mipFilter_ == D3DTEXF_NONE)
        min = linearMin ? GL_LINEAR : GL_NEAREST;
    else if (mipFilter_ == D3DTEXF_LINEAR)
        min = linearMin ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    else
        min = linearMin ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, min);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, magFilter_ == D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST);
}

void GlDevice::ApplyTexture() {
    auto* texture = static_cast<GlTexture*>(textures_[0]);
    if (texture != boundTexture_) {
        glBindTexture(GL_TEXTURE_2D, texture ? texture->name() : 0);
        boundTexture_ = texture;
    }
    glUniform1i(program_.textured, texture && colourOp_ != D3DTOP_DISABLE ? 1 : 0);
}

// Matrices reach the program at the draw that uses them, and only when they
// differ from what it holds: a run of screen sprites sets and restores the
// world camera around every draw.
void GlDevice::ApplyTransforms() {
    const D3DMATRIX* current[3] = {&world_, &view_, &projection_};
    GLint locations[3] = {program_.world, program_.view, program_.projection};
    for (int i = 0; i < 3; ++i) {
        if (!transformsDirty_ && std::memcmp(&uploaded_[i], current[i], sizeof(D3DMATRIX)) == 0) continue;
        glUniformMatrix4fv(locations[i], 1, GL_FALSE, &current[i]->m[0][0]);
        uploaded_[i] = *current[i];
    }
    transformsDirty_ = false;
}

void GlDevice::BindVertexLayout(GLuint buffer, int stride) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glVertexAttribPointer(ATTRIBUTE_POSITION, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    // ARGB words are B, G, R, A bytes in memory.
    glVertexAttribPointer(ATTRIBUTE_DIFFUSE, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(24));
    glVertexAttribPointer(ATTRIBUTE_UV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(32));
}

void GlDevice::SetRenderState(D3DRENDERSTATETYPE state, std::uint32_t value) {
    switch (state) {
    case D3DRS_ZENABLE: zEnable_ = value; ApplyDepth(); break;
    case D3DRS_ZFUNC: zFunc_ = value; ApplyDepth(); break;
    case D3DRS_SRCBLEND: srcBlend_ = value; ApplyBlend(); break;
    case D3DRS_DESTBLEND: destBlend_ = value; ApplyBlend(); break;
    case D3DRS_ALPHABLENDENABLE: blendEnable_ = value; ApplyBlend(); break;
    case D3DRS_CULLMODE: cull_ = value; ApplyCull(); break;
    case D3DRS_ALPHATESTENABLE:
    case D3DRS_ALPHAFUNC:
        (state == D3DRS_ALPHATESTENABLE ? alphaTestEnable_ : alphaFunc_) = value;
        glUniform1i(program_.alphaTest, alphaTestEnable_ ? static_cast<GLint>(alphaFunc_) : 0);
        break;
    case D3DRS_ALPHAREF:
        alphaRef_ = value;
        glUniform1f(program_.alphaRef, static_cast<float>(value & 0xFF));
        break;
    // Lighting stays off and shading is always Gouraud: the shader has no other mode.
    default: break;
    }
}

void GlDevice::SetTextureStageState(int stage, D3DTEXTURESTAGESTATETYPE type, std::uint32_t value) {
    // Only stage 0 takes part in drawing; the others stay disabled.
    if (stage != 0) return;
    switch (type) {
    case D3DTSS_COLOROP: colourOp_ = value; ApplyTexture(); break;
    case D3DTSS_MINFILTER: minFilter_ = value; ApplySampler(); break;
    case D3DTSS_MAGFILTER: magFilter_ = value; ApplySampler(); break;
    case D3DTSS_MIPFILTER: mipFilter_ = value; ApplySampler(); break;
    default: break;
    }
}

void GlDevice::SetTexture(int stage, Texture* texture) {
    if (stage < 0 || stage >= 8) return;
    textures_[stage] = texture;
    if (stage == 0) ApplyTexture();
}

void GlDevice::SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX& matrix) {
    if (type == D3DTS_WORLD) world_ = matrix;
    else if (type == D3DTS_VIEW) view_ = matrix;
    else if (type == D3DTS_PROJECTION) projection_ = matrix;
}

void GlDevice::GetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix) {
    *matrix = type == D3DTS_WORLD ? world_ : type == D3DTS_VIEW ? view_ : projection_;
}

VertexBuffer* GlDevice::CreateVertexBuffer(int bytes, std::uint32_t format) {
    if (bytes <= 0 || format != GAME_VERTEX_FORMAT) return nullptr;
    auto* buffer = new GlVertexBuffer(this, bytes);
    if (!buffer->name()) {
        delete buffer;
        return nullptr;
    }
    bufferSet_.insert(buffer);
    return buffer;
}

void GlDevice::SetStreamSource(VertexBuffer* buffer, int stride) {
    auto* glBuffer = static_cast<GlVertexBuffer*>(buffer);
    if (glBuffer == stream_ && stride == stride_) return;
    stream_ = glBuffer;
    stride_ = stride;
    if (glBuffer) BindVertexLayout(glBuffer->name(), stride);
}

void GlDevice::SetVertexShader(std::uint32_t) {}

void GlDevice::DrawPrimitive(D3DPRIMITIVETYPE type, int startVertex, int primitiveCount) {
    if (!stream_ || stride_ <= 0 || startVertex < 0 || primitiveCount <= 0) return;
    int available = stream_->GetSize() / stride_ - startVertex;
    int count = std::min(VerticesForPrimitives(type, primitiveCount), available);
    if (count <= 0) return;
    ApplyTransforms();
    glDrawArrays(PrimitiveMode(type), startVertex, count);
}

Texture* GlDevice::CreateTexture(int width, int height, int levels, D3DFORMAT format) {
    if (width <= 0 || height <= 0 || levels <= 0) return nullptr;
    auto* texture = new GlTexture(this, width, height, levels, format != D3DFMT_X8R8G8B8);
    if (!texture->name()) {
        delete texture;
        return nullptr;
    }
    textureSet_.insert(texture);
    RestoreTextureBinding();
    return texture;
}

bool GlDevice::CopyBackBuffer(Texture* target) {
    auto* texture = static_cast<GlTexture*>(target);
    if (!texture || !texture->name()) return false;
    while (glGetError() != GL_NO_ERROR) {}
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindTexture(GL_TEXTURE_2D, texture->name());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, std::min(width_, texture->GetWidth()),
                        std::min(height_, texture->GetHeight()));
    bool copied = glGetError() == GL_NO_ERROR;
    RestoreTextureBinding();
    return copied;
}

Font* GlDevice::CreateFont(const FontDesc& desc) {
    GlFont* font = GlFont::Create(this, desc);
    if (font) fontSet_.insert(font);
    return font;
}

void GlDevice::Clear(std::uint32_t flags, D3DCOLOR color, float z, std::uint32_t stencil) {
    GLbitfield mask = 0;
    if (flags & D3DCLEAR_TARGET) {
        glClearColor(((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color & 0xFF) / 255.0f,
                     (color >> 24) / 255.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & D3DCLEAR_ZBUFFER) {
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (flags & D3DCLEAR_STENCIL) {
        glClearStencil(static_cast<GLint>(stencil));
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    glDepthMask(GL_TRUE);
    glClear(mask);
    ApplyDepth();
}

bool GlDevice::BeginScene() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    return true;
}

bool GlDevice::EndScene() {
    glFlush();
    return true;
}

bool GlDevice::Present() {
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
    // The frame scaled to fit, keeping its 4:3 shape, bars around it.
    RECT fit = LetterboxRect(drawableWidth, drawableHeight, width_, height_);
    int x = fit.left, y = fit.top, w = fit.right - fit.left, h = fit.bottom - fit.top;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Framebuffer row 0 is the top; the window's row 0 is the bottom.
    glBlitFramebuffer(0, 0, width_, height_, x, y + h, x + w, y, GL_COLOR_BUFFER_BIT,
                      w == width_ && h == height_ ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(window_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    return true;
}

bool GlDevice::ReadFrame(std::vector<std::uint32_t>* argb) const {
    argb->assign(static_cast<std::size_t>(width_) * height_, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE, argb->data());
    return glGetError() == GL_NO_ERROR;
}

void GlDevice::DrawTextImage(GLuint texture, const RECT& rect, D3DCOLOR color) {
    // Texel centres on pixel centres: the quad's edges sit half a pixel out.
    float l = rect.left - 0.5f, t = rect.top - 0.5f, r = rect.right - 0.5f, b = rect.bottom - 0.5f;
    struct Vertex {
        float x, y, z, nx, ny, nz;
        std::uint32_t diffuse, specular;
        float u, v;
    } quad[4] = {{l, t, 0.5f, 0, 0, 0, color, 0, 0, 0},
                 {r, t, 0.5f, 0, 0, 0, color, 0, 1, 0},
                 {l, b, 0.5f, 0, 0, 0, color, 0, 0, 1},
                 {r, b, 0.5f, 0, 0, 0, color, 0, 1, 1}};
    static_assert(sizeof(Vertex) == GAME_VERTEX_STRIDE, "game vertex layout");
    // Pixels to the framebuffer: x right, y down.
    D3DMATRIX pixels, identity;
    D3DXMatrixIdentity(&identity);
    D3DXMatrixIdentity(&pixels);
    pixels.m[0][0] = 2.0f / width_;
    pixels.m[1][1] = -2.0f / height_;
    pixels.m[3][0] = -1.0f;
    pixels.m[3][1] = 1.0f;
    glBindBuffer(GL_ARRAY_BUFFER, textQuad_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof quad, quad);
    BindVertexLayout(textQuad_, GAME_VERTEX_STRIDE);
    glUniformMatrix4fv(program_.world, 1, GL_FALSE, &identity.m[0][0]);
    glUniformMatrix4fv(program_.view, 1, GL_FALSE, &identity.m[0][0]);
    glUniformMatrix4fv(program_.projection, 1, GL_FALSE, &pixels.m[0][0]);
    transformsDirty_ = true;
    glUniform1i(program_.textured, 1);
    glUniform1i(program_.alphaTest, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    // Scissor rows count from GL's bottom row, which is the screen's top here.
    glScissor(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    boundTexture_ = nullptr;
    ApplyAllStates();
}

void GlDevice::RestoreTextureBinding() {
    boundTexture_ = nullptr;
    ApplyTexture();
}

void GlDevice::Forget(GlTexture* texture) {
    textureSet_.erase(texture);
    for (Texture*& t : textures_)
        if (t == texture) t = nullptr;
    if (boundTexture_ == texture) {
        glBindTexture(GL_TEXTURE_2D, 0);
        boundTexture_ = nullptr;
        glUniform1i(program_.textured, 0);
    }
}

void GlDevice::Forget(GlVertexBuffer* buffer) {
    bufferSet_.erase(buffer);
    if (stream_ == buffer) stream_ = nullptr;
}

void GlDevice::Forget(GlFont* font) { fontSet_.erase(font); }

GlTexture::GlTexture(GlDevice* device, int width, int height, int levels, bool alpha)
    : device_(device), width_(width), height_(height), levels_(levels) {
    while (glGetError() != GL_NO_ERROR) {}
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    int w = width, h = height;
    for (int level = 0; level < levels; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, alpha ? GL_RGBA8 : GL_RGB8, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    // Complete with exactly the levels made.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name_);
        name_ = 0;
    }
}

GlTexture::~GlTexture() {
    if (!device_) return;
    device_->Forget(this);
    glDeleteTextures(1, &name_);
}

bool GlTexture::WriteLevel(int level, const std::uint32_t* argb) {
    if (!device_ || level < 0 || level >= levels_) return false;
    int w = std::max(1, width_ >> level), h = std::max(1, height_ >> level);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, argb);
    device_->RestoreTextureBinding();
    return true;
}

GlVertexBuffer::GlVertexBuffer(GlDevice* device, int bytes) : device_(device), shadow_(bytes, 0) {
    glGenBuffers(1, &name_);
    glBindBuffer(GL_ARRAY_BUFFER, name_);
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_DYNAMIC_DRAW);
}

GlVertexBuffer::~GlVertexBuffer() {
    if (!device_) return;
    device_->Forget(this);
    glDeleteBuffers(1, &name_);
}

bool GlVertexBuffer::Unlock() {
    if (!device_) return false;
    glBindBuffer(GL_ARRAY_BUFFER, name_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(shadow_.size()), shadow_.data());
    return true;
}

}  // namespace host

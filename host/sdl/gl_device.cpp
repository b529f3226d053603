// The drawing device on OpenGL 3.3 core (see gl_device.h).
#include "host/sdl/gl_device.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/d3dx_math.h"
#include "host/failure_log.h"
#include "host/letterbox.h"
#include "host/sdl/gl_coverage.h"
#include "host/sdl/gl_depth.h"
#include "host/sdl/gl_draw_order.h"
#include "host/sdl/gl_font.h"

namespace host {

namespace {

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

// Primitives that count vertices draw completely.
int PrimitivesForVertices(D3DPRIMITIVETYPE type, int vertices) {
    switch (type) {
    case D3DPT_TRIANGLELIST: return vertices / 3;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN: return vertices - 2;
    case D3DPT_LINELIST: return vertices / 2;
    case D3DPT_LINESTRIP: return vertices - 1;
    default: return vertices;
    }
}

}  // namespace

GlDevice::GlDevice(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {
    D3DXMatrixIdentity(&world_);
    D3DXMatrixIdentity(&view_);
    D3DXMatrixIdentity(&projection_);
    D3DXMatrixIdentity(&identity_);
    D3DXMatrixIdentity(&pixels_);
}

GlDevice::~GlDevice() {
    MakeCurrent();
    FinishPresent();
    for (GlTexture* t : textureSet_) {
        GLuint name = t->name();
        if (!t->IsLayer()) glDeleteTextures(1, &name);
        t->Orphan();
    }
    pool_.DeleteAll();
    for (GlVertexBuffer* b : bufferSet_) b->Orphan();
    for (GlFont* f : fontSet_) f->Orphan();
    for (auto& row : programs_)
        for (ProgramSlot& slot : row)
            if (slot.program.program) glDeleteProgram(slot.program.program);
    for (const Sampler& s : samplers_) glDeleteSamplers(1, &s.name);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteRenderbuffers(1, &colourBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteFramebuffers(1, &copyFramebuffer_);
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
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    const GLenum error = glGetError();
    if (status != GL_FRAMEBUFFER_COMPLETE || error != GL_NO_ERROR) {
        char reason[64];
        std::snprintf(reason, sizeof reason, "status 0x%04X, error 0x%04X", status, error);
        ReportFailure("OpenGL", "the frame's buffers cannot be made", reason);
        return false;
    }
    SetTarget(WindowTakesFrames(depthAttachment, depthInternal) ? 0 : framebuffer_);
    while (glGetError() != GL_NO_ERROR) {}
    // The program every sprite of the game's start states uses, built now so
    // a driver without shaders fails here.
    for (GlSamplerKind sampler : {SAMPLER_2D, SAMPLER_ARRAY})
        if (!GetProgram(sampler, D3DCMP_GREATEREQUAL) || !GetProgram(sampler, 0)) return false;

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const GLsizei stride = sizeof(GlBatchVertex);
    glEnableVertexAttribArray(ATTRIBUTE_POSITION);
    glVertexAttribPointer(ATTRIBUTE_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GlBatchVertex, x)));
    // ARGB words are B, G, R, A bytes in memory.
    glEnableVertexAttribArray(ATTRIBUTE_DIFFUSE);
    glVertexAttribPointer(ATTRIBUTE_DIFFUSE, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(GlBatchVertex, diffuse)));
    glEnableVertexAttribArray(ATTRIBUTE_UV);
    glVertexAttribPointer(ATTRIBUTE_UV, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GlBatchVertex, u)));
    glEnableVertexAttribArray(ATTRIBUTE_LAYER);
    glVertexAttribPointer(ATTRIBUTE_LAYER, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GlBatchVertex, layer)));
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(ATTRIBUTE_WORLD + column);
        glVertexAttribPointer(ATTRIBUTE_WORLD + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GlBatchVertex, world) + column * 4 * sizeof(float)));
    }

    // Pixels to the framebuffer for text: x right, y down.
    pixels_.m[0][0] = 2.0f / width_;
    pixels_.m[1][1] = -2.0f / height_;
    pixels_.m[3][0] = -1.0f;
    pixels_.m[3][1] = 1.0f;
    glActiveTexture(GL_TEXTURE0);
    ApplyAllStates();
    return glGetError() == GL_NO_ERROR;
}

namespace {

// Bits per channel of the window's own buffers.
GLint WindowBits(GLenum attachment, GLenum parameter) {
    GLint bits = -1;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, parameter, &bits);
    return bits;
}

// The back buffer's pixel at the window's centre, as BGRA bytes.
std::uint32_t WindowCentre(int width, int height) {
    std::uint32_t pixel = 0;
    glReadBuffer(GL_BACK);
    glReadPixels(width / 2, height / 2, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

}  // namespace

bool GlDevice::WindowTakesFrames(GLenum depthAttachment, GLenum depthInternal) {
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
    if (drawableWidth != width_ || drawableHeight != height_) return false;
    // The window's rows run bottom-up; drawing them top-down as the
    // offscreen frame is drawn needs the clip origin at the upper left.
    if (!SDL_GL_ExtensionSupported("GL_ARB_clip_control")) return false;
    clipControl_ = reinterpret_cast<PFNGLCLIPCONTROLPROC>(SDL_GL_GetProcAddress("glClipControl"));
    if (!clipControl_) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const GLint depthBits = depthInternal == GL_DEPTH_COMPONENT16 ? 16 : depthInternal == GL_DEPTH_COMPONENT32 ? 32 : 24;
    const GLint stencilBits = depthAttachment == GL_DEPTH_STENCIL_ATTACHMENT ? 8 : 0;
    if (WindowBits(GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE) != 0 ||
        WindowBits(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE) != depthBits ||
        WindowBits(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE) != stencilBits || glGetError() != GL_NO_ERROR)
        return false;
    // Two nearly black frames: the second must still be in the back buffer
    // after its swap. Drivers that hand out a fresh buffer per swap fail.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    std::uint32_t seen[2] = {};
    for (int frame = 0; frame < 2; ++frame) {
        glClearColor(0, 0, (frame + 1) / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window_);
        seen[frame] = WindowCentre(width_, height_) & 0xFFFFFF;
    }
    return glGetError() == GL_NO_ERROR && seen[0] == 1 && seen[1] == 2;
}

void GlDevice::SetTarget(GLuint framebuffer) {
    target_ = framebuffer;
    // The scissor's rows count from the other end in the other target.
    scissor_ = {};
    if (clipControl_) clipControl_(target_ == 0 ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, width_, height_);
}

GlDevice::ProgramSlot* GlDevice::GetProgram(GlSamplerKind sampler, std::uint32_t alphaFunc) {
    if (alphaFunc >= 8) alphaFunc = 0;
    ProgramSlot& slot = programs_[sampler][alphaFunc];
    if (!slot.built) {
        slot.built = true;
        if (BuildGlProgram(sampler, alphaFunc, &slot.program)) {
            glUseProgram(slot.program.program);
            glUniform1i(slot.program.sampler, 0);
            glUniform2f(slot.program.pixelShift, 1.0f / width_, 1.0f / height_);
            usedProgram_ = nullptr;
        }
    }
    return slot.program.program ? &slot : nullptr;
}

GLuint GlDevice::GetSampler(GLint minFilter, GLint magFilter) {
    for (const Sampler& s : samplers_)
        if (s.minFilter == minFilter && s.magFilter == magFilter) return s.name;
    Sampler s{minFilter, magFilter, 0};
    glGenSamplers(1, &s.name);
    glSamplerParameteri(s.name, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(s.name, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(s.name, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(s.name, GL_TEXTURE_MAG_FILTER, magFilter);
    samplers_.push_back(s);
    return s.name;
}

void GlDevice::ApplyScissor(const GlRect& rect) {
    if (rect.IsEmpty()) {
        if (scissorOn_) glDisable(GL_SCISSOR_TEST);
        scissorOn_ = false;
        return;
    }
    if (!scissorOn_) glEnable(GL_SCISSOR_TEST);
    scissorOn_ = true;
    if (rect == scissor_) return;
    scissor_ = rect;
    // GL counts rows from the bottom; the window's frame is upside down to it.
    const int y = target_ == 0 ? height_ - rect.y1 : rect.y0;
    glScissor(rect.x0, y, rect.x1 - rect.x0, rect.y1 - rect.y0);
}

void GlDevice::ApplyAllStates() {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    scissorOn_ = false;
    glActiveTexture(GL_TEXTURE0);
    appliedKnown_ = false;
    boundTexture_ = UNKNOWN_NAME;
    boundArray_ = UNKNOWN_NAME;
    boundSampler_ = UNKNOWN_NAME;
    usedProgram_ = nullptr;
}

GlDrawState GlDevice::CurrentState() const {
    GlDrawState s;
    auto* texture = static_cast<GlTexture*>(textures_[0]);
    s.texture = texture && colourOp_ != D3DTOP_DISABLE ? texture->name() : 0;
    s.arrayTexture = s.texture && texture->IsLayer() ? 1 : 0;
    s.blend = blendEnable_ ? 1 : 0;
    s.srcBlend = GlBlendFactor(srcBlend_);
    s.destBlend = GlBlendFactor(destBlend_);
    s.depthTest = zEnable_ ? 1 : 0;
    s.depthFunc = GlCompareFunction(zFunc_);
    // Rows run top down in the framebuffer, which turns the winding around:
    // a triangle clockwise on the game's screen is counter-clockwise to GL.
    s.cull = cull_ == D3DCULL_CW ? GL_FRONT : cull_ == D3DCULL_CCW ? GL_BACK : 0;
    if (alphaTestEnable_ && alphaFunc_ >= D3DCMP_NEVER && alphaFunc_ < D3DCMP_ALWAYS) {
        s.alphaFunc = alphaFunc_;
        s.alphaRef = alphaRef_ & 0xFF;
    }
    s.minFilter = static_cast<std::uint32_t>(GlMinFilter(minFilter_, mipFilter_));
    s.magFilter = static_cast<std::uint32_t>(GlMagFilter(magFilter_));
    return s;
}

void GlDevice::Apply(const GlDrawState& s) {
    const bool all = !appliedKnown_;
    const GlDrawState& a = applied_;
    if (all || s.blend != a.blend) (s.blend ? glEnable : glDisable)(GL_BLEND);
    if (all || s.srcBlend != a.srcBlend || s.destBlend != a.destBlend) glBlendFunc(s.srcBlend, s.destBlend);
    // Off means neither test nor write, as for the game's depth switch.
    if (all || s.depthTest != a.depthTest) {
        (s.depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
        glDepthMask(s.depthTest ? GL_TRUE : GL_FALSE);
    }
    if (all || s.depthFunc != a.depthFunc) glDepthFunc(s.depthFunc);
    if (all || s.cull != a.cull) {
        if (s.cull) {
            glEnable(GL_CULL_FACE);
            glCullFace(s.cull);
        } else {
            glDisable(GL_CULL_FACE);
        }
    }
    if (s.texture) {
        GLuint& bound = s.arrayTexture ? boundArray_ : boundTexture_;
        if (s.texture != bound) {
            glBindTexture(s.arrayTexture ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D, s.texture);
            bound = s.texture;
            ++counts_.textureBinds;
        }
        GLuint sampler = GetSampler(static_cast<GLint>(s.minFilter), static_cast<GLint>(s.magFilter));
        if (sampler != boundSampler_) {
            glBindSampler(0, sampler);
            boundSampler_ = sampler;
        }
    }
    const GlSamplerKind sampler = !s.texture ? SAMPLER_NONE : s.arrayTexture ? SAMPLER_ARRAY : SAMPLER_2D;
    ProgramSlot* slot = GetProgram(sampler, s.alphaFunc);
    if (slot && slot != usedProgram_) {
        glUseProgram(slot->program.program);
        usedProgram_ = slot;
    }
    if (slot) {
        // Matrices reach a program only when they differ from what it holds.
        const D3DMATRIX& view = batch_.GetMatrices()[s.view];
        const D3DMATRIX& projection = batch_.GetMatrices()[s.projection];
        if (!slot->uploaded || std::memcmp(&slot->view, &view, sizeof view) != 0) {
            glUniformMatrix4fv(slot->program.view, 1, GL_FALSE, &view.m[0][0]);
            slot->view = view;
        }
        if (!slot->uploaded || std::memcmp(&slot->projection, &projection, sizeof projection) != 0) {
            glUniformMatrix4fv(slot->program.projection, 1, GL_FALSE, &projection.m[0][0]);
            slot->projection = projection;
        }
        slot->uploaded = true;
        const auto ref = static_cast<float>(s.alphaRef);
        if (s.alphaFunc && slot->alphaRef != ref) {
            glUniform1f(slot->program.alphaRef, ref);
            slot->alphaRef = ref;
        }
    }
    applied_ = s;
    appliedKnown_ = true;
}

namespace {

// Settings a draw's others make meaningless take the values of the state
// before, so that GL is not asked to change them.
void KeepUnusedSettings(const GlDrawState& before, GlDrawState* s) {
    if (!s->depthTest) s->depthFunc = before.depthFunc;
    if (!s->blend) {
        s->srcBlend = before.srcBlend;
        s->destBlend = before.destBlend;
    }
    if (!s->texture) {
        s->arrayTexture = before.arrayTexture;
        s->minFilter = before.minFilter;
        s->magFilter = before.magFilter;
    }
}

}  // namespace

void GlDevice::Submit(bool frameEnd) {
    // The frame presented last reaches the window before anything is drawn
    // over it.
    if (!batch_.IsEmpty() || pendingClear_.mask) FinishPresent();
    if (batch_.IsEmpty()) {
        IssueClear(~GLbitfield{0});
        return;
    }
    const auto& vertices = batch_.GetVertices();
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlBatchVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    const std::vector<bool> needDepth = DrawsNeedingDepth(batch_, &depthFloor_, frameEnd);
    // Each draw's state as GL draws it: without depth where it needs none.
    // Settings that cannot matter (the depth function with depth off, blend
    // factors unblended, filters untextured) take no part in telling states
    // apart and are left as GL has them, so neighbours share a call even
    // when the game made them in different states.
    const auto& runs = batch_.GetRuns();
    const int drawCount = static_cast<int>(batch_.GetCounts().size());
    std::vector<GlDrawState> drawn;
    drawn.reserve(drawCount);
    for (const GlRun& run : runs)
        for (int i = run.firstDraw; i < run.firstDraw + run.drawCount; ++i) {
            drawn.push_back(run.state);
            if (!needDepth[i]) drawn.back().depthTest = 0;
        }
    // The part of each draw that changes the frame: none of one whose texels
    // there are all clear, or that later draws paint over.
    std::vector<bool> free(drawCount);
    for (int i = 0; i < drawCount; ++i) free[i] = !drawn[i].depthTest;
    const std::vector<GlVisiblePart> parts =
        VisibleParts(batch_.GetCoverage(), free, {0, 0, width_, height_}, MIN_SCISSOR_SAVING);
    std::vector<int> kept;
    kept.reserve(drawCount);
    for (int i = 0; i < drawCount; ++i)
        if (!parts[i].skip) kept.push_back(i);
    // A clear waiting for these draws is needless where they leave nothing
    // of it to see: the colour under a draw painting over the whole frame,
    // the depth when the frame's last draws neither test nor write it (the
    // next frame clears it again before it is read).
    GLbitfield clearMask = ~GLbitfield{0};
    const GlRect screen{0, 0, width_, height_};
    for (int i = 0; i < drawCount; ++i)
        if (free[i] && batch_.GetCoverage()[i].cover.Contains(screen)) clearMask &= ~GLbitfield{GL_COLOR_BUFFER_BIT};
    if (frameEnd && std::none_of(needDepth.begin(), needDepth.end(), [](bool b) { return b; }))
        clearMask &= ~GLbitfield{GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT};
    IssueClear(clearMask);
    struct Kind {
        GlDrawState state;
        GlRect scissor;  // empty: none
        bool operator==(const Kind& other) const { return state == other.state && scissor == other.scissor; }
    };
    std::vector<Kind> distinct;
    std::vector<int> kinds(kept.size());
    std::vector<GlScreenBox> boxes(kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const int i = kept[k];
        Kind key{drawn[i], parts[i].scissor ? parts[i].rect : GlRect{}};
        KeepUnusedSettings(GlDrawState{}, &key.state);
        auto found = std::find(distinct.begin(), distinct.end(), key);
        kinds[k] = static_cast<int>(found - distinct.begin());
        if (found == distinct.end()) distinct.push_back(key);
        boxes[k] = batch_.GetBoxes()[i];
    }
    const std::vector<int> order = DrawOrder(kinds, boxes);
    const int keptCount = static_cast<int>(kept.size());
    std::vector<GLint> firsts(keptCount);
    std::vector<GLsizei> counts(keptCount);
    for (int j = 0; j < keptCount; ++j) {
        firsts[j] = batch_.GetFirsts()[kept[order[j]]];
        counts[j] = batch_.GetCounts()[kept[order[j]]];
    }
    for (int first = 0; first < keptCount;) {
        const Kind& kind = distinct[kinds[order[first]]];
        GlDrawState state = drawn[kept[order[first]]];
        if (appliedKnown_) KeepUnusedSettings(applied_, &state);
        int last = first + 1;
        while (last < keptCount && kinds[order[last]] == kinds[order[first]]) ++last;
        Apply(state);
        ApplyScissor(kind.scissor);
        if (usedProgram_) {
            if (last - first == 1)
                glDrawArrays(state.mode, firsts[first], counts[first]);
            else
                glMultiDrawArrays(state.mode, &firsts[first], &counts[first], last - first);
            ++counts_.drawCalls;
        }
        first = last;
    }
    // Clears and copies of the frame take no scissor.
    ApplyScissor({});
    batch_.Clear();
}

void GlDevice::SetRenderState(D3DRENDERSTATETYPE state, std::uint32_t value) {
    switch (state) {
    case D3DRS_ZENABLE: zEnable_ = value; break;
    case D3DRS_ZFUNC: zFunc_ = value; break;
    case D3DRS_SRCBLEND: srcBlend_ = value; break;
    case D3DRS_DESTBLEND: destBlend_ = value; break;
    case D3DRS_ALPHABLENDENABLE: blendEnable_ = value; break;
    case D3DRS_CULLMODE: cull_ = value; break;
    case D3DRS_ALPHATESTENABLE: alphaTestEnable_ = value; break;
    case D3DRS_ALPHAFUNC: alphaFunc_ = value; break;
    case D3DRS_ALPHAREF: alphaRef_ = value; break;
    // Lighting stays off and shading is always Gouraud: the shader has no other mode.
    default: break;
    }
}

void GlDevice::SetTextureStageState(int stage, D3DTEXTURESTAGESTATETYPE type, std::uint32_t value) {
    // Only stage 0 takes part in drawing; the others stay disabled.
    if (stage != 0) return;
    switch (type) {
    case D3DTSS_COLOROP: colourOp_ = value; break;
    case D3DTSS_MINFILTER: minFilter_ = value; break;
    case D3DTSS_MAGFILTER: magFilter_ = value; break;
    case D3DTSS_MIPFILTER: mipFilter_ = value; break;
    default: break;
    }
}

void GlDevice::SetTexture(int stage, Texture* texture) {
    if (stage < 0 || stage >= 8) return;
    textures_[stage] = texture;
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
    bufferSet_.insert(buffer);
    return buffer;
}

void GlDevice::SetStreamSource(VertexBuffer* buffer, int stride) {
    stream_ = static_cast<GlVertexBuffer*>(buffer);
    stride_ = stride;
}

void GlDevice::SetVertexShader(std::uint32_t) {}

bool GlDevice::SamplesBaseLevelOnly(const unsigned char* vertices, int stride, int count) const {
    auto* texture = static_cast<GlTexture*>(textures_[0]);
    if (!texture || count < 3) return false;
    if (texture->GetLevelCount() == 1) return true;
    D3DMATRIX worldView, m;
    D3DXMatrixMultiply(&worldView, &world_, &view_);
    D3DXMatrixMultiply(&m, &worldView, &projection_);
    // Screen pixels and texels of each vertex; one affine map must carry
    // the first triangle's texels to every vertex (no perspective).
    struct Point { double x, y, u, v; };
    auto at = [&](int i, double* w) {
        const GameVertex p = GameVertexAt(vertices, stride, i);
        double c[4];
        for (int j = 0; j < 4; ++j) c[j] = p.x * m.m[0][j] + p.y * m.m[1][j] + p.z * m.m[2][j] + m.m[3][j];
        *w = c[3];
        return Point{c[0] / c[3] * 0.5 * width_, c[1] / c[3] * 0.5 * height_, p.u * double(texture->GetWidth()),
                     p.v * double(texture->GetHeight())};
    };
    double w0, w;
    const Point a = at(0, &w0), b = at(1, &w), c = at(2, &w);
    const double ex = b.x - a.x, ey = b.y - a.y, fx = c.x - a.x, fy = c.y - a.y;
    const double area = ex * fy - ey * fx;
    if (!(std::fabs(area) > 1e-6)) return false;
    // Texels per pixel along x and y.
    const double dudx = ((b.u - a.u) * fy - (c.u - a.u) * ey) / area, dudy = ((c.u - a.u) * ex - (b.u - a.u) * fx) / area;
    const double dvdx = ((b.v - a.v) * fy - (c.v - a.v) * ey) / area, dvdy = ((c.v - a.v) * ex - (b.v - a.v) * fx) / area;
    for (int i = 0; i < count; ++i) {
        const Point p = at(i, &w);
        if (w != w0) return false;
        const double u = a.u + dudx * (p.x - a.x) + dudy * (p.y - a.y);
        const double v = a.v + dvdx * (p.x - a.x) + dvdy * (p.y - a.y);
        if (std::fabs(u - p.u) > 1e-3 || std::fabs(v - p.v) > 1e-3) return false;
    }
    // At most 1.25 texels a pixel: the level of detail stays well under half.
    const double rho = std::max(std::hypot(dudx, dvdx), std::hypot(dudy, dvdy));
    return rho <= 1.25;
}

namespace {

bool SamplesMips(std::uint32_t minFilter) { return minFilter != GL_NEAREST && minFilter != GL_LINEAR; }

}  // namespace

void GlDevice::DropNeedlessTests(GlDrawState* s, const unsigned char* vertices, int stride, int count) const {
    const bool blendOver = s->blend && s->srcBlend == GL_SRC_ALPHA && s->destBlend == GL_ONE_MINUS_SRC_ALPHA;
    if (!blendOver && !s->alphaFunc) return;
    std::uint32_t alphaLo = 255, alphaHi = 0;
    double u0 = INFINITY, v0 = INFINITY, u1 = -INFINITY, v1 = -INFINITY;
    for (int i = 0; i < count; ++i) {
        const GameVertex vertex = GameVertexAt(vertices, stride, i);
        alphaLo = std::min(alphaLo, vertex.diffuse >> 24);
        alphaHi = std::max(alphaHi, vertex.diffuse >> 24);
        u0 = std::min(u0, double(vertex.u));
        u1 = std::max(u1, double(vertex.u));
        v0 = std::min(v0, double(vertex.v));
        v1 = std::max(v1, double(vertex.v));
    }
    // Texels read with full alpha leave each fragment the alpha of its
    // vertices, which lies between theirs.
    if (s->texture) {
        auto* texture = static_cast<GlTexture*>(textures_[0]);
        if (!texture || !texture->GetOpacity().IsOpaqueIn(u0, v0, u1, v1, SamplesMips(s->minFilter))) return;
    }
    // Source alpha blending with alpha exactly one writes the source as it
    // is; unblended, the rasteriser need not read the frame back.
    if (blendOver && alphaLo == 0xFF) s->blend = 0;
    if (s->alphaFunc && AlphaTestPassesAll(s->alphaFunc, s->alphaRef, alphaLo, alphaHi)) {
        s->alphaFunc = 0;
        s->alphaRef = 0;
    }
}

GlCoverage GlDevice::Coverage(const GlDrawState& s, const unsigned char* vertices, D3DPRIMITIVETYPE type,
                              int count) const {
    GlCoverageStates states;
    states.width = width_;
    states.height = height_;
    auto* texture = static_cast<GlTexture*>(textures_[0]);
    if (s.texture && texture) {
        states.opacity = &texture->GetOpacity();
        states.textureWidth = texture->GetWidth();
        states.textureHeight = texture->GetHeight();
        states.baseLevelOnly = !SamplesMips(s.minFilter);
        states.linear = s.minFilter != GL_NEAREST || s.magFilter != GL_NEAREST;
    }
    states.blend = s.blend != 0;
    states.blendOver = s.blend && s.srcBlend == GL_SRC_ALPHA && s.destBlend == GL_ONE_MINUS_SRC_ALPHA;
    states.alphaFunc = s.alphaFunc;
    states.alphaRef = s.alphaRef;
    return DrawCoverage(states, world_, view_, projection_, vertices, stride_, type, count);
}

void GlDevice::DrawPrimitive(D3DPRIMITIVETYPE type, int startVertex, int primitiveCount) {
    if (!stream_ || stride_ < GAME_VERTEX_STRIDE || startVertex < 0 || primitiveCount <= 0) return;
    int available = stream_->GetSize() / stride_ - startVertex;
    int count = std::min(VerticesForPrimitives(type, primitiveCount), available);
    int primitives = PrimitivesForVertices(type, count);
    if (primitives <= 0) return;
    const unsigned char* vertices = stream_->GetData() + static_cast<std::size_t>(startVertex) * stride_;
    GlDrawState state = CurrentState();
    const int used = VerticesForPrimitives(type, primitives);
    // Nearest mip selection below half a level of minification is the base
    // level: sampled without mips, the rasteriser skips the level choice.
    const bool nearestMip = state.minFilter == GL_NEAREST_MIPMAP_NEAREST || state.minFilter == GL_LINEAR_MIPMAP_NEAREST;
    const std::uint32_t baseFilter = state.minFilter == GL_NEAREST_MIPMAP_NEAREST ? GL_NEAREST : GL_LINEAR;
    if (state.texture && nearestMip && baseFilter == state.magFilter && SamplesBaseLevelOnly(vertices, stride_, used))
        state.minFilter = baseFilter;
    DropNeedlessTests(&state, vertices, stride_, used);
    GlCoverage coverage = Coverage(state, vertices, type, used);
    // Every pixel the draw can touch takes full alpha and passes the test.
    const bool paintsBox = !coverage.box.IsEmpty() && coverage.cover.Contains(coverage.box);
    if ((state.blend || state.alphaFunc) && (coverage.opaqueWhereTouched || paintsBox)) {
        state.blend = 0;
        state.alphaFunc = 0;
        state.alphaRef = 0;
        coverage.reach = coverage.box;
    } else if (state.blend && coverage.opaqueWherePassing) {
        // Every pixel the test lets through takes full alpha: blending
        // would write its colour as it is.
        state.blend = 0;
    }
    GlDepthBounds depth;
    if (state.depthTest) depth = FragmentDepth(world_, view_, projection_, vertices, stride_, used);
    auto* texture = static_cast<GlTexture*>(textures_[0]);
    const int layer = state.arrayTexture ? texture->GetLayer() : 0;
    batch_.AddDraw(state, world_, view_, projection_, vertices, stride_, type, primitives, depth, coverage, layer);
}

Texture* GlDevice::CreateTexture(int width, int height, int levels, D3DFORMAT format) {
    if (width <= 0 || height <= 0 || levels <= 0) return nullptr;
    const bool alpha = format != D3DFMT_X8R8G8B8;
    GlTextureLayer layer;
    GlTexture* texture = nullptr;
    if (pooling_ && GlTexturePool::Takes(width, height) && pool_.Acquire(width, height, levels, alpha, &layer))
        texture = new GlTexture(this, width, height, levels, alpha, layer);
    else
        texture = new GlTexture(this, width, height, levels, alpha);
    ForgetTextureBinding();
    if (!texture->name()) {
        delete texture;
        return nullptr;
    }
    textureSet_.insert(texture);
    return texture;
}

bool GlDevice::CopyBackBuffer(Texture* target) {
    auto* texture = static_cast<GlTexture*>(target);
    if (!texture || !texture->name()) return false;
    FinishPresent();
    Submit();
    while (glGetError() != GL_NO_ERROR) {}
    const int w = std::min(width_, texture->GetWidth()), h = std::min(height_, texture->GetHeight());
    if (target_ == 0) {
        // The window's rows run bottom-up: a blit turns them into the
        // texture's top-down rows. After Present the back buffer still
        // holds the frame presented (checked when the device was made).
        if (!copyFramebuffer_) glGenFramebuffers(1, &copyFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copyFramebuffer_);
        if (texture->IsLayer())
            glFramebufferTextureLayer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture->name(), 0, texture->GetLayer());
        else
            glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name(), 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glBlitFramebuffer(0, height_ - h, w, height_, 0, h, w, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, target_);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        ForgetTextureBinding();
        if (texture->IsLayer()) {
            glBindTexture(GL_TEXTURE_2D_ARRAY, texture->name());
            glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, texture->GetLayer(), 0, 0, w, h);
        } else {
            glBindTexture(GL_TEXTURE_2D, texture->name());
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, w, h);
        }
    }
    texture->MarkCopied();
    return glGetError() == GL_NO_ERROR;
}

Font* GlDevice::CreateFont(const FontDesc& desc) {
    GlFont* font = GlFont::Create(this, desc);
    if (font) fontSet_.insert(font);
    return font;
}

void GlDevice::Clear(std::uint32_t flags, D3DCOLOR color, float z, std::uint32_t stencil) {
    Submit();
    PendingClear& c = pendingClear_;
    if (flags & D3DCLEAR_TARGET) {
        c.mask |= GL_COLOR_BUFFER_BIT;
        c.colour = color;
    }
    if (flags & D3DCLEAR_ZBUFFER) {
        c.mask |= GL_DEPTH_BUFFER_BIT;
        c.depth = z;
        depthFloor_ = std::clamp(z, 0.0f, 1.0f);
    }
    if (flags & D3DCLEAR_STENCIL) {
        c.mask |= GL_STENCIL_BUFFER_BIT;
        c.stencil = static_cast<GLint>(stencil);
    }
}

void GlDevice::IssueClear(GLbitfield mask) {
    const PendingClear c = pendingClear_;
    pendingClear_.mask = 0;
    mask &= c.mask;
    if (!mask) return;
    glClearColor(((c.colour >> 16) & 0xFF) / 255.0f, ((c.colour >> 8) & 0xFF) / 255.0f, (c.colour & 0xFF) / 255.0f,
                 (c.colour >> 24) / 255.0f);
    glClearDepth(c.depth);
    glClearStencil(c.stencil);
    glDepthMask(GL_TRUE);
    glClear(mask);
    // The depth mask is set again by the next run.
    appliedKnown_ = false;
}

bool GlDevice::BeginScene() {
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glViewport(0, 0, width_, height_);
    return true;
}

// The scene's draws wait for Present, which knows the frame is complete.
bool GlDevice::EndScene() { return true; }

bool GlDevice::Present() {
    FinishPresent();
    Submit(true);
    // The rasteriser's threads start on the frame now; the swap that waits
    // for them is left for FinishPresent, so the next frame's work on this
    // thread can run meanwhile.
    glFlush();
    presentPending_ = true;
    return true;
}

void GlDevice::FinishPresent() {
    if (!presentPending_) return;
    presentPending_ = false;
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
    if (target_ == 0) {
        SDL_GL_SwapWindow(window_);
        // A window that changed size takes its frames scaled from now on.
        if (drawableWidth != width_ || drawableHeight != height_) SetTarget(framebuffer_);
        return;
    }
    // The frame scaled to fit, keeping its 4:3 shape, bars around it.
    RECT fit = LetterboxRect(drawableWidth, drawableHeight, width_, height_);
    int x = fit.left, y = fit.top, w = fit.right - fit.left, h = fit.bottom - fit.top;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    // Bars only where the frame leaves room: a full-window blit needs none.
    if (w != drawableWidth || h != drawableHeight) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Framebuffer row 0 is the top; the window's row 0 is the bottom.
    glBlitFramebuffer(0, 0, width_, height_, x, y + h, x + w, y, GL_COLOR_BUFFER_BIT,
                      w == width_ && h == height_ ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(window_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

bool GlDevice::ReadFrame(std::vector<std::uint32_t>* argb) {
    FinishPresent();
    Submit();
    argb->assign(static_cast<std::size_t>(width_) * height_, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target_);
    if (target_ == 0) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE, argb->data());
    // The window's rows come bottom-up.
    if (target_ == 0)
        for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(argb->begin() + top * width_, argb->begin() + (top + 1) * width_,
                             argb->begin() + bottom * width_);
    return glGetError() == GL_NO_ERROR;
}

void GlDevice::DrawTextQuad(GLuint texture, const float xy[4], const float uv[4], D3DCOLOR color) {
    GlDrawState s;
    s.texture = texture;
    s.blend = 1;
    s.srcBlend = GL_SRC_ALPHA;
    s.destBlend = GL_ONE_MINUS_SRC_ALPHA;
    s.depthFunc = GL_LEQUAL;
    s.minFilter = GL_NEAREST;
    s.magFilter = GL_NEAREST;
    // Texel centres on pixel centres: the quad's edges sit half a pixel out.
    const float corners[4] = {xy[0] - 0.5f, xy[1] - 0.5f, xy[2] - 0.5f, xy[3] - 0.5f};
    batch_.AddQuad(s, identity_, pixels_, corners, uv, color);
}

void GlDevice::Forget(GlTexture* texture) {
    // Draws still waiting may show it.
    Submit();
    textureSet_.erase(texture);
    for (Texture*& t : textures_)
        if (t == texture) t = nullptr;
    // A layer goes back to the pool; the array may go with it.
    if (texture->IsLayer()) {
        if (pool_.Release({texture->name(), texture->GetLayer()})) boundArray_ = UNKNOWN_NAME;
    } else if (boundTexture_ == texture->name()) {
        boundTexture_ = UNKNOWN_NAME;
    }
}

void GlDevice::Forget(GlVertexBuffer* buffer) {
    bufferSet_.erase(buffer);
    if (stream_ == buffer) stream_ = nullptr;
}

void GlDevice::Forget(GlFont* font) {
    // Text still waiting shows its atlas.
    Submit();
    fontSet_.erase(font);
}

GlTexture::GlTexture(GlDevice* device, int width, int height, int levels, bool alpha)
    : device_(device), width_(width), height_(height), levels_(levels), opacity_(width, height, levels, alpha) {
    name_ = GlMakeTexture(width, height, levels, alpha, 0);
}

GlTexture::GlTexture(GlDevice* device, int width, int height, int levels, bool alpha, const GlTextureLayer& layer)
    : device_(device), name_(layer.array), isLayer_(true), layer_(layer.layer), width_(width), height_(height),
      levels_(levels), opacity_(width, height, levels, alpha) {}

GlTexture::~GlTexture() {
    if (!device_) return;
    device_->Forget(this);
    if (!isLayer_) glDeleteTextures(1, &name_);
}

bool GlTexture::WriteLevel(int level, const std::uint32_t* argb) {
    if (!device_ || level < 0 || level >= levels_) return false;
    // Draws waiting in the batch show what the texture held before; the
    // write would wait for the frame on its way to the window anyway.
    device_->FinishPresent();
    device_->Submit();
    int w = std::max(1, width_ >> level), h = std::max(1, height_ >> level);
    device_->ForgetTextureBinding();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (isLayer_) {
        glBindTexture(GL_TEXTURE_2D_ARRAY, name_);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer_, w, h, 1, GL_BGRA, GL_UNSIGNED_BYTE, argb);
    } else {
        glBindTexture(GL_TEXTURE_2D, name_);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, argb);
    }
    opacity_.Write(level, argb);
    return true;
}

void GlTexture::MarkCopied() {
    // The frame's alpha is not known texel by texel.
    opacity_.Forget();
}

GlVertexBuffer::~GlVertexBuffer() {
    if (device_) device_->Forget(this);
}

}  // namespace host

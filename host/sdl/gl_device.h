// The drawing device on OpenGL 3.3 core: it keeps the game's device states,
// collects the draws with the states they were made in (gl_batch.h), and
// renders every frame straight into the window when the window can hold it
// as the game expects, or else into a 640 x 480 offscreen framebuffer that
// Present scales into the window.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <set>
#include <vector>

#include "host/graphics.h"
#include "host/sdl/gl_batch.h"
#include "host/sdl/gl_opacity.h"
#include "host/sdl/gl_shader.h"
#include "host/sdl/gl_texture_pool.h"

namespace host {

class GlTexture;
class GlVertexBuffer;
class GlFont;

// What reached GL since the counts were last reset (benchmarks read them).
struct GlCounts {
    long drawCalls = 0;
    long textureBinds = 0;
};

class GlDevice : public GraphicsDevice {
public:
    GlDevice(SDL_Window* window, SDL_GLContext context);
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // Makes the framebuffer, programs and buffers; false when GL refuses.
    bool Init(const PresentParameters& params);

    void SetRenderState(D3DRENDERSTATETYPE state, std::uint32_t value) override;
    void SetTextureStageState(int stage, D3DTEXTURESTAGESTATETYPE type, std::uint32_t value) override;
    void SetTexture(int stage, Texture* texture) override;
    void SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX& matrix) override;
    void GetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix) override;
    VertexBuffer* CreateVertexBuffer(int bytes, std::uint32_t format) override;
    void SetStreamSource(VertexBuffer* buffer, int stride) override;
    void SetVertexShader(std::uint32_t format) override;
    void DrawPrimitive(D3DPRIMITIVETYPE type, int startVertex, int primitiveCount) override;
    Texture* CreateTexture(int width, int height, int levels, D3DFORMAT format) override;
    bool CopyBackBuffer(Texture* target) override;
    Font* CreateFont(const FontDesc& desc) override;
    void Clear(std::uint32_t flags, D3DCOLOR color, float z, std::uint32_t stencil) override;
    bool BeginScene() override;
    bool EndScene() override;
    // Sends the frame to the rasteriser and returns; the swap (and, on the
    // scaled path, the blit into the window before it) waits for
    // FinishPresent, which every draw, clear or read of a frame, texture
    // write and the device's end calls first.
    bool Present() override;
    void FinishPresent() override;

    // The frame as drawn so far, ARGB rows from the top (tests, pictures);
    // after Present, the frame presented.
    bool ReadFrame(std::vector<std::uint32_t>* argb);
    // Frames go straight into the window rather than through the offscreen
    // framebuffer.
    bool DrawsIntoWindow() const { return target_ == 0; }

    // Text: a quad of screen pixels xy (left, top, right, bottom) showing
    // the texture's uv rectangle of coverage in the colour, blended over the
    // frame with states of its own; the device's states stay as they are.
    void DrawTextQuad(GLuint texture, const float xy[4], const float uv[4], D3DCOLOR color);

    // Draws what the batch holds, after the clear made before it; done
    // before anything reads the frame or changes a texture the batch may
    // name, and before other code draws with GL of its own. At the frame's
    // end (Present) the depth the frame wrote is read no more: draws whose
    // depth cannot matter then skip it, and the depth buffer is left
    // undefined until the next frame clears it, as the game's every frame
    // does. Clears that the draws leave nothing of are not made.
    void Submit(bool frameEnd = false);
    // Sends every state to GL again, after other GL code ran in the context
    // (a benchmark's reference drawing) or bound textures of its own. Such
    // code draws only after FinishPresent (or a Submit that clears).
    void ApplyAllStates();
    // Something else bound a texture of its own on unit 0.
    void ForgetTextureBinding() {
        boundTexture_ = UNKNOWN_NAME;
        boundArray_ = UNKNOWN_NAME;
        ++counts_.textureBinds;
    }
    // Resources tell the device they are going, so no binding names them.
    void Forget(GlTexture* texture);
    void Forget(GlVertexBuffer* buffer);
    void Forget(GlFont* font);

    // Small pictures made from now on share array textures (on at the
    // start), or each gets a 2D texture of its own as large ones do.
    void SetTexturePooling(bool on) { pooling_ = on; }

    const GlCounts& GetCounts() const { return counts_; }
    void ResetCounts() { counts_ = {}; }

private:
    static constexpr GLuint UNKNOWN_NAME = ~0u;
    // A draw is cut to the part of it that shows only when that spares at
    // least this many pixels: the cut costs a change of state.
    static constexpr long MIN_SCISSOR_SAVING = 4096;

    // Drops the blending and the alpha test of a draw where they cannot
    // change a pixel: what it samples is opaque and its vertex alphas let
    // every fragment through.
    void DropNeedlessTests(GlDrawState* s, const unsigned char* vertices, int stride, int count) const;
    // Which pixels a draw in the state changes and paints over.
    GlCoverage Coverage(const GlDrawState& s, const unsigned char* vertices, D3DPRIMITIVETYPE type, int count) const;
    // The draw samples only the first mip level whatever its filter says.
    bool SamplesBaseLevelOnly(const unsigned char* vertices, int stride, int count) const;

    struct ProgramSlot {
        GlProgram program;
        bool built = false;
        bool uploaded = false;  // view and projection below are the program's
        D3DMATRIX view, projection;
        float alphaRef = -1;
    };

    void MakeCurrent() const;
    // The window can take the frames itself: same size, no alpha, the depth
    // and stencil asked for, rows flippable, and its back buffer kept across
    // a swap (the screenshot copies the frame after it was presented).
    bool WindowTakesFrames(GLenum depthAttachment, GLenum depthInternal);
    // Draws go to the window (0) or the offscreen framebuffer from now on.
    void SetTarget(GLuint framebuffer);
    GlDrawState CurrentState() const;
    ProgramSlot* GetProgram(GlSamplerKind sampler, std::uint32_t alphaFunc);
    GLuint GetSampler(GLint minFilter, GLint magFilter);
    // Sets what differs between the state GL has and the run's.
    void Apply(const GlDrawState& state);
    // Carries out the waiting clear, as far as the mask keeps of it.
    void IssueClear(GLbitfield mask);
    // Draws from now on change only the pixels of the rectangle (rows from
    // the top), or any pixel when it is empty.
    void ApplyScissor(const GlRect& rect);

    SDL_Window* window_;
    SDL_GLContext context_;
    int width_ = 0, height_ = 0;
    GLuint framebuffer_ = 0, colourBuffer_ = 0, depthBuffer_ = 0;
    // Where the frame is drawn: 0 for the window itself, or framebuffer_.
    GLuint target_ = 0;
    // Receives the screenshot's flipped copy when frames are in the window.
    GLuint copyFramebuffer_ = 0;
    PFNGLCLIPCONTROLPROC clipControl_ = nullptr;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0;
    ProgramSlot programs_[SAMPLER_KINDS][8];
    struct Sampler {
        GLint minFilter, magFilter;
        GLuint name;
    };
    std::vector<Sampler> samplers_;
    D3DMATRIX pixels_, identity_;  // the text quads' projection and view

    std::uint32_t zEnable_ = 1, zFunc_ = 4, srcBlend_ = 5, destBlend_ = 6, cull_ = 1;
    std::uint32_t alphaTestEnable_ = 0, alphaRef_ = 0, alphaFunc_ = 8, blendEnable_ = 0;
    std::uint32_t colourOp_ = 4, minFilter_ = 1, magFilter_ = 1, mipFilter_ = 0;
    Texture* textures_[8] = {};
    D3DMATRIX world_, view_, projection_;
    GlVertexBuffer* stream_ = nullptr;
    int stride_ = GAME_VERTEX_STRIDE;

    GlBatch batch_;
    // The clear the game asked for, made when the draws after it reach GL.
    struct PendingClear {
        GLbitfield mask = 0;
        D3DCOLOR colour = 0;
        float depth = 1;
        GLint stencil = 0;
    } pendingClear_;
    // A lower bound of every depth in the buffer (0 before the first clear).
    float depthFloor_ = 0;
    // What GL holds now; nothing is known after foreign GL calls.
    GlDrawState applied_;
    bool appliedKnown_ = false;
    // Unit 0's 2D and 2D array textures, and its sampler.
    GLuint boundTexture_ = UNKNOWN_NAME, boundArray_ = UNKNOWN_NAME, boundSampler_ = UNKNOWN_NAME;
    bool scissorOn_ = false;
    GlRect scissor_;
    const ProgramSlot* usedProgram_ = nullptr;

    // Present left the swap for FinishPresent.
    bool presentPending_ = false;
    GlCounts counts_;
    std::set<GlTexture*> textureSet_;
    std::set<GlVertexBuffer*> bufferSet_;
    std::set<GlFont*> fontSet_;
    GlTexturePool pool_;
    bool pooling_ = true;
};

class GlTexture : public Texture {
public:
    // A picture in a 2D texture of its own.
    GlTexture(GlDevice* device, int width, int height, int levels, bool alpha);
    // A picture in a layer of an array texture the pool gave it.
    GlTexture(GlDevice* device, int width, int height, int levels, bool alpha, const GlTextureLayer& layer);
    ~GlTexture() override;
    int GetWidth() const override { return width_; }
    int GetHeight() const override { return height_; }
    int GetLevelCount() const override { return levels_; }
    bool WriteLevel(int level, const std::uint32_t* argb) override;

    // The GL texture its texels are in: its own, or its layer's array.
    GLuint name() const { return name_; }
    bool IsLayer() const { return isLayer_; }
    int GetLayer() const { return layer_; }
    void Orphan() { device_ = nullptr; name_ = 0; }
    // Where its levels have full alpha.
    const GlOpacity& GetOpacity() const { return opacity_; }
    // Its texels were replaced by a copy of the frame.
    void MarkCopied();

private:
    GlDevice* device_;
    GLuint name_ = 0;
    bool isLayer_ = false;
    int layer_ = 0;
    int width_, height_, levels_;
    GlOpacity opacity_;
};

// Vertex memory on the CPU: draws copy what they use into the device's batch.
class GlVertexBuffer : public VertexBuffer {
public:
    GlVertexBuffer(GlDevice* device, int bytes) : device_(device), shadow_(bytes, 0) {}
    ~GlVertexBuffer() override;
    int GetSize() const override { return static_cast<int>(shadow_.size()); }
    void* Lock() override { return shadow_.data(); }
    bool Unlock() override { return device_ != nullptr; }

    const unsigned char* GetData() const { return shadow_.data(); }
    void Orphan() { device_ = nullptr; }

private:
    GlDevice* device_;
    std::vector<unsigned char> shadow_;
};

}  // namespace host

// The drawing device on OpenGL 3.3 core: it keeps the game's device states,
// turns them into GL state at each draw, and renders every frame into a
// 640 x 480 offscreen framebuffer that Present shows in the window.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <set>
#include <vector>

#include "host/graphics.h"
#include "host/sdl/gl_shader.h"

namespace host {

class GlTexture;
class GlVertexBuffer;
class GlFont;

class GlDevice : public GraphicsDevice {
public:
    GlDevice(SDL_Window* window, SDL_GLContext context);
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // Makes the framebuffer, program and buffers; false when GL refuses.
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
    bool Present() override;

    // The frame as drawn so far, ARGB rows from the top (tests, pictures).
    bool ReadFrame(std::vector<std::uint32_t>* argb) const;

    // Text drawing: a texture of coverage drawn over the rectangle in the
    // colour, with its own GL states, which are then set back.
    void DrawTextImage(GLuint texture, const RECT& rect, D3DCOLOR color);

    // Something bound another texture on unit 0: bind the stage's again.
    void RestoreTextureBinding();
    // Resources tell the device they are going, so no binding names them.
    void Forget(GlTexture* texture);
    void Forget(GlVertexBuffer* buffer);
    void Forget(GlFont* font);

private:
    void MakeCurrent() const;
    // Sends every mirrored state to GL.
    void ApplyAllStates();
    void ApplyBlend();
    void ApplyDepth();
    void ApplyCull();
    void ApplySampler();
    void ApplyTexture();
    void ApplyTransforms();
    void BindVertexLayout(GLuint buffer, int stride);

    SDL_Window* window_;
    SDL_GLContext context_;
    int width_ = 0, height_ = 0;
    GLuint framebuffer_ = 0, colourBuffer_ = 0, depthBuffer_ = 0;
    GLuint vertexArray_ = 0, sampler_ = 0, textQuad_ = 0;
    GlProgram program_;

    std::uint32_t zEnable_ = 1, zFunc_ = 4, srcBlend_ = 5, destBlend_ = 6, cull_ = 1;
    std::uint32_t alphaTestEnable_ = 0, alphaRef_ = 0, alphaFunc_ = 8, blendEnable_ = 0;
    std::uint32_t colourOp_ = 4, minFilter_ = 1, magFilter_ = 1, mipFilter_ = 0;
    Texture* textures_[8] = {};
    GlTexture* boundTexture_ = nullptr;
    D3DMATRIX world_, view_, projection_;
    D3DMATRIX uploaded_[3];  // what the program holds: world, view, projection
    bool transformsDirty_ = true;
    GlVertexBuffer* stream_ = nullptr;
    int stride_ = GAME_VERTEX_STRIDE;

    std::set<GlTexture*> textureSet_;
    std::set<GlVertexBuffer*> bufferSet_;
    std::set<GlFont*> fontSet_;
};

class GlTexture : public Texture {
public:
    GlTexture(GlDevice* device, int width, int height, int levels, bool alpha);
    ~GlTexture() override;
    int GetWidth() const override { return width_; }
    int GetHeight() const override { return height_; }
    int GetLevelCount() const override { return levels_; }
    bool WriteLevel(int level, const std::uint32_t* argb) override;

    GLuint name() const { return name_; }
    void Orphan() { device_ = nullptr; name_ = 0; }

private:
    GlDevice* device_;
    GLuint name_ = 0;
    int width_, height_, levels_;
};

class GlVertexBuffer : public VertexBuffer {
public:
    GlVertexBuffer(GlDevice* device, int bytes);
    ~GlVertexBuffer() override;
    int GetSize() const override { return static_cast<int>(shadow_.size()); }
    // The CPU copy: written between Lock and Unlock, sent to GL by Unlock.
    void* Lock() override { return shadow_.data(); }
    bool Unlock() override;

    GLuint name() const { return name_; }
    void Orphan() { device_ = nullptr; name_ = 0; }

private:
    GlDevice* device_;
    GLuint name_ = 0;
    std::vector<unsigned char> shadow_;
};

}  // namespace host

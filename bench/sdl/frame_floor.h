// The floor a drawing benchmark is measured against: the quads of one frame
// as the game drew them (same textures, sizes, blend and depth states),
// recorded once and then drawn by the shortest OpenGL path there is: one
// buffer upload, one draw call per run of equal states, a shader without
// branches.
#pragma once

#include <cstdint>
#include <vector>

#include "host/graphics.h"
#include "host/sdl/gl_shader.h"

namespace host {
class GlDevice;
}  // namespace host

namespace bench {

// The states a recorded run of triangles was drawn with.
struct FloorState {
    GLuint texture = 0;  // 0: untextured
    int layer = -1;      // of a 2D array texture; -1: a 2D texture
    bool blend = true, depthTest = true;
    std::uint32_t srcBlend = 5, destBlend = 6, depthFunc = 4;
    std::uint32_t minFilter = 1, magFilter = 1, mipFilter = 1;
    bool operator==(const FloorState&) const = default;
};

struct FloorVertex {
    float x, y, z, w;  // clip space, as the game's shader makes it
    std::uint32_t diffuse;
    float u, v;
};

struct FloorRun {
    FloorState state;
    int first = 0, count = 0;  // vertices of a triangle list
};

struct FloorFrame {
    std::vector<FloorVertex> vertices;
    std::vector<FloorRun> runs;
    int draws = 0;    // draw calls the game made
    int skipped = 0;  // lines and points, which the floor leaves out
};

// Stands in for the game's device while frames are drawn, passing every
// call on and keeping the frame's triangles with their states.
class FloorRecorder : public host::GraphicsDevice {
public:
    explicit FloorRecorder(host::GraphicsDevice* inner);
    // Puts itself in the graphics object's place until Stop.
    void Start();
    void Stop();
    // The draws since the last Clear.
    const FloorFrame& GetFrame() const { return frame_; }

    void SetRenderState(D3DRENDERSTATETYPE state, std::uint32_t value) override;
    void SetTextureStageState(int stage, D3DTEXTURESTAGESTATETYPE type, std::uint32_t value) override;
    void SetTexture(int stage, host::Texture* texture) override;
    void SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX& matrix) override;
    void GetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix) override;
    host::VertexBuffer* CreateVertexBuffer(int bytes, std::uint32_t format) override;
    void SetStreamSource(host::VertexBuffer* buffer, int stride) override;
    void SetVertexShader(std::uint32_t format) override;
    void DrawPrimitive(D3DPRIMITIVETYPE type, int startVertex, int primitiveCount) override;
    host::Texture* CreateTexture(int width, int height, int levels, D3DFORMAT format) override;
    bool CopyBackBuffer(host::Texture* target) override;
    host::Font* CreateFont(const host::FontDesc& desc) override;
    void Clear(std::uint32_t flags, D3DCOLOR color, float z, std::uint32_t stencil) override;
    bool BeginScene() override;
    bool EndScene() override;
    bool Present() override;
    void FinishPresent() override;

private:
    host::GraphicsDevice* inner_;
    host::GraphicsDevice* replaced_ = nullptr;
    FloorState state_;
    std::uint32_t colourOp_ = 4;
    host::Texture* texture_ = nullptr;
    D3DMATRIX world_, view_, projection_;
    host::VertexBuffer* stream_ = nullptr;
    int stride_ = host::GAME_VERTEX_STRIDE;
    FloorFrame frame_;
};

// Draws a recorded frame into whatever framebuffer is bound.
class FloorRenderer {
public:
    FloorRenderer() = default;
    ~FloorRenderer();
    FloorRenderer(const FloorRenderer&) = delete;
    FloorRenderer& operator=(const FloorRenderer&) = delete;
    bool Init();
    // Every GL state it sets stays set: the device must apply its own again.
    void Draw(const FloorFrame& frame);
    // A whole frame over the device's clear, the device's states applied
    // again after it, ready for Present.
    void DrawFrame(host::GlDevice* device, const FloorFrame& frame);
    int GetDrawCalls() const { return drawCalls_; }

private:
    // Programs sampling a 2D texture and a layer of a 2D array.
    GLuint program_ = 0, arrayProgram_ = 0, vertexArray_ = 0, buffer_ = 0, sampler_ = 0, white_ = 0;
    GLint layer_ = -1;  // arrayProgram_'s layer
    int drawCalls_ = 0;
};

}  // namespace bench

// The drawing device the platform layer stands on: an adapter that makes a
// device for a window, and the device with its textures, vertex buffers and
// fonts. Codes and maths types are those of host/d3d_types.h.
#pragma once

#include <cstdint>
#include <cstring>

#include "host/d3d_types.h"

namespace host {

class Window;

// The one vertex layout the backends draw: position, normal, diffuse,
// specular, u v; 40 bytes.
struct GameVertex {
    float x, y, z;
    float nx, ny, nz;
    D3DCOLOR diffuse;   // ARGB
    D3DCOLOR specular;  // carried, never used
    float u, v;
};
constexpr std::uint32_t GAME_VERTEX_FORMAT =
    D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEX1;
constexpr int GAME_VERTEX_STRIDE = static_cast<int>(sizeof(GameVertex));
static_assert(GAME_VERTEX_STRIDE == 40, "the vertex format names 40 bytes");

// Vertex i of a stream whose vertices lie stride bytes apart (stride at
// least GAME_VERTEX_STRIDE); read by copy, the stream need not be aligned.
inline GameVertex GameVertexAt(const unsigned char* vertices, int stride, int i) {
    GameVertex v;
    std::memcpy(&v, vertices + static_cast<std::size_t>(i) * static_cast<std::size_t>(stride), sizeof v);
    return v;
}

// Vertices that primitiveCount primitives of the type read.
constexpr int VerticesForPrimitives(D3DPRIMITIVETYPE type, int primitiveCount) {
    switch (type) {
    case D3DPT_TRIANGLELIST: return primitiveCount * 3;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN: return primitiveCount + 2;
    case D3DPT_LINELIST: return primitiveCount * 2;
    case D3DPT_LINESTRIP: return primitiveCount + 1;
    default: return primitiveCount;
    }
}

struct DisplayMode {
    int width, height, refreshRate;
    D3DFORMAT format;
};

struct PresentParameters {
    int backBufferWidth, backBufferHeight;
    D3DFORMAT backBufferFormat;
    bool windowed;
    D3DFORMAT depthStencilFormat;
};

struct FontDesc {
    int height;  // cell height in pixels
    int weight;
    int charSet;
    const char* faceName;  // UTF-8
};

// A texture of one or more levels; level 0 is width x height.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual int GetLevelCount() const = 0;
    // Fills one level with ARGB pixels, rows top to bottom.
    virtual bool WriteLevel(int level, const std::uint32_t* argb) = 0;
};

// Vertex memory the caller writes between Lock and Unlock.
class VertexBuffer {
public:
    virtual ~VertexBuffer() = default;
    virtual int GetSize() const = 0;  // bytes
    virtual void* Lock() = 0;  // null on failure
    virtual bool Unlock() = 0;
};

// One face at one size. Draws between Begin and End, leaving every device
// state it touches as it found it.
class Font {
public:
    virtual ~Font() = default;
    virtual bool Begin() = 0;
    virtual bool End() = 0;
    // Draws one line of UTF-8 text into the rectangle, clipped to it.
    virtual bool DrawText(const char* text, const RECT& rect, std::uint32_t format,
                          D3DCOLOR color) = 0;
    // How many pixels right of its rectangle's left edge one line of UTF-8
    // text reaches when drawn, unclipped.
    virtual int MeasureText(const char* text) = 0;
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    virtual void SetRenderState(D3DRENDERSTATETYPE state, std::uint32_t value) = 0;
    virtual void SetTextureStageState(int stage, D3DTEXTURESTAGESTATETYPE type,
                                      std::uint32_t value) = 0;
    virtual void SetTexture(int stage, Texture* texture) = 0;
    virtual void SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX& matrix) = 0;
    virtual void GetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix) = 0;

    virtual VertexBuffer* CreateVertexBuffer(int bytes, std::uint32_t format) = 0;
    virtual void SetStreamSource(VertexBuffer* buffer, int stride) = 0;
    virtual void SetVertexShader(std::uint32_t format) = 0;
    virtual void DrawPrimitive(D3DPRIMITIVETYPE type, int startVertex, int primitiveCount) = 0;

    virtual Texture* CreateTexture(int width, int height, int levels, D3DFORMAT format) = 0;
    // Copies the top-left texture-size rectangle of the last frame drawn.
    virtual bool CopyBackBuffer(Texture* target) = 0;
    virtual Font* CreateFont(const FontDesc& desc) = 0;

    virtual void Clear(std::uint32_t flags, D3DCOLOR color, float z, std::uint32_t stencil) = 0;
    virtual bool BeginScene() = 0;
    virtual bool EndScene() = 0;
    // May return with the frame still on its way to the window, so that
    // the next frame's work overlaps its drawing; the device finishes it
    // before it draws or reads a frame again.
    virtual bool Present() = 0;
    // Makes the frame presented last reach the window now (the loop calls it
    // before it sleeps). Devices that show each frame in Present have
    // nothing to finish.
    virtual void FinishPresent() {}
};

class Graphics {
public:
    virtual ~Graphics() = default;
    virtual bool GetAdapterDisplayMode(DisplayMode* mode) = 0;
    // Null when the device cannot be made with these parameters.
    virtual GraphicsDevice* CreateDevice(Window* window, const PresentParameters& params) = 0;
};

// The installed implementation (the program's entry installs the real one,
// tests a fake); null when none is installed.
void SetGraphics(Graphics* graphics);
Graphics* GetGraphics();

}  // namespace host

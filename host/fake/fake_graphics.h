// A recording drawing device for tests: it keeps the states it was given,
// logs every call that reaches it, copies each draw's vertices, and refuses
// the steps a test names.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/graphics.h"

namespace host {

class FakeTexture;

// One DrawPrimitive that reached the device, with the states in force.
struct FakeDraw {
    D3DPRIMITIVETYPE type;
    int primitiveCount;
    std::vector<GameVertex> vertices;  // the vertices the primitives use
    const Texture* texture;
    std::uint32_t zEnable, zFunc, srcBlend, destBlend, minFilter, magFilter;
    D3DMATRIX world, view, projection;
};

struct FakeText {
    std::string text;
    RECT rect;
    std::uint32_t format;
    D3DCOLOR color;
    int fontHeight;
};

// What the fake refuses; tests set these before the step they exercise.
struct FakeGraphicsFailures {
    bool displayMode = false;
    std::set<D3DFORMAT> depthFormats;  // device creation refused for these
    int textures = 0;        // the next n texture creations fail
    int vertexBuffers = 0;   // the next n vertex buffer creations fail
    int locks = 0;           // the next n vertex buffer locks fail
    int fonts = 0;           // the next n font creations fail
    bool fontBegin = false;
    bool copyBackBuffer = false;
};

class FakeDevice;

class FakeGraphics : public Graphics {
public:
    FakeGraphicsFailures fail;
    std::vector<std::string> calls;  // every call that reached the adapter or device
    // Off: calls, draws and texts are not kept, for runs too long to log.
    bool record = true;
    FakeDevice* device = nullptr;    // the live device (owned by its user), or null
    int liveTextures = 0;
    int liveVertexBuffers = 0;
    int liveFonts = 0;

    bool GetAdapterDisplayMode(DisplayMode* mode) override;
    GraphicsDevice* CreateDevice(Window* window, const PresentParameters& params) override;

    // Calls recorded whose text starts with the prefix.
    int CountCalls(const std::string& prefix) const;
    void Log(const std::string& call) {
        if (record) calls.push_back(call);
    }
    // The call's name and its arguments, formatted only when recording.
    void Log(const char* name, std::initializer_list<long long> args);
};

class FakeDevice : public GraphicsDevice {
public:
    explicit FakeDevice(FakeGraphics* owner, const PresentParameters& params);
    ~FakeDevice() override;

    FakeGraphics* owner;
    PresentParameters params;
    std::map<std::uint32_t, std::uint32_t> renderStates;
    std::map<std::pair<int, std::uint32_t>, std::uint32_t> stageStates;
    Texture* textures[8] = {};
    std::map<std::uint32_t, D3DMATRIX> transforms;
    std::vector<FakeDraw> draws;
    std::vector<FakeText> texts;
    int presents = 0;
    D3DCOLOR lastClearColor = 0;
    // What CopyBackBuffer writes into level 0 of its target, when set.
    std::vector<std::uint32_t> backBuffer;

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
    void FinishPresent() override;

    std::uint32_t RenderState(std::uint32_t state) const;
    std::uint32_t StageState(int stage, std::uint32_t type) const;
    void ForgetTexture(const Texture* texture);

private:
    VertexBuffer* stream_ = nullptr;
};

class FakeTexture : public Texture {
public:
    FakeTexture(FakeGraphics* owner, int width, int height, int levels);
    ~FakeTexture() override;
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    int GetLevelCount() const override { return static_cast<int>(levels.size()); }
    bool WriteLevel(int level, const std::uint32_t* argb) override;

    FakeGraphics* owner;
    int width, height;
    std::vector<std::vector<std::uint32_t>> levels;
};

class FakeVertexBuffer : public VertexBuffer {
public:
    FakeVertexBuffer(FakeGraphics* owner, int bytes);
    ~FakeVertexBuffer() override;
    int GetSize() const override { return static_cast<int>(bytes.size()); }
    void* Lock() override;
    bool Unlock() override;

    FakeGraphics* owner;
    std::vector<unsigned char> bytes;
    int lockCount = 0;
    bool locked = false;
};

class FakeFont : public Font {
public:
    FakeFont(FakeGraphics* owner, const FontDesc& desc);
    ~FakeFont() override;
    bool Begin() override;
    bool End() override;
    bool DrawText(const char* text, const RECT& rect, std::uint32_t format, D3DCOLOR color) override;
    // Half the height for ASCII and half-width forms, the height for the rest.
    int MeasureText(const char* text) override;

    FakeGraphics* owner;
    int height;
    std::string face;
    bool begun = false;
};

}  // namespace host

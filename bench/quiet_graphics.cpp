// The benchmarks' silent drawing device (see quiet_graphics.h).
#include "quiet_graphics.h"

#include "host/d3dx_math.h"

namespace bench {

namespace {

// Implements the host's graphics interfaces with objects that accept every call and draw nothing.
// The factory at the end hands out a device, and the device makes the textures, vertex buffers and
// fonts. Only what a caller may read back is kept: texture sizes, vertex memory and three
// matrices. Neither the factory nor the device holds on to what it creates, so neither of them
// frees it.
class QuietTexture : public host::Texture {
public:
    QuietTexture(int width, int height, int levels) : width_(width), height_(height), levels_(levels) {}
    int GetWidth() const override { return width_; }
    int GetHeight() const override { return height_; }
    int GetLevelCount() const override { return levels_; }
    // The pixels are never read or stored; only the success matters to the caller.
    bool WriteLevel(int, const std::uint32_t*) override { return true; }

private:
    int width_, height_, levels_;
};

class QuietVertexBuffer : public host::VertexBuffer {
public:
    explicit QuietVertexBuffer(int bytes) : bytes_(bytes) {}
    int GetSize() const override { return static_cast<int>(bytes_.size()); }
    // Gives the same zero-filled array each time. It never changes size, so the address holds for
    // the buffer's life and earlier vertices stay in place between locks.
    void* Lock() override { return bytes_.data(); }
    bool Unlock() override { return true; }

private:
    std::vector<unsigned char> bytes_;
};

class QuietFont : public host::Font {
public:
    bool Begin() override { return true; }
    bool End() override { return true; }
    bool DrawText(const char*, const RECT&, std::uint32_t, D3DCOLOR) override { return true; }
    // All text is 0 wide here, so a layout built on this width sees every string as empty.
    int MeasureText(const char*) override { return 0; }
};

class QuietDevice : public host::GraphicsDevice {
public:
    QuietDevice() {
        // Lets a transform be read before it is first set: it comes back as the identity.
        for (D3DMATRIX* m : {&world_, &view_, &projection_}) D3DXMatrixIdentity(m);
    }
    void SetRenderState(D3DRENDERSTATETYPE, std::uint32_t) override {}
    void SetTextureStageState(int, D3DTEXTURESTAGESTATETYPE, std::uint32_t) override {}
    void SetTexture(int, host::Texture*) override {}
    void SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX& matrix) override { *Transform(type) = matrix; }
    void GetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix) override { *matrix = *Transform(type); }
    host::VertexBuffer* CreateVertexBuffer(int bytes, std::uint32_t) override {
        // A size of zero or less gives null; a negative one would otherwise turn into a huge
        // length for the vector.
        return bytes > 0 ? new QuietVertexBuffer(bytes) : nullptr;
    }
    void SetStreamSource(host::VertexBuffer*, int) override {}
    void SetVertexShader(std::uint32_t) override {}
    void DrawPrimitive(D3DPRIMITIVETYPE, int, int) override {}
    host::Texture* CreateTexture(int width, int height, int levels, D3DFORMAT) override {
        return new QuietTexture(width, height, levels);
    }
    bool CopyBackBuffer(host::Texture*) override { return true; }
    host::Font* CreateFont(const host::FontDesc&) override { return new QuietFont; }
    void Clear(std::uint32_t, D3DCOLOR, float, std::uint32_t) override {}
    bool BeginScene() override { return true; }
    bool EndScene() override { return true; }
    bool Present() override { return true; }

private:
    // Setting and getting share this choice, so a matrix reads back as it was set. Any type other
    // than world or view uses the projection matrix.
    D3DMATRIX* Transform(D3DTRANSFORMSTATETYPE type) {
        return type == D3DTS_WORLD ? &world_ : type == D3DTS_VIEW ? &view_ : &projection_;
    }
    D3DMATRIX world_, view_, projection_;
};

}  // namespace

// Reports one fixed mode, whatever display the machine has, so results don't hang on a real
// screen.
bool QuietGraphics::GetAdapterDisplayMode(host::DisplayMode* mode) {
    *mode = {640, 480, 60, D3DFMT_X8R8G8B8};
    return true;
}

// The window and the parameters are ignored, so the device has the same behaviour for any window
// or requested mode.
host::GraphicsDevice* QuietGraphics::CreateDevice(host::Window*, const host::PresentParameters&) {
    return new QuietDevice;
}

}  // namespace bench

// How the device hands its collected draws to GL: neighbours that GL draws
// alike share one call.
#include <cstring>
#include <memory>

#include "graphics_fixture.h"

namespace {

using SubmitTest = RealGraphicsTest;

host::GlDevice* Gl() { return static_cast<host::GlDevice*>(g_direct3d->device); }

constexpr D3DCOLOR RED = 0xFFFF0000, GREEN = 0xFF00FF00;

// Untextured quads under identity matrices: x, y from -1 to 1 with y up,
// z the depth. The states the tests change go back to the ones the
// graphics object starts with.
class Quads {
public:
    Quads() {
        buffer_.reset(Gl()->CreateVertexBuffer(4 * host::GAME_VERTEX_STRIDE, host::GAME_VERTEX_FORMAT));
        D3DMATRIX identity;
        D3DXMatrixIdentity(&identity);
        for (int i = 0; i < 3; ++i) {
            Gl()->GetTransform(TYPES[i], &kept_[i]);
            Gl()->SetTransform(TYPES[i], identity);
        }
        g_direct3d->SetTexture(0, static_cast<CD3Dtexture*>(nullptr));
    }
    ~Quads() {
        for (int i = 0; i < 3; ++i) Gl()->SetTransform(TYPES[i], kept_[i]);
        g_direct3d->SetZEnable(true);
        g_direct3d->SetZFunc(D3DCMP_LESSEQUAL);
        g_direct3d->SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
        Gl()->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    }
    void Draw(float x0, float y0, float x1, float y1, float z, D3DCOLOR colour) {
        auto* bytes = static_cast<unsigned char*>(buffer_->Lock());
        std::memset(bytes, 0, 4 * host::GAME_VERTEX_STRIDE);
        for (int i = 0; i < 4; ++i) {
            const float p[3] = {i % 2 ? x1 : x0, i < 2 ? y1 : y0, z};
            std::memcpy(bytes + i * host::GAME_VERTEX_STRIDE, p, sizeof p);
            std::memcpy(bytes + i * host::GAME_VERTEX_STRIDE + 24, &colour, 4);
        }
        buffer_->Unlock();
        Gl()->SetStreamSource(buffer_.get(), host::GAME_VERTEX_STRIDE);
        Gl()->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    }

private:
    static constexpr D3DTRANSFORMSTATETYPE TYPES[3] = {D3DTS_WORLD, D3DTS_VIEW, D3DTS_PROJECTION};
    std::unique_ptr<host::VertexBuffer> buffer_;
    D3DMATRIX kept_[3];
};

TEST_F(SubmitTest, DrawsMadeInStatesThatDrawAlikeShareOneCall) {
    Quads quads;
    BeginFrame(0xFF000000);
    Device()->ResetCounts();
    // Depth and blending off: the depth function and blend factors the two
    // draws were made with mean nothing then.
    g_direct3d->SetZEnable(false);
    Device()->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    quads.Draw(-0.9f, -0.5f, -0.5f, 0.5f, 0.5f, RED);
    g_direct3d->SetZFunc(D3DCMP_LESS);
    g_direct3d->SetBlend(D3DBLEND_ONE, D3DBLEND_ZERO);
    quads.Draw(-0.4f, -0.5f, 0.0f, 0.5f, 0.5f, GREEN);
    std::vector<std::uint32_t> frame = EndFrame();
    EXPECT_EQ(At(frame, 64, 240), RED);
    EXPECT_EQ(At(frame, 256, 240), GREEN);
    EXPECT_EQ(At(frame, 420, 240), 0xFF000000u);
    EXPECT_EQ(Device()->GetCounts().drawCalls, 1);
}

}  // namespace

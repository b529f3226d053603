// How the device hands its collected draws to GL: neighbours that GL draws
// alike share one call.
#include <cstring>
#include <memory>

#include "graphics_fixture.h"
#include "platform/sprite.h"
#include "platform/texture.h"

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

// A 64 x 64 picture of texels colour(x, y), clear where the colour's alpha is 0.
std::unique_ptr<CD3Dtexture> Picture(std::uint32_t (*colour)(int x, int y)) {
    host::Texture* texture = Gl()->CreateTexture(64, 64, 1, D3DFMT_A8R8G8B8);
    std::vector<std::uint32_t> texels(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) texels[y * 64 + x] = colour(x, y);
    texture->WriteLevel(0, texels.data());
    auto picture = std::make_unique<CD3Dtexture>();
    picture->Attach(texture);
    return picture;
}

// Scenery in layers, as on the first stage: a sky, a layer clear above and
// opaque below, a veil on its lower half and a band painting over the veil.
// Hidden parts and clear texels are left out, and the frame is the one the
// same draws make when each reaches GL on its own.
TEST_F(SubmitTest, PartsPaintedOverOrClearAreLeftOutAndTheFrameStaysTheSame) {
    auto sky = Picture([](int x, int y) { return 0xFF000000u | (x * 4) << 16 | (y * 4) << 8 | 0x80; });
    auto layer = Picture([](int x, int y) { return y < 32 ? 0x00FF00FFu : 0xFF000000u | (x * 3) << 8 | y; });
    auto band = Picture([](int x, int y) { return 0xFF000000u | (x ^ y) << 18 | 0x3000; });
    auto white = Picture([](int, int) { return 0xFFFFFFFFu; });
    CD3Dsprite2D skySprite(0, 0, 640, 480), layerSprite(0, 0, 640, 480), veil(0, 0, 640, 240), bandSprite(-4, -4, 644, 240);
    skySprite.SetTexture(sky.get());
    skySprite.SetUV(0, 0, 64, 64);
    layerSprite.SetTexture(layer.get());
    layerSprite.SetUV(4, 4, 60, 60);
    veil.SetTexture(white.get());
    veil.SetUV(4, 4, 60, 60);
    veil.SetColor(255, 0, 0, 128);
    bandSprite.SetTexture(band.get());
    bandSprite.SetUV(4, 4, 60, 60);
    for (CD3Dsprite2D* sprite : {&skySprite, &layerSprite, &bandSprite}) sprite->SetSmooth(true);

    // Scenery is drawn without depth, as the stage draws it.
    g_direct3d->SetZEnable(false);
    auto drawFrame = [&](bool eachOnItsOwn) {
        BeginFrame(0xFF000000);
        Device()->ResetCounts();
        std::vector<std::uint32_t> ignored;
        auto draw = [&](CD3Dsprite2D& sprite, float y) {
            sprite.Draw(0, y, 0);
            if (eachOnItsOwn) Device()->ReadFrame(&ignored);
        };
        draw(skySprite, 0);
        draw(layerSprite, 0);
        draw(veil, 240);
        draw(bandSprite, 240);
        return EndFrame();
    };
    const std::vector<std::uint32_t> alone = drawFrame(true), batched = drawFrame(false);
    EXPECT_EQ(Device()->GetCounts().drawCalls, 3);  // the veil is painted over whole
    EXPECT_TRUE(batched == alone);
    // The layer's clear half leaves the sky; the band hides the veil.
    EXPECT_EQ(At(batched, 320, 40) & 0xFF, 0x80u);
    EXPECT_EQ(At(batched, 300, 400) & 0xFFFF, 0x3000u);
    g_direct3d->SetZEnable(true);
    for (auto* picture : {sky.get(), layer.get(), band.get(), white.get()}) ReleaseDeviceTexture(picture->GetTexture());
}

// A clear is left out only where the frame's draws leave nothing of it:
// its colour shows wherever no draw paints, and its depth is made whenever
// the draws test depth, even after frames that skipped it.
TEST_F(SubmitTest, ClearsAreLeftOutOnlyWhereNothingOfThemWouldShow) {
    constexpr D3DCOLOR BLUE = 0xFF0000FF, YELLOW = 0xFFFFFF00;
    Quads quads;
    Device()->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    g_direct3d->SetZFunc(D3DCMP_LESSEQUAL);
    // Depth near the eye everywhere.
    BeginFrame(0xFF000000);
    quads.Draw(-1, -1, 1, 1, 0.1f, RED);
    quads.Draw(-1, -1, 1, 1, 0.2f, RED);
    EndFrame();
    Device()->Present();
    // Without depth, green on the left: the right half keeps the clear.
    g_direct3d->SetZEnable(false);
    BeginFrame(0xFF000000);
    quads.Draw(-1, -1, 0, 1, 0.5f, GREEN);
    std::vector<std::uint32_t> frame = EndFrame();
    Device()->Present();
    EXPECT_EQ(At(frame, 100, 240), GREEN);
    EXPECT_EQ(At(frame, 500, 240), 0xFF000000u);
    // With depth again: the nearer blue hides the yellow behind it, and
    // nothing of the first frame's depth is left to hide either.
    g_direct3d->SetZEnable(true);
    BeginFrame(0xFF000000);
    quads.Draw(-1, -1, 0.5f, 1, 0.5f, BLUE);
    quads.Draw(-0.5f, -1, 1, 1, 0.7f, YELLOW);
    frame = EndFrame();
    Device()->Present();
    EXPECT_EQ(At(frame, 100, 240), BLUE);
    EXPECT_EQ(At(frame, 400, 240), BLUE);
    EXPECT_EQ(At(frame, 600, 240), YELLOW);
}

}  // namespace

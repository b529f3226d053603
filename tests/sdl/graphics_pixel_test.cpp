// Pixels of the OpenGL backend read back from the frame: texel-exact 2D
// sprites, colour keys, blending and the alpha test, depth order, text,
// the screenshot, and textures that replace freed ones.
#include <memory>

#include "graphics_fixture.h"
#include "platform/camera.h"
#include "platform/font.h"
#include "platform/screenshot.h"
#include "platform/sprite.h"
#include "platform/texture.h"

namespace {

using PixelTest = RealGraphicsTest;

constexpr D3DCOLOR BACKGROUND = 0xFF204060;

// Red steps by 40 a column and green by 50 a row, so every texel of the 6 by 5 picture has its own
// colour: (5, 4) gives 0xFFC8C811. The constant blue of 0x11 keeps them all apart from the black
// key and from BACKGROUND.
std::uint32_t TexelColour(int x, int y) { return 0xFF000011u | (x * 40) << 16 | (y * 50) << 8; }

TEST_F(PixelTest, PointFilteredScreenSpriteShowsEachTexelOnItsPixelAndKeysItsColour) {
    std::vector<std::uint32_t> picture(6 * 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) picture[y * 6 + x] = TexelColour(x, y);
    // Texel (2, 3), index 20, takes exactly the colour given to LoadTexture as the key, so the
    // background has to show through there and nowhere else.
    picture[3 * 6 + 2] = 0xFF000000;  // the black key
    WritePng("texel_test.png", 6, 5, picture);
    CD3Dsprite2D sprite(0, 0, 6, 5);
    ASSERT_TRUE(sprite.LoadTexture("texel_test.png", 0xFF000000, 1));
    // The coordinates count texels: the whole 6 by 5 picture over a 6 by 5 pixel sprite puts one
    // texel on one pixel.
    sprite.SetUV(0, 0, 6, 5);
    BeginFrame(BACKGROUND);
    sprite.Draw(101, 50, 0);
    std::vector<std::uint32_t> frame = EndFrame();
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            std::uint32_t expected = x == 2 && y == 3 ? BACKGROUND : TexelColour(x, y);
            EXPECT_EQ(At(frame, 101 + x, 50 + y), expected) << x << "," << y;
        }
    // The sprite covers x 101 to 106 and y 50 to 54; these points lie one pixel beyond its left,
    // right, top and bottom edges and catch a half-pixel shift or a stretched quad.
    for (auto [x, y] : {std::pair{100, 50}, std::pair{107, 50}, std::pair{101, 49}, std::pair{101, 55}})
        EXPECT_EQ(At(frame, x, y), BACKGROUND) << x << "," << y;
}

// Each sprite's filter holds for its own draw, whatever the draws around it
// asked for: a point-filtered sprite after a smooth one shows bare texels.
TEST_F(PixelTest, PointAndSmoothSpritesInOneFrameEachKeepTheirFilter) {
    // Two levels, as the pack's pictures have mipmaps.
    host::Texture* two = Device()->CreateTexture(2, 2, 2, D3DFMT_A8R8G8B8);
    ASSERT_NE(two, nullptr);
    // A red column beside a blue one. Red and blue meet in one pixel only if the filter mixes
    // neighbours or reads the purple 1 by 1 level below.
    const std::uint32_t texels[4] = {0xFFFF0000u, 0xFF0000FFu, 0xFFFF0000u, 0xFF0000FFu};
    const std::uint32_t mean = 0xFF800080u;
    two->WriteLevel(0, texels);
    two->WriteLevel(1, &mean);
    CD3Dtexture texture;
    texture.Attach(two);
    CD3Dsprite2D smoothA(0, 0, 32, 32), point(0, 0, 32, 32), smoothB(0, 0, 32, 32);
    for (CD3Dsprite2D* sprite : {&smoothA, &point, &smoothB}) {
        sprite->SetTexture(&texture);
        sprite->SetUV(0, 0, 2, 2);
    }
    smoothA.SetSmooth(true);
    smoothB.SetSmooth(true);
    // Text between the draws, as on the menus, and a frame presented before.
    std::vector<std::uint32_t> frame;
    // Only the second pass's frame is judged, so filter states left over from a whole presented
    // frame are covered too.
    for (int pass = 0; pass < 2; ++pass) {
        BeginFrame(BACKGROUND);
        smoothA.Draw(0, 0, 0);
        ASSERT_TRUE(g_font->Begin());
        g_font->DrawText("a", 200, 200, 20, 20, 0, 0xFFFFFFFF);
        g_font->End();
        // The point sprite is drawn twice, once after a smooth sprite and text, once straight
        // after a smooth sprite.
        point.Draw(40, 0, 0);
        smoothB.Draw(80, 0, 0);
        point.Draw(120, 0, 0);
        frame = EndFrame();
        Device()->Present();
    }
    ReleaseDeviceTexture(two);
    // Bare texels fail this, as one of their two channels is 0. BACKGROUND passes it (0x20 and
    // 0x60), so a count of 0 also shows that the point sprites covered their places.
    auto blended = [](std::uint32_t p) { return (p >> 16 & 0xFF) > 0x10 && (p & 0xFF) > 0x10; };
    int smoothMixed = 0, pointMixed = 0;
    // Row 16 crosses each sprite once, 64 pixels per kind. A texel is 16 pixels wide, so smoothing
    // has a broad band to mix in and 10 is a low bar.
    for (int x = 0; x < 32; ++x) {
        smoothMixed += blended(At(frame, x, 16)) + blended(At(frame, 80 + x, 16));
        pointMixed += blended(At(frame, 40 + x, 16)) + blended(At(frame, 120 + x, 16));
    }
    EXPECT_GT(smoothMixed, 10);
    EXPECT_EQ(pointMixed, 0);
}

TEST_F(PixelTest, AdditiveBlendingAddsAndTheAlphaTestDropsAlphaBelowEight) {
    CD3Dsprite2D add(0, 0, 4, 4), faint(0, 0, 4, 4), visible(0, 0, 4, 4), half(0, 0, 4, 4);
    add.SetColor(100, 20, 0, 255);
    add.SetBlendAdd();
    faint.SetColor(255, 255, 255, 7);
    visible.SetColor(255, 255, 255, 8);
    half.SetColor(255, 255, 255, 128);
    BeginFrame(0xFF323232);
    add.Draw(10, 10, 0);
    faint.Draw(20, 10, 0);
    visible.Draw(30, 10, 0);
    half.Draw(40, 10, 0);
    std::vector<std::uint32_t> frame = EndFrame();
    // 50 + 100 = 0x96, 50 + 20 = 0x46 and 50 + 0 = 0x32, channel by channel.
    EXPECT_EQ(At(frame, 11, 11), 0xFF964632u);
    EXPECT_EQ(At(frame, 21, 11), 0xFF323232u);  // discarded, not blended
    // White at alpha 8 over 50 gives 50 + 205 * 8 / 255, about 56 or 0x38; one step either way
    // allows for rounding. Alpha 7 would have given nearly the same, so the untouched 0x32 above
    // can only come from the discard.
    std::uint32_t v = At(frame, 31, 11) & 0xFF;
    EXPECT_GE(v, 0x37u);
    EXPECT_LE(v, 0x39u);
    std::uint32_t h = At(frame, 41, 11) & 0xFF;
    EXPECT_NEAR(static_cast<int>(h), 50 + (205 * 128) / 255, 2);
}

TEST_F(PixelTest, DepthTestKeepsTheNearerWorldQuadWhateverTheDrawingOrder) {
    // The projection is 640 by 480 units, so one world unit is one pixel and world x lands on
    // column 320 + x.
    OrthoTestCamera camera(100);
    camera.ApplyView();
    camera.ApplyProjection();
    CD3Dsprite3D nearQuad(-20, 20, 20, -20), farQuad(-20, 20, 20, -20);
    nearQuad.SetColor(255, 0, 0, 255);
    farQuad.SetColor(0, 0, 255, 255);
    BeginFrame(0xFF000000);
    // On the left the near quad covers columns 200 to 240 and the far one 210 to 250, so 225 lies
    // in both and 245 in the far one alone. On the right 425 lies in both, with the order of
    // drawing swapped.
    nearQuad.Draw(-100, 0, 10);
    farQuad.Draw(-90, 0, 50);
    farQuad.Draw(100, 0, 50);
    nearQuad.Draw(110, 0, 10);
    std::vector<std::uint32_t> frame = EndFrame();
    EXPECT_EQ(At(frame, 320 - 95, 240), 0xFFFF0000u);  // near drawn first
    EXPECT_EQ(At(frame, 320 + 105, 240), 0xFFFF0000u); // near drawn last
    EXPECT_EQ(At(frame, 320 - 75, 240), 0xFF0000FFu);  // far alone
    // World y is up: a quad drawn above the centre lands above row 240.
    nearQuad.SetColor(0, 255, 0, 255);
    BeginFrame(0xFF000000);
    nearQuad.Draw(0, 100, 0);
    frame = EndFrame();
    // World y 100 is row 240 - 100 = 140. Row 340 is its mirror image and would be lit if y were
    // flipped.
    EXPECT_EQ(At(frame, 320, 140), 0xFF00FF00u);
    EXPECT_EQ(At(frame, 320, 340), 0xFF000000u);
}

TEST_F(PixelTest, SixteenPixelTextDrawsInsideItsRectangleAndLeavesTheStatesAsTheyWere) {
    CD3Dsprite2D after(0, 0, 4, 4);
    after.SetColor(10, 20, 30, 255);
    after.SetBlendAdd();
    BeginFrame(0xFF000000);
    // Additive before and after the text: the second draw finds its blend
    // pair already in the cache, so only a text draw that set the device
    // back leaves it adding.
    after.Draw(300, 300, 0);
    ASSERT_TRUE(g_font->Begin());
    g_font->Select(5);
    EXPECT_TRUE(g_font->DrawText("FPS 60.00 あいう", 10, 10, 80, 16, DT_VCENTER, 0xFFFFFFFF));
    EXPECT_TRUE(g_font->End());
    after.Draw(300, 300, 0);
    std::vector<std::uint32_t> frame = EndFrame();
    int lit = 0, outside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            // The rectangle is x, y, width, height: 80 by 16 from (10, 10). The additive sprite at
            // (300, 300) stays out of the scanned area.
            bool inside = x >= 10 && x < 90 && y >= 10 && y < 26;
            bool bright = (At(frame, x, y) & 0xFF) > 0x80;
            if (inside) lit += bright;
            else outside += (At(frame, x, y) & 0xFFFFFF) != 0;
        }
    EXPECT_GT(lit, 40);
    EXPECT_EQ(outside, 0);
    // Two additive draws of (10, 20, 30) over black make (20, 40, 60). Had the second one replaced
    // the first, this would read 0xFF0A141E.
    EXPECT_EQ(At(frame, 301, 301), 0xFF14283Cu);
}

TEST_F(PixelTest, ScreenshotShowsTheLastFramePixelForPixel) {
    CD3Dsprite2D a(0, 0, 100, 50), b(0, 0, 3, 3);
    a.SetColor(200, 100, 50, 255);
    b.SetColor(1, 2, 3, 255);
    BeginFrame(0xFF102030);
    a.Draw(13, 17, 0);
    b.Draw(600, 470, 0);
    std::vector<std::uint32_t> first = EndFrame();
    Device()->Present();
    auto shot = std::make_unique<CD3D_ScreenShot>();
    // Clearing to black first makes each pixel the screenshot misses differ from the first frame,
    // whose background is 0xFF102030.
    BeginFrame(0xFF000000);
    shot->Draw();
    std::vector<std::uint32_t> second = EndFrame();
    int differing = 0;
    for (std::size_t i = 0; i < first.size(); ++i) differing += first[i] != second[i];
    EXPECT_EQ(differing, 0);
}

TEST_F(PixelTest, TextureMadeAfterAFreedOneIsBoundAndShown) {
    WritePng("red.png", 4, 4, std::vector<std::uint32_t>(16, 0xFFFF0000));
    WritePng("green.png", 4, 4, std::vector<std::uint32_t>(16, 0xFF00FF00));
    CD3Dsprite2D sprite(0, 0, 4, 4);
    // A new texture can get the address or GL name of the one just freed. Neighbouring loads
    // differ in colour, so a binding remembered from the old texture would show.
    for (const char* name : {"red.png", "green.png", "red.png"}) {
        ASSERT_TRUE(sprite.LoadTexture(name, 0, 1));
        sprite.SetUV(0, 0, 4, 4);
        BeginFrame(0xFF000000);
        sprite.Draw(5, 5, 0);
        std::vector<std::uint32_t> frame = EndFrame();
        EXPECT_EQ(At(frame, 6, 6), name[0] == 'r' ? 0xFFFF0000u : 0xFF00FF00u) << name;
    }
}

}  // namespace

// A window the frame's size takes the frame straight into its own buffer; a
// larger one gets it scaled from the offscreen framebuffer. Both must hold
// the same pixels: edges at every sub-pixel offset, mirrored cells (culling),
// filtered and turned sprites, text, and a screenshot taken after Present.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "png_file.h"
#include "host/sdl/gl_device.h"
#include "host/sdl/sdl_graphics.h"
#include "host/sdl/sdl_window.h"
#include "platform/direct3d.h"
#include "platform/font.h"
#include "platform/screenshot.h"
#include "platform/sprite.h"

namespace {

struct DrawnFrames {
    bool intoWindow = false;
    std::vector<std::uint32_t> presented, afterShot;
};

host::GlDevice* Device() { return static_cast<host::GlDevice*>(g_direct3d->device); }

void BeginFrame(D3DCOLOR clear) {
    Device()->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, clear, 1.0f, 0);
    Device()->BeginScene();
}

void DrawScene() {
    BeginFrame(0xFF183050);
    // Edges at every eighth of a pixel, across and down.
    CD3Dsprite2D edge(0, 0, 5, 3);
    edge.SetColor(250, 200, 40, 255);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) edge.Draw(20 + i * 9 + i / 8.0f, 20 + j * 6 + j / 8.0f, 0);
    // Cells as they stand and mirrored, smooth, half-transparent.
    CD3Dsprite2D cells(0, 0, 24, 24);
    ASSERT_TRUE(cells.LoadTexture("present_cells.png", 0, 1));
    cells.SetCellSize(4, 4);
    cells.SetSmooth(true);
    cells.SetAlpha(180);
    for (int cell = 0; cell < 2; ++cell) {
        cells.SetCell(cell);
        cells.DrawCell(120.25f + cell * 30, 30.5f, 0, false);
        cells.DrawCell(120.25f + cell * 30, 60.5f, 0, true);
    }
    // Turned and stretched.
    CD3Dsprite2D turned(-30, -10, 30, 10);
    turned.SetColor(60, 220, 120, 200);
    turned.SetBlendAdd();
    turned.drawable->RotateZ(33);
    turned.drawable->ScaleX(1.7f);
    turned.Draw(300.3f, 200.7f, 0);
    ASSERT_TRUE(g_font->Begin());
    g_font->DrawText("Ag 12", 40, 300, 80, 24, 0, 0xFFFFFFFF);
    g_font->End();
    Device()->EndScene();
}

DrawnFrames DrawInWindowOf(int width, int height) {
    DrawnFrames frames;
    host::SdlWindowSystem windows;
    std::unique_ptr<host::Window> window(windows.CreateWindow({"present test", width, height, false, nullptr, 0, 0}));
    if (!window) {
        ADD_FAILURE() << "no window";
        return frames;
    }
    SetScreenSize(640, 480);
    if (!CreateGraphics(window.get(), true)) {
        ADD_FAILURE() << "no graphics";
        return frames;
    }
    frames.intoWindow = Device()->DrawsIntoWindow();
    DrawScene();
    Device()->Present();
    EXPECT_TRUE(Device()->ReadFrame(&frames.presented));
    {
        auto shot = std::make_unique<CD3D_ScreenShot>();
        if (shot->sprite) shot->sprite->SetRGB(128, 128, 128);
        BeginFrame(0xFF000000);
        shot->Draw();
        Device()->EndScene();
        EXPECT_TRUE(Device()->ReadFrame(&frames.afterShot));
        Device()->Present();
    }
    ReleaseGraphics();
    return frames;
}

int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size()) return -1;
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
    return differing;
}

TEST(PresentPathTest, FramesInTheWindowMatchFramesScaledFromOffscreen) {
    // The display stays open to the end of the program (see graphics_fixture.h).
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    std::vector<std::uint32_t> picture(8 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) picture[y * 8 + x] = 0xFF000000u | (x * 30 + 20) << 16 | (y * 60) << 8 | 0x40;
    ASSERT_TRUE(WritePngFile("present_cells.png", 8, 4, picture));
    host::SdlGraphics graphics;
    host::SetGraphics(&graphics);
    const DrawnFrames direct = DrawInWindowOf(640, 480);
    const DrawnFrames scaled = DrawInWindowOf(800, 600);
    host::SetGraphics(nullptr);

    EXPECT_TRUE(direct.intoWindow);
    EXPECT_FALSE(scaled.intoWindow);
    ASSERT_FALSE(direct.presented.empty());
    EXPECT_EQ(Differing(direct.presented, scaled.presented), 0);
    EXPECT_EQ(Differing(direct.afterShot, scaled.afterShot), 0);
    // The screenshot showed the presented frame, darkened.
    const std::uint32_t lit = direct.presented[21 * 640 + 22], shown = direct.afterShot[21 * 640 + 22];
    EXPECT_NE(lit & 0xFFFFFF, 0x183050u);
    EXPECT_NEAR(static_cast<int>(shown >> 16 & 255), static_cast<int>(lit >> 16 & 255) / 2, 2);
    WritePngFile("present_window.png", 640, 480, direct.presented);
}

}  // namespace

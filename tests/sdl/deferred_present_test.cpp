// Present leaves the swap for later, so that the next frame's work overlaps
// the rasterising. Frames presented back to back must still reach the window
// whole and in order, each before the next is drawn over it, and copies and
// reads of the frame must see the frame presented last, on both present
// paths (into the window, and scaled from the offscreen framebuffer).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/sdl/gl_device.h"
#include "host/sdl/sdl_graphics.h"
#include "host/sdl/sdl_window.h"
#include "platform/direct3d.h"
#include "platform/screenshot.h"
#include "platform/sprite.h"

// Last: Xlib's macros reach only the code below.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace {

constexpr std::uint32_t RED = 0xFFFF0000u, GREEN = 0xFF00FF00u, BLUE = 0xFF0000FFu;

host::GlDevice* Device() { return static_cast<host::GlDevice*>(g_direct3d->device); }

void BeginFrame(D3DCOLOR clear) {
    Device()->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, clear, 1.0f, 0);
    Device()->BeginScene();
}

// What the window shows at a point given as fractions of its size, read from
// the X server on the connection the swaps go through.
std::uint32_t Shown(SDL_Window* window, double fx, double fy) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, static_cast<int>(fx * w),
                              static_cast<int>(fy * h), 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const std::uint32_t pixel = 0xFF000000u | (XGetPixel(image, 0, 0) & 0xFFFFFFu);
    XDestroyImage(image);
    return pixel;
}

int Channel(std::uint32_t argb, int shift) { return static_cast<int>(argb >> shift & 0xFF); }

// Frame A red; frame B green with a blue square at the centre, presented
// straight after A; frame C a darkened screenshot of B, copied while B was
// still on its way to the window.
void PresentBackToBackInWindowOf(int width, int height) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    host::SdlWindowSystem windows;
    std::unique_ptr<host::Window> window(
        windows.CreateWindow({"deferred present test", width, height, false, nullptr, 0, 0}));
    ASSERT_NE(window, nullptr);
    SDL_Window* shown = static_cast<host::SdlWindow*>(window.get())->GetSdlWindow();
    SetScreenSize(640, 480);
    ASSERT_TRUE(CreateGraphics(window.get(), true));
    EXPECT_EQ(Device()->DrawsIntoWindow(), width == 640);
    {
        CD3Dsprite2D square(0, 0, 160, 120);
        square.SetColor(0, 0, 255, 255);
        BeginFrame(RED);
        Device()->EndScene();
        Device()->Present();
        BeginFrame(GREEN);
        square.Draw(240, 180, 0);
        // A texture freed mid-frame sends B's clear and square to GL before
        // B's own Present.
        delete Device()->CreateTexture(8, 8, 1, D3DFMT_A8R8G8B8);
        Device()->EndScene();
        Device()->Present();
        // A reached the window before B was cleared and drawn over it.
        EXPECT_EQ(Shown(shown, 0.25, 0.25), RED);
        EXPECT_EQ(Shown(shown, 0.5, 0.5), RED);

        auto shot = std::make_unique<CD3D_ScreenShot>();
        ASSERT_NE(shot->sprite, nullptr);
        shot->sprite->SetRGB(128, 128, 128);
        BeginFrame(0xFF000000);
        shot->Draw();
        Device()->EndScene();
        Device()->Present();
        // B whole in the window before C went over it.
        EXPECT_EQ(Shown(shown, 0.25, 0.25), GREEN);
        EXPECT_EQ(Shown(shown, 0.5, 0.5), BLUE);

        // Read while C is on its way: the frame presented, B darkened.
        std::vector<std::uint32_t> frame;
        ASSERT_TRUE(Device()->ReadFrame(&frame));
        const std::uint32_t field = frame[120 * 640 + 160], middle = frame[240 * 640 + 320];
        EXPECT_EQ(Channel(field, 16), 0);
        EXPECT_NEAR(Channel(field, 8), 128, 2);
        EXPECT_NEAR(Channel(middle, 0), 128, 2);
        EXPECT_EQ(Channel(middle, 8), 0);
        Device()->FinishPresent();
        EXPECT_EQ(Shown(shown, 0.25, 0.25), field | 0xFF000000u);
        EXPECT_EQ(Shown(shown, 0.5, 0.5), middle | 0xFF000000u);
    }
    ReleaseGraphics();
}

TEST(DeferredPresentTest, FramesPresentedBackToBackReachTheWindowInOrderAndReadsSeeTheLast) {
    // The display stays open to the end of the program (see graphics_fixture.h).
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    host::SdlGraphics graphics;
    host::SetGraphics(&graphics);
    PresentBackToBackInWindowOf(640, 480);
    PresentBackToBackInWindowOf(800, 600);
    host::SetGraphics(nullptr);
}

}  // namespace

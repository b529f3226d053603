// One real window and the graphics layer on the OpenGL backend, shared by
// the pixel tests (making a GL context per test would cost more than the tests).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/d3dx_math.h"
#include "png_file.h"
#include "host/sdl/gl_device.h"
#include "host/sdl/sdl_graphics.h"
#include "host/sdl/sdl_window.h"
#include "platform/camera.h"
#include "platform/direct3d.h"
#include "platform/error_log.h"

// A world camera: x right, y up, (0, 0) at the screen's centre, looking
// along +z from the given distance.
class OrthoTestCamera : public CD3Dcamera {
public:
    explicit OrthoTestCamera(float distance) {
        eye = {0, 0, -distance};
        lookAt = {0, 0, 0};
    }
    const D3DMATRIX* MakeProjection() override { return D3DXMatrixOrthoLH(&projection, 640, 480, 1, 1000); }
};

class RealGraphicsTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        // The display stays open to the end of the program: closing it unloads
        // the GL driver, whose caches would then show up as leaks.
        static const bool displayKept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        ASSERT_TRUE(displayKept);
        graphics_ = new host::SdlGraphics;
        host::SetGraphics(graphics_);
        host::SdlWindowSystem windows;
        window_ = windows.CreateWindow({"graphics test", 640, 480, false, nullptr, 0, 0});
        ASSERT_NE(window_, nullptr);
        SetScreenSize(640, 480);
        ASSERT_TRUE(CreateGraphics(window_, true));
    }
    static void TearDownTestSuite() {
        ReleaseGraphics();
        delete window_;
        host::SetGraphics(nullptr);
        delete graphics_;
    }

protected:
    static host::GlDevice* Device() { return static_cast<host::GlDevice*>(g_direct3d->device); }

    // Clears the frame and opens the scene.
    static void BeginFrame(D3DCOLOR clear) {
        Device()->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, clear, 1.0f, 0);
        Device()->BeginScene();
    }
    // Closes the scene and reads the frame back.
    static std::vector<std::uint32_t> EndFrame() {
        Device()->EndScene();
        std::vector<std::uint32_t> frame;
        EXPECT_TRUE(Device()->ReadFrame(&frame));
        return frame;
    }
    static std::uint32_t At(const std::vector<std::uint32_t>& frame, int x, int y) { return frame[y * 640 + x]; }

    static void WritePng(const std::string& path, int w, int h, const std::vector<std::uint32_t>& argb) {
        ASSERT_TRUE(WritePngFile(path, w, h, argb));
    }

    static inline host::SdlGraphics* graphics_ = nullptr;
    static inline host::Window* window_ = nullptr;
};

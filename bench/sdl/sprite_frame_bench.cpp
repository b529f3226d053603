// Frames per second of a frame of 1,000 animated sprites drawn through the
// OpenGL backend, presented to a real window.
// Run: xvfb-run -a -s "-screen 0 1024x768x24" build/<type>/bench/qx_sdl_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "host/d3dx_math.h"
#include "host/sdl/sdl_graphics.h"
#include "host/sdl/sdl_window.h"
#include "platform/camera.h"
#include "platform/direct3d.h"
#include "platform/sprite.h"
#include "platform/texture.h"

namespace {

constexpr int SPRITE_COUNT = 1000;

class WorldCamera : public CD3Dcamera {
public:
    WorldCamera() {
        eye = {0, 0, -100};
        lookAt = {0, 0, 0};
    }
    const D3DMATRIX* MakeProjection() override { return D3DXMatrixOrthoLH(&projection, 1280, 960, 1, 1000); }
};

// The window, the device and a 256 x 256 sheet of 64 x 64 cells.
struct Stage {
    host::SdlGraphics graphics;
    std::unique_ptr<host::Window> window;
    host::Texture* sheet = nullptr;
    CD3Dtexture texture;

    bool Open() {
        host::SetGraphics(&graphics);
        host::SdlWindowSystem windows;
        window.reset(windows.CreateWindow({"sprite bench", 640, 480, false, nullptr, 0, 0}));
        if (!window) return false;
        SetScreenSize(640, 480);
        if (!CreateGraphics(window.get(), true)) return false;
        sheet = g_direct3d->device->CreateTexture(256, 256, 1, D3DFMT_A8R8G8B8);
        std::vector<std::uint32_t> pixels(256 * 256);
        for (int i = 0; i < 256 * 256; ++i) pixels[i] = 0xFF000000u | (i * 2654435761u >> 8);
        sheet->WriteLevel(0, pixels.data());
        texture.Attach(sheet);
        return true;
    }
    ~Stage() {
        ReleaseDeviceTexture(sheet);
        ReleaseGraphics();
        host::SetGraphics(nullptr);
    }
};

Stage* OpenStage() {
    static Stage* stage = [] {
        auto* s = new Stage;
        return s->Open() ? s : nullptr;
    }();
    return stage;
}

template <class Sprite>
void DrawSpriteFrames(benchmark::State& state) {
    Stage* stage = OpenStage();
    if (!stage) {
        state.SkipWithError("no window or device");
        return;
    }
    std::vector<std::unique_ptr<Sprite>> sprites;
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        auto sprite = std::make_unique<Sprite>(-32, -32, 32, 32);
        sprite->SetTexture(&stage->texture);
        sprite->SetCellSize(64, 64);
        sprites.push_back(std::move(sprite));
    }
    WorldCamera camera;
    host::GraphicsDevice* device = g_direct3d->device;
    int frame = 0;
    for (auto _ : state) {
        device->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        camera.ApplyView();
        camera.ApplyProjection();
        for (int i = 0; i < SPRITE_COUNT; ++i) {
            sprites[i]->SetCell((i + frame) % 16);
            sprites[i]->DrawCell(static_cast<float>(i * 37 % 600), static_cast<float>(i * 53 % 440), 0,
                                 (i + frame) % 32 < 16);
        }
        device->EndScene();
        device->Present();
        ++frame;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Frame1000ScreenSprites(benchmark::State& state) { DrawSpriteFrames<CD3Dsprite2D>(state); }
void BM_Frame1000WorldSprites(benchmark::State& state) { DrawSpriteFrames<CD3Dsprite3D>(state); }

BENCHMARK(BM_Frame1000ScreenSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame1000WorldSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

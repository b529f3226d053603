// Frames per second of a frame of 1,000 animated sprites drawn through the
// OpenGL backend, presented to a real window, next to the same quads drawn
// by the shortest GL path (frame_floor.h) in the same loop, each timed in
// blocks of frames of its own (bench_display.h).
// Run: xvfb-run -a -s "-screen 0 1024x768x24" build/<type>/bench/qx_sdl_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "host/d3dx_math.h"
#include "bench_display.h"
#include "frame_floor.h"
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

// A 256 x 256 sheet of 64 x 64 cells on the shared device.
struct Sheet {
    host::Texture* sheet = nullptr;
    CD3Dtexture texture;

    bool Open() {
        if (!bench::OpenBenchDisplay()) return false;
        sheet = g_direct3d->device->CreateTexture(256, 256, 1, D3DFMT_A8R8G8B8);
        if (!sheet) return false;
        std::vector<std::uint32_t> pixels(256 * 256);
        for (int i = 0; i < 256 * 256; ++i) pixels[i] = 0xFF000000u | (i * 2654435761u >> 8);
        sheet->WriteLevel(0, pixels.data());
        texture.Attach(sheet);
        return true;
    }
};

Sheet* OpenSheet() {
    static Sheet* sheet = [] {
        auto* s = new Sheet;
        return s->Open() ? s : nullptr;
    }();
    return sheet;
}

template <class Sprite>
void DrawSpriteFrames(benchmark::State& state) {
    Sheet* stage = OpenSheet();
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
    auto* device = static_cast<host::GlDevice*>(g_direct3d->device);
    int frame = 0;
    auto drawFrame = [&] {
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
    };
    // The floor: one frame's quads as recorded, drawn by the shortest path.
    bench::FloorRecorder recorder(device);
    recorder.Start();
    drawFrame();
    drawFrame();
    recorder.Stop();
    device->Present();
    const bench::FloorFrame floorFrame = recorder.GetFrame();
    bench::FloorRenderer floor;
    if (!floor.Init()) state.SkipWithError("the floor's shader does not build");
    device->ApplyAllStates();
    double wall = 0, floorWall = 0, cpu = 0;
    long draws = 0;
    for (auto _ : state) {
        device->ResetCounts();
        const bench::BlockTime game = bench::TimeFrameBlock(device, [&] {
            drawFrame();
            ++frame;
        });
        draws += device->GetCounts().drawCalls;
        const bench::BlockTime bare = bench::TimeFrameBlock(device, [&] { floor.DrawFrame(device, floorFrame); });
        wall += game.wallMs;
        cpu += game.cpuMs;
        floorWall += bare.wallMs;
        state.SetIterationTime(game.wallMs / bench::BLOCK_FRAMES / 1e3);
    }
    const double n = static_cast<double>(state.iterations()) * bench::BLOCK_FRAMES;
    state.counters["fps"] = n * 1e3 / wall;
    state.counters["cpu_ms"] = cpu / n;
    state.counters["floor_wall_ms"] = floorWall / n;
    state.counters["ratio"] = floorWall > 0 ? wall / floorWall : 0;
    state.counters["draw_calls"] = static_cast<double>(draws) / n;
}

void BM_Frame1000ScreenSprites(benchmark::State& state) { DrawSpriteFrames<CD3Dsprite2D>(state); }
void BM_Frame1000WorldSprites(benchmark::State& state) { DrawSpriteFrames<CD3Dsprite3D>(state); }

// As long a run of frames as Google Benchmark's default minimum time.
constexpr double MIN_TIME = 0.5 / bench::BLOCK_FRAMES;
BENCHMARK(BM_Frame1000ScreenSprites)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(MIN_TIME);
BENCHMARK(BM_Frame1000WorldSprites)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(MIN_TIME);

}  // namespace

namespace {

// What every frame costs before anything is drawn: clear and present.
void BM_EmptyFrame(benchmark::State& state) {
    if (!OpenSheet()) {
        state.SkipWithError("no window or device");
        return;
    }
    host::GraphicsDevice* device = g_direct3d->device;
    // A steady run: each frame's present finishes the one before.
    for (auto _ : state) {
        device->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        device->EndScene();
        device->Present();
    }
    device->FinishPresent();
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

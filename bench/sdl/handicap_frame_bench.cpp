// Text through the OpenGL backend: a frame of the handicap screen with eight
// players (every slot's panel of names and values) over the menus'
// background, drawn and presented in blocks of frames (bench_display.h).
// Counters: wall and process CPU milliseconds, and the draw calls and texture
// binds one frame sends to GL.
// Run: xvfb-run -a -s "-screen 0 1024x768x24" build/<type>/bench/qx_sdl_bench --benchmark_filter=Handicap
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/fade.h"
#include "game/game_app.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "bench_display.h"
#include "frontend/menu_handicap.h"
#include "frontend/menu_host.h"
#include "platform/sprite.h"
#include "tests/png_file.h"
#include "world/world_registry.h"

namespace {

// Frames run before the measured one: the panels have slid in.
constexpr int WARM_FRAMES = 120;
// The menus' background picture in the texture bank.
constexpr int BACKGROUND_TEXTURE = 3;

CScene* NewHandicapScreen(int) { return new CMenuHandicap(); }

void BM_HandicapFrameEightPlayers(benchmark::State& state) {
    host::GlDevice* device = bench::OpenBenchScene(state);
    if (!device) return;
    InitWorld();
    SetDefaultPlayerSetups(1);
    SetDefaultOptions();
    ResetHandicaps();
    for (int slot = 0; slot < PLAYER_SLOT_COUNT; ++slot) {
        g_players[slot].control = slot == 0 ? CONTROL_HUMAN : 3;
        g_players[slot].chara = slot;
    }
    g_lastPlayerSlot = PLAYER_SLOT_COUNT - 1;
    for (auto*& pad : g_pads) pad = nullptr;
    g_padCount = 0;
    SeedRandom(3);
    g_fader = new CFade(0, 0, 0);
    {
        CSceneMenu menus(NewHandicapScreen);
        CD3Dsprite2D background(0.0f, 0.0f, 640.0f, 480.0f);
        background.SetTexture(GetTexture(BACKGROUND_TEXTURE));
        background.SetUV(0, 0, 320, 240);
        auto drawFrame = [&] {
            device->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000, 1.0f, 0);
            device->BeginScene();
            background.Draw(0, 0, 0);
            menus.Draw();
            g_fader->Update();
            device->EndScene();
        };
        for (int i = 0; i < WARM_FRAMES; ++i) menus.Update();
        drawFrame();
        if (const char* dir = std::getenv("QX_BENCH_FRAMES")) {
            std::vector<std::uint32_t> pixels;
            if (device->ReadFrame(&pixels)) WritePngFile(std::string(dir) + "/handicap8.png", 640, 480, pixels);
        }
        device->Present();
        double wall = 0, cpu = 0;
        long draws = 0, binds = 0;
        for (auto _ : state) {
            device->ResetCounts();
            const bench::BlockTime block = bench::TimeFrameBlock(device, drawFrame);
            wall += block.wallMs;
            cpu += block.cpuMs;
            draws += device->GetCounts().drawCalls;
            binds += device->GetCounts().textureBinds;
            state.SetIterationTime(block.wallMs / bench::BLOCK_FRAMES / 1e3);
        }
        const double n = static_cast<double>(state.iterations()) * bench::BLOCK_FRAMES;
        state.counters["wall_ms"] = wall / n;
        state.counters["cpu_ms"] = cpu / n;
        state.counters["draw_calls"] = static_cast<double>(draws) / n;
        state.counters["texture_binds"] = static_cast<double>(binds) / n;
    }
    delete g_fader;
    g_fader = nullptr;
    ClearWorld();
    FreeTextures();
    bench::CloseBenchPack();
}

BENCHMARK(BM_HandicapFrameEightPlayers)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0 / bench::BLOCK_FRAMES);

}  // namespace

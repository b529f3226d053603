// A battle frame of eight computer fighters mid-fight on each stage, drawn
// and presented through the OpenGL backend, next to its floor: the same
// frame's triangles drawn by the shortest GL path (frame_floor.h), each timed
// in blocks of frames of its own (bench_display.h). Counters: wall and
// process CPU milliseconds per frame of both, their ratio, and the draw calls
// and texture binds one frame sends to GL.
// Run: xvfb-run -a -s "-screen 0 1024x768x24" build/<type>/bench/qx_sdl_bench --benchmark_filter=Battle
// With QX_BENCH_FRAMES=<dir> each stage's frame is written there as a PNG.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/fade.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "battle/battle_scene.h"
#include "bench_display.h"
#include "characters/character_factory.h"
#include "frame_floor.h"
#include "platform/direct3d.h"
#include "tests/png_file.h"
#include "world/world_registry.h"

namespace {

// Game frames run before the measured frame: the intro is over and the
// fighters are in the thick of it.
constexpr int WARM_FRAMES = 900;

void SetUpEightComputerFighters(int stage) {
    InitWorld();
    SetDefaultPlayerSetups(0);
    SetDefaultOptions();
    ResetHandicaps();
    for (int slot = 0; slot < PLAYER_SLOT_COUNT; ++slot) {
        g_players[slot].control = 3;
        g_players[slot].chara = slot;
    }
    g_lastPlayerSlot = PLAYER_SLOT_COUNT - 1;
    g_teamMode = 0;
    g_stageIndex = stage;
    g_stagePlayed = false;
    g_fader = new CFade(0, 0, 0);
    SeedRandom(11);
}

void TearDownBattle() {
    delete g_fader;
    g_fader = nullptr;
    ClearWorld();
    FreeTextures();
}

// The frame in the root's order: the scene, the fader over it, present.
void DrawGameFrame(CSceneBattle& scene) {
    host::GraphicsDevice* device = g_direct3d->device;
    device->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000, 1.0f, 0);
    device->BeginScene();
    scene.Draw();
    g_fader->Update();
    device->EndScene();
}

void WriteFrame(host::GlDevice* device, const std::string& name) {
    const char* dir = std::getenv("QX_BENCH_FRAMES");
    if (!dir) return;
    std::vector<std::uint32_t> pixels;
    if (device->ReadFrame(&pixels)) WritePngFile(std::string(dir) + "/" + name + ".png", 640, 480, pixels);
}

void BM_BattleFrameEightFighters(benchmark::State& state) {
    host::GlDevice* device = bench::OpenBenchScene(state);
    if (!device) return;
    const int stage = static_cast<int>(state.range(0));
    SetUpEightComputerFighters(stage);
    {
        CSceneBattle scene(CreateCharacter);
        for (int i = 0; i < WARM_FRAMES; ++i) scene.Update();

        // One frame to learn the states the device starts from, one to keep.
        bench::FloorRecorder recorder(device);
        recorder.Start();
        DrawGameFrame(scene);
        DrawGameFrame(scene);
        recorder.Stop();
        const bench::FloorFrame floorFrame = recorder.GetFrame();
        device->Present();
        WriteFrame(device, "battle_stage" + std::to_string(stage + 1));
        bench::FloorRenderer floor;
        if (!floor.Init()) {
            state.SkipWithError("the floor's shader does not build");
        }
        device->ApplyAllStates();

        double wall = 0, cpu = 0, floorWall = 0, floorCpu = 0;
        long draws = 0, binds = 0;
        for (auto _ : state) {
            device->ResetCounts();
            const bench::BlockTime game = bench::TimeFrameBlock(device, [&] { DrawGameFrame(scene); });
            draws += device->GetCounts().drawCalls;
            binds += device->GetCounts().textureBinds;
            const bench::BlockTime bare = bench::TimeFrameBlock(device, [&] { floor.DrawFrame(device, floorFrame); });
            wall += game.wallMs;
            cpu += game.cpuMs;
            floorWall += bare.wallMs;
            floorCpu += bare.cpuMs;
            state.SetIterationTime(game.wallMs / bench::BLOCK_FRAMES / 1e3);
        }
        const double n = static_cast<double>(state.iterations()) * bench::BLOCK_FRAMES;
        state.counters["wall_ms"] = wall / n;
        state.counters["cpu_ms"] = cpu / n;
        state.counters["floor_wall_ms"] = floorWall / n;
        state.counters["floor_cpu_ms"] = floorCpu / n;
        state.counters["ratio"] = floorWall > 0 ? wall / floorWall : 0;
        state.counters["draw_calls"] = static_cast<double>(draws) / n;
        state.counters["texture_binds"] = static_cast<double>(binds) / n;
        state.counters["floor_draw_calls"] = floor.GetDrawCalls();
        state.counters["game_draws"] = floorFrame.draws;
    }
    TearDownBattle();
    bench::CloseBenchPack();
}

BENCHMARK(BM_BattleFrameEightFighters)
    ->ArgName("stage")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0 / bench::BLOCK_FRAMES);

}  // namespace

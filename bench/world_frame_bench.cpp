// One battle frame of the world with full pools: 8 fighters, 512 attack
// objects, 50 items and 50 obstacles, next to the same 8 fighters with empty
// pools. Reported per frame in microseconds, with the ratio of the two.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "app/match_settings.h"
#include "app/random.h"
#include "battle/battle_camera.h"
#include "battle/battle_effects.h"
#include "battle/stage.h"
#include "host/fake/fake_graphics.h"
#include "host/fake/fake_window.h"
#include "platform/direct3d.h"
#include "tests/support/test_bodies.h"
#include "tests/support/test_stage.h"
#include "world/attack_object.h"
#include "world/world_frame.h"
#include "world/world_registry.h"

namespace {

constexpr int FRAMES_TIMED = 300;

void AddFighters() {
    InitWorld();
    SetDefaultPlayerSetups(8);
    ResetHandicaps();
    for (PlayerSetup& player : g_players) player.control = CONTROL_HUMAN;
    SeedRandom(7);
    for (int slot = 0; slot < FIGHTER_SLOTS; ++slot) {
        auto* fighter = new testsupport::TestFighter;
        fighter->Setup(slot, 300 + 220 * static_cast<float>(slot), 417, 24, 60, 100, 100000);
        SetFighter(slot, fighter);
    }
}

void FillPools() {
    for (int i = 0; i < ITEM_POOL_SIZE; ++i) {
        auto* bottle = new testsupport::TestBottle(i % 3);
        bottle->SetupBottle(RandomRange(150, 2100), RandomRange(420, 1200));
        RegisterObject(std::unique_ptr<CGameObject>(bottle));
    }
    for (int i = 0; i < OBSTACLE_POOL_SIZE; ++i) {
        auto* obstacle = new testsupport::TestObstacle;
        obstacle->Setup(NO_TEAM, RandomRange(150, 2100), RandomRange(420, 1200), 31, 31, 200,
                        1000000);
        RegisterObject(std::unique_ptr<CGameObject>(obstacle));
    }
    for (int i = 0; i < ATTACK_POOL_SIZE; ++i) {
        auto* attack = new CAttackObject(g_fighters[i % FIGHTER_SLOTS], -40, 40, 40, -40, 10, 0.5f,
                                         6, 20, 5, true, false, false, 1 + i % 13, REACT_HIT, 0,
                                         0, 3, 4, 1, 128, 128, 128, 1, 255, 255, 0, 255, 255, 255,
                                         255, 255, 0);
        attack->SetPos(RandomRange(150, 2100), RandomRange(380, 1000), 0);
        attack->SetVX(RandomRange(-2, 2));
        RegisterObject(std::unique_ptr<CGameObject>(attack));
    }
}

// Mean microseconds of a fixed number of frames (the same work in every run,
// so runs under callgrind compare too).
double TimeFrames(int frames) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) WorldStep();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames;
}

// The frame as a battle runs it: a drawing device for the effects the hits
// make (the fake one, keeping no record, so the frame is timed without a
// test's logging), and the battle camera that every motion step projects
// through.
void BM_WorldFrame(benchmark::State& state) {
    host::FakeGraphics graphics;
    graphics.record = false;
    host::FakeWindow window;
    host::SetGraphics(&graphics);
    if (!CreateGraphics(&window, true)) {
        state.SkipWithError("no drawing device");
        return;
    }
    // The real stage's gravity and dust, on the tests' fixed map; the stage
    // made last is the world's map. The battle's effects show the hits.
    testsupport::TestStage map;
    map.Load();
    CStage stage;
    std::memcpy(stage.collision, map.collision, sizeof stage.collision);
    SetWorldEffects(&BattleEffects());
    CD3Dcamera_battle camera;
    g_camera = &camera;
    // The same fighters with nothing else in the world, first.
    AddFighters();
    const double empty = TimeFrames(FRAMES_TIMED);
    ClearWorld();
    AddFighters();
    FillPools();
    for (auto _ : state) WorldStep();
    const double full = TimeFrames(FRAMES_TIMED);
    state.counters["empty_pools_us"] = empty;
    state.counters["full_to_empty"] = empty > 0 ? full / empty : 0;
    ClearWorld();
    g_camera = nullptr;
    SetWorldEffects(nullptr);
    ReleaseGraphics();
    host::SetGraphics(nullptr);
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// The loading scene's second frame: the packed data file opened, the data
// tables, settings, all sound effects and all music loaded from the pack,
// on the fake devices so the time is the game's own work.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/data_file.h"
#include "app/game_data.h"
#include "app/loading_scene.h"
#include "app/resource_banks.h"
#include "app/startup.h"
#include "host/fake/fake_audio.h"
#include "host/fake/fake_graphics.h"
#include "host/fake/fake_input.h"
#include "host/fake/fake_music.h"
#include "host/fake/fake_window.h"
#include "platform/direct3d.h"

namespace fs = std::filesystem;

namespace {

void BM_LoadingSceneSecondFrame(benchmark::State& state) {
    fs::path previous = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "qx-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary directory");
        return;
    }
    fs::path dir = pattern;
    fs::path pack = fs::path(QX_DATA_DIR) / "quorvenix2.dat";
    if (!fs::exists(pack)) {
        state.SkipWithError("the packed data file has not been built");
        fs::remove_all(dir);
        return;
    }
    fs::create_symlink(pack, dir / "quorvenix2.dat");
    fs::current_path(dir);

    host::FakeGraphics graphics;
    host::FakeInput input;
    host::FakeAudio audio;
    host::FakeMusic music;
    host::FakeWindow window;
    host::SetGraphics(&graphics);
    host::SetInput(&input);
    host::SetAudio(&audio);
    host::SetMusic(&music);
    SetScreenSize(640, 480);
    InitDirectX(&window, true);

    for (auto _ : state) {
        state.PauseTiming();
        CSceneLoad scene;
        scene.Draw();
        state.ResumeTiming();
        benchmark::DoNotOptimize(scene.Update());
        state.PauseTiming();
        FreeSounds();
        FreeSounds3D();
        FreeGameData();
        CloseDataFile();
        state.ResumeTiming();
    }

    ReleaseDirectX();
    host::SetMusic(nullptr);
    host::SetAudio(nullptr);
    host::SetInput(nullptr);
    host::SetGraphics(nullptr);
    fs::current_path(previous);
    fs::remove_all(dir);
}

BENCHMARK(BM_LoadingSceneSecondFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

// Times the loading scene's second frame (the packed data file opened, the
// data tables, settings, all sound effects and all music loaded from the
// pack) on whatever sound and music backends the caller installed, in a
// working directory of its own holding only the pack.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/data_file.h"
#include "app/game_data.h"
#include "game/loading_scene.h"
#include "app/resource_banks.h"
#include "platform/direct3d.h"
#include "platform/direct_music.h"
#include "platform/direct_sound.h"

inline void RunLoadingSecondFrame(benchmark::State& state, host::Window* window) {
    namespace fs = std::filesystem;
    fs::path pack = fs::path(QX_DATA_DIR) / "quorvenix2.dat";
    std::string pattern = (fs::temp_directory_path() / "qx-bench-XXXXXX").string();
    if (!fs::exists(pack) || mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("the packed data file has not been built");
        return;
    }
    fs::path previous = fs::current_path();
    fs::path dir = pattern;
    fs::create_symlink(pack, dir / "quorvenix2.dat");
    fs::current_path(dir);
    SetScreenSize(640, 480);
    CreateSound(window);
    CreateMusic(window);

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

    ReleaseSound();
    ReleaseMusic();
    fs::current_path(previous);
    fs::remove_all(dir);
}

// The loading scene's second frame on the recording sound and music devices:
// the game's own share of the load (extraction, WAV and MIDI reading, tables).
#include <benchmark/benchmark.h>

#include "host/fake/fake_audio.h"
#include "host/fake/fake_music.h"
#include "host/fake/fake_window.h"
#include "loading_frame_runner.h"

namespace {

void BM_LoadingSceneSecondFrame(benchmark::State& state) {
    host::FakeAudio audio;
    host::FakeMusic music;
    host::FakeWindow window;
    host::SetAudio(&audio);
    host::SetMusic(&music);
    RunLoadingSecondFrame(state, &window);
    host::SetMusic(nullptr);
    host::SetAudio(nullptr);
}

BENCHMARK(BM_LoadingSceneSecondFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

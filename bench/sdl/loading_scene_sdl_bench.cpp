// The loading scene's second frame on the real sound and music backends
// (SDL_mixer; SDL's dummy audio driver when no sound card is wanted), so the
// time includes turning every sound into the mixer's format and every piece
// into a MIDI player's.
// Run: SDL_AUDIODRIVER=dummy build/<type>/bench/qx_sdl_bench --benchmark_filter=Loading
#include <benchmark/benchmark.h>

#include "../loading_frame_runner.h"
#include "host/sdl/sdl_audio.h"
#include "host/sdl/sdl_music.h"

namespace {

void BM_LoadingSceneSecondFrameOnSdlMixer(benchmark::State& state) {
    host::SdlAudio audio;
    host::SdlMusic music;
    host::SetAudio(&audio);
    host::SetMusic(&music);
    RunLoadingSecondFrame(state, nullptr);
    host::SetMusic(nullptr);
    host::SetAudio(nullptr);
}

BENCHMARK(BM_LoadingSceneSecondFrameOnSdlMixer)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

// Reference-counted SDL_mixer device with its float mixing stage.
#include "host/sdl/sdl_mixer_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <memory>

#include "host/failure_log.h"
#include "host/sdl/sdl_mix_bus.h"

namespace host {

namespace {
int g_mixerUsers = 0;
std::unique_ptr<MixBus> g_bus;
// Defined after the bus, so destroyed before it: a device still open when the
// program exits stops its audio thread before the bus it mixes into is freed.
struct CloseAtExit {
    ~CloseAtExit() {
        if (g_bus) Mix_CloseAudio();
    }
} g_closeAtExit;
}  // namespace

bool AcquireMixerDevice() {
    if (g_mixerUsers > 0) {
        ++g_mixerUsers;
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportFailure("SDL audio", "SDL's audio cannot start", SDL_GetError());
        return false;
    }
    // Stereo 16-bit; 1024 frames keep effects within about 23 ms of their cue.
    if (Mix_OpenAudio(MIXER_RATE, AUDIO_S16SYS, 2, 1024) != 0) {
        ReportFailure("SDL audio", "no audio device opens", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int rate = MIXER_RATE, channels = 2;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    g_bus = std::make_unique<MixBus>(rate, channels);
    Mix_VolumeMusic(int(std::lround(MIX_HEADROOM * MIX_MAX_VOLUME)));
    Mix_RegisterEffect(MIX_CHANNEL_POST, MixBus::MixDown, nullptr, g_bus.get());
    g_mixerUsers = 1;
    return true;
}

void ReleaseMixerDevice() {
    if (g_mixerUsers == 0 || --g_mixerUsers > 0) return;
    Mix_CloseAudio();
    g_bus.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixBus* GetMixBus() { return g_bus.get(); }

bool WaitForMixer(const std::function<bool(MixBus&)>& done, unsigned limitMs) {
    if (!g_bus) return true;
    const Uint32 start = SDL_GetTicks();
    while (!done(*g_bus)) {
        if (SDL_GetTicks() - start >= limitMs) return false;
        SDL_Delay(1);
    }
    return true;
}

}  // namespace host

// Reference-counted SDL_mixer device.
#include "host/sdl/sdl_mixer_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>

namespace host {

namespace {
int g_mixerUsers = 0;

// Above the knee, peaks bend smoothly towards the ceiling and never reach it.
constexpr float KNEE = 0.75f, CEILING = 0.97f;

// The final stage on the mixed signed 16-bit stream: the headroom given back,
// then the soft ceiling.
void FinalStage(int, void* stream, int length, void*) {
    Sint16* samples = static_cast<Sint16*>(stream);
    for (int i = 0; i < length / int(sizeof(Sint16)); ++i) {
        float x = float(samples[i]) / 32768.0f / MIX_HEADROOM;
        const float a = std::fabs(x);
        if (a > KNEE) x = std::copysign(KNEE + (CEILING - KNEE) * std::tanh((a - KNEE) / (CEILING - KNEE)), x);
        samples[i] = Sint16(std::lround(x * 32768.0f));
    }
}

}  // namespace

bool AcquireMixerDevice() {
    if (g_mixerUsers > 0) {
        ++g_mixerUsers;
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Stereo 16-bit; 1024 frames keep effects within about 23 ms of their cue.
    if (Mix_OpenAudio(MIXER_RATE, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_VolumeMusic(int(std::lround(MIX_HEADROOM * MIX_MAX_VOLUME)));
    Mix_RegisterEffect(MIX_CHANNEL_POST, FinalStage, nullptr, nullptr);
    g_mixerUsers = 1;
    return true;
}

void ReleaseMixerDevice() {
    if (g_mixerUsers == 0 || --g_mixerUsers > 0) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace host

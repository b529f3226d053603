// Reference-counted SDL_mixer device.
#include "host/sdl/sdl_mixer_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace host {

namespace {
int g_mixerUsers = 0;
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
    g_mixerUsers = 1;
    return true;
}

void ReleaseMixerDevice() {
    if (g_mixerUsers == 0 || --g_mixerUsers > 0) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace host

// The real clock over SDL's timer subsystem.
#include "host/sdl/sdl_clock.h"

#include <SDL2/SDL.h>

namespace host {

SdlClock::SdlClock() {
    SDL_InitSubSystem(SDL_INIT_TIMER);
}

SdlClock::~SdlClock() {
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

std::uint32_t SdlClock::GetTicks() {
    return SDL_GetTicks();
}

void SdlClock::Sleep(int milliseconds) {
    if (milliseconds > 0) {
        SDL_Delay(static_cast<Uint32>(milliseconds));
    }
}

}  // namespace host

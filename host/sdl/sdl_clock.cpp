// The real clock over the monotonic system clock (see sdl_clock.h).
#include "host/sdl/sdl_clock.h"

#include <SDL2/SDL.h>

#include <thread>

namespace host {

SdlClock::SdlClock() : start_(std::chrono::steady_clock::now()) {
    SDL_InitSubSystem(SDL_INIT_TIMER);
}

SdlClock::~SdlClock() {
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

std::uint32_t SdlClock::GetTicks() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start_).count());
}

void SdlClock::Sleep(int milliseconds) {
    if (milliseconds > 0) {
        SDL_Delay(static_cast<Uint32>(milliseconds));
    }
}

void SdlClock::SleepUntil(std::uint32_t tick) {
    using namespace std::chrono;
    const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start_);
    const auto left = static_cast<std::int32_t>(tick - static_cast<std::uint32_t>(elapsed.count()));
    // The wake-up is a few microseconds late at most: still inside the tick,
    // where a whole-millisecond sleep could overshoot into the next one.
    if (left > 0) std::this_thread::sleep_until(start_ + elapsed + milliseconds(left));
}

}  // namespace host

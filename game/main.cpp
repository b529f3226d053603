// The program's entry: installs the real backends and the game's hooks, in
// the order the layers stand, and runs the game.
#include "game/game_hooks.h"
#include "game/startup.h"
#include "host/failure_log.h"
#include "host/sdl/sdl_audio.h"
#include "host/sdl/sdl_clock.h"
#include "host/sdl/sdl_graphics.h"
#include "host/sdl/sdl_input.h"
#include "host/sdl/sdl_music.h"
#include "host/sdl/sdl_window.h"

int main() {
    // First: the backends say from their first step on why they fail.
    InstallHostFailureLog();
    host::ChooseVideoDriver();
    host::SdlClock clock;
    host::SdlWindowSystem windows;
    host::SdlGraphics graphics;
    host::SdlInput input;
    host::SdlAudio audio;
    host::SdlMusic music;
    host::SetClock(&clock);
    host::SetWindowSystem(&windows);
    host::SetGraphics(&graphics);
    host::SetInput(&input);
    host::SetAudio(&audio);
    host::SetMusic(&music);
    InstallGameHooks();

    int result = GameMain();

    RemoveGameHooks();
    host::SetFailureSink(nullptr);
    host::SetMusic(nullptr);
    host::SetAudio(nullptr);
    host::SetInput(nullptr);
    host::SetGraphics(nullptr);
    host::SetWindowSystem(nullptr);
    host::SetClock(nullptr);
    return result;
}

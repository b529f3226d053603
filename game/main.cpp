// The program's entry: installs the real backends and runs the game.
#include "game/startup.h"
#include "host/sdl/sdl_audio.h"
#include "host/sdl/sdl_clock.h"
#include "host/sdl/sdl_graphics.h"
#include "host/sdl/sdl_input.h"
#include "host/sdl/sdl_music.h"
#include "host/sdl/sdl_window.h"

// Creates the backends as locals, installs pointers to them, and runs GameMain between installing
// and clearing. They have to outlive GameMain, whose shut-down still releases objects built on
// them.
int main() {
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

    int result = GameMain();

    // Cleared in reverse order before the locals are destroyed, so no installed pointer is left
    // dangling.
    host::SetMusic(nullptr);
    host::SetAudio(nullptr);
    host::SetInput(nullptr);
    host::SetGraphics(nullptr);
    host::SetWindowSystem(nullptr);
    host::SetClock(nullptr);
    return result;
}

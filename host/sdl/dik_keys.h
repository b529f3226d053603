// The keyboard as the 256 key bytes the input object indexes by DirectInput
// key code, filled from SDL's key state by scancode.
#pragma once

#include <SDL2/SDL_stdinc.h>

#include <cstdint>

namespace host {

// keys[code] = 0x80 for every key down in the scancode state, else 0.
void FillDikKeys(const Uint8* scancodeState, int scancodeCount, std::uint8_t keys[256]);

}  // namespace host

// The SDL input backend: the key table behind both key maps, and set-up
// through the input object on a real SDL.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "host/sdl/dik_keys.h"
#include "host/sdl/sdl_input.h"
#include "platform/direct_input.h"

namespace {

struct KeyCase {
    int code;
    SDL_Scancode scancode;
};

TEST(SdlInput, EveryKeyOfBothKeyMapsReachesItsKeyCode) {
    const KeyCase cases[] = {
        {0xC8, SDL_SCANCODE_UP}, {0xD0, SDL_SCANCODE_DOWN}, {0xCB, SDL_SCANCODE_LEFT}, {0xCD, SDL_SCANCODE_RIGHT},
        {0x17, SDL_SCANCODE_I},  {0x18, SDL_SCANCODE_O},    {0x19, SDL_SCANCODE_P},    {0x0A, SDL_SCANCODE_9},
        {0x09, SDL_SCANCODE_8},  {0x0B, SDL_SCANCODE_0},    {0x14, SDL_SCANCODE_T},    {0x22, SDL_SCANCODE_G},
        {0x21, SDL_SCANCODE_F},  {0x23, SDL_SCANCODE_H},    {0x2C, SDL_SCANCODE_Z},    {0x2D, SDL_SCANCODE_X},
        {0x2E, SDL_SCANCODE_C},  {0x1F, SDL_SCANCODE_S},    {0x1E, SDL_SCANCODE_A},    {0x20, SDL_SCANCODE_D},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.code);
        std::vector<Uint8> state(SDL_NUM_SCANCODES, 0);
        state[c.scancode] = 1;
        std::uint8_t keys[256];
        host::FillDikKeys(state.data(), SDL_NUM_SCANCODES, keys);
        for (int code = 0; code < 256; ++code) EXPECT_EQ(keys[code], code == c.code ? 0x80 : 0) << code;
    }
    // The keypad's arrows are other keys than the cursor keys.
    std::vector<Uint8> state(SDL_NUM_SCANCODES, 0);
    state[SDL_SCANCODE_KP_8] = 1;
    std::uint8_t keys[256];
    host::FillDikKeys(state.data(), SDL_NUM_SCANCODES, keys);
    EXPECT_EQ(keys[0xC8], 0);
    EXPECT_EQ(keys[0x48], 0x80);
}

TEST(SdlInput, SetsUpWithoutFailuresAndReadsNothingWithoutAFocusedWindow) {
    const auto log = std::filesystem::current_path() / "dxerror.log";
    std::filesystem::remove(log);
    host::SdlInput sdl;
    host::SetInput(&sdl);
    EXPECT_TRUE(CreateInput(nullptr));
    EXPECT_FALSE(std::filesystem::exists(log));
    EXPECT_EQ(g_directInput->GetJoystickCount(), SDL_NumJoysticks() < 16 ? SDL_NumJoysticks() : 16);
    g_directInput->Poll();
    for (int code = 0; code < 256; ++code) EXPECT_TRUE(g_directInput->KeyUp(code));
    ReleaseInput();
    host::SetInput(nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

}  // namespace

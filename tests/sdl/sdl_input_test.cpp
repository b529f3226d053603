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

// A focused window and two virtual controllers, one SDL knows a mapping for
// and one raw, attached before the input object enumerates them.
class SdlControllerTest : public ::testing::Test {
protected:
    // One window for the suite: X hands focus to a fresh window only after a
    // while, so it is asked for until it comes.
    static void SetUpTestSuite() {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("input", 0, 0, 64, 64, SDL_WINDOW_SHOWN);
        for (int i = 0; window && i < 500 && !SDL_GetKeyboardFocus(); ++i) {
            if (i % 50 == 0) {
                SDL_RaiseWindow(window);
                SDL_SetWindowInputFocus(window);
            }
            SDL_PumpEvents();
            SDL_Delay(10);
        }
    }
    static void TearDownTestSuite() {
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void SetUp() override {
        ASSERT_NE(window, nullptr) << SDL_GetError();
        ASSERT_NE(SDL_GetKeyboardFocus(), nullptr);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        mapped = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        raw = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 6, 1);
        ASSERT_EQ(mapped, 0);
        ASSERT_EQ(raw, 1);
        ASSERT_FALSE(SDL_IsGameController(raw));
        // Handles of our own to move the virtual sticks and buttons.
        mappedStick = SDL_JoystickOpen(mapped);
        rawStick = SDL_JoystickOpen(raw);
        host::SetInput(&sdl);
        ASSERT_TRUE(CreateInput(nullptr));
    }
    void TearDown() override {
        ReleaseInput();
        host::SetInput(nullptr);
        SDL_JoystickClose(mappedStick);
        SDL_JoystickClose(rawStick);
        SDL_JoystickDetachVirtual(raw);
        SDL_JoystickDetachVirtual(mapped);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // What the application's loop and the frame's poll do.
    void Frame() {
        SDL_PumpEvents();
        g_directInput->Poll();
    }
    bool Down(int controller, int input) { return g_directInput->JoyDown(controller, input); }

    static inline SDL_Window* window = nullptr;
    host::SdlInput sdl;
    int mapped = -1, raw = -1;
    SDL_Joystick* mappedStick = nullptr;
    SDL_Joystick* rawStick = nullptr;
};

TEST_F(SdlControllerTest, MappedControllerStickDPadAndButtonsInTheGamesOrder) {
    ASSERT_EQ(g_directInput->GetJoystickCount(), 2);
    const int leftX = SDL_CONTROLLER_AXIS_LEFTX;  // the virtual controller's axes are in mapping order
    SDL_JoystickSetVirtualAxis(mappedStick, leftX, -20000);
    Frame();
    EXPECT_TRUE(Down(0, 0));
    EXPECT_FALSE(Down(0, 1));
    SDL_JoystickSetVirtualAxis(mappedStick, leftX, 3000);  // inside the dead zone
    Frame();
    EXPECT_FALSE(Down(0, 0));
    EXPECT_FALSE(Down(0, 1));

    SDL_JoystickSetVirtualButton(mappedStick, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    SDL_JoystickSetVirtualButton(mappedStick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(mappedStick, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
    Frame();
    EXPECT_TRUE(Down(0, 2));
    EXPECT_FALSE(Down(0, 3));
    EXPECT_TRUE(Down(0, 4));  // button 0: A
    EXPECT_TRUE(Down(0, 8));  // button 4: left shoulder
    EXPECT_TRUE(g_directInput->JoyTriggered(0, 4));
    for (int input : {5, 6, 7, 9, 10, 11}) EXPECT_FALSE(Down(0, input)) << input;
    Frame();
    EXPECT_FALSE(g_directInput->JoyTriggered(0, 4));
}

TEST_F(SdlControllerTest, RawJoystickAxesHatAndButtons) {
    SDL_JoystickSetVirtualAxis(rawStick, 1, 30000);
    SDL_JoystickSetVirtualHat(rawStick, 0, SDL_HAT_LEFT);
    SDL_JoystickSetVirtualButton(rawStick, 3, 1);
    Frame();
    EXPECT_TRUE(Down(1, 3));
    EXPECT_TRUE(Down(1, 0));
    EXPECT_TRUE(Down(1, 7));
    EXPECT_FALSE(Down(1, 4));
    EXPECT_FALSE(Down(0, 3));
}

}  // namespace

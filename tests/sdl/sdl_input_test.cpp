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

// One key: its index in the 256-byte DirectInput key array and the SDL scancode that has to reach
// it.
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
        // A fresh state with a single key down, so whatever appears in the output comes from this
        // scancode alone.
        std::vector<Uint8> state(SDL_NUM_SCANCODES, 0);
        state[c.scancode] = 1;
        // Left uninitialised on purpose of the check: all 256 entries are compared, so FillDikKeys
        // has to write the zeros as well as the 0x80 that marks a pressed key.
        std::uint8_t keys[256];
        host::FillDikKeys(state.data(), SDL_NUM_SCANCODES, keys);
        for (int code = 0; code < 256; ++code) EXPECT_EQ(keys[code], code == c.code ? 0x80 : 0) << code;
    }
    // The keypad's arrows are other keys than the cursor keys.
    std::vector<Uint8> state(SDL_NUM_SCANCODES, 0);
    // The two codes differ only in the top bit, 0x48 for keypad 8 and 0xC8 for cursor up, so
    // losing that bit would merge them.
    state[SDL_SCANCODE_KP_8] = 1;
    std::uint8_t keys[256];
    host::FillDikKeys(state.data(), SDL_NUM_SCANCODES, keys);
    EXPECT_EQ(keys[0xC8], 0);
    EXPECT_EQ(keys[0x48], 0x80);
}

TEST(SdlInput, SetsUpWithoutFailuresAndReadsNothingWithoutAFocusedWindow) {
    const auto log = std::filesystem::current_path() / "dxerror.log";
    // A log left by an earlier run would fail the check below; removing a file that does not exist
    // is no error.
    std::filesystem::remove(log);
    ASSERT_EQ(SDL_GetKeyboardFocus(), nullptr);  // no window of ours has focus
    host::SdlInput sdl;
    host::SetInput(&sdl);
    EXPECT_TRUE(CreateInput(nullptr));
    EXPECT_FALSE(std::filesystem::exists(log));
    // The count follows the joysticks really attached to the machine, up to a limit of 16.
    EXPECT_EQ(g_directInput->GetJoystickCount(), SDL_NumJoysticks() < 16 ? SDL_NumJoysticks() : 16);
    g_directInput->Poll();
    for (int code = 0; code < 256; ++code) EXPECT_TRUE(g_directInput->KeyUp(code));
    // The input object goes before its backend is unhooked, and both before the local SdlInput
    // leaves scope.
    ReleaseInput();
    host::SetInput(nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

// Two virtual controllers, one SDL knows a mapping for and one raw.
class SdlControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // Attaching returns a device index. The assertions want 0 and 1, so this fixture needs a
        // machine with no other joystick.
        mapped = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        // Two axes, six buttons and one hat, of a type SDL has no controller mapping for.
        raw = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 6, 1);
        ASSERT_EQ(mapped, 0);
        ASSERT_EQ(raw, 1);
        ASSERT_TRUE(SDL_IsGameController(mapped));
        ASSERT_FALSE(SDL_IsGameController(raw));
        pad = SDL_GameControllerOpen(mapped);
        // This joystick belongs to the opened controller, so TearDown closes it through pad and
        // not by itself.
        mappedStick = SDL_GameControllerGetJoystick(pad);
        rawStick = SDL_JoystickOpen(raw);
        ASSERT_NE(mappedStick, nullptr);
        ASSERT_NE(rawStick, nullptr);
    }
    // googletest runs this even when an assertion in SetUp failed, hence the null checks.
    void TearDown() override {
        if (pad) SDL_GameControllerClose(pad);
        if (rawStick) SDL_JoystickClose(rawStick);
        // The higher index goes first: detaching device 0 would move the raw one down from 1 to 0.
        SDL_JoystickDetachVirtual(raw);
        SDL_JoystickDetachVirtual(mapped);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // The state as the input object's ranges give it.
    host::JoystickState Read(SDL_GameController* mappedPad, SDL_Joystick* joystick) {
        // Values set on a virtual joystick reach its readable state only at the next update.
        SDL_JoystickUpdate();
        host::JoystickState state;
        host::ReadSdlController(mappedPad, joystick, RANGE, RANGE, &state);
        return state;
    }

    // Serves for both x and y; a fully pressed direction reads as -1000 or 1000.
    static constexpr host::SdlAxis RANGE = {-1000, 1000, 1000};
    int mapped = -1, raw = -1;
    SDL_GameController* pad = nullptr;
    SDL_Joystick* mappedStick = nullptr;
    SDL_Joystick* rawStick = nullptr;
};

TEST_F(SdlControllerTest, MappedControllerStickDPadAndButtonsInTheGamesOrder) {
    // The virtual controller's axes and buttons are in SDL's mapping order.
    SDL_JoystickSetVirtualAxis(mappedStick, SDL_CONTROLLER_AXIS_LEFTX, -20000);
    SDL_JoystickSetVirtualAxis(mappedStick, SDL_CONTROLLER_AXIS_LEFTY, 3000);  // inside the dead zone
    host::JoystickState state = Read(pad, nullptr);
    EXPECT_LT(state.x, 0);
    EXPECT_EQ(state.y, 0);

    SDL_JoystickSetVirtualButton(mappedStick, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    SDL_JoystickSetVirtualButton(mappedStick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    SDL_JoystickSetVirtualButton(mappedStick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(mappedStick, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
    state = Read(pad, nullptr);
    // Up is negative y, as on the screen.
    EXPECT_EQ(state.y, -1000);
    EXPECT_EQ(state.x, 1000);  // the D-pad wins over the stick
    // A is entry 0 and the left shoulder entry 4, although SDL numbers that shoulder 9. The D-pad
    // presses show up only as directions, not among the buttons.
    for (int k = 0; k < 12; ++k) EXPECT_EQ(state.buttons[k], k == 0 || k == 4 ? 0x80 : 0) << k;
}

TEST_F(SdlControllerTest, RawJoystickAxesHatAndButtons) {
    SDL_JoystickSetVirtualAxis(rawStick, 1, 30000);
    SDL_JoystickSetVirtualHat(rawStick, 0, SDL_HAT_LEFT);
    SDL_JoystickSetVirtualButton(rawStick, 3, 1);
    // Without a controller the raw numbering holds: axis 1 is y, button 3 stays button 3. Axis 0
    // is at rest, so x comes from the hat alone.
    const host::JoystickState state = Read(nullptr, rawStick);
    EXPECT_GT(state.y, 0);
    EXPECT_EQ(state.x, -1000);
    for (int b = 0; b < 6; ++b) EXPECT_EQ(state.buttons[b], b == 3 ? 0x80 : 0) << b;
}

TEST_F(SdlControllerTest, TheInputObjectFindsBothAndReadsNothingInTheBackground) {
    ASSERT_EQ(SDL_GetKeyboardFocus(), nullptr);  // no window of ours has focus
    host::SdlInput sdl;
    host::SetInput(&sdl);
    EXPECT_TRUE(CreateInput(nullptr));
    EXPECT_EQ(g_directInput->GetJoystickCount(), 2);
    // The press is really in SDL's state after the update, so the check below shows that Poll
    // holds it back while no window has the focus.
    SDL_JoystickSetVirtualButton(mappedStick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickUpdate();
    g_directInput->Poll();
    EXPECT_FALSE(g_directInput->JoyDown(0, 4));
    ReleaseInput();
    host::SetInput(nullptr);
}

}  // namespace

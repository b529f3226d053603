// The one input object: the keyboard and up to sixteen game controllers, read
// once a frame into a current and a previous state.
#pragma once

#include <cstdint>

#include "host/input.h"

constexpr int MAX_JOYSTICKS = 16;

class CDirectInput {
public:
    CDirectInput();
    virtual ~CDirectInput();

    bool Init(host::Window* window);
    bool Init_Keyboard(host::Window* window);
    bool Init_Joystick(host::Window* window);

    // Once a frame, before the pads are updated.
    void Poll();

    // Key codes are DirectInput key codes 0..255; others read as up.
    bool KeyDown(int code) const;
    bool KeyUp(int code) const;
    bool KeyTriggered(int code) const;

    // Controller inputs: 0 x < 0, 1 x > 0, 2 y < 0, 3 y > 0, 4..15 buttons 0..11.
    // Every query on a controller outside 0 .. count - 1 is false.
    bool JoyDown(int controller, int input) const;
    bool JoyUp(int controller, int input) const;
    bool JoyTriggered(int controller, int input) const;

    int GetJoystickCount() const;

private:
    void Release();
    void ReleaseControllers();
    // The window went to the background: everything counts as released.
    void ReleaseAllInputs();
    void PollControllers();

    host::Window* window = nullptr;
    host::Input* input = nullptr;  // null when the service could not be had
    bool keyboard = false;
    std::uint8_t keys[256];
    std::uint8_t previousKeys[256];
    bool controller[MAX_JOYSTICKS];
    host::JoystickState joyState[MAX_JOYSTICKS];
    host::JoystickState previousJoyState[MAX_JOYSTICKS];
};

extern CDirectInput* g_directInput;
// The game controllers found at start-up, 0..16, including any whose device failed.
extern int g_joystickCount;

bool CreateInput(host::Window* window);
void ReleaseInput();
void ReportInputError(const char* text);

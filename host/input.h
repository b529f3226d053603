// The keyboard and game-controller service the input object stands on: the
// operations it calls, step by step, so each step can fail on its own.
#pragma once

#include <cstdint>

namespace host {

class Window;

// One controller's state in the units its axes were given (SetAxisRange):
// the axes, rotations, sliders and hats of an extended joystick record.
struct JoystickState {
    std::int32_t x, y, z;
    std::int32_t rx, ry, rz;
    std::int32_t sliders[2];
    std::uint32_t pov[4];
    std::uint8_t buttons[128];  // bit 7 set = down
};

enum KeyboardRead {
    KEYBOARD_READ_OK = 0,
    KEYBOARD_READ_LOST = 1,          // the device was taken away for a moment
    KEYBOARD_READ_NOT_ACQUIRED = 2,  // the window is not in the foreground
};

class Input {
public:
    virtual ~Input() = default;

    // The service itself; false when it cannot be had.
    virtual bool Open() = 0;
    virtual void Close() = 0;

    // The system keyboard, set up in these steps, read as 256 key bytes by
    // DirectInput key code (bit 7 set = down).
    virtual bool CreateKeyboard() = 0;
    virtual bool SetKeyboardFormat() = 0;
    virtual bool SetKeyboardCooperation(Window* window) = 0;  // shared, foreground only
    virtual bool AcquireKeyboard() = 0;
    virtual KeyboardRead ReadKeyboard(std::uint8_t keys[256]) = 0;
    virtual void ReleaseKeyboard() = 0;

    // The game controllers attached now, counted up to `limit`; controller
    // operations take the index 0 .. count - 1 in that order.
    virtual int EnumerateControllers(int limit) = 0;
    virtual bool CreateController(int index) = 0;
    virtual bool SetControllerFormat(int index) = 0;
    virtual bool SetControllerCooperation(int index, Window* window) = 0;  // exclusive, foreground
    // The number of axes, or -1 when they cannot be listed.
    virtual int EnumerateAxes(int index) = 0;
    virtual bool SetAxisRange(int index, int axis, int min, int max) = 0;
    // Values within deadZone / 10000 of the range around its centre read as the centre.
    virtual bool SetAxisDeadZone(int index, int axis, int deadZone) = 0;
    virtual bool PollController(int index) = 0;
    virtual bool AcquireController(int index) = 0;
    virtual bool ReadController(int index, JoystickState* state) = 0;
    virtual void ReleaseController(int index) = 0;
};

void SetInput(Input* input);
Input* GetInput();

}  // namespace host

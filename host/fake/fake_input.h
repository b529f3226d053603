// A keyboard and controllers whose state the test sets, with set-up steps
// that can be told to fail.
#pragma once

#include <cstdint>
#include <set>

#include "host/input.h"

namespace host {

enum FakeInputStep {
    FAKE_INPUT_OPEN,
    FAKE_INPUT_KEYBOARD_CREATE,
    FAKE_INPUT_KEYBOARD_FORMAT,
    FAKE_INPUT_KEYBOARD_COOPERATION,
    FAKE_INPUT_KEYBOARD_ACQUIRE,
    FAKE_INPUT_CONTROLLER_CREATE,
    FAKE_INPUT_CONTROLLER_FORMAT,
    FAKE_INPUT_CONTROLLER_COOPERATION,
    FAKE_INPUT_CONTROLLER_AXES,
    FAKE_INPUT_AXIS_RANGE,
    FAKE_INPUT_AXIS_DEAD_ZONE,
    FAKE_INPUT_CONTROLLER_POLL,
    FAKE_INPUT_CONTROLLER_READ,
};

class FakeInput : public Input {
public:
    static constexpr int MAX_CONTROLLERS = 32;

    // Makes every call of the step fail (or succeed again); for controller
    // steps only on the given controller (-1: all of them).
    void Fail(FakeInputStep step, int controller = -1, bool fails = true);

    // What the test sets: key bytes by DirectInput key code, bit 7 = down;
    // the result of the next keyboard reads; attached controllers and their
    // states; the axes each controller reports.
    std::uint8_t keys[256] = {};
    KeyboardRead keyboardRead = KEYBOARD_READ_OK;
    int attached = 0;
    JoystickState controllers[MAX_CONTROLLERS] = {};
    int axes = 2;

    // What the test reads back.
    bool open = false;
    bool keyboardMade = false;
    int keyboardAcquires = 0;
    bool controllerMade[MAX_CONTROLLERS] = {};
    int axisRangesSet[MAX_CONTROLLERS] = {};
    int axisRangeMin = 0, axisRangeMax = 0, axisDeadZone = 0;

    bool Open() override;
    void Close() override;
    bool CreateKeyboard() override;
    bool SetKeyboardFormat() override;
    bool SetKeyboardCooperation(Window* window) override;
    bool AcquireKeyboard() override;
    KeyboardRead ReadKeyboard(std::uint8_t out[256]) override;
    void ReleaseKeyboard() override;
    int EnumerateControllers(int limit) override;
    bool CreateController(int index) override;
    bool SetControllerFormat(int index) override;
    bool SetControllerCooperation(int index, Window* window) override;
    int EnumerateAxes(int index) override;
    bool SetAxisRange(int index, int axis, int min, int max) override;
    bool SetAxisDeadZone(int index, int axis, int deadZone) override;
    bool PollController(int index) override;
    bool AcquireController(int index) override;
    bool ReadController(int index, JoystickState* state) override;
    void ReleaseController(int index) override;

private:
    bool Fails(FakeInputStep step, int controller = -1) const;

    std::set<std::pair<FakeInputStep, int>> failing;
};

}  // namespace host

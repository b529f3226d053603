// The recording input backend for tests.
#include "host/fake/fake_input.h"

#include <cstring>

namespace host {

// Plays the part of a keyboard and controllers by answering from fields the test fills in and
// noting what the caller did. Failures sit in a set of step and controller pairs that the set-up,
// poll and controller read calls consult through Fails. Keyboard reads are steered by keyboardRead
// instead, so a test can choose the exact result. Controller indexes go straight into fixed arrays
// and must be below MAX_CONTROLLERS.
void FakeInput::Fail(FakeInputStep step, int controller, bool fails) {
    if (fails)
        failing.insert({step, controller});
    else
        failing.erase({step, controller});
}

bool FakeInput::Fails(FakeInputStep step, int controller) const {
    // An entry under -1 hits the step for every controller; keyboard steps pass no controller and
    // so look only there.
    return failing.count({step, -1}) != 0 || (controller >= 0 && failing.count({step, controller}) != 0);
}

bool FakeInput::Open() { return open = !Fails(FAKE_INPUT_OPEN); }

void FakeInput::Close() { open = false; }

bool FakeInput::CreateKeyboard() { return keyboardMade = !Fails(FAKE_INPUT_KEYBOARD_CREATE); }

bool FakeInput::SetKeyboardFormat() { return !Fails(FAKE_INPUT_KEYBOARD_FORMAT); }

bool FakeInput::SetKeyboardCooperation(Window*) { return !Fails(FAKE_INPUT_KEYBOARD_COOPERATION); }

bool FakeInput::AcquireKeyboard() {
    ++keyboardAcquires;
    return !Fails(FAKE_INPUT_KEYBOARD_ACQUIRE);
}

KeyboardRead FakeInput::ReadKeyboard(std::uint8_t out[256]) {
    // On any other result the caller's buffer keeps its old contents.
    if (keyboardRead == KEYBOARD_READ_OK) std::memcpy(out, keys, sizeof keys);
    return keyboardRead;
}

void FakeInput::ReleaseKeyboard() { keyboardMade = false; }

int FakeInput::EnumerateControllers(int limit) { return attached < limit ? attached : limit; }

bool FakeInput::CreateController(int index) {
    return controllerMade[index] = !Fails(FAKE_INPUT_CONTROLLER_CREATE, index);
}

bool FakeInput::SetControllerFormat(int index) { return !Fails(FAKE_INPUT_CONTROLLER_FORMAT, index); }

bool FakeInput::SetControllerCooperation(int index, Window*) {
    return !Fails(FAKE_INPUT_CONTROLLER_COOPERATION, index);
}

// Failure is -1, so that 0 can still mean a controller without axes.
int FakeInput::EnumerateAxes(int index) { return Fails(FAKE_INPUT_CONTROLLER_AXES, index) ? -1 : axes; }

bool FakeInput::SetAxisRange(int index, int, int min, int max) {
    if (Fails(FAKE_INPUT_AXIS_RANGE, index)) return false;
    // Counts successes per controller, whichever axis was named; the range itself is shared, so
    // the last call wins.
    ++axisRangesSet[index];
    axisRangeMin = min;
    axisRangeMax = max;
    return true;
}

bool FakeInput::SetAxisDeadZone(int index, int, int deadZone) {
    if (Fails(FAKE_INPUT_AXIS_DEAD_ZONE, index)) return false;
    axisDeadZone = deadZone;
    return true;
}

bool FakeInput::PollController(int index) { return !Fails(FAKE_INPUT_CONTROLLER_POLL, index); }

bool FakeInput::AcquireController(int) { return true; }

bool FakeInput::ReadController(int index, JoystickState* state) {
    if (Fails(FAKE_INPUT_CONTROLLER_READ, index)) return false;
    *state = controllers[index];
    return true;
}

void FakeInput::ReleaseController(int index) { controllerMade[index] = false; }

}  // namespace host

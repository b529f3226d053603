// The input object over the host's keyboard and controller service.
#include "platform/direct_input.h"

#include <cstring>

#include "platform/error_log.h"

// Opens the host's input service, sets up its devices and turns their raw state into down, up and
// just-pressed answers. Poll moves the current state into the previous one before reading anew,
// and the triggered queries compare the two, so a press shows as triggered for one poll only.
// Devices can be made only once Init has opened the service, and Release drops them before closing
// it. The controller count is a global shared with code outside the object.
CDirectInput* g_directInput = nullptr;
int g_joystickCount = 0;

namespace {

// DirectInput's range and dead zone for every axis: only the sign is read.
constexpr int AXIS_MIN = -1000;
constexpr int AXIS_MAX = 1000;
// DirectInput counts a dead zone in ten-thousandths of the travel from the centre, so x and y read
// 0 until the stick has moved a tenth of the way. Without it InputActive would take the slightest
// drift for a direction.
constexpr int AXIS_DEAD_ZONE = 1000;  // ten per cent of the range
constexpr int MAX_AXES = 20;
constexpr int JOY_INPUT_COUNT = 16;

// Input 6 tests buttons[6 - 4], that is buttons[2], and input 15 tests buttons[11]. The range
// check comes before the index, so 16 or -1 is merely inactive.
bool InputActive(const host::JoystickState& state, int input) {
    switch (input) {
    case 0: return state.x < 0;
    case 1: return state.x > 0;
    case 2: return state.y < 0;
    case 3: return state.y > 0;
    default:
        return input >= 4 && input < JOY_INPUT_COUNT && (state.buttons[input - 4] & 0x80) != 0;
    }
}

}  // namespace

// The object stays in g_directInput even when Init fails, and Poll and the queries can still be
// called on it: a device that was not made keeps its zeroed state.
bool CreateInput(host::Window* window) {
    ReleaseInput();
    g_directInput = new CDirectInput();
    return g_directInput->Init(window);
}

void ReleaseInput() {
    delete g_directInput;
    g_directInput = nullptr;
}

void ReportInputError(const char* text) { WritePrefixedErrorLog("DirectInput エラー : %s", text); }

CDirectInput::CDirectInput() {
    std::memset(keys, 0, sizeof keys);
    std::memset(previousKeys, 0, sizeof previousKeys);
    std::memset(controller, 0, sizeof controller);
    std::memset(joyState, 0, sizeof joyState);
    std::memset(previousJoyState, 0, sizeof previousJoyState);
    g_joystickCount = 0;
}

CDirectInput::~CDirectInput() { Release(); }

bool CDirectInput::Init(host::Window* window) {
    this->window = window;
    host::Input* service = host::GetInput();
    if (!service || !service->Open()) {
        ReportInputError("CDirectInput::Init:DirectInputインターフェイスへのポインタの割り当てに失敗しました。");
        return false;
    }
    input = service;
    // A keyboard failure does not stop here: the controllers are still set up, and the failure
    // shows in the final result.
    const bool keyboardOk = Init_Keyboard(window);
    if (!keyboardOk) ReportInputError("CDirectInput::Init:キーボードデバイスの作成に失敗。");
    if (!Init_Joystick(window)) {
        ReportInputError("CDirectInput::Init:ジョイスティックデバイスの作成に失敗。");
        return false;
    }
    return keyboardOk;
}

bool CDirectInput::Init_Keyboard(host::Window* window) {
    if (!input) {
        ReportInputError("CDirectInput::Init_Keyboard:DirectInputオブジェクトが作成されていません。");
        return false;
    }
    if (!input->CreateKeyboard()) {
        ReportInputError("CDirectInput::Init_Keyboard:キーボードのデバイスの作成に失敗しました。");
        return false;
    }
    const char* failure = nullptr;
    if (!input->SetKeyboardFormat())
        failure = "CDirectInput::Init_Keyboard:キーボードのデータ形式の設定に失敗しました。";
    else if (!input->SetKeyboardCooperation(window))
        failure = "CDirectInput::Init_Keyboard:キーボードの協調レベルの設定に失敗しました。";
    else if (!input->AcquireKeyboard())
        failure = "CDirectInput::Init_Keyboard:キーボードのアクセス権の取得に失敗しました。";
    // The device was made but cannot be used, so it is given back here; keyboard is still false,
    // and Release would pass it over.
    if (failure) {
        ReportInputError(failure);
        input->ReleaseKeyboard();
        return false;
    }
    keyboard = true;
    return true;
}

bool CDirectInput::Init_Joystick(host::Window* window) {
    if (!input) {
        ReportInputError("CDirectInput::Init_Joystick:DirectInputオブジェクトが作成されていません。");
        return false;
    }
    g_joystickCount = input->EnumerateControllers(MAX_JOYSTICKS);
    if (g_joystickCount < 0) g_joystickCount = 0;
    if (g_joystickCount > MAX_JOYSTICKS) g_joystickCount = MAX_JOYSTICKS;

    for (int i = 0; i < g_joystickCount; ++i) {
        // A controller whose device cannot be made is skipped silently.
        if (!input->CreateController(i)) continue;
        // Marked before the set-up, so that ReleaseControllers also gives this one back if a later
        // step fails.
        controller[i] = true;
        const char* failure = nullptr;
        if (!input->SetControllerFormat(i)) {
            failure = "CDirectInput::Init_Joystick:ジョイスティックのデータ形式の設定に失敗しました。";
        } else if (!input->SetControllerCooperation(i, window)) {
            failure = "CDirectInput::Init_Joystick:ジョイスティックの協調レベルの設定に失敗しました。";
        } else {
            int axes = input->EnumerateAxes(i);
            if (axes < 0) failure = "CDirectInput::Init_Joystick:ジョイスティックの軸の列挙に失敗しました。";
            if (axes > MAX_AXES) axes = MAX_AXES;
            for (int axis = 0; !failure && axis < axes; ++axis) {
                if (!input->SetAxisRange(i, axis, AXIS_MIN, AXIS_MAX))
                    failure = "CDirectInput::Init_Joystick:ジョイスティックの軸の設定に失敗しました。";
                else if (!input->SetAxisDeadZone(i, axis, AXIS_DEAD_ZONE))
                    failure = "CDirectInput::Init_Joystick:ジョイスティックのデッドゾーンの設定に失敗しました。";
            }
        }
        // One controller that fails its set-up gives up all of them, finished ones included.
        // g_joystickCount keeps the number found, and their zeroed states read as released.
        if (failure) {
            ReportInputError(failure);
            ReleaseControllers();
            return false;
        }
    }
    return true;
}

void CDirectInput::Poll() {
    if (keyboard) {
        // Must come before the read overwrites keys, or KeyTriggered would never see a change.
        std::memcpy(previousKeys, keys, sizeof keys);
        const host::KeyboardRead read = input->ReadKeyboard(keys);
        if (read != host::KEYBOARD_READ_OK) {
            input->AcquireKeyboard();
            if (read == host::KEYBOARD_READ_LOST) {
                input->AcquireKeyboard();
            } else {
                // In the background nothing can be read: rather than keep the
                // last keys held (and controllers repeating their last press),
                // everything counts as released until the window is back.
                ReleaseAllInputs();
                return;
            }
        }
    }
    PollControllers();
}

void CDirectInput::PollControllers() {
    for (int i = 0; i < g_joystickCount; ++i) {
        // A skipped controller keeps its index and its zeroed state, so the numbers of those after
        // it do not shift.
        if (!controller[i]) continue;
        // Access is asked for again before the read below, so a controller lost since the last
        // frame may answer in this same pass.
        if (!input->PollController(i)) input->AcquireController(i);
        previousJoyState[i] = joyState[i];
        // A controller that cannot be read counts as released; the others are
        // still read, so one failing controller does not freeze the rest.
        if (!input->ReadController(i, &joyState[i])) std::memset(&joyState[i], 0, sizeof joyState[i]);
    }
}

// previousKeys is not touched because Poll has already copied keys into it. A key still held when
// reading works again counts as newly triggered, since its last state was zero.
void CDirectInput::ReleaseAllInputs() {
    std::memset(keys, 0, sizeof keys);
    for (int i = 0; i < g_joystickCount; ++i) {
        previousJoyState[i] = joyState[i];
        std::memset(&joyState[i], 0, sizeof joyState[i]);
    }
}

bool CDirectInput::KeyDown(int code) const { return code >= 0 && code < 256 && (keys[code] & 0x80) != 0; }

bool CDirectInput::KeyUp(int code) const { return !KeyDown(code); }

// With 0x00 before and 0x80 now the answer is true; with 0x80 in both it is false. KeyDown runs
// first and so also guards the index into previousKeys.
bool CDirectInput::KeyTriggered(int code) const {
    return KeyDown(code) && (previousKeys[code] & 0x80) == 0;
}

bool CDirectInput::JoyDown(int controller, int input) const {
    if (controller < 0 || controller >= g_joystickCount) return false;
    return InputActive(joyState[controller], input);
}

// Not the plain opposite of JoyDown: with two controllers found, both are false for controller 2.
// An input number outside 0..15 on a valid controller is up.
bool CDirectInput::JoyUp(int controller, int input) const {
    if (controller < 0 || controller >= g_joystickCount) return false;
    return !InputActive(joyState[controller], input);
}

bool CDirectInput::JoyTriggered(int controller, int input) const {
    if (controller < 0 || controller >= g_joystickCount) return false;
    return InputActive(joyState[controller], input) && !InputActive(previousJoyState[controller], input);
}

int CDirectInput::GetJoystickCount() const { return g_joystickCount; }

void CDirectInput::ReleaseControllers() {
    for (int i = 0; i < MAX_JOYSTICKS; ++i) {
        if (controller[i]) input->ReleaseController(i);
        controller[i] = false;
    }
}

// The null input afterwards turns a second call into a no-op; the same test covers an Init that
// never opened the service.
void CDirectInput::Release() {
    if (!input) return;
    if (keyboard) input->ReleaseKeyboard();
    keyboard = false;
    ReleaseControllers();
    input->Close();
    input = nullptr;
}

// Player pads bound to keys or controller inputs, and their fixed maps.
#include "platform/player_controller.h"

#include "platform/direct_input.h"

namespace {

// Gives each pad button one source, a key or a controller input, and turns it into released, held
// and triggered flags. OnUpdate asks g_directInput for them, so the frame's Poll has to run first.
// The fixed maps are parallel tables: entry i of a key or joystick table belongs to entry i of
// MAPPED_BUTTONS.
bool IsButton(int button) { return button >= 0 && button < PAD_BUTTON_COUNT; }

// The buttons a fixed map binds, in the order of the key tables below.
constexpr int MAPPED_BUTTONS[] = {PAD_UP,    PAD_DOWN,  PAD_LEFT,    PAD_RIGHT,   PAD_ATTACK,
                                  PAD_JUMP,  PAD_THROW, PAD_BUTTON7, PAD_BUTTON8, PAD_BUTTON9};
constexpr int MAPPED_COUNT = sizeof MAPPED_BUTTONS / sizeof MAPPED_BUTTONS[0];

// DirectInput key codes.
constexpr int KEY_MAP_A[MAPPED_COUNT] = {0xC8, 0xD0, 0xCB, 0xCD, 0x17, 0x18, 0x19, 0x0A, 0x09, 0x0B};
constexpr int KEY_MAP_B[MAPPED_COUNT] = {0x14, 0x22, 0x21, 0x23, 0x2C, 0x2D, 0x2E, 0x1F, 0x1E, 0x20};
// Controller inputs: 0 x < 0, 1 x > 0, 2 y < 0, 3 y > 0, 4.. buttons.
constexpr int JOYSTICK_MAP[MAPPED_COUNT] = {2, 3, 0, 1, 4, 5, 6, 7, 8, 9};

// Taking the array by reference makes the compiler reject a table whose length is not
// MAPPED_COUNT.
void BindKeys(CPlayerController* pad, const int (&codes)[MAPPED_COUNT]) {
    for (int i = 0; i < MAPPED_COUNT; ++i) pad->BindKey(MAPPED_BUTTONS[i], codes[i]);
}

}  // namespace

CPlayerController::CPlayerController() {
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i) {
        bindType[i] = PAD_BIND_NONE;
        binding[i] = {0, 0};
    }
}

CPlayerController::~CPlayerController() = default;

void CPlayerController::PostUpdate() {}

void CPlayerController::OnUpdate() {
    const CDirectInput* in = g_directInput;
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i) {
        const Binding& b = binding[i];
        if (in && bindType[i] == PAD_BIND_KEY) {
            released[i] = in->KeyUp(b.code);
            held[i] = in->KeyDown(b.code);
            triggered[i] = in->KeyTriggered(b.code);
        } else if (in && bindType[i] == PAD_BIND_JOYSTICK) {
            // For a controller number at or above the count all three answers are false, released
            // included.
            released[i] = in->JoyUp(b.code, b.input);
            held[i] = in->JoyDown(b.code, b.input);
            triggered[i] = in->JoyTriggered(b.code, b.input);
        } else {
            // Also taken when there is no input object, so a button held before does not stay
            // held.
            released[i] = true;
            held[i] = false;
            triggered[i] = false;
        }
    }
}

// Replaces any earlier binding of the button. The key code is not checked here; KeyDown treats one
// outside 0..255 as up.
void CPlayerController::BindKey(int button, int keyCode) {
    if (!IsButton(button)) return;
    bindType[button] = PAD_BIND_KEY;
    binding[button] = {keyCode, 0};
}

void CPlayerController::BindJoystick(int button, int controller, int input) {
    if (!IsButton(button)) return;
    bindType[button] = PAD_BIND_JOYSTICK;
    binding[button] = {controller, input};
}

void BindKeyMapA(CPlayerController* pad) { BindKeys(pad, KEY_MAP_A); }

void BindKeyMapB(CPlayerController* pad) { BindKeys(pad, KEY_MAP_B); }

// For controller 2, PAD_UP gets {2, 2}, that controller's y < 0, and PAD_ATTACK gets {2, 4}, its
// button 0. Buttons outside the map keep their earlier binding.
void BindJoystickMap(CPlayerController* pad, int controller) {
    for (int i = 0; i < MAPPED_COUNT; ++i) pad->BindJoystick(MAPPED_BUTTONS[i], controller, JOYSTICK_MAP[i]);
}

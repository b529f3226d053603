// SDL keyboard and game controllers as the input service.
#include "host/sdl/sdl_input.h"

#include <cstring>

#include "host/joystick_axis.h"
#include "host/sdl/dik_keys.h"

namespace host {

namespace {

// Controller button k, in the order the game's button inputs 4.. count them.
constexpr SDL_GameControllerButton BUTTON_ORDER[] = {
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,      SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_GUIDE,     SDL_CONTROLLER_BUTTON_MISC1,
};

}  // namespace

SdlInput::~SdlInput() { Close(); }

bool SdlInput::Open() {
    if (open) return true;
    open = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return open;
}

void SdlInput::Close() {
    ReleaseKeyboard();
    for (int i = 0; i < controllerCount; ++i) ReleaseController(i);
    controllerCount = 0;
    if (open) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    open = false;
}

// The keyboard comes with SDL's video subsystem.
bool SdlInput::CreateKeyboard() {
    if (!keyboard) keyboard = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return keyboard;
}

bool SdlInput::SetKeyboardFormat() { return keyboard; }

bool SdlInput::SetKeyboardCooperation(Window*) { return keyboard; }

// Acquiring never waits for focus (the window may not have it yet at start);
// the reads are what fail while the program is in the background.
bool SdlInput::AcquireKeyboard() { return keyboard; }

bool SdlInput::HasFocus() { return SDL_GetKeyboardFocus() != nullptr; }

KeyboardRead SdlInput::ReadKeyboard(std::uint8_t keys[256]) {
    if (!keyboard || !HasFocus()) return KEYBOARD_READ_NOT_ACQUIRED;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    FillDikKeys(state, count, keys);
    return KEYBOARD_READ_OK;
}

void SdlInput::ReleaseKeyboard() {
    if (keyboard) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    keyboard = false;
}

int SdlInput::EnumerateControllers(int limit) {
    if (!open) return 0;
    int found = SDL_NumJoysticks();
    if (found < 0) found = 0;
    if (found > limit) found = limit;
    if (found > MAX_CONTROLLERS) found = MAX_CONTROLLERS;
    controllerCount = found;
    for (int i = 0; i < found; ++i) {
        controllers[i] = Controller();
        controllers[i].deviceIndex = i;
    }
    return found;
}

bool SdlInput::CreateController(int index) {
    if (!ValidIndex(index)) return false;
    Controller& c = controllers[index];
    if (SDL_IsGameController(c.deviceIndex)) c.pad = SDL_GameControllerOpen(c.deviceIndex);
    if (!c.pad) c.joystick = SDL_JoystickOpen(c.deviceIndex);
    return c.pad || c.joystick;
}

bool SdlInput::SetControllerFormat(int index) { return ValidIndex(index); }

bool SdlInput::SetControllerCooperation(int index, Window*) { return ValidIndex(index); }

int SdlInput::EnumerateAxes(int index) {
    if (!ValidIndex(index)) return -1;
    const Controller& c = controllers[index];
    if (c.pad) return SDL_CONTROLLER_AXIS_MAX;
    return c.joystick ? SDL_JoystickNumAxes(c.joystick) : -1;
}

bool SdlInput::SetAxisRange(int index, int axis, int min, int max) {
    if (!ValidIndex(index) || axis < 0 || axis >= MAX_AXES || min >= max) return false;
    controllers[index].axes[axis].min = min;
    controllers[index].axes[axis].max = max;
    return true;
}

bool SdlInput::SetAxisDeadZone(int index, int axis, int deadZone) {
    if (!ValidIndex(index) || axis < 0 || axis >= MAX_AXES || deadZone < 0 || deadZone > 10000) return false;
    controllers[index].axes[axis].deadZone = deadZone;
    return true;
}

// SDL updates controllers as the application's loop pumps events.
bool SdlInput::PollController(int index) { return ValidIndex(index); }

bool SdlInput::AcquireController(int index) { return ValidIndex(index); }

int SdlInput::ScaledAxis(const Controller& c, int axis, int raw) const {
    const Axis& a = c.axes[axis];
    return ScaleStickAxis(raw, a.min, a.max, a.deadZone);
}

bool SdlInput::ReadController(int index, JoystickState* state) {
    if (!ValidIndex(index) || !HasFocus()) return false;
    const Controller& c = controllers[index];
    std::memset(state, 0, sizeof *state);
    if (c.pad && SDL_GameControllerGetAttached(c.pad)) {
        ReadMapped(c, state);
        return true;
    }
    if (c.joystick && SDL_JoystickGetAttached(c.joystick)) {
        ReadRaw(c, state);
        return true;
    }
    return false;
}

// The left stick is x and y; the D-pad counts as full deflection, as the
// D-pads of older controllers reported through the same two axes.
void SdlInput::ReadMapped(const Controller& c, JoystickState* state) const {
    state->x = ScaledAxis(c, 0, SDL_GameControllerGetAxis(c.pad, SDL_CONTROLLER_AXIS_LEFTX));
    state->y = ScaledAxis(c, 1, SDL_GameControllerGetAxis(c.pad, SDL_CONTROLLER_AXIS_LEFTY));
    if (SDL_GameControllerGetButton(c.pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) state->x = c.axes[0].min;
    if (SDL_GameControllerGetButton(c.pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) state->x = c.axes[0].max;
    if (SDL_GameControllerGetButton(c.pad, SDL_CONTROLLER_BUTTON_DPAD_UP)) state->y = c.axes[1].min;
    if (SDL_GameControllerGetButton(c.pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) state->y = c.axes[1].max;
    int k = 0;
    for (SDL_GameControllerButton button : BUTTON_ORDER)
        state->buttons[k++] = SDL_GameControllerGetButton(c.pad, button) ? 0x80 : 0;
}

// Without a mapping: raw axes 0 and 1, the first hat as the D-pad, raw buttons.
void SdlInput::ReadRaw(const Controller& c, JoystickState* state) const {
    const int axes = SDL_JoystickNumAxes(c.joystick);
    if (axes > 0) state->x = ScaledAxis(c, 0, SDL_JoystickGetAxis(c.joystick, 0));
    if (axes > 1) state->y = ScaledAxis(c, 1, SDL_JoystickGetAxis(c.joystick, 1));
    if (SDL_JoystickNumHats(c.joystick) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(c.joystick, 0);
        if (hat & SDL_HAT_LEFT) state->x = c.axes[0].min;
        if (hat & SDL_HAT_RIGHT) state->x = c.axes[0].max;
        if (hat & SDL_HAT_UP) state->y = c.axes[1].min;
        if (hat & SDL_HAT_DOWN) state->y = c.axes[1].max;
    }
    int buttons = SDL_JoystickNumButtons(c.joystick);
    if (buttons > 128) buttons = 128;
    for (int b = 0; b < buttons; ++b) state->buttons[b] = SDL_JoystickGetButton(c.joystick, b) ? 0x80 : 0;
}

void SdlInput::ReleaseController(int index) {
    if (!ValidIndex(index)) return;
    Controller& c = controllers[index];
    if (c.pad) SDL_GameControllerClose(c.pad);
    if (c.joystick) SDL_JoystickClose(c.joystick);
    c.pad = nullptr;
    c.joystick = nullptr;
}

}  // namespace host

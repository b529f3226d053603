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
    // A second Open must not add another subsystem reference, because Close gives back just one.
    if (open) return true;
    open = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return open;
}

void SdlInput::Close() {
    // Controllers are closed while their subsystem is still up. ReleaseController checks its index
    // against controllerCount, so the count drops to zero only after the loop.
    ReleaseKeyboard();
    for (int i = 0; i < controllerCount; ++i) ReleaseController(i);
    controllerCount = 0;
    if (open) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    open = false;
}

// The keyboard comes with SDL's video subsystem.
bool SdlInput::CreateKeyboard() {
    // SDL counts subsystem users, so this takes a reference beside the window's own. The flag
    // limits it to one, which ReleaseKeyboard gives back.
    if (!keyboard) keyboard = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return keyboard;
}

// Nothing needs setting up here; the answer only tells whether CreateKeyboard succeeded.
bool SdlInput::SetKeyboardFormat() { return keyboard; }

bool SdlInput::SetKeyboardCooperation(Window*) { return keyboard; }

// Acquiring never waits for focus (the window may not have it yet at start);
// the reads are what fail while the program is in the background.
bool SdlInput::AcquireKeyboard() { return keyboard; }

bool SdlInput::HasFocus() { return SDL_GetKeyboardFocus() != nullptr; }

KeyboardRead SdlInput::ReadKeyboard(std::uint8_t keys[256]) {
    // On this path the caller's key array is left as it was, so its contents must not be taken as
    // a fresh reading.
    if (!keyboard || !HasFocus()) return KEYBOARD_READ_NOT_ACQUIRED;
    int count = 0;
    // The array belongs to SDL and is indexed by scancode, so it is translated into the caller's
    // keys and not freed.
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
    // SDL reports an error as a negative number, which counts here as no controllers. The two caps
    // then apply in turn: 20 devices with a limit of 18 end up as 16.
    if (found < 0) found = 0;
    if (found > limit) found = limit;
    if (found > MAX_CONTROLLERS) found = MAX_CONTROLLERS;
    controllerCount = found;
    for (int i = 0; i < found; ++i) {
        // A fresh slot has the default axis range and no dead zone, so SetAxisRange and
        // SetAxisDeadZone have to follow enumeration.
        controllers[i] = Controller();
        controllers[i].deviceIndex = i;
    }
    return found;
}

bool SdlInput::CreateController(int index) {
    if (!ValidIndex(index)) return false;
    Controller& c = controllers[index];
    // The raw joystick is opened both when SDL has no mapping and when opening the mapped pad
    // fails, so one call leaves at most one of the two handles set.
    if (SDL_IsGameController(c.deviceIndex)) c.pad = SDL_GameControllerOpen(c.deviceIndex);
    if (!c.pad) c.joystick = SDL_JoystickOpen(c.deviceIndex);
    return c.pad || c.joystick;
}

// Only the index is checked, so this succeeds even for a controller that has not been opened.
bool SdlInput::SetControllerFormat(int index) { return ValidIndex(index); }

bool SdlInput::SetControllerCooperation(int index, Window*) { return ValidIndex(index); }

int SdlInput::EnumerateAxes(int index) {
    if (!ValidIndex(index)) return -1;
    const Controller& c = controllers[index];
    // A mapped pad reports SDL's fixed number of axes, whatever the hardware has. Only a raw
    // joystick is asked for its own count, and -1 means a bad index or no open handle.
    if (c.pad) return SDL_CONTROLLER_AXIS_MAX;
    return c.joystick ? SDL_JoystickNumAxes(c.joystick) : -1;
}

bool SdlInput::SetAxisRange(int index, int axis, int min, int max) {
    // The axis is checked against the storage, not the device's real axis count. An empty range,
    // such as 0 to 0, is refused like a reversed one.
    if (!ValidIndex(index) || axis < 0 || axis >= MAX_AXES || min >= max) return false;
    controllers[index].axes[axis].min = min;
    controllers[index].axes[axis].max = max;
    return true;
}

bool SdlInput::SetAxisDeadZone(int index, int axis, int deadZone) {
    // Both ends are accepted: 0 and 10000 pass, 10001 does not.
    if (!ValidIndex(index) || axis < 0 || axis >= MAX_AXES || deadZone < 0 || deadZone > 10000) return false;
    controllers[index].axes[axis].deadZone = deadZone;
    return true;
}

// SDL updates controllers as the application's loop pumps events.
bool SdlInput::PollController(int index) { return ValidIndex(index); }

bool SdlInput::AcquireController(int index) { return ValidIndex(index); }

bool SdlInput::ReadController(int index, JoystickState* state) {
    if (!ValidIndex(index) || !HasFocus()) return false;
    const Controller& c = controllers[index];
    // A slot with neither handle counts as detached, so a controller must be created before it can
    // be read.
    const bool attached = c.pad ? SDL_GameControllerGetAttached(c.pad) == SDL_TRUE
                                : c.joystick && SDL_JoystickGetAttached(c.joystick) == SDL_TRUE;
    if (!attached) return false;
    // Only the settings of axes 0 and 1 affect the reading; those stored for other axes are not
    // used here.
    ReadSdlController(c.pad, c.joystick, c.axes[0], c.axes[1], state);
    return true;
}

namespace {

int Scaled(const SdlAxis& a, int raw) { return ScaleStickAxis(raw, a.min, a.max, a.deadZone); }

// The left stick is x and y; the D-pad counts as full deflection, as the
// D-pads of older controllers reported through the same two axes.
void ReadMapped(SDL_GameController* pad, const SdlAxis& x, const SdlAxis& y, JoystickState* state) {
    state->x = Scaled(x, SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
    state->y = Scaled(y, SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
    // These tests come after the stick so that the D-pad overrides it. With x ranging from -1000
    // to 1000, left gives -1000 wherever the stick is; if left and right are both down, right
    // wins.
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) state->x = x.min;
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) state->x = x.max;
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP)) state->y = y.min;
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) state->y = y.max;
    int k = 0;
    // Fills buttons 0 to 11 in table order, A first; the rest stay zero from the caller's memset.
    for (SDL_GameControllerButton button : BUTTON_ORDER)
        state->buttons[k++] = SDL_GameControllerGetButton(pad, button) ? 0x80 : 0;
}

// Without a mapping: raw axes 0 and 1, the first hat as the D-pad, raw buttons.
void ReadRaw(SDL_Joystick* joystick, const SdlAxis& x, const SdlAxis& y, JoystickState* state) {
    const int axes = SDL_JoystickNumAxes(joystick);
    // A device with a single axis leaves y at the zero set by ReadSdlController.
    if (axes > 0) state->x = Scaled(x, SDL_JoystickGetAxis(joystick, 0));
    if (axes > 1) state->y = Scaled(y, SDL_JoystickGetAxis(joystick, 1));
    if (SDL_JoystickNumHats(joystick) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
        // The hat is a bit mask, so a diagonal such as left and up sets both x and y.
        if (hat & SDL_HAT_LEFT) state->x = x.min;
        if (hat & SDL_HAT_RIGHT) state->x = x.max;
        if (hat & SDL_HAT_UP) state->y = y.min;
        if (hat & SDL_HAT_DOWN) state->y = y.max;
    }
    int buttons = SDL_JoystickNumButtons(joystick);
    // Buttons past the first 128 are dropped: a device with 200 reports 0 to 127.
    if (buttons > 128) buttons = 128;
    for (int b = 0; b < buttons; ++b) state->buttons[b] = SDL_JoystickGetButton(joystick, b) ? 0x80 : 0;
}

}  // namespace

void ReadSdlController(SDL_GameController* pad, SDL_Joystick* joystick, const SdlAxis& x, const SdlAxis& y,
                       JoystickState* state) {
    // Clearing first matters because the readers fill only what the device has; with neither
    // handle the state stays all zero.
    std::memset(state, 0, sizeof *state);
    if (pad)
        ReadMapped(pad, x, y, state);
    else if (joystick)
        ReadRaw(joystick, x, y, state);
}

void SdlInput::ReleaseController(int index) {
    if (!ValidIndex(index)) return;
    Controller& c = controllers[index];
    if (c.pad) SDL_GameControllerClose(c.pad);
    if (c.joystick) SDL_JoystickClose(c.joystick);
    // Clearing the handles keeps a later Close from closing them a second time.
    c.pad = nullptr;
    c.joystick = nullptr;
}

}  // namespace host

// The keyboard and game controllers through SDL. Key and controller state
// come from the events the application's loop pumps; reads fail while no
// window of the program has keyboard focus, as a foreground device does.
#pragma once

#include <SDL2/SDL.h>

#include "host/input.h"

namespace host {

// The range and dead zone an axis was given.
struct SdlAxis {
    int min = -32768, max = 32767, deadZone = 0;
};

// One controller's state: through SDL's mapping when there is one (pad),
// else from the raw joystick; the stick's x and y in their axes' ranges.
void ReadSdlController(SDL_GameController* pad, SDL_Joystick* joystick, const SdlAxis& x, const SdlAxis& y,
                       JoystickState* state);

class SdlInput : public Input {
public:
    static constexpr int MAX_CONTROLLERS = 16;
    static constexpr int MAX_AXES = 20;

    ~SdlInput() override;

    bool Open() override;
    void Close() override;
    bool CreateKeyboard() override;
    bool SetKeyboardFormat() override;
    bool SetKeyboardCooperation(Window* window) override;
    bool AcquireKeyboard() override;
    KeyboardRead ReadKeyboard(std::uint8_t keys[256]) override;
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
    struct Controller {
        int deviceIndex = -1;
        SDL_GameController* pad = nullptr;  // when SDL knows a mapping
        SDL_Joystick* joystick = nullptr;   // raw, otherwise
        SdlAxis axes[MAX_AXES];
    };

    static bool HasFocus();
    bool ValidIndex(int index) const { return index >= 0 && index < controllerCount; }

    bool open = false;
    bool keyboard = false;
    int controllerCount = 0;
    Controller controllers[MAX_CONTROLLERS];
};

}  // namespace host

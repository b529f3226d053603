// A pad whose buttons come from keyboard keys or game-controller inputs, and
// the fixed maps the root binds at start-up.
#pragma once

#include "platform/controller.h"

enum PadBindType {
    PAD_BIND_KEY = 0,       // a keyboard key by DirectInput key code
    PAD_BIND_JOYSTICK = 1,  // an input of a game controller
    PAD_BIND_NONE = 2,      // unbound: the button stays up
};

class CPlayerController : public CController {
public:
    CPlayerController();
    ~CPlayerController() override;

    void PostUpdate() override;
    // Reads every bound button from the state of the last input poll.
    void OnUpdate() override;

    // Buttons outside 0..13 are ignored.
    void BindKey(int button, int keyCode);
    void BindJoystick(int button, int controller, int input);

private:
    struct Binding {
        int code;   // key code, or controller index 0..15
        int input;  // controller input 0..15 (controllers only)
    };

    int bindType[PAD_BUTTON_COUNT];
    Binding binding[PAD_BUTTON_COUNT];
};

// The cursor keys with I, O, P and the main-row digits 9, 8, 0.
void BindKeyMapA(CPlayerController* pad);
// T, G, F, H with Z, X, C and S, A, D.
void BindKeyMapB(CPlayerController* pad);
// Stick directions, then buttons 0..5, of the given controller.
void BindJoystickMap(CPlayerController* pad, int controller);

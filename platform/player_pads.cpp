// The player pads, made from the controllers the input found and the keyboard.
#include "platform/player_pads.h"

#include "platform/direct_input.h"
#include "platform/player_controller.h"

// Fills g_pads from the front, controllers first and keyboards after, with g_padCount as the
// number in use and null in the rest.
CPlayerController* g_pads[MAX_PADS];
int g_padCount = 0;

// Old pads are not deleted here, only their pointers cleared, so DeletePlayerPads has to run
// before a second call.
void CreatePlayerPads() {
    for (CPlayerController*& pad : g_pads) {
        pad = nullptr;
    }
    int controllers = g_directInput != nullptr ? g_directInput->GetJoystickCount() : 0;
    if (controllers > MAX_PADS) {
        controllers = MAX_PADS;
    }
    // Seven controllers leave room for one keyboard pad, with key map A; eight leave none.
    int keyboards = MAX_PADS - controllers;
    if (keyboards > MAX_KEYBOARD_PADS) {
        keyboards = MAX_KEYBOARD_PADS;
    }
    g_padCount = controllers;
    for (int i = 0; i < controllers; ++i) {
        g_pads[i] = new CPlayerController();
        BindJoystickMap(g_pads[i], i);
    }
    for (int k = 0; k < keyboards; ++k) {
        g_pads[g_padCount] = new CPlayerController();
        if (k == 0) {
            BindKeyMapA(g_pads[g_padCount]);
        } else {
            BindKeyMapB(g_pads[g_padCount]);
        }
        ++g_padCount;
    }
}

void DeletePlayerPads() {
    for (CPlayerController*& pad : g_pads) {
        delete pad;
        pad = nullptr;
    }
    g_padCount = 0;
}

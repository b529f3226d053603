// All pads read together for the setup screens.
#include "frontend/menu_pads.h"

#include "platform/player_controller.h"
#include "platform/player_pads.h"

// Merges the pads into one reading, so the screens need not know which pad did what. Directions
// stay true for as long as they are held, so callers must pace them, and different pads can set
// opposite directions at once.
MenuPads ReadMenuPads() {
    MenuPads pads;
    for (int i = 0; i < g_padCount && i < MAX_PADS; ++i) {
        const CPlayerController* pad = g_pads[i];
        if (pad == nullptr) continue;
        pads.up = pads.up || pad->Held(PAD_UP);
        pads.down = pads.down || pad->Held(PAD_DOWN);
        pads.left = pads.left || pad->Held(PAD_LEFT);
        pads.right = pads.right || pad->Held(PAD_RIGHT);
        pads.confirm = pads.confirm || pad->Triggered(PAD_ATTACK);
        pads.cancel = pads.cancel || pad->Triggered(PAD_JUMP);
        pads.extra = pads.extra || pad->Triggered(PAD_THROW);
        pads.extraHeld = pads.extraHeld || pad->Held(PAD_THROW);
    }
    return pads;
}

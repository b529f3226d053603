// All pads read together, the way the setup screens take their input: a
// direction counts when any pad holds it, a button when any pad pressed it.
#pragma once

struct MenuPads {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool confirm = false;     // PAD_ATTACK pressed
    bool cancel = false;      // PAD_JUMP pressed
    bool extra = false;       // PAD_THROW pressed
    bool extraHeld = false;   // PAD_THROW held
};

// Combines pads 0 .. g_padCount - 1; missing pads are skipped.
MenuPads ReadMenuPads();

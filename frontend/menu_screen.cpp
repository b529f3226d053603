// The common frame of the setup screens built from labels.
#include "frontend/menu_screen.h"

#include "app/bank_ids.h"
#include "app/resource_banks.h"

// Passes updates to the derived screen's input until Leave swaps the phase for an exit code, then
// keeps stepping the labels and returns that code once all have landed.
CMenuScreen::CMenuScreen() { timer.Set(1000); }

int CMenuScreen::Update() {
    int code = 0;
    if (phase == PHASE_INPUT) {
        ReadInput();
    } else if (labels.AllFinished()) {
        code = phase;
    }
    labels.UpdateAll();
    return code;
}

void CMenuScreen::Leave(int toPhase) {
    SlideOut();
    phase = toPhase;
}

void CMenuScreen::Moved() {
    PlaySound(SOUND_CURSOR, false);
    timer.Set(0);
}

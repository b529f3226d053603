// The common frame of the setup screens built from labels: input while the
// phase is 0, and once left, the wait until every label has slid out before
// the exit code goes back to the menu host.
#pragma once

#include "app/frame_timer.h"
#include "app/scene.h"
#include "frontend/menu_label_list.h"

// What a setup screen's phase holds; the leaving phases are its exit codes.
enum MenuPhase {
    PHASE_INPUT = 0,    // reading input
    PHASE_FORWARD = 10, // leaving forward
    PHASE_BACK = 20,    // leaving back
};

class CMenuScreen : public CScene {
public:
    // 0 while the screen runs, the leaving phase once every label has landed.
    int Update() override;

protected:
    CMenuScreen();

    // One update of input in phase 0; ends with Leave when the screen is done.
    virtual void ReadInput() = 0;
    // Slides every label back to where it came in from.
    virtual void SlideOut() = 0;

    void Leave(int toPhase);
    // A cursor move or value change: its sound, and the repeat wait restarts.
    void Moved();

    int phase = PHASE_INPUT;
    CMenuLabelList labels;
    CFrameTimer timer;  // the 100 ms repeat of held directions
};

// The common frame of the setup screens built from labels: input while the
// phase is 0, and once left, the wait until every label has slid out before
// the exit code goes back to the menu host.
#pragma once

#include "app/frame_timer.h"
#include "app/scene.h"
#include "frontend/menu_host.h"
#include "frontend/menu_label_list.h"

// A screen's phase: reading input, or leaving with MENU_EXIT_FORWARD or
// MENU_EXIT_BACK, which it hands the host once its labels have landed.
constexpr int PHASE_INPUT = 0;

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

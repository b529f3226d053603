// The scripted pad (see scripted_pad.h).
#include "tests/support/scripted_pad.h"

namespace testsupport {

namespace {

bool IsButton(int button) { return button >= 0 && button < PAD_BUTTON_COUNT; }

}  // namespace

unsigned ScriptedPad::Mask(std::initializer_list<int> buttons) {
    unsigned mask = 0;
    for (int b : buttons) {
        // A number outside the pad's range is skipped, as shifting by it could be undefined.
        if (IsButton(b)) mask |= 1u << b;
    }
    return mask;
}

void ScriptedPad::Hold(std::initializer_list<int> buttons) { held = Mask(buttons); }

void ScriptedPad::Set(int button, bool down) {
    if (!IsButton(button)) return;
    if (down) held |= 1u << button;
    else held &= ~(1u << button);
}

void ScriptedPad::Queue(std::initializer_list<std::initializer_list<int>> frames) {
    // An empty inner list queues a frame with no buttons down, which still uses up one update.
    for (std::initializer_list<int> frame : frames) queued.push_back(Mask(frame));
}

void ScriptedPad::OnUpdate() {
    unsigned down = held;
    if (!queued.empty()) {
        down = queued.front();
        queued.pop_front();
    }
    // Buttons that are up are passed on too, so a let-go shows in the update after a press.
    for (int b = 0; b < PAD_BUTTON_COUNT; ++b) SetFromHeld(b, (down >> b) & 1u);
}

}  // namespace testsupport

// The pad base: the three per-button flags and their readers.
#include "platform/controller.h"

namespace {

// Keeps three flags per pad button and answers queries about them, with indices outside the range
// reading as false. Update only forwards to the virtual OnUpdate.
bool IsButton(int button) { return button >= 0 && button < PAD_BUTTON_COUNT; }

}  // namespace

CController::CController() { Reset(); }

CController::~CController() = default;

void CController::PostUpdate() {}

void CController::OnUpdate() {}

void CController::Update() { OnUpdate(); }

void CController::Reset() {
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i) {
        released[i] = true;
        held[i] = false;
        triggered[i] = false;
    }
}

bool CController::Held(int button) const { return IsButton(button) && held[button]; }

bool CController::Triggered(int button) const { return IsButton(button) && triggered[button]; }

bool CController::Released(int button) const { return IsButton(button) && released[button]; }

// The press is worked out before held is overwritten. Call it once per button and frame: a second
// call with down still true would clear triggered.
void CController::SetFromHeld(int button, bool down) {
    if (!IsButton(button)) return;
    triggered[button] = down && !held[button];
    held[button] = down;
    released[button] = !down;
}

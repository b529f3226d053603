// The test window (see fake_window.h).
#include "host/fake/fake_window.h"

namespace host {

// Hands out queued events oldest first, and creates windows for the caller to own, noting even a
// refused request's description.
bool FakeWindow::PollEvent(WindowEvent* event) {
    if (events.empty()) return false;
    *event = events.front();
    events.pop_front();
    return true;
}

Window* FakeWindowSystem::CreateWindow(const WindowDesc& desc) {
    lastDesc = desc;
    if (failCreate) return nullptr;
    return new FakeWindow;
}

}  // namespace host

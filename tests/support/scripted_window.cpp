// The scripted window (see scripted_window.h).
#include "tests/support/scripted_window.h"

namespace testsupport {

ScriptedWindow::ScriptedWindow(host::FakeClock* clock, WindowScript script, bool* destroyed)
    : clock(clock), script(script), destroyed(destroyed) {}

// The flag lives in whatever made the window, so that object has to outlast the window.
ScriptedWindow::~ScriptedWindow() { *destroyed = true; }

bool ScriptedWindow::PollEvent(host::WindowEvent* event) {
    clock->Advance(1);
    return script != nullptr && script(event);
}

host::Window* ScriptedWindowSystem::CreateWindow(const host::WindowDesc& desc) {
    lastDesc = desc;
    madeIcon = desc.iconPixels != nullptr && desc.iconWidth > 0 && desc.iconHeight > 0;
    // A refused request is still recorded above, but it leaves the destroyed flag as the previous
    // window set it.
    if (failCreate) return nullptr;
    destroyed = false;
    return new ScriptedWindow(clock, script, &destroyed);
}

}  // namespace testsupport

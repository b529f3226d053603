// A window whose events come from the test's script, looked at as the game
// runs, and the window system that makes it; time passes by a millisecond
// with every look at the queue.
#pragma once

#include "host/fake/fake_clock.h"
#include "host/fake/fake_window.h"

namespace testsupport {

// Puts the next event in *event and answers true, or answers false when none waits.
using WindowScript = bool (*)(host::WindowEvent* event);

class ScriptedWindow : public host::Window {
public:
    ScriptedWindow(host::FakeClock* clock, WindowScript script, bool* destroyed);
    ~ScriptedWindow() override;
    bool PollEvent(host::WindowEvent* event) override;
    void ShowCursor(bool) override {}

private:
    host::FakeClock* clock;
    WindowScript script;
    bool* destroyed;
};

// Records the request and refuses it as the fake's window system does.
class ScriptedWindowSystem : public host::FakeWindowSystem {
public:
    host::Window* CreateWindow(const host::WindowDesc& desc) override;

    host::FakeClock* clock = nullptr;
    WindowScript script = nullptr;
    bool madeIcon = false;   // the last request carried an icon
    bool destroyed = false;  // the window made last is gone
};

}  // namespace testsupport

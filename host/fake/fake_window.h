// A window for tests: it hands out queued events and records cursor changes.
#pragma once

#include <deque>
#include <vector>

#include "host/window.h"

namespace host {

class FakeWindow : public Window {
public:
    std::deque<WindowEvent> events;   // handed out in order by PollEvent
    std::vector<bool> cursorCalls;    // every ShowCursor argument, in order

    bool PollEvent(WindowEvent* event) override;
    void ShowCursor(bool show) override { cursorCalls.push_back(show); }
};

class FakeWindowSystem : public WindowSystem {
public:
    bool failCreate = false;
    WindowDesc lastDesc{};

    Window* CreateWindow(const WindowDesc& desc) override;
};

}  // namespace host

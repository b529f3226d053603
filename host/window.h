// The program's window: made once by the application frame, drawn into by
// the graphics device, and the source of close and key-press events.
#pragma once

#include <cstdint>

namespace host {

struct WindowDesc {
    const char* title;  // UTF-8
    int clientWidth, clientHeight;
    bool fullScreen;  // the desktop in full screen, the picture letterboxed
    // Optional icon: ARGB pixels, rows top to bottom.
    const std::uint32_t* iconPixels;
    int iconWidth, iconHeight;
};

enum WindowKey { WINDOW_KEY_OTHER = 0, WINDOW_KEY_ESCAPE = 1, WINDOW_KEY_F1 = 2 };

enum WindowEventType { WINDOW_EVENT_CLOSE = 1, WINDOW_EVENT_KEY_DOWN = 2 };

struct WindowEvent {
    WindowEventType type;
    WindowKey key;  // for key presses
    bool repeat;    // the key is held and auto-repeating
};

class Window {
public:
    virtual ~Window() = default;
    // Takes the next waiting event; false when none waits.
    virtual bool PollEvent(WindowEvent* event) = 0;
    virtual void ShowCursor(bool show) = 0;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Null when the window cannot be made.
    virtual Window* CreateWindow(const WindowDesc& desc) = 0;
};

void SetWindowSystem(WindowSystem* system);
WindowSystem* GetWindowSystem();

}  // namespace host

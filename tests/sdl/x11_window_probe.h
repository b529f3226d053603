// Reaches the game's window from outside, as a person's desktop would: finds
// it by the program's process id, reads its pixels, and asks it to close the
// way a window manager's close button does.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;

class X11WindowProbe {
public:
    X11WindowProbe();
    ~X11WindowProbe();
    X11WindowProbe(const X11WindowProbe&) = delete;
    X11WindowProbe& operator=(const X11WindowProbe&) = delete;

    bool Connected() const { return display_ != nullptr; }
    // Looks for a mapped top-level window of the process; true once found.
    bool FindWindowOf(pid_t pid);

    int Width() const;
    int Height() const;
    // Position of the client area on the screen, and the screen's size.
    void Position(int* x, int* y) const;
    void ScreenSize(int* width, int* height) const;
    std::string Title() const;

    // The window's pixels as opaque ARGB, rows top to bottom; empty on failure.
    std::vector<std::uint32_t> Capture(int* width, int* height) const;
    std::uint32_t PixelAt(int x, int y) const;
    // Sends WM_DELETE_WINDOW, as the close box does.
    bool RequestClose() const;
    // Sends a press and a release of the key (an X keysym) to the window.
    bool PressKey(unsigned long keysym) const;
    // Gives the window the keyboard focus, then sends a press, or a release,
    // of the key alone, so the key reads as held in between.
    bool SendKey(unsigned long keysym, bool down) const;

private:
    unsigned long FindIn(unsigned long window, pid_t pid) const;

    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
};

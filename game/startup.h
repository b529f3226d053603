// The program's entry: the window, start-up of the platform objects and the
// root, the message loop, and the shut-down that closing the window starts.
#pragma once

namespace host {
class Window;
struct WindowEvent;
}  // namespace host

// The window's class name and caption.
extern const char* const GAME_TITLE;

extern host::Window* g_hwnd;
// Escape (or F1) has already been forwarded for the key press under way.
extern bool g_escapeLatch;
extern bool g_f1Latch;

// The whole program; returns its exit code: 1 when the window cannot be made
// (no display), with one line on the standard error stream and in the error log.
int GameMain();

// Whether "fullflag.txt" in the working directory asks for full screen.
bool ReadFullScreenFlag();
// Starts graphics, input, sound and music, each whatever the others did;
// true only when all four succeeded.
bool InitDirectX(host::Window* window, bool windowed);
void ReleaseDirectX();

// The window procedure: key presses reach the root once per press, a close
// request tears everything down.
void HandleWindowEvent(const host::WindowEvent& event);
// Deletes the root, releases the platform objects and destroys the window.
void CloseMainWindow();

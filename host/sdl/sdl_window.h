// The program window on SDL2, made for OpenGL drawing.
#pragma once

#include <SDL.h>

#include "host/window.h"

namespace host {

class SdlWindow : public Window {
public:
    explicit SdlWindow(SDL_Window* window);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool PollEvent(WindowEvent* event) override;
    void ShowCursor(bool show) override;

    SDL_Window* GetSdlWindow() const { return window_; }

private:
    SDL_Window* window_;
};

// Unless SDL_VIDEODRIVER names drivers, lets SDL try only the display
// servers the environment names (X, Wayland) and then the console's own
// display, so servers that are not there print no notices of theirs.
// Called before anything starts SDL's video.
void ChooseVideoDriver();

// Makes no window when SDL finds only a driver that shows nothing.
class SdlWindowSystem : public WindowSystem {
public:
    Window* CreateWindow(const WindowDesc& desc) override;
};

}  // namespace host

// The program window on SDL2 (see sdl_window.h).
#include "host/sdl/sdl_window.h"

#include <cstring>
#include <string>

#include "host/failure_log.h"

namespace host {

namespace {

constexpr const char* TAG = "SDL window";

// Drivers SDL falls back to that show nothing on any screen.
bool ShowsNothing(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

SdlWindow::SdlWindow(SDL_Window* window) : window_(window) {}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::PollEvent(WindowEvent* event) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            *event = {WINDOW_EVENT_CLOSE, WINDOW_KEY_OTHER, false};
            return true;
        }
        if (e.type == SDL_KEYDOWN) {
            WindowKey key = e.key.keysym.sym == SDLK_ESCAPE ? WINDOW_KEY_ESCAPE
                            : e.key.keysym.sym == SDLK_F1   ? WINDOW_KEY_F1
                                                            : WINDOW_KEY_OTHER;
            *event = {WINDOW_EVENT_KEY_DOWN, key, e.key.repeat != 0};
            return true;
        }
    }
    return false;
}

void SdlWindow::ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

void ChooseVideoDriver() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return;
    std::string drivers;
    if (SDL_getenv("DISPLAY")) drivers += "x11,";
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    drivers += "kmsdrm";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// Without a display to show it on there is no window: SDL would otherwise
// fall back to a driver that draws into memory, and the game would run
// unseen with no way to close it. A driver asked for by name is taken as it is.
Window* SdlWindowSystem::CreateWindow(const WindowDesc& desc) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ReportFailure("SDL video", "SDL's video cannot start", SDL_GetError());
        return nullptr;
    }
    if (!SDL_getenv("SDL_VIDEODRIVER") && ShowsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | (desc.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    auto create = [&desc](Uint32 withFlags, const char* attempt) {
        SDL_Window* made = SDL_CreateWindow(desc.title ? desc.title : "", SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, desc.clientWidth, desc.clientHeight, withFlags);
        if (!made) ReportFailure(TAG, std::string("no window ") + attempt, SDL_GetError());
        return made;
    };
    // Depth and stencil of the drawing device's usual format, so frames can be
    // drawn into the window itself rather than copied into it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = create(flags, "with OpenGL, 24-bit depth and 8-bit stencil");
    if (!window) {
        SDL_GL_ResetAttributes();
        window = create(flags, "with OpenGL");
    }
    // No OpenGL window to be had: a plain one still opens, and the graphics
    // object then runs without a device and logs why.
    if (!window) window = create(flags & ~SDL_WINDOW_OPENGL, "without OpenGL");
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (desc.iconPixels && desc.iconWidth > 0 && desc.iconHeight > 0) {
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint32_t*>(desc.iconPixels), desc.iconWidth, desc.iconHeight, 32,
            desc.iconWidth * 4, SDL_PIXELFORMAT_ARGB8888);
        if (icon) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }
    return new SdlWindow(window);
}

}  // namespace host

// The drawing adapter on SDL2 and OpenGL (see sdl_graphics.h).
#include "host/sdl/sdl_graphics.h"

#include <SDL.h>

#include "host/sdl/gl_device.h"
#include "host/sdl/sdl_window.h"

namespace host {

// Holds a reference on SDL's video subsystem for the object's whole life and keeps in video_
// whether it was gained. Without it both the mode query and device creation fail at once. Device
// creation takes an SDL window through a GL 3.3 core context to an initialised GlDevice.
SdlGraphics::SdlGraphics() { video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }

SdlGraphics::~SdlGraphics() {
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlGraphics::GetAdapterDisplayMode(DisplayMode* mode) {
    SDL_DisplayMode desktop;
    // SDL is asked about display 0 only. The pixel format filled in below is fixed and does not
    // come from SDL's answer.
    if (!video_ || SDL_GetDesktopDisplayMode(0, &desktop) != 0) return false;
    *mode = {desktop.w, desktop.h, desktop.refresh_rate, D3DFMT_X8R8G8B8};
    return true;
}

GraphicsDevice* SdlGraphics::CreateDevice(Window* window, const PresentParameters& params) {
    auto* sdlWindow = dynamic_cast<SdlWindow*>(window);
    if (!video_ || !sdlWindow) return nullptr;
    // SDL reads these attributes when it creates the context, so they must be set before
    // SDL_GL_CreateContext.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow->GetSdlWindow());
    if (!context) return nullptr;
    // Frames are paced by the game up to 200 a second, never by the display.
    SDL_GL_SetSwapInterval(0);
    auto* device = new GlDevice(sdlWindow->GetSdlWindow(), context);
    if (!device->Init(params)) {
        delete device;
        return nullptr;
    }
    return device;
}

}  // namespace host

// The drawing adapter on SDL2 and OpenGL (see sdl_graphics.h).
#include "host/sdl/sdl_graphics.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "host/failure_log.h"
#include "host/sdl/gl_device.h"
#include "host/sdl/sdl_window.h"

namespace host {

namespace {

// Starts SDL's video, reports the desktop mode and makes an OpenGL 3.3 core context for a window,
// which it hands to a GlDevice. Each step that fails gives up what was made before it and returns
// null; a missing or too old context is reported with the version found instead.
constexpr const char* TAG = "OpenGL";
constexpr int NEEDED_MAJOR = 3, NEEDED_MINOR = 3;

// The version string of the current context; empty without one.
std::string CurrentVersion() {
    const GLubyte* version = glGetString(GL_VERSION);
    return version ? reinterpret_cast<const char*>(version) : "";
}

bool VersionAtLeastNeeded(const std::string& version) {
    int major = 0, minor = 0;
    // Reads the two leading numbers, so 4.1 passes and 3.2 does not; text that does not begin with
    // a version fails.
    if (std::sscanf(version.c_str(), "%d.%d", &major, &minor) != 2) return false;
    return major > NEEDED_MAJOR || (major == NEEDED_MAJOR && minor >= NEEDED_MINOR);
}

// What the window's driver gives when asked for nothing in particular, to
// say in the failure line what there is instead.
std::string DefaultContextVersion(SDL_Window* window) {
    // Clears the 3.3 core request set by CreateDevice, which would otherwise make this probe fail
    // the same way.
    SDL_GL_ResetAttributes();
    SDL_GLContext probe = SDL_GL_CreateContext(window);
    if (!probe) return "no OpenGL context of any version";
    const std::string version = CurrentVersion();
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(probe);
    return version.empty() ? "a context without a version" : "OpenGL " + version;
}

}  // namespace

SdlGraphics::SdlGraphics() {
    // Remembered so that the destructor quits only a subsystem this object started.
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!video_) ReportFailure("SDL video", "SDL's video cannot start", SDL_GetError());
}

SdlGraphics::~SdlGraphics() {
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlGraphics::GetAdapterDisplayMode(DisplayMode* mode) {
    SDL_DisplayMode desktop;
    // Describes the first display; on failure mode is left untouched.
    if (!video_ || SDL_GetDesktopDisplayMode(0, &desktop) != 0) return false;
    *mode = {desktop.w, desktop.h, desktop.refresh_rate, D3DFMT_X8R8G8B8};
    return true;
}

GraphicsDevice* SdlGraphics::CreateDevice(Window* window, const PresentParameters& params) {
    auto* sdlWindow = dynamic_cast<SdlWindow*>(window);
    // The cast also gives null for a window of another kind, which has no SDL window to draw in.
    if (!video_ || !sdlWindow) return nullptr;
    // SDL reads these attributes when the context is created, so they must be set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* glWindow = sdlWindow->GetSdlWindow();
    SDL_GLContext context = SDL_GL_CreateContext(glWindow);
    if (!context) {
        // Copied first, because the probe for a default context makes SDL calls that can replace
        // the error text.
        const std::string reason = SDL_GetError();
        ReportFailure(TAG, "no OpenGL 3.3 core context; found " + DefaultContextVersion(glWindow), reason.c_str());
        return nullptr;
    }
    const std::string version = CurrentVersion();
    if (!VersionAtLeastNeeded(version)) {
        ReportFailure(TAG, "OpenGL 3.3 is needed; found OpenGL " + version, nullptr);
        SDL_GL_MakeCurrent(glWindow, nullptr);
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    // Frames are paced by the game up to 200 a second, never by the display.
    SDL_GL_SetSwapInterval(0);
    // From here the context is the device's; a failed Init deletes only the device.
    auto* device = new GlDevice(glWindow, context);
    if (!device->Init(params)) {
        delete device;
        return nullptr;
    }
    return device;
}

}  // namespace host

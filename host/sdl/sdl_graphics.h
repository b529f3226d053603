// The drawing adapter on SDL2 and OpenGL: it makes the GL device for an SDL window.
#pragma once

#include "host/graphics.h"

namespace host {

class SdlGraphics : public Graphics {
public:
    SdlGraphics();
    ~SdlGraphics() override;
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    bool GetAdapterDisplayMode(DisplayMode* mode) override;
    GraphicsDevice* CreateDevice(Window* window, const PresentParameters& params) override;

private:
    bool video_ = false;
};

}  // namespace host

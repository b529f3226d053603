// A drawing device for benchmarks of the world: it keeps vertex memory as
// the OpenGL backend does (one CPU array per buffer) and draws nothing, so a
// world frame is timed without a test recorder's logging.
#pragma once

#include <memory>
#include <vector>

#include "host/graphics.h"

namespace bench {

class QuietGraphics : public host::Graphics {
public:
    bool GetAdapterDisplayMode(host::DisplayMode* mode) override;
    host::GraphicsDevice* CreateDevice(host::Window* window, const host::PresentParameters& params) override;
};

}  // namespace bench

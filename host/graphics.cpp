// The installed drawing implementation.
#include "host/graphics.h"

namespace host {

namespace {
Graphics* g_graphics = nullptr;
}  // namespace

void SetGraphics(Graphics* graphics) { g_graphics = graphics; }
Graphics* GetGraphics() { return g_graphics; }

}  // namespace host

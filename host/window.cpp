// The installed window implementation.
#include "host/window.h"

namespace host {

namespace {
WindowSystem* g_windowSystem = nullptr;
}  // namespace

void SetWindowSystem(WindowSystem* system) { g_windowSystem = system; }
WindowSystem* GetWindowSystem() { return g_windowSystem; }

}  // namespace host

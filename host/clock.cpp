// The installed clock.
#include "host/clock.h"

namespace host {

namespace {
Clock* g_installedClock = nullptr;
}

void SetClock(Clock* clock) {
    g_installedClock = clock;
}

Clock* GetClock() {
    return g_installedClock;
}

}  // namespace host

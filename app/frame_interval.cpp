// The milliseconds between the last two frames, measured by the application root.
#include "app/frame_interval.h"

int g_frameInterval = 0;

int GetFrameInterval() { return g_frameInterval; }

void SetFrameInterval(int ms) { g_frameInterval = ms; }

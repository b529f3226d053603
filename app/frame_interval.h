// The milliseconds between the last two frames, measured by the application root.
#pragma once

// 0 before the first frame.
extern int g_frameInterval;

int GetFrameInterval();
// Called by the root once per frame with the interval it measured.
void SetFrameInterval(int ms);

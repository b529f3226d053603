// An angle function that tolerates a zero x.
#pragma once

// atan2(y, x) in radians; for x == 0: +pi/2 when y > 0, else -pi/2 (also for y == 0).
float SafeAtan2(float y, float x);

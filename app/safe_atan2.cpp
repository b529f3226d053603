// An angle function that tolerates a zero x.
#include "app/safe_atan2.h"

#include <cmath>

float SafeAtan2(float y, float x) {
    constexpr float HALF_PI = 1.5707964f;
    if (x != 0.0f) return std::atan2(y, x);
    return y > 0.0f ? HALF_PI : -HALF_PI;
}

// The menus' millisecond clock, added up from the root's frame interval.
#include "app/frame_timer.h"

#include "app/frame_interval.h"

void CFrameTimer::Advance() { elapsed += GetFrameInterval(); }

float CFrameTimer::Fraction(int a, int b, int period, bool clamp, bool falling) const {
    const int t = period != 0 ? elapsed % period : elapsed;
    if (a == b) {
        // A zero-length ramp is a step: the values the division would give once
        // clamped (+inf -> 1, -inf -> 0, 0/0 -> 0), without any NaN or infinity.
        const bool full = falling ? t < a : t > a;
        return full ? 1.0f : 0.0f;
    }
    float h = (static_cast<float>(t) - static_cast<float>(a)) / (static_cast<float>(b) - static_cast<float>(a));
    if (falling) h = 1.0f - h;
    if (clamp) {
        if (h > 1.0f) h = 1.0f;
        if (!(h >= 0.0f)) h = 0.0f;  // also catches NaN
    }
    return h;
}

float CFrameTimer::Ramp(int a, int b, float x, int period, bool clamp) const {
    return x * Fraction(a, b, period, clamp, false);
}

float CFrameTimer::RampDown(int a, int b, float x, int period, bool clamp) const {
    return x * Fraction(a, b, period, clamp, true);
}

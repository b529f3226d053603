// The menus' millisecond clock, added up from the root's frame interval.
#pragma once

class CFrameTimer {
public:
    CFrameTimer() = default;
    virtual ~CFrameTimer() = default;

    void Set(int ms) { elapsed = ms; }
    // Adds the milliseconds of the last frame; the menus call it once per frame.
    void Advance();
    int Get() const { return elapsed; }
    bool Reached(int ms) const { return elapsed >= ms; }

    // Rises from 0 at time a to x at time b (ms); with period != 0 the time
    // repeats modulo period. With clamp the result stays within 0..x.
    float Ramp(int a, int b, float x, int period, bool clamp) const;
    // Falls from x at time a to 0 at time b, otherwise as Ramp.
    float RampDown(int a, int b, float x, int period, bool clamp) const;

private:
    int elapsed = 0;  // milliseconds counted so far

    // Fraction h of the way from a to b (or 1 - h when falling), clamped on request.
    float Fraction(int a, int b, int period, bool clamp, bool falling) const;
};

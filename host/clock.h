// The millisecond clock that paces frames, and the sleep the message loop
// takes while no frame is due.
#pragma once

#include <cstdint>

namespace host {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed start; wraps around after 49 days.
    virtual std::uint32_t GetTicks() = 0;
    virtual void Sleep(int milliseconds) = 0;
    // Sleeps until GetTicks() reaches tick (at once when it has). This one
    // sleeps the whole milliseconds left; a real clock wakes as the tick starts.
    virtual void SleepUntil(std::uint32_t tick) {
        auto left = static_cast<std::int32_t>(tick - GetTicks());
        if (left > 0) Sleep(left);
    }
};

// The installed implementation (the program's entry installs the real one,
// tests a fake); null when none is installed.
void SetClock(Clock* clock);
Clock* GetClock();

}  // namespace host

// The millisecond clock that paces frames, and the short sleep the message
// loop takes while no frame is due.
#pragma once

#include <cstdint>

namespace host {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed start; wraps around after 49 days.
    virtual std::uint32_t GetTicks() = 0;
    virtual void Sleep(int milliseconds) = 0;
};

// The installed implementation (the program's entry installs the real one,
// tests a fake); null when none is installed.
void SetClock(Clock* clock);
Clock* GetClock();

}  // namespace host

// The real clock: milliseconds of the monotonic clock since the clock was
// made, and sleeps that end as the asked-for millisecond begins.
#pragma once

#include <chrono>

#include "host/clock.h"

namespace host {

class SdlClock : public Clock {
public:
    SdlClock();
    ~SdlClock() override;
    std::uint32_t GetTicks() override;
    void Sleep(int milliseconds) override;
    void SleepUntil(std::uint32_t tick) override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace host

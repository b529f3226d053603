// The real clock: SDL's millisecond tick count and delay.
#pragma once

#include "host/clock.h"

namespace host {

class SdlClock : public Clock {
public:
    SdlClock();
    ~SdlClock() override;
    std::uint32_t GetTicks() override;
    void Sleep(int milliseconds) override;
};

}  // namespace host

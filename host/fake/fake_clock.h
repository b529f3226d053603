// A clock the test moves by hand; a sleep moves it on by the time slept.
#pragma once

#include "host/clock.h"

namespace host {

class FakeClock : public Clock {
public:
    std::uint32_t GetTicks() override { return now; }
    void Sleep(int milliseconds) override {
        sleptMs += milliseconds;
        now += static_cast<std::uint32_t>(milliseconds);
    }
    void Advance(std::uint32_t milliseconds) { now += milliseconds; }

    std::uint32_t now = 0;
    int sleptMs = 0;
};

}  // namespace host

// The menus' millisecond timer and its ramps.
#include "app/frame_timer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/frame_interval.h"

namespace {

float RampAt(int ms, int a, int b, float x, int period, bool clamp, bool down = false) {
    // A fresh timer for each call, so a ramp depends on nothing but the time given here.
    CFrameTimer timer;
    timer.Set(ms);
    return down ? timer.RampDown(a, b, x, period, clamp) : timer.Ramp(a, b, x, period, clamp);
}

TEST(FrameTimerTest, AdvanceAddsTheRootsFrameInterval) {
    CFrameTimer timer;
    SetFrameInterval(17);
    timer.Advance();
    timer.Advance();
    SetFrameInterval(16);
    timer.Advance();
    // 17 + 17 + 16 = 50; each Advance takes the interval in force at that moment.
    EXPECT_EQ(timer.Get(), 50);
    // A time counts as reached at exactly its millisecond.
    EXPECT_TRUE(timer.Reached(50));
    EXPECT_FALSE(timer.Reached(51));
    // The interval is shared by the whole program, so it is put back for later tests.
    SetFrameInterval(0);
}

TEST(FrameTimerTest, RampsRiseAndFallBetweenTheirTimes) {
    struct Case {
        int ms;
        int period;
        float up;
        float down;
    };
    // At 200 the time is halfway from 100 to 300, which gives 5 of 10. A period of 1000 makes the
    // ramp repeat, so 1200 counts as 200; a period of 0 means no repeat.
    const Case cases[] = {
        {50, 0, 0, 10}, {200, 0, 5, 5}, {400, 0, 10, 0}, {1200, 1000, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_FLOAT_EQ(RampAt(c.ms, 100, 300, 10, c.period, true), c.up);
        EXPECT_FLOAT_EQ(RampAt(c.ms, 100, 300, 10, c.period, true, true), c.down);
    }
    // Without clamping the ramp runs on past its ends.
    EXPECT_FLOAT_EQ(RampAt(400, 100, 300, 10, 0, false), 15);
    // Falling, the value is (300 - 0) / 200 x 10 = 15; rising at 400 it is (400 - 100) / 200 x 10,
    // the same 15.
    EXPECT_FLOAT_EQ(RampAt(0, 100, 300, 10, 0, false, true), 15);
}

TEST(FrameTimerTest, ZeroLengthRampIsAStepAndNeverNaN) {
    for (bool clamp : {true, false}) {
        SCOPED_TRACE(clamp);
        // Start and end are equal, so the plain formula would divide by zero. At exactly 100 both
        // directions give 0: the rising step comes one millisecond later, the falling one has
        // already happened.
        EXPECT_EQ(RampAt(99, 100, 100, 10, 0, clamp), 0.0f);
        EXPECT_EQ(RampAt(100, 100, 100, 10, 0, clamp), 0.0f);
        EXPECT_EQ(RampAt(101, 100, 100, 10, 0, clamp), 10.0f);
        EXPECT_EQ(RampAt(99, 100, 100, 10, 0, clamp, true), 10.0f);
        EXPECT_EQ(RampAt(100, 100, 100, 10, 0, clamp, true), 0.0f);
        EXPECT_EQ(RampAt(101, 100, 100, 10, 0, clamp, true), 0.0f);
    }
}

}  // namespace

// Stick scaling: the dead zone of ten per cent and the sign beyond it.
#include "host/joystick_axis.h"

#include <gtest/gtest.h>

namespace {

struct AxisCase {
    int raw, deadZone, want;
};

TEST(JoystickAxis, ScalesToTheRangeWithADeadZoneAroundTheCentre) {
    const AxisCase cases[] = {
        {0, 1000, 0},         {3276, 1000, 0},       {-3276, 1000, 0},  // inside ten per cent
        {3277, 1000, 1},      {-3277, 1000, -1},                        // just beyond: the sign shows
        {32767, 1000, 1000},  {-32768, 1000, -1000}, {16384, 0, 501},
        {1, 0, 1},            {32767, 10000, 0},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(host::ScaleStickAxis(c.raw, -1000, 1000, c.deadZone), c.want);
    }
}

}  // namespace

// The pad base: flags over a scripted sequence of frames.
#include "platform/controller.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_pad.h"

namespace {

using testsupport::ScriptedPad;

// What one button should report after one Update.
struct Flags {
    bool released, held, triggered;
};

// No Update comes before the checks, so they cover the state the constructor leaves.
TEST(Controller, NewPadHasEveryButtonUp) {
    CController pad;
    for (int b = 0; b < PAD_BUTTON_COUNT; ++b) {
        EXPECT_TRUE(pad.Released(b));
        EXPECT_FALSE(pad.Held(b));
        EXPECT_FALSE(pad.Triggered(b));
    }
}

TEST(Controller, PressHoldReleasePressAgain) {
    ScriptedPad pad;
    // One list of buttons per frame, the empty one being a frame with nothing down; the four lists
    // match the four expected rows.
    pad.Queue({{PAD_ATTACK}, {PAD_ATTACK}, {}, {PAD_ATTACK}});
    const Flags expected[] = {
        {false, true, true},   // pressed: held and triggered
        {false, true, false},  // still down: held only
        {true, false, false},  // let go
        {false, true, true},   // pressed again
    };
    for (const Flags& want : expected) {
        pad.Update();
        EXPECT_EQ(pad.Released(PAD_ATTACK), want.released);
        EXPECT_EQ(pad.Held(PAD_ATTACK), want.held);
        EXPECT_EQ(pad.Triggered(PAD_ATTACK), want.triggered);
        // A button that was never queued must not pick up the attack button's state.
        EXPECT_FALSE(pad.Held(PAD_JUMP));
    }
}

TEST(Controller, ResetClearsAHeldButton) {
    ScriptedPad pad;
    pad.Queue({{PAD_ATTACK}});
    pad.Update();
    pad.Reset();
    EXPECT_TRUE(pad.Released(PAD_ATTACK));
    EXPECT_FALSE(pad.Held(PAD_ATTACK));
    EXPECT_FALSE(pad.Triggered(PAD_ATTACK));
}

TEST(Controller, ButtonsOutsideTheRangeReadAsNothing) {
    CController pad;
    // The values are just below the range, the first past its end and far outside. Released is
    // false as well, so for such an index "not held" does not mean "released".
    for (int b : {-1, int(PAD_BUTTON_COUNT), 1000}) {
        EXPECT_FALSE(pad.Held(b));
        EXPECT_FALSE(pad.Triggered(b));
        EXPECT_FALSE(pad.Released(b));
    }
}

}  // namespace

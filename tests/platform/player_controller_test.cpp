// Player pads over the fake input: the fixed key and joystick maps, and what
// unbound buttons and missing controllers read as.
#include "platform/player_controller.h"

#include <gtest/gtest.h>

#include <tuple>

#include "host/fake/fake_input.h"
#include "platform/direct_input.h"

namespace {

// Feeds raw keys and stick positions through the fake input and the real input object into player
// pads, and checks which pad buttons result. A frame is one Poll of the shared input followed by
// Update on each pad, so pads updated after the same poll see the same moment. Binding decides
// where a button looks: a key, a joystick input or nothing.
class PlayerControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.attached = 2;
        host::SetInput(&fake);
        ASSERT_TRUE(CreateInput(nullptr));
    }
    void TearDown() override {
        ReleaseInput();
        host::SetInput(nullptr);
    }
    // One poll and one pad update, as the root does each frame.
    void Frame(CPlayerController& pad) {
        g_directInput->Poll();
        pad.Update();
    }
    // The buttons a pad holds now, as a bit set.
    static unsigned HeldButtons(const CPlayerController& pad) {
        // Comparing the whole set, not one button, also catches a key that sets off a second
        // button: with button b alone held the value is exactly 1 << b.
        unsigned bits = 0;
        for (int b = 0; b < PAD_BUTTON_COUNT; ++b)
            if (pad.Held(b)) bits |= 1u << b;
        return bits;
    }

    host::FakeInput fake;
};

// A pad button and the key code that drives it in each of the two maps.
struct KeyCase {
    int button, mapA, mapB;
};

TEST_F(PlayerControllerTest, EachKeyOfBothKeyMapsHoldsItsButtonAlone) {
    const KeyCase cases[] = {
        {PAD_UP, 0xC8, 0x14},     {PAD_DOWN, 0xD0, 0x22},  {PAD_LEFT, 0xCB, 0x21},    {PAD_RIGHT, 0xCD, 0x23},
        {PAD_ATTACK, 0x17, 0x2C}, {PAD_JUMP, 0x18, 0x2D},  {PAD_THROW, 0x19, 0x2E},   {PAD_BUTTON7, 0x0A, 0x1F},
        {PAD_BUTTON8, 0x09, 0x1E}, {PAD_BUTTON9, 0x0B, 0x20},
    };
    CPlayerController a, b;
    BindKeyMapA(&a);
    BindKeyMapB(&b);
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.button);
        // Each map's key holds the button on its own pad and nothing on the other.
        for (auto [code, own, other] : {std::tuple{c.mapA, &a, &b}, std::tuple{c.mapB, &b, &a}}) {
            fake.keys[code] = 0x80;
            Frame(*own);
            // Updated without another poll, so both pads are judged on the same key state.
            other->Update();
            EXPECT_EQ(HeldButtons(*own), 1u << c.button);
            EXPECT_EQ(HeldButtons(*other), 0u);
            // Lifted before the next pass, or the following key would be seen together with this
            // one.
            fake.keys[code] = 0;
        }
    }
}

TEST_F(PlayerControllerTest, BothKeyMapsCanBeHeldAtOnce) {
    CPlayerController a, b;
    BindKeyMapA(&a);
    BindKeyMapB(&b);
    fake.keys[0x17] = fake.keys[0x2D] = 0x80;  // I on map A, X on map B
    Frame(a);
    // A second poll here would make both keys old presses, and Triggered would be false for this
    // pad.
    b.Update();
    EXPECT_TRUE(a.Triggered(PAD_ATTACK));
    EXPECT_TRUE(b.Triggered(PAD_JUMP));
}

// A stick position or a single button, and the pad button it must give.
struct JoystickCase {
    int button;
    int x, y, pressedButton;  // pressedButton -1: none
};

TEST_F(PlayerControllerTest, JoystickMapReadsTheStickAndButtonsOfItsOwnController) {
    const JoystickCase cases[] = {
        {PAD_LEFT, -1000, 0, -1}, {PAD_RIGHT, 1000, 0, -1}, {PAD_UP, 0, -1000, -1}, {PAD_DOWN, 0, 1000, -1},
        {PAD_ATTACK, 0, 0, 0},    {PAD_JUMP, 0, 0, 1},      {PAD_THROW, 0, 0, 2},    {PAD_BUTTON7, 0, 0, 3},
        {PAD_BUTTON8, 0, 0, 4},   {PAD_BUTTON9, 0, 0, 5},
    };
    CPlayerController pad;
    BindJoystickMap(&pad, 1);
    for (const JoystickCase& c : cases) {
        SCOPED_TRACE(c.button);
        // Clears the stick and buttons of the case before.
        fake.controllers[1] = {};
        fake.controllers[1].x = c.x;
        fake.controllers[1].y = c.y;
        if (c.pressedButton >= 0) fake.controllers[1].buttons[c.pressedButton] = 0x80;
        // Controller 0 copies the same input plus one button more, so the decoy differs from what
        // the pad should read.
        fake.controllers[0] = fake.controllers[1];  // controller 0 is not this pad's
        fake.controllers[0].buttons[6] = 0x80;
        Frame(pad);
        EXPECT_EQ(HeldButtons(pad), 1u << c.button);
    }
}

// Two kinds of nothing are told apart: a button without a binding counts as released, while one
// bound to a missing controller is neither held nor released.
TEST_F(PlayerControllerTest, UnboundButtonsAndUnknownControllersReadAsNothing) {
    CPlayerController pad;
    BindKeyMapA(&pad);
    // Replaces the key that map A gave this button, which is why it stays unheld with all keys
    // down.
    pad.BindJoystick(PAD_ATTACK, 5, 4);  // no controller 5
    pad.BindKey(PAD_BUTTON_COUNT, 0x14);  // no such button: ignored
    // With all 256 keys down, a button that should be unbound but reads some key would show up as
    // held.
    for (int code = 0; code < 256; ++code) fake.keys[code] = 0x80;
    Frame(pad);
    // The maps bind buttons 0 to 9; the rest have no source.
    for (int b = 10; b < PAD_BUTTON_COUNT; ++b) {
        EXPECT_FALSE(pad.Held(b));
        EXPECT_TRUE(pad.Released(b));
    }
    EXPECT_FALSE(pad.Held(PAD_ATTACK));
    EXPECT_FALSE(pad.Triggered(PAD_ATTACK));
    EXPECT_FALSE(pad.Released(PAD_ATTACK));
}

// Three frames, pressed, still held and lifted, expect triggered in the first alone, and Released
// as the exact opposite of Held.
TEST_F(PlayerControllerTest, AKeyPressedAndHeldIsTriggeredOnceThenHeldThenReleased) {
    CPlayerController pad;
    BindKeyMapB(&pad);
    const bool down[] = {true, true, false};
    const bool wantTriggered[] = {true, false, false};
    for (int frame = 0; frame < 3; ++frame) {
        fake.keys[0x2C] = down[frame] ? 0x80 : 0;
        Frame(pad);
        EXPECT_EQ(pad.Held(PAD_ATTACK), down[frame]);
        EXPECT_EQ(pad.Released(PAD_ATTACK), !down[frame]);
        EXPECT_EQ(pad.Triggered(PAD_ATTACK), wantTriggered[frame]);
    }
}

}  // namespace

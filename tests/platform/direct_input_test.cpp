// The input object over the fake backend: set-up failures and their log
// lines, the keyboard and controller reads, and the background rule.
#include "platform/direct_input.h"

#include <string>
#include <vector>

#include "host/fake/fake_input.h"
#include "platform/platform_log_fixture.h"

namespace {

using host::FakeInput;

// Drives the input object against a fake backend: a test sets key bytes, controller state or
// failure switches on the fake, lets CreateInput build the global object, and reads it back after
// Poll. Down and up describe the latest poll, while triggered compares it with the poll before, so
// the number of Poll calls between a change and its check matters. Controller inputs count the
// stick first, as 0 to 3, and then the buttons from 4 on, so button 0 is read as input 4.
constexpr int KEY_I = 0x17;

class DirectInputTest : public PlatformLogTest {
protected:
    void SetUp() override {
        PlatformLogTest::SetUp();
        host::SetInput(&fake);
    }
    // The input object is released while the fake is still installed, so its devices go back to
    // the backend that made them.
    void TearDown() override {
        ReleaseInput();
        host::SetInput(nullptr);
        PlatformLogTest::TearDown();
    }

    // DirectInput marks a held key by the high bit of its state byte, hence 0x80.
    void Press(int code) { fake.keys[code] = 0x80; }
    void Lift(int code) { fake.keys[code] = 0; }
    void PressButton(int controller, int button) { fake.controllers[controller].buttons[button] = 0x80; }

    FakeInput fake;
};

const std::string P = "DirectInput エラー : ";

// One set-up step to break, with the exact log it must leave and which half of the input survives.
struct SetupFailure {
    host::FakeInputStep step;
    // In the order written: the failing step's own line first, then the summary from Init.
    std::vector<std::string> lines;
    bool keyboardWorks, controllersWork;  // what is left working
};

TEST_F(DirectInputTest, EachFailingSetupStepWritesItsLinesAndTheObjectStaysUsable) {
    // Init adds a summary after a device's own line, so a device failure gives two lines, while a
    // failure to open the interface gives one.
    const std::string keyboardSummary = P + "CDirectInput::Init:キーボードデバイスの作成に失敗。";
    const std::string joystickSummary = P + "CDirectInput::Init:ジョイスティックデバイスの作成に失敗。";
    const SetupFailure cases[] = {
        {host::FAKE_INPUT_OPEN,
         {P + "CDirectInput::Init:DirectInputインターフェイスへのポインタの割り当てに失敗しました。"},
         false, false},
        {host::FAKE_INPUT_KEYBOARD_CREATE,
         {P + "CDirectInput::Init_Keyboard:キーボードのデバイスの作成に失敗しました。", keyboardSummary},
         false, true},
        {host::FAKE_INPUT_KEYBOARD_FORMAT,
         {P + "CDirectInput::Init_Keyboard:キーボードのデータ形式の設定に失敗しました。", keyboardSummary},
         false, true},
        {host::FAKE_INPUT_KEYBOARD_COOPERATION,
         {P + "CDirectInput::Init_Keyboard:キーボードの協調レベルの設定に失敗しました。", keyboardSummary},
         false, true},
        {host::FAKE_INPUT_KEYBOARD_ACQUIRE,
         {P + "CDirectInput::Init_Keyboard:キーボードのアクセス権の取得に失敗しました。", keyboardSummary},
         false, true},
        {host::FAKE_INPUT_CONTROLLER_FORMAT,
         {P + "CDirectInput::Init_Joystick:ジョイスティックのデータ形式の設定に失敗しました。", joystickSummary},
         true, false},
        {host::FAKE_INPUT_CONTROLLER_COOPERATION,
         {P + "CDirectInput::Init_Joystick:ジョイスティックの協調レベルの設定に失敗しました。", joystickSummary},
         true, false},
        {host::FAKE_INPUT_CONTROLLER_AXES,
         {P + "CDirectInput::Init_Joystick:ジョイスティックの軸の列挙に失敗しました。", joystickSummary},
         true, false},
        {host::FAKE_INPUT_AXIS_RANGE,
         {P + "CDirectInput::Init_Joystick:ジョイスティックの軸の設定に失敗しました。", joystickSummary},
         true, false},
        {host::FAKE_INPUT_AXIS_DEAD_ZONE,
         {P + "CDirectInput::Init_Joystick:ジョイスティックのデッドゾーンの設定に失敗しました。", joystickSummary},
         true, false},
    };
    for (const SetupFailure& c : cases) {
        SCOPED_TRACE(c.lines.front());
        // Makes the next log line truncate the file, so LogLines returns this case's lines alone.
        g_errorLogStarted = false;
        // Assigned in place: the address given to SetInput stays valid, and the failure set by the
        // previous case is gone.
        fake = FakeInput();
        fake.attached = 2;
        fake.Fail(c.step);
        // Held before the object exists, so the first poll must already report it as down and
        // triggered.
        Press(KEY_I);
        PressButton(0, 0);

        EXPECT_FALSE(CreateInput(nullptr));
        EXPECT_EQ(LogLines(), c.lines);
        // What failed was released again and reads as nothing; the rest works.
        EXPECT_EQ(fake.keyboardMade, c.keyboardWorks);
        EXPECT_EQ(fake.controllerMade[0], c.controllersWork);
        g_directInput->Poll();
        EXPECT_EQ(g_directInput->KeyDown(KEY_I), c.keyboardWorks);
        // A keyboard that failed reads as all released, not as unknown: KeyUp is true although the
        // fake still has the key pressed.
        EXPECT_EQ(g_directInput->KeyUp(KEY_I), !c.keyboardWorks);
        EXPECT_EQ(g_directInput->KeyTriggered(KEY_I), c.keyboardWorks);
        EXPECT_EQ(g_directInput->JoyDown(0, 4), c.controllersWork);
    }
}

// A bare object on which Init has not run has no interface. Both device functions refuse with
// their own line, and no summary follows because that comes from Init.
TEST_F(DirectInputTest, DeviceSetUpWithoutTheInterfaceIsRefused) {
    CDirectInput input;
    EXPECT_FALSE(input.Init_Keyboard(nullptr));
    EXPECT_FALSE(input.Init_Joystick(nullptr));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              P + "CDirectInput::Init_Keyboard:DirectInputオブジェクトが作成されていません。",
                              P + "CDirectInput::Init_Joystick:DirectInputオブジェクトが作成されていません。"}));
}

// A failed creation leaves a gap instead of closing up the list: the second controller keeps index
// 1 and the count stays 2. Unlike the later set-up steps, it neither logs nor makes CreateInput
// fail.
TEST_F(DirectInputTest, AControllerWhoseDeviceFailsIsSkippedSilentlyButCounted) {
    fake.attached = 2;
    fake.Fail(host::FAKE_INPUT_CONTROLLER_CREATE, 0);
    PressButton(0, 0);
    PressButton(1, 0);
    EXPECT_TRUE(CreateInput(nullptr));
    EXPECT_EQ(ReadWholeFile("dxerror.log"), "");
    EXPECT_EQ(g_directInput->GetJoystickCount(), 2);
    g_directInput->Poll();
    EXPECT_FALSE(g_directInput->JoyDown(0, 4));
    EXPECT_TRUE(g_directInput->JoyUp(0, 4));
    EXPECT_TRUE(g_directInput->JoyDown(1, 4));
}

// Both limits are exceeded on purpose. Of 17 controllers, indexes 0 to 15 are set up and index 16
// gets no axis at all; of 25 axes, 20 get a range.
TEST_F(DirectInputTest, SeventeenControllersGiveSixteenEachWithTwentyAxesAtMost) {
    fake.attached = 17;
    fake.axes = 25;
    ASSERT_TRUE(CreateInput(nullptr));
    EXPECT_EQ(g_joystickCount, 16);
    EXPECT_EQ(fake.axisRangesSet[15], 20);
    EXPECT_EQ(fake.axisRangesSet[16], 0);
    EXPECT_EQ(fake.axisRangeMin, -1000);
    EXPECT_EQ(fake.axisRangeMax, 1000);
    // DirectInput counts a dead zone in ten-thousandths of the travel, so 1000 is a tenth of it.
    EXPECT_EQ(fake.axisDeadZone, 1000);
}

// Triggered means down now and not down at the previous poll, so a second poll with the key still
// held clears it.
TEST_F(DirectInputTest, KeyIsTriggeredInTheFirstFrameOnlyAndUpAfterRelease) {
    ASSERT_TRUE(CreateInput(nullptr));
    Press(KEY_I);
    g_directInput->Poll();
    EXPECT_TRUE(g_directInput->KeyDown(KEY_I));
    EXPECT_TRUE(g_directInput->KeyTriggered(KEY_I));
    g_directInput->Poll();
    EXPECT_TRUE(g_directInput->KeyDown(KEY_I));
    EXPECT_FALSE(g_directInput->KeyTriggered(KEY_I));
    Lift(KEY_I);
    g_directInput->Poll();
    EXPECT_TRUE(g_directInput->KeyUp(KEY_I));
    EXPECT_FALSE(g_directInput->KeyDown(KEY_I));
    // The nearest codes outside the 256 key bytes must read as not down.
    for (int code : {-1, 256}) EXPECT_FALSE(g_directInput->KeyDown(code));
}

// A stick position and the four directions it must read as.
struct AxisCase {
    int x, y;
    bool left, right, up, down;
};

// Just the sign counts, with negative x as left and negative y as up. The pair 1000, -1 therefore
// gives right and up together, although y is a single step from the centre.
TEST_F(DirectInputTest, StickDirectionsAreTheSignsOfTheAxes) {
    fake.attached = 1;
    ASSERT_TRUE(CreateInput(nullptr));
    const AxisCase cases[] = {
        {-500, 0, true, false, false, false},
        {0, 0, false, false, false, false},  // at rest, or inside the dead zone
        {1000, -1, false, true, true, false},
        {0, 700, false, false, false, true},
    };
    for (const AxisCase& c : cases) {
        fake.controllers[0].x = c.x;
        fake.controllers[0].y = c.y;
        g_directInput->Poll();
        EXPECT_EQ(g_directInput->JoyDown(0, 0), c.left);
        EXPECT_EQ(g_directInput->JoyDown(0, 1), c.right);
        EXPECT_EQ(g_directInput->JoyDown(0, 2), c.up);
        EXPECT_EQ(g_directInput->JoyDown(0, 3), c.down);
    }
}

// Button n is input n + 4, so button 11 is the last readable input, 15, and button 12 would be 16.
TEST_F(DirectInputTest, ControllerButtonsAndInputsOutsideTheRange) {
    fake.attached = 1;
    ASSERT_TRUE(CreateInput(nullptr));
    PressButton(0, 11);
    PressButton(0, 12);  // beyond input 15: never read
    g_directInput->Poll();
    EXPECT_TRUE(g_directInput->JoyDown(0, 15));
    EXPECT_TRUE(g_directInput->JoyTriggered(0, 15));
    EXPECT_FALSE(g_directInput->JoyDown(0, 16));
    // On a present controller an input out of range reads as up, while an unknown controller
    // answers false to all three questions, up included.
    EXPECT_TRUE(g_directInput->JoyUp(0, 16));
    // With one controller attached, index 1 is the first missing one; -1 and 16 lie outside the
    // table of sixteen.
    for (int controller : {-1, 1, 16}) {
        EXPECT_FALSE(g_directInput->JoyDown(controller, 4));
        EXPECT_FALSE(g_directInput->JoyUp(controller, 4));
        EXPECT_FALSE(g_directInput->JoyTriggered(controller, 4));
    }
    g_directInput->Poll();
    EXPECT_FALSE(g_directInput->JoyTriggered(0, 15));
}

// A keyboard that is not acquired stands for the background, and it silences the controllers too:
// button 0 stays pressed in the fake throughout, yet input 4 reads as released.
TEST_F(DirectInputTest, InTheBackgroundEverythingIsReleasedAndNothingTriggers) {
    fake.attached = 1;
    ASSERT_TRUE(CreateInput(nullptr));
    Press(KEY_I);
    PressButton(0, 0);
    g_directInput->Poll();
    ASSERT_TRUE(g_directInput->JoyTriggered(0, 4));

    fake.keyboardRead = host::KEYBOARD_READ_NOT_ACQUIRED;
    // Two frames, so that both the change to released and the steady state after it are checked
    // for false triggers.
    for (int frame = 0; frame < 2; ++frame) {
        g_directInput->Poll();
        EXPECT_TRUE(g_directInput->KeyUp(KEY_I));
        EXPECT_FALSE(g_directInput->KeyTriggered(KEY_I));
        EXPECT_FALSE(g_directInput->JoyDown(0, 4));
        EXPECT_FALSE(g_directInput->JoyTriggered(0, 4));
    }
    // Back in the foreground, a key still held is a new press.
    fake.keyboardRead = host::KEYBOARD_READ_OK;
    g_directInput->Poll();
    EXPECT_TRUE(g_directInput->KeyTriggered(KEY_I));
    EXPECT_TRUE(g_directInput->JoyTriggered(0, 4));
}

// Lost differs from not acquired: the last known keys are kept, so the held key stays down, and
// since the previous state is equal it does not trigger again.
TEST_F(DirectInputTest, ALostKeyboardKeepsItsKeysWithoutRetriggeringAndControllersGoOn) {
    fake.attached = 1;
    ASSERT_TRUE(CreateInput(nullptr));
    Press(KEY_I);
    g_directInput->Poll();
    const int acquires = fake.keyboardAcquires;

    fake.keyboardRead = host::KEYBOARD_READ_LOST;
    PressButton(0, 1);
    g_directInput->Poll();
    // One poll makes two attempts to acquire while the read keeps reporting a loss, and then goes
    // on to the controllers.
    EXPECT_EQ(fake.keyboardAcquires, acquires + 2);
    EXPECT_TRUE(g_directInput->KeyDown(KEY_I));
    EXPECT_FALSE(g_directInput->KeyTriggered(KEY_I));
    EXPECT_TRUE(g_directInput->JoyTriggered(0, 5));
}

TEST_F(DirectInputTest, AControllerThatCannotBeReadIsReleasedAndTheOthersAreStillRead) {
    fake.attached = 2;
    ASSERT_TRUE(CreateInput(nullptr));
    PressButton(0, 0);
    g_directInput->Poll();
    ASSERT_TRUE(g_directInput->JoyTriggered(0, 4));

    fake.Fail(host::FAKE_INPUT_CONTROLLER_READ, 0);
    PressButton(1, 0);
    for (int frame = 0; frame < 2; ++frame) {
        g_directInput->Poll();
        EXPECT_FALSE(g_directInput->JoyDown(0, 4));
        EXPECT_FALSE(g_directInput->JoyTriggered(0, 4));
        EXPECT_TRUE(g_directInput->JoyDown(1, 4));
    }
    // The false switches the failure off again. The failed frames counted as released, so the
    // button held all along is a new press.
    fake.Fail(host::FAKE_INPUT_CONTROLLER_READ, 0, false);
    g_directInput->Poll();
    EXPECT_TRUE(g_directInput->JoyTriggered(0, 4));
}

}  // namespace

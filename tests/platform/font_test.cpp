// The font set: sizes, selection inside and outside a begun run, drawing
// rules and creation failures.
#include "platform/font.h"

#include "platform/graphics_fixture.h"

namespace {

// Exercises the font set through the calls its fake device records. Begin opens a run on the
// selected size, DrawText works inside that run and End closes it; Select changes the size in
// either state. The fixture starts the graphics layer and clears the start-up calls, so the
// recorded list holds just what a test causes.
class FontTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Start();
    }
};

// The heights begin 4, 6, 8, 10, 12, so index 4 is the 12-pixel font that Begin reports.
TEST_F(FontTest, ThirteenSizesOfTheOneFaceStartAtIndexFour) {
    EXPECT_EQ(fake.liveFonts, 13);
    EXPECT_EQ(g_font->GetCurrent(), 4);
    EXPECT_FALSE(g_font->IsBegun());
    ASSERT_TRUE(g_font->Begin());
    EXPECT_EQ(fake.calls, std::vector<std::string>{"FontBegin 12"});
}

// Thirteen sizes give indexes 0 to 12; anything else leaves the selection as it was.
TEST_F(FontTest, SelectOutsideTheSizesIsIgnored) {
    for (int index : {13, -1, 100}) {
        g_font->Select(index);
        EXPECT_EQ(g_font->GetCurrent(), 4);
    }
}

// Changing size inside a run must end the old font before beginning the new one, here 16 and then
// 32, or End would close a font that was not begun.
TEST_F(FontTest, SelectWhileBegunMovesTheRunAndSelectWhileIdleTouchesNoFont) {
    g_font->Select(5);
    EXPECT_TRUE(fake.calls.empty());
    ASSERT_TRUE(g_font->Begin());
    g_font->Select(8);
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"FontBegin 16", "FontEnd 16", "FontBegin 32"}));
    EXPECT_TRUE(g_font->IsBegun());
    EXPECT_TRUE(g_font->End());
    EXPECT_EQ(fake.calls.back(), "FontEnd 32");
}

TEST_F(FontTest, DrawTextNeedsABegunRunAndPassesItsRectangle) {
    EXPECT_FALSE(g_font->DrawText("FPS 60.00", 0, 464, 640, 16, DT_VCENTER, 0xFFFFFFFF));
    EXPECT_TRUE(Device().texts.empty());
    g_font->Select(5);
    ASSERT_TRUE(g_font->Begin());
    EXPECT_TRUE(g_font->DrawText("FPS 60.00", 0, 464, 640, 16, DT_VCENTER, 0xFFFFFFFF));
    // An empty string is accepted and reaches the device, which is why two texts are recorded
    // while the refused first call left none.
    EXPECT_TRUE(g_font->DrawText("", 0, 0, 10, 10, DT_VCENTER, 0xFFFFFFFF));
    ASSERT_EQ(Device().texts.size(), 2u);
    const host::FakeText& t = Device().texts[0];
    EXPECT_EQ(t.text, "FPS 60.00");
    EXPECT_EQ(t.rect.left, 0);
    EXPECT_EQ(t.rect.top, 464);
    EXPECT_EQ(t.rect.right, 640);
    // Width and height become edges: 464 + 16 = 480.
    EXPECT_EQ(t.rect.bottom, 480);
    EXPECT_EQ(t.format, DT_VCENTER);
    EXPECT_EQ(t.fontHeight, 16);
}

TEST_F(FontTest, FailedSizeLogsOneLineAndOnlyThatSizeIsDead) {
    // The fixture has already made the fonts, so the layer is built again to let the failure take
    // effect.
    ReleaseGraphics();
    g_errorLogStarted = false;
    fake.fail.fonts = 1;  // the 4-pixel font
    ASSERT_TRUE(CreateGraphics(&window, true));
    EXPECT_EQ(LogLines(), std::vector<std::string>{"DirectX Graphics エラー : CDirect3D::Init:フォント機能は使用出来ません。"});
    g_font->Select(0);
    EXPECT_FALSE(g_font->Begin());
    EXPECT_FALSE(g_font->DrawText("x", 0, 0, 8, 8, 0, 0xFFFFFFFF));
    EXPECT_FALSE(g_font->End());
    g_font->Select(1);
    EXPECT_TRUE(g_font->Begin());
    EXPECT_TRUE(g_font->End());
}

TEST_F(FontTest, FontsAreAskedForTheJapaneseFaceAtEachHeight) {
    ReleaseGraphics();
    fake.calls.clear();
    ASSERT_TRUE(CreateGraphics(&window, true));
    std::vector<std::string> heights;
    // Strips the 11 characters of the call name and its space, leaving the height.
    for (const std::string& call : fake.calls)
        if (call.rfind("CreateFont", 0) == 0) heights.push_back(call.substr(11));
    EXPECT_EQ(heights, (std::vector<std::string>{"4", "6", "8", "10", "12", "16", "20", "24", "32",
                                                  "48", "64", "96", "128"}));
}

}  // namespace

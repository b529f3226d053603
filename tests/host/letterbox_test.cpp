// Fitting the 640 x 480 frame into windows of other shapes.
#include "host/letterbox.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterboxTest, FrameKeepsItsShapeCentredBetweenBars) {
    struct Case {
        int windowWidth, windowHeight;
        RECT expected;
    } cases[] = {
        {640, 480, {0, 0, 640, 480}},        // the window itself: one to one
        {1920, 1080, {240, 0, 1680, 1080}},  // wide: bars left and right
        {1024, 1280, {0, 256, 1024, 1024}},  // tall: bars above and below
        {1600, 1200, {0, 0, 1600, 1200}},    // 4:3 at another size: no bars
        {641, 480, {0, 0, 640, 480}},        // odd pixel left over goes to the right
        {0, 480, {0, 0, 0, 0}},              // minimised
    };
    for (const Case& c : cases) {
        RECT r = host::LetterboxRect(c.windowWidth, c.windowHeight, 640, 480);
        EXPECT_EQ(r.left, c.expected.left) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(r.top, c.expected.top) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(r.right, c.expected.right) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.windowWidth << "x" << c.windowHeight;
    }
}

}  // namespace

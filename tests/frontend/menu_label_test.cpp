// The menu label's slide and drawing.
#include "frontend/menu_label.h"

#include <gtest/gtest.h>

#include "game/app_fixture.h"
#include "platform/font.h"
#include "platform/sprite.h"

namespace {

// The first update leaves the label at its start, so ten updates show offsets 0 to 9 of a tenth of
// the way each: 248 / 10 = 24.8 pixels, the tenth update standing at -128 + 223.2 = 95.2.
TEST(MenuLabelSlide, VisitsTenStepsThenLandsAndReportsFinishedFromTheEleventhUpdate) {
    CMenuLabel label;
    EXPECT_TRUE(label.IsFinished()) << "a label never slid is finished";
    label.Slide(-128, 104, 120, 104);
    EXPECT_FLOAT_EQ(label.x, -128);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(label.IsFinished()) << "update " << i;
        label.Update();
        EXPECT_NEAR(label.x, -128 + 24.8f * i, 1e-3) << "update " << i;
        EXPECT_FLOAT_EQ(label.y, 104);
    }
    // At 95.2 the slide still counts as running; the eleventh update puts x on the target, and
    // later ones must not carry it past.
    EXPECT_FALSE(label.IsFinished());
    label.Update();
    EXPECT_FLOAT_EQ(label.x, 120);
    EXPECT_TRUE(label.IsFinished());
    label.Update();
    EXPECT_FLOAT_EQ(label.x, 120);
    EXPECT_TRUE(label.IsFinished());
}

TEST(MenuLabelSlide, SlideToStartsFromWhereTheLabelStandsAndEqualEndsMakeAWait) {
    CMenuLabel label;
    label.Slide(0, 0, 100, 50);
    // Eleven updates finish the first slide, so SlideTo starts from exactly (100, 50).
    for (int i = 0; i < 11; ++i) label.Update();
    label.SlideTo(100, 50);
    int updates = 0;
    while (!label.IsFinished()) {
        label.Update();
        EXPECT_FLOAT_EQ(label.x, 100);
        ++updates;
    }
    // A slide of no distance takes as many updates as a real one, which makes it usable as a
    // delay.
    EXPECT_EQ(updates, 11);
    label.SlideTo(0, 150);
    label.Update();
    label.Update();
    // The first of the two updates shows the start, the second one step: 100 - 100 / 10 = 90 and
    // 50 + 100 / 10 = 60.
    EXPECT_FLOAT_EQ(label.x, 90);
    EXPECT_FLOAT_EQ(label.y, 60);
}

// The slide tests work on a bare label; drawing needs the recording device.
class MenuLabelDrawTest : public AppTest {};

TEST_F(MenuLabelDrawTest, TextGoesToTheWholePixelAndASpriteToTheExactPosition) {
    CMenuLabel text;
    text.SetText("設定");
    text.color = 0xFFFFFF00u;
    text.x = 12.9f;
    text.y = 40.5f;
    text.Draw();
    ASSERT_EQ(Device().texts.size(), 1u);
    EXPECT_EQ(Device().texts[0].text, "設定");
    // The fraction is dropped, not rounded: 12.9 gives 12.
    EXPECT_EQ(Device().texts[0].rect.left, 12);
    EXPECT_EQ(Device().texts[0].rect.top, 40);
    EXPECT_EQ(Device().texts[0].rect.right, 12 + 640);
    EXPECT_EQ(Device().texts[0].rect.bottom, 40 + 16);
    EXPECT_EQ(Device().texts[0].color, 0xFFFFFF00u);
    EXPECT_FALSE(g_font->IsBegun());

    CMenuLabel picture;
    picture.sprite = new CD3Dsprite2D(0, 0, 10, 10);
    picture.x = 12.5f;
    picture.y = 3.25f;
    size_t before = Device().draws.size();
    picture.Draw();
    ASSERT_EQ(Device().draws.size(), before + 1);
    // Row 3 of the world matrix holds the translation, here with its fraction kept.
    EXPECT_FLOAT_EQ(Device().draws.back().world.m[3][0], 12.5f);
    EXPECT_FLOAT_EQ(Device().draws.back().world.m[3][1], 3.25f);

    // With neither text nor sprite set, Draw must add nothing to either record.
    CMenuLabel empty;
    empty.Draw();
    EXPECT_EQ(Device().draws.size(), before + 1);
    EXPECT_EQ(Device().texts.size(), 1u);
}

}  // namespace

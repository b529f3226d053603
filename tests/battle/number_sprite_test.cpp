// The number sprite: digit placement by alignment and scale, clamping,
// re-centring on a value change, and alpha that only ever lowers.
#include "battle/number_sprite.h"

#include "battle_fixture.h"
#include "platform/sprite.h"

namespace {

// Checks where CNumberSprite puts its digits and how it draws them. A sprite is set up with Init,
// given a scale or alpha, then placed with SetPosition; the digit centres can be read back at
// once, or Draw sends one draw per digit to the fake device. The digit texture is 256 wide, which
// makes sixteen cells of 16.
class NumberSpriteTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        digits_ = BankTexture(6, 256, 32);
    }
    // Centres of the digits placed at x 100.
    std::vector<float> PlacedAt100(CNumberSprite& n) {
        // Placing comes before reading, because the centres follow from the position, scale and
        // digit count.
        n.SetPosition(100, 50, 0);
        std::vector<float> xs;
        for (int i = 0; i < n.GetDigitCount(); ++i) xs.push_back(n.GetDigitX(i));
        return xs;
    }
    CD3Dtexture* digits_ = nullptr;
};

TEST_F(NumberSpriteTest, AlignmentPutsTheRightDigitAtX) {
    struct Case {
        int align;
        float scale;
        std::vector<float> xs;
    } cases[] = {
        {ALIGN_CENTER, 1, {88, 100, 112}},
        {ALIGN_RIGHT, 1, {76, 88, 100}},
        {ALIGN_LEFT, 1, {100, 112, 124}},
        {ALIGN_CENTER, 2, {76, 100, 124}},
    };
    for (const Case& c : cases) {
        CNumberSprite n;
        // Digits stand 12 apart: centred on 100, the three of 305 land at 88, 100 and 112, and at
        // scale 2 the step becomes 24.
        n.Init(305, digits_, NUMBER_WHITE, c.align, 12, 16, 32);
        n.SetScale(c.scale);
        EXPECT_EQ(PlacedAt100(n), c.xs) << "align " << c.align << " scale " << c.scale;
    }
}

TEST_F(NumberSpriteTest, DigitsShowTheirCellsMostSignificantFirst) {
    CNumberSprite n;
    n.Init(305, digits_, NUMBER_WHITE, ALIGN_CENTER, 12, 16, 32);
    n.SetPosition(100, 50, 0);
    size_t before = DrawCount();
    n.Draw();
    ASSERT_EQ(DrawCount(), before + 3);
    const float cellU[3] = {3, 0, 5};  // cells 3, 0, 5 of the 16-wide grid
    for (int i = 0; i < 3; ++i) {
        const host::FakeDraw& d = Device().draws[before + i];
        // The left edge is inset by half a texel: cell 3 starts at 48.5 / 256.
        EXPECT_FLOAT_EQ(d.vertices[0].u, (cellU[i] * 16 + 0.5f) / 256);
        EXPECT_FLOAT_EQ(d.world.m[3][0], 88.0f + 12 * i);  // drawn at its centre
    }
}

TEST_F(NumberSpriteTest, ScaleAppliedBeforeTheDrawEnlargesEachDigitForThatDrawOnly) {
    CNumberSprite n;
    n.Init(7, digits_, NUMBER_WHITE, ALIGN_CENTER, 12, 16, 32);
    n.SetScale(2);
    n.SetPosition(100, 50, 0);
    n.Draw();
    EXPECT_FLOAT_EQ(LastDraw().world.m[0][0], 2);
    EXPECT_FLOAT_EQ(LastDraw().world.m[1][1], 2);
    // The first draw used up the scale, so a second one without SetScale is back at 1.
    n.Draw();
    EXPECT_FLOAT_EQ(LastDraw().world.m[0][0], 1);
}

TEST_F(NumberSpriteTest, ValuesAreClampedToSixDigits) {
    struct Case {
        int value, shown, count;
    } cases[] = {{1234567, 999999, 6}, {-5, 0, 1}, {0, 0, 1}, {100000, 100000, 6}, {9, 9, 1}};
    for (const Case& c : cases) {
        CNumberSprite n;
        n.Init(c.value, digits_, NUMBER_WHITE, ALIGN_CENTER, 12, 16, 32);
        // Values above 999999 stop there, negative ones become 0, and 0 still takes one digit.
        EXPECT_EQ(n.GetValue(), c.shown);
        EXPECT_EQ(n.GetDigitCount(), c.count);
    }
}

TEST_F(NumberSpriteTest, AValueChangeRecentresOnThePosition) {
    CNumberSprite n;
    n.Init(99, digits_, NUMBER_WHITE, ALIGN_CENTER, 12, 16, 32);
    // Two digits have no middle one, so they sit 6 to either side of x.
    EXPECT_EQ(PlacedAt100(n), (std::vector<float>{94, 106}));
    n.SetValue(100);
    EXPECT_EQ(PlacedAt100(n), (std::vector<float>{88, 100, 112}));
}

TEST_F(NumberSpriteTest, AlphaOnlyLowersAndColourTintsTheDigits) {
    CNumberSprite n;
    n.Init(42, digits_, NUMBER_LIGHT_BLUE, ALIGN_CENTER, 12, 16, 32);
    n.SetAlpha(128);
    // Raising alpha again has no effect; 128 stays.
    n.SetAlpha(255);
    n.SetPosition(0, 0, 0);
    n.Draw();
    EXPECT_EQ(LastDraw().vertices[0].diffuse, 0x8080C0FFu);  // alpha 128, (128, 192, 255)
}

}  // namespace

// Rings and aura: growth, fade and end of a ring, the loop's restart, the
// aura's pulse, anchors that turn, and lifetimes that would divide by zero.
#include "battle/rings.h"

#include <cmath>

#include "battle_fixture.h"

namespace {

// Steps rings, looping rings and auras frame by frame and reads size, colour and position back
// from the last recorded draw. Size is taken from the first diagonal element of the world matrix,
// which equals the scale as long as the ring is not tilted. Objects built on the stack are driven
// by hand, while registered ones belong to the registry and are watched through a plain pointer.
// An anchor or owner is declared before the effect that points to it, so it is destroyed after it.
class RingTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        wave_ = BankTexture(4, 64, 32);
    }
    // The scale and the colour the last draw used.
    float LastScale() { return LastDraw().world.m[0][0]; }
    std::uint32_t LastColour() { return LastDraw().vertices[0].diffuse; }

    CD3Dtexture* wave_ = nullptr;
};

TEST_F(RingTest, ARingGrowsFadesInItsSecondHalfAndEndsAtItsLifetime) {
    auto* ring = new CEffectRing(0, 0, 0, 0, 1000, 500, 0, 30, 600, nullptr, 255, 128, 64, 255,
                                 wave_, 0, 0, 0);
    ASSERT_GE(RegisterObject(std::unique_ptr<CGameObject>(ring)), 0);
    for (int age = 1; age <= 30; ++age) {
        ring->Update();
        if (ring->IsDead()) {
            EXPECT_EQ(age, 30);  // removed before being drawn at that age
            break;
        }
        ring->DrawLate();
        // Size 600 over a lifetime of 30 grows by 20 a frame, so age 16 is drawn at 320.
        EXPECT_NEAR(LastScale(), 20.0f * age, 1e-3);
        if (age <= 15) {
            EXPECT_EQ(LastColour(), 0xFFFF8040u) << age;
        } else if (age == 16) {
            // The fade divides the 14 frames left by the 15 of the second half and cuts the
            // fractions: 255 becomes 238 (EE), 128 becomes 119 (77) and 64 becomes 59 (3B). Alpha
            // stays at FF.
            EXPECT_EQ(LastColour(), 0xFFEE773Bu);  // t = 14/15
        }
    }
    EXPECT_TRUE(ring->IsDead());
    // Both factors are ONE, so the ring is added to the picture and darkening its colour is what
    // makes it vanish.
    EXPECT_EQ(LastDraw().srcBlend, static_cast<std::uint32_t>(D3DBLEND_ONE));
    EXPECT_EQ(LastDraw().destBlend, static_cast<std::uint32_t>(D3DBLEND_ONE));
}

TEST_F(RingTest, ALoopShrinksAndStartsOverAtFullSize) {
    auto* loop = new CEffectRingLoop(0, 0, 0, 12, 120, nullptr, 255, 255, 255, 255, wave_);
    ASSERT_GE(RegisterObject(std::unique_ptr<CGameObject>(loop)), 0);
    for (int frame = 1; frame <= 11; ++frame) loop->Update();
    loop->DrawLate();
    EXPECT_NEAR(LastScale(), 10, 1e-3);  // 1/12 of full size after 11 frames
    // The twelfth update completes the turn: the loop jumps back to full size and never shows a
    // scale of 0.
    loop->Update();
    loop->DrawLate();
    EXPECT_NEAR(LastScale(), 120, 1e-3);
    for (int frame = 0; frame < 5; ++frame) loop->Update();
    // Without the restart the next update would be the sixth of this turn and give 60; 110 is 120
    // x 11/12, the first step of a new one.
    loop->Restart();
    loop->Update();
    loop->DrawLate();
    EXPECT_NEAR(LastScale(), 110, 1e-3);  // one frame into a fresh turn
    EXPECT_FALSE(loop->IsDead());
}

TEST_F(RingTest, TiltModeOneDrawsItsTiltsInRange) {
    // The first result sets tiltX and the second tiltY. Feeding the two extremes crosswise shows
    // the ranges 30 to 85 and -30 to 30, and would expose a swapped order.
    ForceRandomResults({0, 32767});
    CEffectRing low(1, 0, 0, 0, 0, 0, 0, 30, 100, nullptr, 1, 1, 1, 1, wave_, 0, 0, 0);
    EXPECT_FLOAT_EQ(low.tiltX, 30);
    EXPECT_FLOAT_EQ(low.tiltY, 30);
    ForceRandomResults({32767, 0});
    CEffectRing high(1, 0, 0, 0, 0, 0, 0, 30, 100, nullptr, 1, 1, 1, 1, wave_, 0, 0, 0);
    EXPECT_FLOAT_EQ(high.tiltX, 85);
    EXPECT_FLOAT_EQ(high.tiltY, -30);
}

TEST_F(RingTest, AnAnchoredRingKeepsItsOffsetOnTheSideTheAnchorFaces) {
    CEffectObject anchor;
    anchor.SetPos(1000, 400, 0);
    CEffectRing ring(0, 0, 0, 0, 0, 0, 0, 30, 100, &anchor, 1, 1, 1, 1, wave_, 50, 20, 0);
    ring.DrawLate();
    EXPECT_FLOAT_EQ(LastDraw().world.m[3][0], 1050);
    EXPECT_FLOAT_EQ(LastDraw().world.m[3][1], 420);
    // No update runs between the two draws, so the ring must read the anchor's facing while
    // drawing. The offset of 50 is mirrored: 1000 - 50 = 950.
    anchor.facing = DIR_LEFT;
    ring.DrawLate();
    EXPECT_FLOAT_EQ(LastDraw().world.m[3][0], 950);
}

TEST_F(RingTest, AnAuraPulsesOverPeriodPlusOneFrames) {
    CEffectObject owner;
    CEffectAura aura(&owner, nullptr, 0, 0, 0, 64, 25, 0, 255, 0);
    aura.DrawLate();
    EXPECT_FLOAT_EQ(LastScale(), 1);
    for (int i = 0; i < 25; ++i) aura.Update();
    EXPECT_EQ(aura.countdown, 0);
    aura.DrawLate();
    EXPECT_FLOAT_EQ(LastScale(), 0);
    aura.Update();
    EXPECT_EQ(aura.countdown, 25);  // 26 frames per pulse
    // Nothing was drawn since the countdown reached 0, so these colours come from the draw at
    // scale 0: shrinking does not dim the aura.
    EXPECT_EQ(LastDraw().vertices[0].diffuse, 0x80FFFFFFu);  // white centre at half alpha
    EXPECT_EQ(LastDraw().vertices[1].diffuse, 0x8000FF00u);
}

TEST_F(RingTest, AnAuraWithoutOwnerIsRemovedAndDrawsNothing) {
    auto* aura = new CEffectAura(nullptr, nullptr, 0, 0, 0, 64, 25, 0, 255, 0);
    ASSERT_GE(RegisterObject(std::unique_ptr<CGameObject>(aura)), 0);
    // Without an owner the aura counts as dead before its first update, and DrawLate has no
    // position to take from one.
    EXPECT_TRUE(aura->IsDead());
    size_t before = DrawCount();
    aura->DrawLate();
    EXPECT_EQ(DrawCount(), before);
}

TEST_F(RingTest, LifetimesAndPeriodsOfZeroStayFinite) {
    // Half of a lifetime of 1 is 0 in whole numbers, so the length of the fading half is at risk
    // as well as the lifetime itself.
    CEffectRing shortRing(0, 0, 0, 0, 0, 0, 0, 1, 100, nullptr, 200, 200, 200, 255, wave_, 0, 0, 0);
    shortRing.DrawLate();
    shortRing.Update();
    CEffectRing noLife(0, 1, 0, 0, 0, 0, 0, 0, 100, nullptr, 200, 200, 200, 255, wave_, 0, 0, 0);
    noLife.Update();
    noLife.DrawLate();
    CEffectRingLoop loop(0, 0, 0, 0, 100, nullptr, 1, 1, 1, 1, wave_);
    loop.Update();
    loop.DrawLate();
    CEffectObject owner;
    CEffectAura aura(&owner, nullptr, 0, 0, 0, 64, 0, 1, 1, 1);
    aura.Update();
    aura.DrawLate();
    // All four must really have drawn; otherwise the loop below could pass with nothing to check
    // and the two indexed draws might not exist.
    ASSERT_EQ(DrawCount(), 4u);
    for (const host::FakeDraw& d : Device().draws) EXPECT_TRUE(std::isfinite(d.world.m[0][0]));
    // The rings' faded colours never overflow their channels.
    EXPECT_EQ(Device().draws[0].vertices[0].diffuse, 0xFFC8C8C8u);
    EXPECT_EQ(Device().draws[1].vertices[0].diffuse, 0xFFC8C8C8u);
}

}  // namespace

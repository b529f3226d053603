// Hit sparks, particles, smoke and stars: lifetimes, where the streaks fly,
// spread directions, fading, and the spawners' registration.
#include "battle/hit_effects.h"

#include <cmath>

#include "battle_fixture.h"
#include "platform/sprite.h"

namespace {

// Checks hit effects by what they leave in the fake device's list of draws. The spawners register
// their objects, which the tests fetch again through Effects(); single particles are also made
// directly and held by the test. Time passes only when a test calls Update, and DrawLate can be
// called between updates to look at one exact age. Textures are banked in SetUp, before an effect
// is created, and forced random results pin the directions that would otherwise vary.
class HitEffectTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        BankTexture(0, 128, 32);
        BankTexture(2, 16, 16);
        BankTexture(3, 32, 32);
    }
    // Distance of a streak's draw position from the burst's centre.
    static float Reach(const host::FakeDraw& d, float cx, float cy) {
        return std::hypot(d.world.m[3][0] - cx, d.world.m[3][1] - cy);
    }
};

TEST_F(HitEffectTest, AHitSparkIsDrawnAtAgesZeroToTenAndStopsAtItsReach) {
    SpawnHitSpark(1000, 500, 0, 255, 200, 100);
    ASSERT_EQ(Effects().size(), 1u);
    auto* burst = static_cast<CEffectBurst*>(Effects()[0]);
    int drawn = 0;
    // Drawing comes before updating, so age 0 is seen too: ages 0 to 10 make 11 draws, and the
    // update after age 10 ends the burst.
    while (!burst->IsDead()) {
        size_t before = DrawCount();
        int age = burst->age;
        burst->DrawLate();
        ++drawn;
        ASSERT_EQ(DrawCount(), before + BURST_STREAKS);
        for (int i = 0; i < BURST_STREAKS; ++i) {
            const host::FakeDraw& d = Device().draws[before + i];
            // Only the two ends of the flight are pinned; -1 marks the ages between, whose
            // distance is not checked. A streak's own starting offset is subtracted first, so all
            // of them must travel the same 256.
            float expected = (age == 0 ? 0 : (age == 10 ? 256 : -1));
            if (expected >= 0) {
                EXPECT_NEAR(Reach(d, 1000, 500) - burst->streakOffsets[i], expected, 0.01);
            }
            if (age == 10) {
                EXPECT_EQ(d.vertices[0].diffuse & 0xFFFFFFu, 0u);  // black adds nothing
            }
            // With a source factor of ONE, alpha does not weaken what is drawn, so the fade has to
            // be in the colour itself.
            EXPECT_EQ(d.srcBlend, static_cast<std::uint32_t>(D3DBLEND_ONE));
            EXPECT_EQ(d.minFilter, static_cast<std::uint32_t>(D3DTEXF_LINEAR));
        }
        burst->Update();
    }
    EXPECT_EQ(drawn, 11);
}

TEST_F(HitEffectTest, StreaksLeaveTheFilterCacheTrue) {
    SpawnGuardSpark(0, 0, 0);
    auto* burst = static_cast<CEffectBurst*>(Effects()[0]);
    burst->DrawLate();
    // A smooth sprite after the burst must still reach linear filtering.
    CD3Dsprite3D smooth(-1, 1, 1, -1);
    smooth.SetTexture(GetTexture(0));
    smooth.SetSmooth(true);
    smooth.Draw(0, 0, 0);
    EXPECT_EQ(LastDraw().minFilter, static_cast<std::uint32_t>(D3DTEXF_LINEAR));
    EXPECT_EQ(burst->color[2], 255);
}

TEST_F(HitEffectTest, AParticleFadesOutOverItsLifetimeAndDiesAtIt) {
    CEffectSprite* puff = RegisterAndKeep(CreateSmoke(0, 0, 1, 3, 12, 50, 0, 0, 0, 255, 255, 255));
    ASSERT_NE(puff, nullptr);
    EXPECT_FLOAT_EQ(puff->scale, 0);  // drawn before its first update it shows nothing
    for (int i = 0; i < 25; ++i) puff->Update();
    EXPECT_FLOAT_EQ(puff->alpha, 0.5f);
    // Halfway through the 50 frames the scale is midway between the 1 and 3 passed in.
    EXPECT_FLOAT_EQ(puff->scale, 2);
    puff->DrawLate();
    // 0.5 x 255 is 127.5, cut to 127.
    EXPECT_EQ(LastDraw().vertices[0].diffuse >> 24, 127u);
    // These bring the age to 49, the last frame alive; the single update after them is the
    // fiftieth.
    for (int i = 0; i < 24; ++i) puff->Update();
    EXPECT_FALSE(puff->IsDead());
    puff->Update();
    EXPECT_FLOAT_EQ(puff->alpha, 0);
    EXPECT_TRUE(puff->IsDead());
}

TEST_F(HitEffectTest, SpreadModesSendTrailDustTheRightWay) {
    // The extremes of every random draw of the two cones.
    for (int o : {0, 16383, 32767}) {
        for (int a : {0, 16383, 32767}) {
            // Two draws for each of the two particles, so both get the same pair. The loops cover
            // nine pairs: both ends and the middle of the generator's range.
            ForceRandomResults({o, a, o, a});
            const auto right = CreateSmokeSmall(1, 0, 1, 1, 2, 20, 0, 0, 0, 1, 1, 1);
            const auto left = CreateSmokeSmall(3, 0, 1, 1, 2, 20, 0, 0, 0, 1, 1, 1);
            EXPECT_GE(right->GetVX(), 0.999f);
            EXPECT_LE(left->GetVX(), -0.999f);
        }
    }
}

TEST_F(HitEffectTest, ZeroLifetimeParticlesEndAtOnce) {
    // With a lifetime of 0, age divided by lifetime has no finite value, so the particle must end
    // without letting one into its alpha or scale.
    const auto puff = CreateSmoke(0, 0, 1, 1, 12, 0, 0, 0, 0, 1, 1, 1);
    puff->Update();
    EXPECT_TRUE(puff->IsDead());
    EXPECT_TRUE(std::isfinite(puff->alpha));
    EXPECT_TRUE(std::isfinite(puff->scale));
}

TEST_F(HitEffectTest, StarsAndSmokeAreRegisteredByCount) {
    SpawnHitStars(0, 0, 0, 0, 255, 0, 0, 255, 255, 255);
    EXPECT_TRUE(Effects().empty());
    SpawnHitStars(0, 0, 0, 3, 255, 0, 0, 255, 255, 0);
    SpawnHitSmoke(0, 0, 0, 2, 90, 90, 90);
    ASSERT_EQ(Effects().size(), 5u);
    // The stars were spawned before the smoke, so the first of the five effects must be a star.
    auto* star = dynamic_cast<CEffectStar*>(Effects()[0]);
    ASSERT_NE(star, nullptr);
    for (int i = 0; i < 25; ++i) star->Update();
    star->DrawLate();
    const host::FakeDraw& d = LastDraw();
    EXPECT_EQ(d.type, D3DPT_TRIANGLEFAN);
    // A fan of 20 triangles uses 22 vertices and shares vertex 0 among them all, which is why the
    // centre colour is read from vertex 0 and the rim colour from vertex 1.
    EXPECT_EQ(d.primitiveCount, 20);
    EXPECT_EQ(d.texture, nullptr);
    EXPECT_EQ(d.vertices[0].diffuse, 0x60FFFF00u);  // centre colour at alpha 0.5 x 192
    EXPECT_EQ(d.vertices[1].diffuse, 0x60FF0000u);
}

}  // namespace

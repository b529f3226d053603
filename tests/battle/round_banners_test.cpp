// Shatter and round banners: the pieces tile their rectangle with texture
// coordinates inside the source, the fades, the ROUND lettering's layout
// and timing, and FIGHT's one-time zoom-out.
#include "battle/round_banners.h"

#include <cmath>

#include "battle/shatter_effect.h"
#include "battle_fixture.h"
#include "platform/d3d_object.h"

namespace {

// Checks the round lettering and the shatter effect it bursts into, down to single mesh vertices.
// A glyph takes its place and digit from g_roundNumber when it is constructed, so tests set the
// number first, and TearDown clears it for the next one. Glyphs and FIGHT hold several copies with
// a scale of their own, moved by Update and shown once small enough. Shatter() swaps a glyph's
// copies for a CEffectShatter that the glyph owns and goes on updating.
class BannerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        BankTexture(7, 256, 128);
        BankTexture(8, 256, 64);
        BankTexture(11, 512, 64);
    }
    void TearDown() override {
        g_roundNumber = 0;
        BattleTest::TearDown();
    }
};

// Signed area of a piece from its mesh's vertices.
float ShardArea(CShatterShard& shard, float (&u)[3], float (&v)[3]) {
    D3Dvertex* p = nullptr;
    if (!shard.mesh->vb_lock(&p)) return 0;
    for (int k = 0; k < 3; ++k) u[k] = p[k].u, v[k] = p[k].v;
    // Half the cross product of two edges; fabs drops the sign, so the winding does not matter.
    // For corners (0,0), (4,0) and (0,2) it gives 4.
    float area = 0.5f * std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) -
                                  (p[2].x - p[0].x) * (p[1].y - p[0].y));
    shard.mesh->vb_unlock();
    return area;
}

TEST_F(BannerTest, ShatterPiecesTileTheRectangleWithCoordinatesInsideTheSource) {
    CD3Dtexture* texture = GetTexture(7);
    struct Case { int rows, half; float w, h; };
    for (Case c : {Case{4, 4, 128, 128}, Case{5, 5, 64, 64}, Case{2, 5, 32, 64}}) {
        CEffectShatter shatter(false, 1, texture, 64, 64, 128, 128, 500, 300, 0, c.w, c.h,
                               c.rows, c.half, 40, 4, 20, 0);
        // A row holds 2 x half + 1 triangles, so 4 rows with a half of 4 make 36 pieces.
        ASSERT_EQ(shatter.shardCount, c.rows * (2 * c.half + 1));
        float total = 0;
        for (int i = 0; i < shatter.shardCount; ++i) {
            float u[3], v[3];
            total += ShardArea(shatter.shards[i], u, v);
            for (int k = 0; k < 3; ++k) {
                // The source rectangle starts at 64,64 and is 128 wide and high only in the sense
                // of its far corner: u runs from 64/256 to 128/256 and v from 64/128 to 128/128.
                EXPECT_GE(u[k], 0.25f - 1e-6f);
                EXPECT_LE(u[k], 0.5f + 1e-6f);
                EXPECT_GE(v[k], 0.5f - 1e-6f);
                EXPECT_LE(v[k], 1.0f + 1e-6f);
            }
        }
        // A gap would make the sum too small and an overlap too large. The tolerance scales with
        // the rectangle: about 1.6 for 128 x 128.
        EXPECT_NEAR(total, c.w * c.h, c.w * c.h * 1e-4f);
    }
}

TEST_F(BannerTest, OddColumnPiecesPointDownAndPiecesWithoutTextureHaveNoCoordinates) {
    CEffectShatter shatter(false, 1, nullptr, 0, 0, 64, 64, 0, 0, 0, 128, 128, 4, 4, 40, 4, 20, 0);
    ASSERT_EQ(shatter.shardCount, 36);
    D3Dvertex* p = nullptr;
    ASSERT_TRUE(shatter.shards[1].mesh->vb_lock(&p));
    EXPECT_LT(p[2].y, p[0].y);  // the apex lies toward -y
    EXPECT_EQ(p[0].y, p[1].y);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(p[k].u + p[k].v, 0.0f);
    shatter.shards[1].mesh->vb_unlock();
}

TEST_F(BannerTest, ShatterFadesByItsModeAndDiesAtItsLifetime) {
    CEffectShatter early(true, 2, nullptr, 0, 0, 0, 0, 0, 0, 0, 64, 64, 1, 1, 100, 1, 1, 0);
    CEffectShatter late(true, 1, nullptr, 0, 0, 0, 0, 0, 0, 0, 64, 64, 1, 1, 40, 1, 1, 0);
    EXPECT_EQ(early.CurrentAlpha(), 255);
    for (int i = 0; i < 49; ++i) early.Update();
    // Mode 2 fades over the first half of the lifetime: at age 49 of 50 there is 255 x 1/50 = 5.1
    // left, cut to 5.
    EXPECT_EQ(early.CurrentAlpha(), 5);
    early.DrawLate();
    EXPECT_EQ(LastDraw().vertices[0].diffuse >> 24, 5u);
    for (int i = 0; i < 10; ++i) early.Update();
    early.DrawLate();
    EXPECT_EQ(LastDraw().vertices[0].diffuse >> 24, 5u);  // keeps the last faded alpha
    for (int i = 0; i < 19; ++i) late.Update();
    EXPECT_EQ(late.CurrentAlpha(), 255);
    late.Update();
    EXPECT_EQ(late.CurrentAlpha(), 255);  // 20: fading starts
    late.Update();
    // Mode 1 waits for the second half: at age 21 there is 255 x 19/20 = 242.25 left, cut to 242.
    EXPECT_EQ(late.CurrentAlpha(), 242);
    EXPECT_FALSE(late.IsDead());
    for (int i = 0; i < 19; ++i) late.Update();
    EXPECT_TRUE(late.IsDead());
    EXPECT_EQ(late.CurrentAlpha(), 0);
}

TEST_F(BannerTest, TheRoundLetteringIsLaidOutByTheRoundNumbersDigits) {
    struct Case { int round; float textX; float digitX[3]; int cells[3]; };
    // One more digit moves the text 16 to the left. The first digit stands 336 after the text's
    // start and the others follow in steps of 32, filled from the left. Cell 10 marks an unused
    // place, which keeps it apart from a real 0 as in round 10.
    for (Case c : {Case{1, 136, {472, 504, 536}, {1, 10, 10}},
                   Case{10, 120, {456, 488, 520}, {1, 0, 10}},
                   Case{305, 104, {440, 472, 504}, {3, 0, 5}}}) {
        g_roundNumber = c.round;
        CRoundGlyph r(0), d(4);
        EXPECT_EQ(g_roundTextX, c.textX);
        EXPECT_EQ(r.x, c.textX);
        EXPECT_EQ(d.x, c.textX + 224);
        for (int k = 0; k < 3; ++k) {
            CRoundGlyph digit(6 + k);
            EXPECT_EQ(digit.x, c.digitX[k]) << c.round;
            EXPECT_EQ(digit.cell, c.cells[k]) << c.round;
            EXPECT_EQ(digit.copies[0] == nullptr, c.cells[k] == 10);
        }
    }
}

TEST_F(BannerTest, GlyphsComeIntoViewInTurnAndBurstOnce) {
    g_roundNumber = 1;
    CRoundGlyph first(0), last(4), digit(6), empty(7);
    // Counts updates until the front copy is at most 20 times its size; -1 means it did not get
    // there in 99. It advances the glyph it is given, so the draw below sees the first letter at
    // frame 5.
    auto framesToView = [](CRoundGlyph& g) {
        for (int frame = 1; frame < 100; ++frame) {
            g.Update();
            if (g.scales[0] <= 20) return frame;
        }
        return -1;
    };
    EXPECT_EQ(framesToView(first), 5);
    EXPECT_EQ(framesToView(last), 35);
    EXPECT_EQ(framesToView(digit), 42);
    size_t before = DrawCount();
    first.Draw();
    EXPECT_EQ(DrawCount(), before + 1);
    EXPECT_NEAR(LastDraw().world.m[0][0], first.scales[0], 1e-4);
    // Round 1 leaves digit place 7 without a copy, yet Shatter must work there too.
    for (CRoundGlyph* g : {&first, &digit, &empty}) {
        g->Shatter();
        ASSERT_NE(g->shatter, nullptr);
        EXPECT_EQ(g->copies[0], nullptr);
    }
    // By the count of rows x (2 x half + 1), 55 is 5 x 11 for a letter and 22 is 2 x 11 for a
    // digit.
    EXPECT_EQ(first.shatter->shardCount, 55);
    EXPECT_EQ(digit.shatter->shardCount, 22);
    CEffectShatter* burst = first.shatter.get();
    first.Shatter();
    // The same pointer shows that a second call keeps the running burst instead of starting it
    // again.
    EXPECT_EQ(first.shatter.get(), burst);
    for (int i = 0; i < 120; ++i) first.Update();
    EXPECT_EQ(burst->age, 120);  // the glyph keeps its burst after its lifetime
    EXPECT_TRUE(burst->IsDead());
}

TEST_F(BannerTest, FightShrinksToTwiceItsSizeAndZoomsOutOnlyOnce) {
    CFightBanner fight;
    for (int i = 0; i < 40; ++i) fight.Update();
    EXPECT_EQ(fight.scales[0], 2);
    EXPECT_EQ(fight.scales[5], 2);
    fight.ZoomOut();
    fight.Update();
    EXPECT_EQ(fight.scales[0], 3);
    // In one update the front copy grows by 1 and the last by 6, which pulls the after-images
    // apart.
    EXPECT_EQ(fight.scales[5], 8);
    fight.ZoomOut();  // no effect the second time
    EXPECT_EQ(fight.scales[0], 3);
    // Growing, FIGHT itself fades by 15 a frame; its grey after-images keep
    // their alpha and all six show while at most twenty times their size.
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        const size_t before = DrawCount();
        fight.DrawLate();
        // At 6 a frame the last copy is drawn at 8, 14 and 20, so the third pass is the last one
        // with all six in view.
        ASSERT_EQ(DrawCount(), before + 6);
        // The shift binds tighter than the OR, so the alpha lands in the top byte: frame 1 has 240
        // and gives F0FFFFFF.
        EXPECT_EQ(Device().draws[before].vertices[0].diffuse, 0x00FFFFFFu | (255u - 15u * frame) << 24);
        for (size_t i = 1; i < 6; ++i) {
            EXPECT_EQ(Device().draws[before + i].vertices[0].diffuse, 0xFF202020u) << i;
        }
        fight.Update();
    }
}

}  // namespace

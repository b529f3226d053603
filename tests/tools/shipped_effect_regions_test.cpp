// The overlay regions that hold an effect of their own (a wave, a shock, a
// spark, a swoosh drawn apart from the body) as shipped: each is drawn,
// and nothing solid touches the ring beside its clear one-texel border,
// where the art would end in the straight line of a cut.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/image.h"
#include "tests/tools/shipped_pack.h"

namespace {

struct EffectRegion {
    int chara;
    const char* name;
    int x, y, w, h;
    bool outlined = true;  // drawn like the sprites; a swoosh of light is not
};

void PrintTo(const EffectRegion& r, std::ostream* os) { *os << "0" << r.chara << " " << r.name; }

const std::vector<EffectRegion> kRegions = {
    {4, "beat_wave", 384, 160, 64, 80},      {4, "note", 448, 160, 16, 16},
    {5, "light_effect", 64, 0, 64, 80},      {5, "strong_effect", 64, 80, 64, 80},
    {5, "uplight_effect", 384, 0, 64, 80},   {5, "upstrong_effect", 448, 0, 64, 80},
    {5, "intro_a", 384, 160, 64, 80},        {5, "intro_b", 448, 160, 64, 80},
    {5, "victory_crack", 320, 160, 64, 40},  {6, "strong", 0, 80, 128, 80, false},
    {6, "spark", 0, 160, 16, 16},
};

class ShippedEffectRegion : public ::testing::TestWithParam<EffectRegion> {
protected:
    void SetUp() override {
        const EffectRegion& r = GetParam();
        const auto bytes = testing_tools::ShippedFile("graphic\\chara\\0" + std::to_string(r.chara) + "\\2.png");
        ASSERT_TRUE(bytes.has_value());
        ASSERT_TRUE(host::DecodePng(bytes->data(), bytes->size(), &overlay));
        ASSERT_EQ(overlay.width, 512);
    }
    std::uint32_t At(int x, int y) const {
        const EffectRegion& r = GetParam();
        return overlay.pixels[static_cast<std::size_t>(r.y + y) * overlay.width + r.x + x];
    }
    host::Image overlay;
};

TEST_P(ShippedEffectRegion, IsDrawnAndKeepsOffItsBorder) {
    const EffectRegion& r = GetParam();
    int solid = 0, touching = 0;
    for (int y = 1; y < r.h - 1; ++y) {
        for (int x = 1; x < r.w - 1; ++x) {
            const bool ring = x == 1 || y == 1 || x == r.w - 2 || y == r.h - 2;
            const bool opaque = At(x, y) >> 24 >= 128;
            solid += opaque;
            touching += opaque && ring;
        }
    }
    EXPECT_GE(solid, 3) << "nothing drawn";
    EXPECT_EQ(touching, 0) << "solid texels beside the border";
}

// An effect drawn like the sprites reads at battle size over any stage: a
// dark outline round it and a white-hot opaque heart, not a pale blur.
TEST_P(ShippedEffectRegion, HasADarkOutlineAndAHotCore) {
    const EffectRegion& r = GetParam();
    if (!r.outlined) GTEST_SKIP() << "a swoosh of light";
    int outline = 0, core = 0;
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) {
            const std::uint32_t p = At(x, y);
            const double light =
                (0.3 * ((p >> 16) & 0xFF) + 0.59 * ((p >> 8) & 0xFF) + 0.11 * (p & 0xFF)) / 255.0;
            outline += (p >> 24) >= 128 && light < 0.4;
            core += (p >> 24) >= 250 && light > 0.8;
        }
    }
    EXPECT_GE(outline, 8) << "no outline";
    EXPECT_GE(core, 2) << "no hot core";
}

INSTANTIATE_TEST_SUITE_P(Characters, ShippedEffectRegion, ::testing::ValuesIn(kRegions),
                         [](const ::testing::TestParamInfo<EffectRegion>& info) {
                             return "chara0" + std::to_string(info.param.chara) + "_" + info.param.name;
                         });

}  // namespace

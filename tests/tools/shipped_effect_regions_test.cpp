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
};

void PrintTo(const EffectRegion& r, std::ostream* os) { *os << "0" << r.chara << " " << r.name; }

const std::vector<EffectRegion> kRegions = {
    {4, "beat_wave", 384, 160, 64, 80},      {4, "note", 448, 160, 16, 16},
    {5, "light_effect", 64, 0, 64, 80},      {5, "strong_effect", 64, 80, 64, 80},
    {5, "uplight_effect", 384, 0, 64, 80},   {5, "upstrong_effect", 448, 0, 64, 80},
    {5, "intro_a", 384, 160, 64, 80},        {5, "intro_b", 448, 160, 64, 80},
    {5, "victory_crack", 320, 160, 64, 40},  {6, "strong", 0, 80, 128, 80},
    {6, "spark", 0, 160, 16, 16},
};

class ShippedEffectRegion : public ::testing::TestWithParam<EffectRegion> {};

TEST_P(ShippedEffectRegion, IsDrawnAndKeepsOffItsBorder) {
    const EffectRegion& r = GetParam();
    host::Image overlay;
    const auto bytes = testing_tools::ShippedFile("graphic\\chara\\0" + std::to_string(r.chara) + "\\2.png");
    ASSERT_TRUE(bytes.has_value());
    ASSERT_TRUE(host::DecodePng(bytes->data(), bytes->size(), &overlay));
    ASSERT_EQ(overlay.width, 512);
    int solid = 0, touching = 0;
    for (int y = 1; y < r.h - 1; ++y) {
        for (int x = 1; x < r.w - 1; ++x) {
            const bool ring = x == 1 || y == 1 || x == r.w - 2 || y == r.h - 2;
            const bool opaque = overlay.pixels[static_cast<std::size_t>(r.y + y) * overlay.width + r.x + x] >> 24 >= 128;
            solid += opaque;
            touching += opaque && ring;
        }
    }
    EXPECT_GE(solid, 3) << "nothing drawn";
    EXPECT_EQ(touching, 0) << "solid texels beside the border";
}

INSTANTIATE_TEST_SUITE_P(Characters, ShippedEffectRegion, ::testing::ValuesIn(kRegions),
                         [](const ::testing::TestParamInfo<EffectRegion>& info) {
                             return "chara0" + std::to_string(info.param.chara) + "_" + info.param.name;
                         });

}  // namespace

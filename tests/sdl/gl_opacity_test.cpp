// Which texels a draw may read, and whether they all have full alpha.
#include "host/sdl/gl_opacity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A 32 x 32 picture, opaque but for one texel at (x, y) on level 0; level 1
// is opaque.
host::GlOpacity PictureWithHole(int x, int y) {
    host::GlOpacity opacity(32, 32, 2, true);
    std::vector<std::uint32_t> texels(32 * 32, 0xFF808080u);
    texels[static_cast<std::size_t>(y) * 32 + x] = 0x80808080u;
    opacity.Write(0, texels.data());
    std::vector<std::uint32_t> half(16 * 16, 0xFF808080u);
    opacity.Write(1, half.data());
    return opacity;
}

TEST(GlOpacityTest, ARangeIsOpaqueOnlyWhenNoTexelAFilterMayReadLacksAlpha) {
    const host::GlOpacity opacity = PictureWithHole(28, 2);
    struct Case {
        double u0, v0, u1, v1;
        bool opaque;
    } cases[] = {
        {2.0 / 32, 8.5 / 32, 8.0 / 32, 30.0 / 32, true},    // far from the hole
        {2.0 / 32, 2.0 / 32, 16.0 / 32, 16.0 / 32, true},   // its block is not read
        {0.0 / 32, 8.5 / 32, 8.0 / 32, 30.0 / 32, false},   // filtering at u 0 reads the right edge too
        {20.5 / 32, 0.5 / 32, 27.0 / 32, 4.0 / 32, false},  // a linear filter reaches the hole's block
        {-2.0 / 32, 12.0 / 32, 1.0 / 32, 20.0 / 32, true},  // wraps to the right edge below the hole
        {-2.0 / 32, 0.5 / 32, 1.0 / 32, 4.0 / 32, false},   // wraps into the hole's block
        {0.0, 0.0, 1.0, 1.0, false},                        // the whole picture
        {0.2, 0.3, 0.4, NAN, false},                        // no usable range
    };
    for (const Case& c : cases)
        EXPECT_EQ(opacity.IsOpaqueIn(c.u0, c.v0, c.u1, c.v1, false), c.opaque) << c.u0 * 32 << "," << c.v0 * 32;
}

TEST(GlOpacityTest, MipsCountOnlyWhenSampledAndPicturesWithoutAlphaOrAfterACopy) {
    host::GlOpacity opacity(32, 32, 2, true);
    std::vector<std::uint32_t> opaque(32 * 32, 0xFF000000u), clear(16 * 16, 0u);
    opacity.Write(0, opaque.data());
    opacity.Write(1, clear.data());
    EXPECT_TRUE(opacity.IsOpaqueIn(0, 0, 1, 1, false));
    EXPECT_FALSE(opacity.IsOpaqueIn(0, 0, 1, 1, true));
    // Not yet written: not known to be opaque.
    EXPECT_FALSE(host::GlOpacity(32, 32, 1, true).IsOpaqueIn(0, 0, 0.5, 0.5, false));
    EXPECT_TRUE(host::GlOpacity(32, 32, 3, false).IsOpaqueIn(0, 0, 1, 1, true));
    opacity.Forget();
    EXPECT_FALSE(opacity.IsOpaqueIn(0, 0, 1, 1, false));
}

}  // namespace

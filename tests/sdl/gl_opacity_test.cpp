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

// A 64 x 32 picture: clear but for an opaque 24 x 16 texel block at
// (16, 8), with one half-transparent texel at (20, 12) inside it.
host::GlOpacity PictureWithOpaquePatch() {
    host::GlOpacity opacity(64, 32, 1, true);
    std::vector<std::uint32_t> texels(64 * 32, 0x00FFFFFFu);
    for (int y = 8; y < 24; ++y)
        for (int x = 16; x < 40; ++x) texels[static_cast<std::size_t>(y) * 64 + x] = 0xFF102030u;
    texels[12 * 64 + 20] = 0x80102030u;
    opacity.Write(0, texels.data());
    return opacity;
}

TEST(GlOpacityTest, UnclearAndOpaquePartsOfARectangleOfTexels) {
    const host::GlOpacity opacity = PictureWithOpaquePatch();
    using host::GlRect;
    struct Case {
        GlRect texels, unclear, opaque;
    } cases[] = {
        {{0, 0, 64, 32}, {16, 8, 40, 24}, {24, 8, 40, 24}},  // the hole's block is not opaque
        {{0, 16, 64, 32}, {16, 16, 40, 24}, {16, 16, 40, 24}},  // below the hole's block
        {{18, 18, 30, 22}, {18, 18, 30, 22}, {18, 18, 30, 22}},  // cut to the rectangle asked
        {{0, 0, 16, 32}, {}, {}},                             // all clear
        {{48, 0, 64, 8}, {}, {}},
        {{0, 0, 65, 32}, {0, 0, 65, 32}, {}},                 // leaves the picture: nothing known
        {{4, 4, 4, 9}, {}, {}},                               // empty
    };
    for (const Case& c : cases) {
        EXPECT_EQ(opacity.UnclearPart(c.texels), c.unclear) << c.texels.x0 << "," << c.texels.y0;
        EXPECT_EQ(opacity.OpaquePart(c.texels), c.opaque) << c.texels.x0 << "," << c.texels.y0;
    }
    // Nothing is known of a picture not yet written or copied from the frame.
    host::GlOpacity unwritten(64, 32, 1, true), copied = PictureWithOpaquePatch();
    copied.Forget();
    for (const host::GlOpacity* o : {&unwritten, &copied}) {
        EXPECT_EQ(o->UnclearPart({0, 0, 16, 32}), (GlRect{0, 0, 16, 32}));
        EXPECT_TRUE(o->OpaquePart({16, 8, 40, 24}).IsEmpty());
    }
    EXPECT_EQ(host::GlOpacity(64, 32, 1, false).OpaquePart({3, 5, 61, 30}), (GlRect{3, 5, 61, 30}));
}

}  // namespace

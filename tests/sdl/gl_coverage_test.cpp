// Which pixels a draw can change and which it paints over, and how much of
// each draw of a batch is left to draw.
#include "host/sdl/gl_coverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "host/graphics.h"
#include "host/sdl/gl_opacity.h"

namespace {

using host::GlCoverage;
using host::GlCoverageStates;
using host::GlRect;

constexpr std::uint32_t WHITE = 0xFFFFFFFFu;

// A 128 x 64 picture, clear but for the opaque texels 48..79 by 32..47.
host::GlOpacity PatchPicture() {
    // The picture is filled in whole: a 128 x 64 array goes in as level 0, with zero texels
    // everywhere but in the patch.
    host::GlOpacity opacity(128, 64, 1, true);
    std::vector<std::uint32_t> texels(128 * 64, 0u);
    // The loops exclude their upper bounds, so the patch is 32 texels wide and 16 high. Texel (48,
    // 32), its first, lands at index 32 * 128 + 48 = 4144.
    for (int y = 32; y < 48; ++y)
        for (int x = 48; x < 80; ++x) texels[static_cast<std::size_t>(y) * 128 + x] = 0xFF405060u;
    opacity.Write(0, texels.data());
    return opacity;
}

// A strip of four game vertices (left top, right top, left bottom, right
// bottom) in screen pixels, showing texels (u0, v0)..(u1, v1) of a 128 x 64
// picture. turn moves the right corners down, turning the quad.
std::vector<unsigned char> Quad(double x0, double y0, double x1, double y1, double u0, double v0, double u1,
                                double v1, std::uint32_t colour = WHITE, double turn = 0) {
    // The zero fill matters: only the position, colour and texture coordinates are written below,
    // and the bytes between them stay zero.
    std::vector<unsigned char> bytes(4 * host::GAME_VERTEX_STRIDE, 0);
    for (int i = 0; i < 4; ++i) {
        // Odd vertices are on the right and the last two at the bottom, which gives the strip
        // order: 0 left top, 1 right top, 2 left bottom, 3 right bottom.
        const bool right = i % 2 == 1, bottom = i >= 2;
        // With a turn of 3 both right corners sit three pixels lower than the left ones, so the
        // top and bottom edges slope and the quad no longer fills its bounding box.
        const float p[3] = {float(right ? x1 : x0), float((bottom ? y1 : y0) + (right ? turn : 0)), 0.5f};
        // Texels become fractions of the picture: texels 32 to 96 across give u from 0.25 to 0.75,
        // and 16 to 48 down give v over the same range.
        const float uv[2] = {float((right ? u1 : u0) / 128), float((bottom ? v1 : v0) / 64)};
        unsigned char* vertex = bytes.data() + i * host::GAME_VERTEX_STRIDE;
        std::memcpy(vertex, p, sizeof p);
        // The colour goes to byte 24 and the texture coordinates to byte 32 of each vertex. These
        // offsets have to agree with the vertex layout that DrawCoverage reads.
        std::memcpy(vertex + 24, &colour, 4);
        std::memcpy(vertex + 32, uv, sizeof uv);
    }
    return bytes;
}

// Screen pixels to the device's coordinates, as the game's screen overlays do.
D3DMATRIX PixelProjection() {
    // Vertices are row vectors, so the offsets stand in the last row: x becomes x / 320 - 1 and y
    // becomes 1 - y / 240. Pixel (0, 0) maps to (-1, 1) and (640, 480) to (1, -1); w stays 1.
    D3DMATRIX m{};
    m.m[0][0] = 1.0f / 320;
    m.m[1][1] = -1.0f / 240;
    m.m[2][2] = 1;
    m.m[3][0] = -1;
    m.m[3][1] = 1;
    m.m[3][3] = 1;
    return m;
}

GlCoverage CoverageOf(const GlCoverageStates& states, const std::vector<unsigned char>& quad) {
    // With identities for the other two matrices, the pixel projection alone decides where the
    // corners land.
    D3DMATRIX identity{};
    for (int i = 0; i < 4; ++i) identity.m[i][i] = 1;
    return host::DrawCoverage(states, identity, identity, PixelProjection(), quad.data(), host::GAME_VERTEX_STRIDE,
                              D3DPT_TRIANGLESTRIP, 4);
}

// The states of a draw of the picture on the 640 x 480 screen, blended by
// alpha over the frame and sampling level 0 alone.
GlCoverageStates BlendedOver(const host::GlOpacity& picture) {
    GlCoverageStates states;
    states.width = 640;
    states.height = 480;
    // The states keep only a pointer, so the picture must outlive them and their copies. The tests
    // hold it in a local for that reason.
    states.opacity = &picture;
    states.textureWidth = 128;
    states.textureHeight = 64;
    states.baseLevelOnly = true;
    states.blend = states.blendOver = true;
    return states;
}

// At four pixels a texel, texels 32..96 by 16..48 fill pixels 64..320 by
// 64..192; the opaque patch then fills pixels 128..256 by 128..192.
constexpr GlRect QUAD{64, 64, 320, 192}, PATCH{128, 128, 256, 192};

bool Within(const GlRect& inner, const GlRect& outer) { return outer.Contains(inner); }
// A negative amount shrinks the rectangle: PATCH by -3 is 131..253 by 131..189.
GlRect Grown(const GlRect& r, int by) { return {r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by}; }

TEST(GlCoverageTest, ClearTexelsNarrowTheReachAndOpaqueOnesCoverWhereTheStatesAllow) {
    const host::GlOpacity picture = PatchPicture();
    GlCoverageStates over = BlendedOver(picture);
    // Each variant starts as a copy of the blended states and changes only what its case is about.
    GlCoverageStates additive = over, tested = over, unblended = over, mipmapped = over, untextured = over;
    additive.blendOver = false;
    tested.blend = tested.blendOver = false;
    // Alpha must be at least 1 to pass, so clear texels are rejected by the test just as blending
    // leaves the frame unchanged under them.
    tested.alphaFunc = D3DCMP_GREATEREQUAL;
    tested.alphaRef = 1;
    unblended.blend = unblended.blendOver = false;
    mipmapped.baseLevelOnly = false;
    untextured.opacity = nullptr;
    const auto quad = Quad(64, 64, 320, 192, 32, 16, 96, 48);

    // BOX stands for the draw's whole bounding box, PATCH_ONLY for the opaque patch within a
    // margin, NONE for an empty rectangle, and WHOLE for the quad within a pixel of its edges.
    enum Expect { BOX, PATCH_ONLY, NONE, WHOLE };
    struct Case {
        const char* name;
        GlCoverageStates states;
        std::vector<unsigned char> vertices;
        Expect reach, cover;
    } cases[] = {
        {"blended by alpha", over, quad, PATCH_ONLY, PATCH_ONLY},
        {"added", additive, quad, BOX, NONE},
        {"alpha tested", tested, quad, PATCH_ONLY, PATCH_ONLY},
        {"unblended", unblended, quad, BOX, WHOLE},
        {"mipmapped", mipmapped, quad, BOX, NONE},
        {"half transparent vertices", over, Quad(64, 64, 320, 192, 32, 16, 96, 48, 0x80FFFFFFu), PATCH_ONLY, NONE},
        {"turned", over, Quad(64, 64, 320, 192, 32, 16, 96, 48, WHITE, 3), BOX, NONE},
        {"wrapping round the picture", over, Quad(0, 64, 320, 192, 0, 16, 80, 48), BOX, NONE},
        {"clear texels alone", over, Quad(64, 64, 320, 192, 2, 2, 40, 30), NONE, NONE},
        {"untextured", untextured, quad, BOX, WHOLE},
        {"untextured half transparent", untextured, Quad(64, 64, 320, 192, 0, 0, 1, 1, 0x80FFFFFFu), BOX, NONE},
        {"texels far beyond the picture", over, Quad(64, 64, 320, 192, 32, 16, 3e9, 48), BOX, NONE},
        {"texels not numbers", over, Quad(64, 64, 320, 192, 32, 16, 96, NAN), BOX, NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GlCoverage coverage = CoverageOf(c.states, c.vertices);
        const GlRect box = coverage.box;
        // Only cases with exactly the plain quad's bytes have their box checked here; a different
        // colour or texture coordinate skips it, even at the same corners.
        if (c.vertices == quad) {
            EXPECT_TRUE(Within(box, Grown(QUAD, 3)) && box.Contains(QUAD));
        }
        switch (c.reach) {
        case BOX: EXPECT_EQ(coverage.reach, box); break;
        // The reach may err outwards, here by up to 5 pixels, but must hold the whole patch: a
        // pixel left out of it would be one the draw can still change.
        case PATCH_ONLY: EXPECT_TRUE(coverage.reach.Contains(PATCH) && Within(coverage.reach, Grown(PATCH, 5))); break;
        case NONE: EXPECT_TRUE(coverage.reach.IsEmpty()); break;
        case WHOLE: break;
        }
        switch (c.cover) {
        case NONE: EXPECT_TRUE(coverage.cover.IsEmpty()); break;
        // The cover errs the other way. It may fall short of the patch by up to 3 pixels but must
        // not pass it, since draws beneath are cut by it.
        case PATCH_ONLY: EXPECT_TRUE(Within(coverage.cover, PATCH) && coverage.cover.Contains(Grown(PATCH, -3))); break;
        case WHOLE: EXPECT_TRUE(Within(coverage.cover, QUAD) && coverage.cover.Contains(Grown(QUAD, -1))); break;
        case BOX: break;
        }
    }
}

TEST(GlCoverageTest, BlendingAndTheAlphaTestAreNeedlessOnlyWhereEveryPixelTheDrawMayTouchIsOpaque) {
    const host::GlOpacity picture = PatchPicture();
    GlCoverageStates over = BlendedOver(picture);
    // Set before the copies below, so each variant samples single texels unless it turns filtering
    // back on.
    over.linear = false;
    GlCoverageStates overTested = over, tested = over, additive = over, linear = over, linearTested = over;
    GlCoverageStates rejectsOpaque = over;
    overTested.alphaFunc = tested.alphaFunc = linearTested.alphaFunc = D3DCMP_GREATEREQUAL;
    // At a reference of 8, clear texels with alpha 0 fail and opaque ones with alpha 255 pass.
    overTested.alphaRef = tested.alphaRef = linearTested.alphaRef = 8;
    tested.blend = tested.blendOver = false;
    additive.blendOver = false;
    linear.linear = linearTested.linear = true;
    // Passing needs alpha below 128, so this test throws away the opaque texels themselves.
    rejectsOpaque.alphaFunc = D3DCMP_LESS;
    rejectsOpaque.alphaRef = 128;
    // A texel a pixel, the edges through pixel centres: pixels 100..131 by
    // 200..215 read the middle of the opaque texels 48..79 by 32..47; one
    // pixel further each way, the clear texels beyond them.
    const auto opaque = Quad(100, 200, 131, 215, 48.5, 32.5, 79.5, 47.5);
    // The right and bottom edges now read texels 80.5 and 48.5, just beyond the patch's last
    // column 79 and last row 47.
    const auto pastOpaque = Quad(100, 200, 132, 216, 48.5, 32.5, 80.5, 48.5);
    const auto halfTransparent = Quad(100, 200, 131, 215, 48.5, 32.5, 79.5, 47.5, 0x80FFFFFFu);

    struct Case {
        const char* name;
        GlCoverageStates states;
        std::vector<unsigned char> vertices;
        bool opaqueWhereTouched, opaqueWherePassing;
    } cases[] = {
        {"opaque to its edges, blended", over, opaque, true, true},
        {"opaque to its edges, alpha tested", tested, opaque, true, true},
        {"opaque to its edges, half transparent vertices", over, halfTransparent, false, false},
        {"opaque to its edges, added", additive, opaque, false, false},
        {"opaque to its edges, the test rejecting full alpha", rejectsOpaque, opaque, false, false},
        {"opaque to its edges, filtered linearly past them", linear, opaque, false, false},
        {"edges reading clear texels, blended", over, pastOpaque, false, false},
        {"edges reading clear texels, blended and alpha tested", overTested, pastOpaque, false, true},
        {"edges reading clear texels, alpha tested", tested, pastOpaque, false, true},
        {"edges reading clear texels, alpha tested, filtered linearly", linearTested, pastOpaque, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GlCoverage coverage = CoverageOf(c.states, c.vertices);
        // This one asks that every pixel in the box be opaque, so a single clear texel on an edge
        // makes it false, alpha test or not.
        EXPECT_EQ(coverage.opaqueWhereTouched, c.opaqueWhereTouched);
        // Here pixels the alpha test rejects don't count, so clear edge texels do no harm.
        // Filtering linearly spoils that: halfway between alpha 255 and 0 is about 128, which
        // passes a reference of 8 without being opaque.
        EXPECT_EQ(coverage.opaqueWherePassing, c.opaqueWherePassing);
        // The fill rule may leave the pixels on the edges unpainted: they are
        // in the box but never in the cover.
        EXPECT_TRUE(coverage.box.Contains(coverage.cover));
        EXPECT_FALSE(coverage.cover.Contains(coverage.box));
    }
    const GlCoverage painted = CoverageOf(over, opaque);
    // The corners lie at pixels 100 and 131, both in the box, whose far side is excluded and so
    // 132. The cover gives up the edge pixels and keeps 101..130 across and 201..214 down.
    EXPECT_EQ(painted.box, (GlRect{100, 200, 132, 216}));
    EXPECT_EQ(painted.cover, (GlRect{101, 201, 131, 215}));
}

TEST(GlCoverageTest, DrawsAreCutWherePaintedOverOnlyWhenFreeOfDepthAndWorthIt) {
    const GlRect screen{0, 0, 640, 480};
    // A layer given no cover may change its reach but hides nothing beneath it.
    auto layer = [](GlRect reach, GlRect cover = {}) {
        GlCoverage c;
        c.box = reach;
        c.reach = reach;
        c.cover = cover;
        return c;
    };
    // A default coverage stands for a draw nothing is known about. The expected cut to the right
    // half shows it is taken to reach the whole screen.
    const GlCoverage sky = layer(screen), unknown;
    const GlCoverage lowerHalf = layer(screen, {0, 240, 640, 480}), leftHalf = layer(screen, {0, 0, 320, 480});
    // The sliver hides 640 * 5 = 3200 pixels, fewer than the 4096 passed to VisibleParts, so the
    // sky is left uncut.
    const GlCoverage all = layer(screen, screen), sliver = layer(screen, {0, 475, 640, 480});
    // One tile alone would leave an L-shaped rest, which no single rectangle describes. Both
    // together cover the lower half and leave the top.
    const GlCoverage tileLeft = layer({0, 240, 320, 480}, {0, 240, 320, 480});
    const GlCoverage tileRight = layer({320, 240, 640, 480}, {320, 240, 640, 480});
    const GlCoverage clear = layer({});
    const GlRect top{0, 0, 640, 240}, right{320, 0, 640, 480};
    struct Case {
        const char* name;
        std::vector<GlCoverage> draws;
        std::vector<bool> free;
        bool skip, scissor;
        GlRect rect;  // of the first draw
    } cases[] = {
        {"the lower half painted over", {sky, lowerHalf}, {true, true}, false, true, top},
        {"the left half painted over", {unknown, leftHalf}, {true, true}, false, true, right},
        {"painted over whole", {sky, lowerHalf, all}, {true, true, true}, true, false, {}},
        {"a row of tiles", {sky, tileLeft, tileRight}, {true, true, true}, false, true, top},
        {"tested against depth", {sky, lowerHalf}, {false, true}, false, false, {}},
        {"painted over with depth", {sky, lowerHalf}, {true, false}, false, false, {}},
        {"a cut not worth a state", {sky, sliver}, {true, true}, false, false, {}},
        {"nothing but clear texels", {clear, sky}, {true, true}, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The draws go in drawing order, with one free flag each. A false flag on the sky keeps it
        // from being cut; one on the lower half keeps that layer from cutting the sky.
        const auto parts = host::VisibleParts(c.draws, c.free, screen, 4096);
        // An assertion that stops the case, because the first and last parts are read next.
        ASSERT_EQ(parts.size(), c.draws.size());
        EXPECT_EQ(parts[0].skip, c.skip);
        EXPECT_EQ(parts[0].scissor, c.scissor);
        // The rectangle is compared only when a scissor is expected.
        if (c.scissor) {
            EXPECT_EQ(parts[0].rect, c.rect);
        }
        // Nothing is drawn after the last draw, so it must stay whole in each case.
        EXPECT_FALSE(parts.back().skip || parts.back().scissor);
    }
}

}  // namespace

// Where a picture is opaque: for each mip level, which 8 x 8 texel blocks
// hold full alpha only, and which alpha zero only. A draw that samples
// nothing but opaque blocks reads alpha one, so its blending and alpha test
// can be decided before it runs; where it samples clear blocks alone, a
// draw blended by alpha leaves the frame as it was.
#pragma once

#include <cstdint>
#include <vector>

#include "host/sdl/gl_rect.h"

namespace host {

class GlOpacity {
public:
    // A picture of the size; all opaque when it has no alpha channel, else
    // nothing known to be opaque until its levels are written.
    GlOpacity(int width, int height, int levels, bool alpha);

    // Level texels (ARGB, rows from the top) as written to the texture.
    void Write(int level, const std::uint32_t* argb);
    // The texels came from elsewhere (a copy of the frame): nothing is known.
    void Forget();

    // Every texel that filtering may read for texture coordinates within
    // u0..u1, v0..v1 (repeating) is opaque, on level 0 alone or on all levels.
    bool IsOpaqueIn(double u0, double v0, double u1, double v1, bool allLevels) const;

    // Within a rectangle of level 0's texels: the smallest rectangle that
    // holds every texel whose alpha may not be zero (empty when there is
    // none), and a largest rectangle of texels known to be opaque.
    GlRect UnclearPart(const GlRect& texels) const;
    GlRect OpaquePart(const GlRect& texels) const;

private:
    struct Level {
        int width, height, columns, rows;
        std::vector<std::uint8_t> opaqueBlocks;  // 1: the block is opaque
        std::vector<std::uint8_t> clearBlocks;   // 1: its alphas are all zero
        bool opaque;
    };
    bool LevelOpaqueIn(const Level& level, double u0, double v0, double u1, double v1) const;
    // The blocks of level 0 that texels meets, or false when it leaves the level.
    bool BlocksOf(const GlRect& texels, GlRect* blocks) const;

    bool alpha_;
    std::vector<Level> levels_;
};

}  // namespace host

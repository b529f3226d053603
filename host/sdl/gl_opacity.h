// Where a picture is opaque: for each mip level, which 8 x 8 texel blocks
// hold full alpha only. A draw that samples nothing but such blocks reads
// alpha one, so its blending and alpha test can be decided before it runs.
#pragma once

#include <cstdint>
#include <vector>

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

private:
    struct Level {
        int width, height, columns, rows;
        std::vector<std::uint8_t> opaqueBlocks;  // 1: the block is opaque
        bool opaque;
    };
    bool LevelOpaqueIn(const Level& level, double u0, double v0, double u1, double v1) const;

    bool alpha_;
    std::vector<Level> levels_;
};

}  // namespace host

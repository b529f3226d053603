// Opaque blocks of a picture's levels (see gl_opacity.h).
#include "host/sdl/gl_opacity.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Write boils each level's alphas down to two flags per block, and the queries answer from those
// flags without reading texels again. A block that mixes alphas, or whose contents are unknown,
// carries neither flag, so doubt never counts as opaque or clear. IsOpaqueIn takes texture
// coordinates and can look at every level, while UnclearPart and OpaquePart take texel rectangles
// of level 0 and share BlocksOf. A picture without alpha is marked opaque at construction, and
// Write and Forget then leave it alone.
constexpr int BLOCK = 8;

// The block indices (columns or rows) that hold texel indices first..last,
// taken modulo the side as repeating wraps them; false when they are all.
bool BlockSpan(long first, long last, int side, std::vector<int>* out) {
    out->clear();
    // A range at least as long as the side wraps onto every index, so the caller takes false to
    // mean the whole side.
    if (last - first + 1 >= side) return false;
    for (long i = first; i <= last; ++i) {
        // The % of a negative index is negative or zero, hence the second one: with side 64, index
        // -2 stays -2, then becomes 62, in block 7.
        long t = ((i % side) + side) % side;
        int block = static_cast<int>(t / BLOCK);
        // Only the last entry is compared, so a range that wraps into its first block lists it
        // twice, which costs a repeated look and nothing else.
        if (out->empty() || out->back() != block) out->push_back(block);
    }
    return true;
}

}  // namespace

GlOpacity::GlOpacity(int width, int height, int levels, bool alpha) : alpha_(alpha) {
    int w = width, h = height;
    for (int i = 0; i < levels; ++i) {
        // Rounded up, so a partial block at the edge has its own flags: 20 texels make 3 columns.
        Level level{w, h, (w + BLOCK - 1) / BLOCK, (h + BLOCK - 1) / BLOCK, {}, {}, !alpha};
        level.opaqueBlocks.assign(static_cast<std::size_t>(level.columns) * level.rows, alpha ? 0 : 1);
        level.clearBlocks.assign(level.opaqueBlocks.size(), 0);
        levels_.push_back(std::move(level));
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
}

void GlOpacity::Write(int index, const std::uint32_t* argb) {
    if (!alpha_ || index < 0 || index >= static_cast<int>(levels_.size())) return;
    Level& level = levels_[index];
    // Both flags start set and each texel strikes out what it disproves; an alpha of 0x80 strikes
    // out both.
    std::fill(level.opaqueBlocks.begin(), level.opaqueBlocks.end(), 1);
    std::fill(level.clearBlocks.begin(), level.clearBlocks.end(), 1);
    bool opaque = true;
    for (int y = 0; y < level.height; ++y)
        for (int x = 0; x < level.width; ++x) {
            const std::uint32_t alpha = argb[static_cast<std::size_t>(y) * level.width + x] >> 24;
            const std::size_t block = static_cast<std::size_t>(y / BLOCK) * level.columns + x / BLOCK;
            if (alpha != 0xFF) {
                level.opaqueBlocks[block] = 0;
                opaque = false;
            }
            if (alpha != 0) level.clearBlocks[block] = 0;
        }
    level.opaque = opaque;
}

void GlOpacity::Forget() {
    if (!alpha_) return;
    for (Level& level : levels_) {
        std::fill(level.opaqueBlocks.begin(), level.opaqueBlocks.end(), 0);
        std::fill(level.clearBlocks.begin(), level.clearBlocks.end(), 0);
        level.opaque = false;
    }
}

bool GlOpacity::LevelOpaqueIn(const Level& level, double u0, double v0, double u1, double v1) const {
    if (level.opaque) return true;
    // Converting a NaN or an infinity to long is undefined, so such coordinates count as not
    // opaque.
    if (!std::isfinite(u0) || !std::isfinite(u1) || !std::isfinite(v0) || !std::isfinite(v1)) return false;
    // A linear filter reads the texels either side of u * side - 0.5; one
    // texel more on each side covers rounding in the rasteriser.
    auto span = [](double a, double b, int side) {
        // For 0.25..0.5 on a side of 64 this gives 15 - 1 = 14 and 31 + 2 = 33, blocks 1 to 4. The
        // lower coordinate must come first, since a reversed range can list no blocks and nothing
        // would then be checked.
        const long first = static_cast<long>(std::floor(a * side - 0.5)) - 1;
        const long last = static_cast<long>(std::floor(b * side - 0.5)) + 2;
        return std::pair<long, long>(first, last);
    };
    const auto [x0, x1] = span(u0, u1, level.width);
    const auto [y0, y1] = span(v0, v1, level.height);
    std::vector<int> columns, rows;
    if (!BlockSpan(x0, x1, level.width, &columns) || !BlockSpan(y0, y1, level.height, &rows))
        return false;  // the whole level is read, and it is not all opaque
    for (int row : rows)
        for (int column : columns)
            if (!level.opaqueBlocks[static_cast<std::size_t>(row) * level.columns + column]) return false;
    return true;
}

bool GlOpacity::IsOpaqueIn(double u0, double v0, double u1, double v1, bool allLevels) const {
    if (levels_.empty()) return false;
    const std::size_t count = allLevels ? levels_.size() : 1;
    for (std::size_t i = 0; i < count; ++i)
        if (!LevelOpaqueIn(levels_[i], u0, v0, u1, v1)) return false;
    return true;
}

bool GlOpacity::BlocksOf(const GlRect& texels, GlRect* blocks) const {
    if (levels_.empty() || texels.IsEmpty()) return false;
    const Level& level = levels_[0];
    // Past this check no index can leave the flag arrays. The block rectangle is rounded outwards:
    // texels 3 to 16 (x1 = 17) give blocks 0 to 2 (x1 = 3).
    if (!GlRect{0, 0, level.width, level.height}.Contains(texels)) return false;
    *blocks = {texels.x0 / BLOCK, texels.y0 / BLOCK, (texels.x1 + BLOCK - 1) / BLOCK, (texels.y1 + BLOCK - 1) / BLOCK};
    return true;
}

GlRect GlOpacity::UnclearPart(const GlRect& texels) const {
    GlRect blocks;
    // Nothing is known of a rectangle that leaves the level, so all of it is returned as possibly
    // visible.
    if (!BlocksOf(texels, &blocks)) return texels.IsEmpty() ? GlRect{} : texels;
    const Level& level = levels_[0];
    // Starts inside out, so the first unclear block sets all four sides, and with none found it
    // stays empty.
    GlRect found{blocks.x1, blocks.y1, blocks.x0, blocks.y0};
    for (int row = blocks.y0; row < blocks.y1; ++row)
        for (int column = blocks.x0; column < blocks.x1; ++column)
            if (!level.clearBlocks[static_cast<std::size_t>(row) * level.columns + column]) {
                found.x0 = std::min(found.x0, column);
                found.y0 = std::min(found.y0, row);
                found.x1 = std::max(found.x1, column + 1);
                found.y1 = std::max(found.y1, row + 1);
            }
    if (found.IsEmpty()) return {};
    // Whole blocks can reach past the rectangle asked about, so the result is cut back to it.
    return GlRect{found.x0 * BLOCK, found.y0 * BLOCK, found.x1 * BLOCK, found.y1 * BLOCK}.Intersect(texels);
}

GlRect GlOpacity::OpaquePart(const GlRect& texels) const {
    GlRect blocks;
    // Here the cautious answer is the empty rectangle, the opposite of UnclearPart's.
    if (!BlocksOf(texels, &blocks)) return {};
    const Level& level = levels_[0];
    if (level.opaque) return texels;
    // The largest rectangle of opaque blocks: for each row, the heights of
    // the opaque columns ending there; a stack of rising heights finds the
    // widest span at each.
    const int columns = blocks.x1 - blocks.x0;
    // The extra last column keeps height 0, which empties the stack at the end of each row.
    std::vector<int> heights(static_cast<std::size_t>(columns) + 1, 0), stack;
    GlRect best;
    for (int row = blocks.y0; row < blocks.y1; ++row) {
        for (int c = 0; c < columns; ++c) {
            const bool opaque = level.opaqueBlocks[static_cast<std::size_t>(row) * level.columns + blocks.x0 + c];
            heights[c] = opaque ? heights[c] + 1 : 0;
        }
        stack.clear();
        for (int c = 0; c <= columns; ++c) {
            while (!stack.empty() && heights[stack.back()] >= heights[c]) {
                const int height = heights[stack.back()];
                stack.pop_back();
                // The column now on top is the nearest one to the left that is lower, so the span
                // starts just after it. Heights 2, 3, 1: the 1 pops 3 (area 3), then 2 with left 0
                // and width 2 (area 4, the best).
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const GlRect r{blocks.x0 + left, row + 1 - height, blocks.x0 + c, row + 1};
                // Areas are compared in blocks, before the cut to texels, and the first of equals
                // is kept.
                if (r.Area() > best.Area()) best = r;
            }
            stack.push_back(c);
        }
    }
    if (best.IsEmpty()) return {};
    return GlRect{best.x0 * BLOCK, best.y0 * BLOCK, best.x1 * BLOCK, best.y1 * BLOCK}.Intersect(texels);
}

}  // namespace host

// Paints the cells of an effect sheet and finishes them for their blend.
#include "tools/assetgen/effects/effect_sheet.h"

#include <algorithm>
#include <cstdint>

namespace art {
namespace {

using tools::ColourKey;

// The sheet's pixels as the canvas surface holds them: premultiplied ARGB.
struct Pixels {
    int w = 0, h = 0, stride = 0;
    unsigned char* data = nullptr;
    std::uint32_t& At(int x, int y) { return reinterpret_cast<std::uint32_t*>(data + y * stride)[x]; }
};

std::uint32_t KeyPixel(ColourKey key) {
    switch (key) {
        case ColourKey::Black: return 0xFF000000u;
        case ColourKey::Magenta: return 0xFFFF00FFu;
        case ColourKey::Green: return 0xFF00FF00u;
        case ColourKey::None: break;
    }
    return 0;  // no opaque colour is 0
}

// Copies one painted cell into the sheet at (x0, y0), finished for the
// blend: its outermost texels cleared, additive light made opaque on black
// (premultiplied colour is exactly the light a texel adds), and art that
// would come out exactly the key colour nudged off it.
void PlaceCell(Pixels& sheet, cairo_surface_t* cell, int x0, int y0, Blend blend, ColourKey key) {
    cairo_surface_flush(cell);
    const int w = cairo_image_surface_get_width(cell), h = cairo_image_surface_get_height(cell);
    const int stride = cairo_image_surface_get_stride(cell);
    const unsigned char* data = cairo_image_surface_get_data(cell);
    const std::uint32_t keyPixel = KeyPixel(key);
    const bool keyIsBackground = blend == Blend::Add && key == ColourKey::Black;
    for (int y = 0; y < h && y0 + y < sheet.h; ++y) {
        for (int x = 0; x < w && x0 + x < sheet.w; ++x) {
            std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) p = 0;
            if (blend == Blend::Add) p |= 0xFF000000u;
            if (p == keyPixel && !keyIsBackground) p ^= 0x00000100u;  // green 1 off the key
            sheet.At(x0 + x, y0 + y) = p;
        }
    }
}

// On the green-keyed sheet the clear texels away from the art are the key
// colour; those within a few texels of it stay clear, so that they can
// carry the art's edge colour.
void KeyTheBackground(Pixels& sheet, int margin) {
    std::vector<char> near(static_cast<std::size_t>(sheet.w) * sheet.h, 0);
    for (int y = 0; y < sheet.h; ++y)
        for (int x = 0; x < sheet.w; ++x)
            if (sheet.At(x, y) >> 24 != 0)
                for (int dy = -margin; dy <= margin; ++dy)
                    for (int dx = -margin; dx <= margin; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < sheet.w && ny < sheet.h) near[ny * sheet.w + nx] = 1;
                    }
    for (int y = 0; y < sheet.h; ++y)
        for (int x = 0; x < sheet.w; ++x)
            if (!near[y * sheet.w + x]) sheet.At(x, y) = KeyPixel(ColourKey::Green);
}

void DrawSheet(tools::Canvas& canvas, const tools::PicturePlan& plan, Blend blend, const CellPainter& paint) {
    cairo_surface_t* target = cairo_get_target(canvas.cr());
    cairo_surface_flush(target);
    Pixels sheet{plan.width, plan.height, cairo_image_surface_get_stride(target),
                 cairo_image_surface_get_data(target)};
    for (int y = 0; y < sheet.h; ++y)
        for (int x = 0; x < sheet.w; ++x) sheet.At(x, y) = blend == Blend::Add ? 0xFF000000u : 0;
    const int cellW = plan.cells > 0 ? plan.cellW : plan.contentW;
    const int cellH = plan.cells > 0 ? plan.cellH : plan.contentH;
    const int cells = std::max(1, plan.cells);
    const int perRow = std::max(1, plan.width / cellW);
    for (int i = 0; i < cells; ++i) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cellW, cellH);
        cairo_t* cr = cairo_create(surface);
        paint({cr, surface, cellW, cellH, i});
        cairo_destroy(cr);
        PlaceCell(sheet, surface, (i % perRow) * cellW, (i / perRow) * cellH, blend, plan.key);
        cairo_surface_destroy(surface);
    }
    if (plan.key == ColourKey::Green) KeyTheBackground(sheet, 3);
    cairo_surface_mark_dirty(target);
    if (blend == Blend::Alpha) canvas.BleedIntoTransparency();
}

}  // namespace

tools::PictureEntry EffectSheet(tools::PicturePlan plan, Blend blend, CellPainter paint) {
    return {std::move(plan), [blend, paint = std::move(paint)](tools::Canvas& canvas, const tools::PicturePlan& p) {
                DrawSheet(canvas, p, blend, paint);
            }};
}

}  // namespace art

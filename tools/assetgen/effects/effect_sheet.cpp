// Paints the cells of an effect sheet and finishes them for their blend.
#include "tools/assetgen/effects/effect_sheet.h"

#include <algorithm>
#include <cstdint>

namespace art {
namespace {

using tools::ColourKey;

struct Straight {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
};

std::uint32_t KeyPixel(ColourKey key) {
    switch (key) {
        case ColourKey::Black: return 0x000000u;
        case ColourKey::Magenta: return 0xFF00FFu;
        case ColourKey::Green: return 0x00FF00u;
        case ColourKey::None: break;
    }
    return 0x1000000u;  // matches no colour
}

// Spreads the colour of the art's edge into the clear texels next to it,
// `passes` texels deep, staying inside the rectangle.
void Dilate(Straight& s, int x0, int y0, int w, int h, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<std::uint8_t> next = s.rgba;
        bool grew = false;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                std::uint8_t* p = s.At(x, y);
                if (p[3] != 0 || (p[0] | p[1] | p[2]) != 0) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < x0 || ny < y0 || nx >= x0 + w || ny >= y0 + h) continue;
                        const std::uint8_t* q = s.At(nx, ny);
                        if (q[3] == 0 && (q[0] | q[1] | q[2]) == 0) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += q[c];
                        ++n;
                    }
                }
                if (n == 0) continue;
                std::uint8_t* out = &next[(static_cast<std::size_t>(y) * s.w + x) * 4];
                // Never pure black: that would read as "not yet spread".
                for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(std::max(1, sum[c] / n));
                grew = true;
            }
        }
        s.rgba = std::move(next);
        if (!grew) return;
    }
}

// Copies one painted cell into the sheet at (x0, y0), finished for the blend.
void PlaceCell(Straight& s, cairo_surface_t* cell, int x0, int y0, Blend blend, ColourKey key) {
    cairo_surface_flush(cell);
    const int w = cairo_image_surface_get_width(cell), h = cairo_image_surface_get_height(cell);
    const int stride = cairo_image_surface_get_stride(cell);
    const unsigned char* data = cairo_image_surface_get_data(cell);
    const std::uint32_t keyPixel = KeyPixel(key);
    for (int y = 0; y < h && y0 + y < s.h; ++y) {
        for (int x = 0; x < w && x0 + x < s.w; ++x) {
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            std::uint32_t a = p >> 24, r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
            std::uint8_t* out = s.At(x0 + x, y0 + y);
            if (border) a = r = g = b = 0;
            if (blend == Blend::Add) {
                // Premultiplied colour is exactly the light the texel adds.
                out[0] = static_cast<std::uint8_t>(r);
                out[1] = static_cast<std::uint8_t>(g);
                out[2] = static_cast<std::uint8_t>(b);
                out[3] = 255;
                const bool isKey = (r << 16 | g << 8 | b) == keyPixel;
                if (isKey && key != ColourKey::Black) out[1] ^= 1;
                continue;
            }
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
            g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
            b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
            if (a == 255 && (r << 16 | g << 8 | b) == keyPixel) g ^= 1;
            out[0] = static_cast<std::uint8_t>(r);
            out[1] = static_cast<std::uint8_t>(g);
            out[2] = static_cast<std::uint8_t>(b);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    if (blend == Blend::Alpha) Dilate(s, x0, y0, std::min(w, s.w - x0), std::min(h, s.h - y0), 3);
}

// On the green-keyed sheet the clear texels away from the art are the key
// colour; those next to it stay clear and keep the spread edge colour.
void KeyTheBackground(Straight& s) {
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            std::uint8_t* p = s.At(x, y);
            if (p[3] != 0 || (p[0] | p[1] | p[2]) != 0) continue;
            p[0] = 0;
            p[1] = 255;
            p[2] = 0;
            p[3] = 255;
        }
    }
}

void DrawSheet(tools::Canvas& canvas, const tools::PicturePlan& plan, Blend blend, const CellPainter& paint) {
    Straight s;
    s.w = plan.width;
    s.h = plan.height;
    s.rgba.assign(static_cast<std::size_t>(s.w) * s.h * 4, 0);
    if (blend == Blend::Add)
        for (std::size_t i = 3; i < s.rgba.size(); i += 4) s.rgba[i] = 255;
    const int cellW = plan.cells > 0 ? plan.cellW : plan.contentW;
    const int cellH = plan.cells > 0 ? plan.cellH : plan.contentH;
    const int cells = std::max(1, plan.cells);
    const int perRow = std::max(1, plan.width / cellW);
    for (int i = 0; i < cells; ++i) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cellW, cellH);
        cairo_t* cr = cairo_create(surface);
        paint({cr, surface, cellW, cellH, i});
        cairo_destroy(cr);
        PlaceCell(s, surface, (i % perRow) * cellW, (i / perRow) * cellH, blend, plan.key);
        cairo_surface_destroy(surface);
    }
    if (plan.key == ColourKey::Green) KeyTheBackground(s);
    canvas.SetStraightPixels(std::move(s.rgba));
}

}  // namespace

tools::PictureEntry EffectSheet(tools::PicturePlan plan, Blend blend, CellPainter paint) {
    return {std::move(plan), [blend, paint = std::move(paint)](tools::Canvas& canvas, const tools::PicturePlan& p) {
                DrawSheet(canvas, p, blend, paint);
            }};
}

}  // namespace art

// Cairo drawing surface helpers shared by the picture families.
#include "tools/assetgen/pictures/canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <vector>

#include "tools/assetgen/pictures/png_rgba.h"

namespace tools {
namespace {

// Draws one picture on a Cairo ARGB32 surface and turns it into PNG bytes. FillKey comes first: it
// paints the ground and sets hardEdges_, which later shapes feel through the context's antialias
// mode and text through MakeLayout. ReplaceKeyColour edits raw pixels, so it has to follow the
// drawing it protects, and it shifts the key ground as well wherever its rectangle covers it.
// EncodePng ends the path: a plain picture goes through Cairo's own PNG writer, whose chunks are
// appended to one buffer here, while bleeding or fast ones are first converted to straight alpha
// by StraightRgba.
cairo_status_t AppendToBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Bytes*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

void SetColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The caller owns the returned layout and must release it with g_object_unref. Hinting is off so
// that glyph shapes scale evenly, which TextInBox depends on when it measures at one size and
// draws at another.
PangoLayout* MakeLayout(cairo_t* cr, double pixelSize, const std::string& utf8, bool bold, bool hardEdges) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, hardEdges ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    // Pango caches font data per context, so the layout must be told that the options changed
    // under it.
    pango_layout_context_changed(layout);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, "IPAPGothic");
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in Pango units per device unit, so 16 pixels become 16 * PANGO_SCALE
    // whatever the resolution setting.
    pango_font_description_set_absolute_size(font, pixelSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    return layout;
}

}  // namespace

// cr_ is created from surface_, so surface_ must stay declared before it in the class. A new
// surface starts out fully transparent.
Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)),
      width_(width),
      height_(height) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::FillKey(ColourKey key) {
    // Over an opaque key colour, soft edges would leave key-tinted fringes
    // that the game never makes transparent: draw hard edges instead.
    hardEdges_ = key != ColourKey::None;
    // Set before the save below, so that the restore leaves it in force for later shapes.
    cairo_set_antialias(cr_, hardEdges_ ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
    cairo_save(cr_);
    // SOURCE overwrites the pixels, alpha included. The default OVER would make the transparent
    // fill for None do nothing on a canvas already drawn on.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    switch (key) {
        case ColourKey::None: cairo_set_source_rgba(cr_, 0, 0, 0, 0); break;
        case ColourKey::Black: cairo_set_source_rgba(cr_, 0, 0, 0, 1); break;
        case ColourKey::Magenta: cairo_set_source_rgba(cr_, 1, 0, 1, 1); break;
        case ColourKey::Green: cairo_set_source_rgba(cr_, 0, 1, 0, 1); break;
    }
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::FillRect(double x, double y, double w, double h, Rgba colour) {
    SetColour(cr_, colour);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
}

void Canvas::OutlineRect(double x, double y, double w, double h, Rgba colour) {
    cairo_save(cr_);
    SetColour(cr_, colour);
    cairo_set_line_width(cr_, 1.0);
    // A stroke straddles its path, so the half-texel inset puts a line of width 1 exactly on
    // texels: for x = 0 and w = 32 the path runs from 0.5 to 31.5 and covers columns 0 and 31.
    cairo_rectangle(cr_, x + 0.5, y + 0.5, w - 1.0, h - 1.0);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void Canvas::CellGrid(int cellW, int cellH, int count, Rgba line, Rgba label) {
    // At least one cell per row, even when a cell is wider than the picture; cellW must not be
    // zero.
    const int perRow = std::max(1, width_ / cellW);
    // A third of the shorter side, kept between 6 and 16: cells of 64 x 80 would give 21.3 and get
    // 16, cells of 16 x 16 would give 5.3 and get 6.
    const double labelSize = std::clamp(std::min(cellW, cellH) / 3.0, 6.0, 16.0);
    for (int cell = 0; cell < count; ++cell) {
        const int x = (cell % perRow) * cellW;
        const int y = (cell / perRow) * cellH;
        OutlineRect(x, y, cellW, cellH, line);
        Text(x + 2, y + 1, labelSize, std::to_string(cell), label);
    }
}

void Canvas::Text(double x, double y, double pixelSize, const std::string& utf8, Rgba colour, TextAlign align,
                  bool bold) {
    PangoLayout* layout = MakeLayout(cr_, pixelSize, utf8, bold, hardEdges_);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    double left = x;
    if (align == TextAlign::Centre) left = x - w / 2.0;
    if (align == TextAlign::Right) left = x - w;
    cairo_save(cr_);
    SetColour(cr_, colour);
    cairo_move_to(cr_, left, y);
    pango_cairo_show_layout(cr_, layout);
    cairo_restore(cr_);
    g_object_unref(layout);
}

void Canvas::TextInBox(double x, double y, double w, double h, const std::string& utf8, Rgba colour, bool bold) {
    // The 100-pixel size is only for measuring; the real size comes from the scale below.
    PangoLayout* layout = MakeLayout(cr_, 100.0, utf8, bold, hardEdges_);
    PangoRectangle ink{};
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    // Blank text has no ink, and skipping it avoids a division by zero.
    if (ink.width > 0 && ink.height > 0) {
        // One factor for both axes keeps the letters' proportions. Ink of 200 x 80 in a box of 100
        // x 60 gives min(0.5, 0.75) = 0.5, so it is drawn 100 x 40 with 10 units free above and
        // below.
        const double scale = std::min(w / ink.width, h / ink.height);
        cairo_save(cr_);
        cairo_translate(cr_, x + (w - ink.width * scale) / 2.0, y + (h - ink.height * scale) / 2.0);
        cairo_scale(cr_, scale, scale);
        // Ink rarely starts at the layout's origin; this last shift, in unscaled units, brings its
        // corner to the place computed above.
        cairo_translate(cr_, -ink.x, -ink.y);
        SetColour(cr_, colour);
        pango_cairo_show_layout(cr_, layout);
        cairo_restore(cr_);
    }
    g_object_unref(layout);
}

void Canvas::ReplaceKeyColour(int x, int y, int w, int h, ColourKey key) {
    std::uint32_t keyPixel = 0;
    switch (key) {
        case ColourKey::None: return;
        case ColourKey::Black: keyPixel = 0xFF000000u; break;
        case ColourKey::Magenta: keyPixel = 0xFFFF00FFu; break;
        case ColourKey::Green: keyPixel = 0xFF00FF00u; break;
    }
    // Cairo must finish pending drawing before the pixels are touched directly, and be told
    // afterwards that they changed.
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // The rectangle is clipped to the picture, so it may hang over any edge.
    for (int row = std::max(0, y); row < std::min(height_, y + h); ++row) {
        auto* pixels = reinterpret_cast<std::uint32_t*>(data + row * stride);
        for (int col = std::max(0, x); col < std::min(width_, x + w); ++col)
            if (pixels[col] == keyPixel) pixels[col] ^= 0x00000100u;  // green 1 off the key
    }
    cairo_surface_mark_dirty(surface_);
}

namespace {

// Straight-alpha RGBA rows from the premultiplied surface; with `bleed`,
// every fully transparent pixel takes the colour of its nearest drawn pixel (a
// breadth-first flood from the drawing outward). Faint pixels, whose
// stored colour has rounded away, take it too and keep their alpha.
std::vector<std::uint8_t> StraightRgba(cairo_surface_t* surface, int w, int h, bool bleed) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 0);
    std::vector<char> coloured(static_cast<std::size_t>(w) * h, 0);
    std::deque<int> frontier;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            if (a == 0) continue;
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            out[3] = static_cast<std::uint8_t>(a);
            // Below alpha 32 premultiplied colour has too few steps left to recover. Such a pixel
            // keeps its alpha but stays uncoloured, so the flood can fill it; without bleed its
            // colour remains black.
            if (a < 32) continue;
            for (int c = 0; c < 3; ++c) {
                const unsigned v = p >> (16 - 8 * c) & 255;
                // Undoes the premultiplication with rounding: v = 64 at alpha 128 gives (16320 +
                // 64) / 128 = 128. The cap guards against a channel larger than its alpha.
                out[c] = static_cast<std::uint8_t>(std::min(255u, (v * 255 + a / 2) / a));
            }
            coloured[static_cast<std::size_t>(y) * w + x] = 1;
            frontier.push_back(y * w + x);
        }
    }
    // The queue starts with every coloured pixel, so colour spreads one step at a time in four
    // directions and nearest means fewest such steps. With nothing drawn the queue is empty and
    // the picture stays as it is.
    while (bleed && !frontier.empty()) {
        const int at = frontier.front();
        frontier.pop_front();
        const int x = at % w, y = at / w;
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
            const int to = n[1] * w + n[0];
            if (coloured[to]) continue;
            // Marked when queued, not when taken out, so that each pixel enters the queue once and
            // keeps the first colour to reach it.
            coloured[to] = 1;
            for (int c = 0; c < 3; ++c) rgba[static_cast<std::size_t>(to) * 4 + c] = rgba[static_cast<std::size_t>(at) * 4 + c];
            frontier.push_back(to);
        }
    }
    return rgba;
}

}  // namespace

Bytes Canvas::EncodePng() const {
    Bytes png;
    cairo_surface_flush(surface_);
    if (!bleed_ && !fast_) {
        cairo_surface_write_to_png_stream(surface_, AppendToBytes, &png);
        return png;
    }
    // Flat-coloured drawings pack well at zlib's middle level; review
    // pictures take the fastest.
    return EncodeRgbaPng(StraightRgba(surface_, width_, height_, bleed_), width_, height_, fast_ ? 1 : 6);
}

// The comparison is exact, and only green moves, by 4/255 toward the middle: black and magenta go
// from 0 to 4/255, green from 1 to 251/255. Alpha and other colours pass through unchanged.
Rgba KeySafe(Rgba c, ColourKey key) {
    const bool black = c.r == 0 && c.g == 0 && c.b == 0;
    const bool magenta = c.r == 1 && c.g == 0 && c.b == 1;
    const bool green = c.r == 0 && c.g == 1 && c.b == 0;
    if ((key == ColourKey::Black && black) || (key == ColourKey::Magenta && magenta) ||
        (key == ColourKey::Green && green)) {
        c.g = c.g + (c.g > 0.5 ? -4 / 255.0 : 4 / 255.0);
    }
    return c;
}

}  // namespace tools

// Painting helpers shared by the battle and stage pictures.
#include "tools/assetgen/art_paint.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

// Paints shapes, glows, text and noise with cairo and Pango for generated pictures. The path
// helpers only append an outline, which the caller or a painter then fills, strokes or clips,
// while the pixel helpers write straight into ARGB32 memory, where colour is stored multiplied by
// alpha. Direct access needs a flush before it and a dirty mark after a write, or cairo may work
// from stale contents. The noise depends on nothing but its arguments, so the same seed gives the
// same picture again.
Rgba Mix(const Rgba& from, const Rgba& to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// The caller owns the returned surface and releases it with cairo_surface_destroy.
cairo_surface_t* NewCanvas(int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(s);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_destroy(cr);
    return s;
}

namespace {
// Gives null outside the canvas, so callers may paint across its edges. The row offset is counted
// in bytes, because the stride can be wider than the pixels of a row; only x steps in whole 32-bit
// pixels.
uint32_t* PixelAt(cairo_surface_t* canvas, int x, int y) {
    int w = cairo_image_surface_get_width(canvas);
    int h = cairo_image_surface_get_height(canvas);
    if (x < 0 || y < 0 || x >= w || y >= h) return nullptr;
    unsigned char* data = cairo_image_surface_get_data(canvas);
    int stride = cairo_image_surface_get_stride(canvas);
    return reinterpret_cast<uint32_t*>(data + y * stride) + x;
}

// Clamping first keeps a value above 1 from spilling into the neighbouring channel once shifted.
// An input of 0.5 gives 127.5, rounded to 128.
uint32_t ToByte(double v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0)); }
}  // namespace

// Overwrites the pixel, alpha included. Colour is multiplied by alpha before storing: {1, 0.5, 0,
// 0.5} becomes alpha 128, red 128, green 64 and blue 0.
void PutPixel(cairo_surface_t* canvas, int x, int y, const Rgba& c) {
    cairo_surface_flush(canvas);
    uint32_t* p = PixelAt(canvas, x, y);
    if (!p) return;
    double a = Clamp01(c.a);
    *p = ToByte(a) << 24 | ToByte(c.r * a) << 16 | ToByte(c.g * a) << 8 | ToByte(c.b * a);
    cairo_surface_mark_dirty(canvas);
}

// Lays the colour over what is there. The stored channels are already multiplied by their alpha,
// so only the new colour is multiplied here. Half-opaque white over opaque black gives alpha 0.5 +
// 1 * 0.5 = 1 and channels of 0.5, stored as 255 and 128.
void BlendPixel(cairo_surface_t* canvas, int x, int y, const Rgba& c) {
    cairo_surface_flush(canvas);
    uint32_t* p = PixelAt(canvas, x, y);
    if (!p) return;
    double a = Clamp01(c.a);
    double da = (*p >> 24 & 255) / 255.0;
    double dr = (*p >> 16 & 255) / 255.0, dg = (*p >> 8 & 255) / 255.0, db = (*p & 255) / 255.0;
    double oa = a + da * (1 - a);
    double orr = Clamp01(c.r) * a + dr * (1 - a);
    double og = Clamp01(c.g) * a + dg * (1 - a);
    double ob = Clamp01(c.b) * a + db * (1 - a);
    *p = ToByte(oa) << 24 | ToByte(orr) << 16 | ToByte(og) << 8 | ToByte(ob);
    cairo_surface_mark_dirty(canvas);
}

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// The edges must differ, since their distance is the divisor. The curve is flat at both ends:
// SmoothStep(0.6, 1.0, 0.8) has t = 0.5 and returns 0.5, and values beyond the edges return 0 or
// 1.
double SmoothStep(double edge0, double edge1, double v) {
    double t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

namespace {
// Turns a grid point and seed into a repeatable value from 0 to 1, both included. The arithmetic
// is unsigned, so overflow wraps by definition and negative coordinates work too.
double Hash(int x, int y, unsigned seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}
}  // namespace

// Hashes the four corners of the unit cell around the point and blends them. The eased weights
// have zero slope at the cell borders, so neighbouring cells meet without a crease. Floor, unlike
// a plain cast, keeps negative positions in the right cell: -0.3 falls in cell -1 with fraction
// 0.7.
double Noise2(double x, double y, unsigned seed) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    double fx = x - xi, fy = y - yi;
    double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    double a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed);
    double c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Repeats every period cells, so a tile joins its own copy at the edges. The period must be
// positive and is counted in noise cells, not in pixels.
double Noise2Wrap(double x, double y, int period, unsigned seed) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    double fx = x - xi, fy = y - yi;
    double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    // A remainder in C++ can be negative, hence the second modulo. With period 8, -1 becomes 7 and
    // the far corner 8 becomes 0.
    auto wrap = [period](int v) { return ((v % period) + period) % period; };
    double a = Hash(wrap(xi), wrap(yi), seed), b = Hash(wrap(xi + 1), wrap(yi), seed);
    double c = Hash(wrap(xi), wrap(yi + 1), seed), d = Hash(wrap(xi + 1), wrap(yi + 1), seed);
    double top = a + (b - a) * sx, bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

// Any path already in cr is filled along with the disc, so start with an empty one. The gradient
// stays set as the source afterwards.
void SoftGlow(cairo_t* cr, double x, double y, double radius, const Rgba& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    // Stops along exp(-4 d^2) eased to zero at the rim: no visible ring.
    for (int i = 0; i <= 8; ++i) {
        const double d = i / 8.0;
        // The last factor is 1 up to d = 0.6 and reaches 0 at the rim, where exp(-4) alone would
        // leave about 0.018. At d = 0.5 the alpha is about 0.37 of c.a.
        const double a = c.a * std::exp(-4 * d * d) * (1 - SmoothStep(0.6, 1.0, d));
        cairo_pattern_add_color_stop_rgba(p, d, c.r, c.g, c.b, a);
    }
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Strokes the current path and leaves it in place for the caller. The path is not part of what
// cairo_save stores, so it survives the restore.
void GlowStroke(cairo_t* cr, const Rgba& glow, const Rgba& core, double width) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Runs from widest to narrowest. For width 10 the rings are 46, 37, 28 and 19 wide, and their
    // overlap makes the glow denser toward the middle.
    for (int ring = 4; ring >= 1; --ring) {
        Rgba g = glow;
        g.a *= 0.22;
        SetSource(cr, g);
        cairo_set_line_width(cr, width * (1 + ring * 0.9));
        cairo_stroke_preserve(cr);
    }
    SetSource(cr, glow);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    SetSource(cr, core);
    cairo_set_line_width(cr, width * 0.4);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
}

// Alternates outer and inner corners, starting with an outer one at angle turn. Five points make
// ten corners 36 degrees apart. With y pointing down, as in cairo by default, a turn of -M_PI / 2
// puts the first tip at the top.
void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double t = turn + i * M_PI / points;
        if (i == 0) cairo_move_to(cr, x + r * std::cos(t), y + r * std::sin(t));
        else cairo_line_to(cr, x + r * std::cos(t), y + r * std::sin(t));
    }
    cairo_close_path(cr);
}

// Leaves alpha alone, whereas Mix toward opaque white would raise it as well.
Rgba Whiten(const Rgba& c, double t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }

// Darkens the painted pixels in place by at most depth. The scale is the width of a coarse noise
// cell in pixels and must not be zero.
void Mottle(cairo_surface_t* s, double scale, double depth, unsigned seed) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            if ((p >> 24) == 0) continue;
            // The weights add up to 1, so n stays within 0 to 1; the second layer is 2.7 times
            // finer.
            const double n = 0.6 * Noise2(x / scale, y / scale, seed) + 0.4 * Noise2(x * 2.7 / scale, y * 2.7 / scale, seed + 1);
            const double k = 1 - depth * n;
            auto channel = [k, p](int shift) { return static_cast<uint32_t>(std::lround((p >> shift & 255) * k)) << shift; };
            // Alpha is kept, so opacity does not change. With depth from 0 to 1, k is never above
            // 1 and no channel can outgrow its 8 bits: depth 0.4 and noise 0.5 give k = 0.8,
            // turning 200 into 160.
            row[x] = (p & 0xFF000000u) | channel(16) | channel(8) | channel(0);
        }
    }
    cairo_surface_mark_dirty(s);
}

void RockPath(cairo_t* cr, double x, double y, double rx, double ry, int sides, unsigned seed, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        // The noise moves a corner by at most 0.175 of a step either way, so the corners keep
        // their order around the centre and the outline does not cross itself.
        const double t = turn + 2 * M_PI * (i + 0.35 * (Noise2(i * 1.7, 0.5, seed) - 0.5)) / sides;
        const double k = 0.68 + 0.32 * Noise2(i * 2.3, 1.5, seed + 1);
        const double px = x + rx * k * std::cos(t), py = y + ry * k * std::sin(t);
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

void PaintRock(cairo_t* cr, double x, double y, double rx, double ry, int sides, unsigned seed, double turn,
               const Rgba& light, const Rgba& dark, double line) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    RockPath(cr, x, y, rx, ry, sides, seed, turn);
    SetGradientSource(cr, cairo_pattern_create_linear(x - rx, y - ry, x + rx * 0.6, y + ry),
                      {{0, Mix(light, {1, 1, 1, 1}, 0.15)}, {0.55, light}, {1, dark}});
    cairo_fill_preserve(cr);
    const Rgba outline = Mix(dark, {0, 0, 0, 1}, 0.55);
    SetSource(cr, outline);
    cairo_set_line_width(cr, line);
    cairo_stroke_preserve(cr);
    // From here on the facet and the crack are cut off at the rock's edge, until the restore lifts
    // the clip.
    cairo_clip(cr);
    // A lit facet toward the upper left and a crack across the body.
    cairo_new_path(cr);
    // The facet has one corner fewer than the rock, so sides has to be at least 4 for it to
    // enclose an area.
    RockPath(cr, x - rx * 0.28, y - ry * 0.3, rx * 0.5, ry * 0.42, sides - 1, seed + 7, turn + 0.4);
    SetSource(cr, Mix(light, {1, 1, 1, 1}, 0.3));
    cairo_fill(cr);
    const double a = turn + 2 * M_PI * Noise2(3.3, 0.2, seed + 3);
    cairo_move_to(cr, x + rx * 0.7 * std::cos(a), y + ry * 0.7 * std::sin(a));
    cairo_line_to(cr, x + rx * 0.1, y - ry * 0.05);
    cairo_line_to(cr, x + rx * 0.35 * std::cos(a + 2.2), y + ry * 0.35 * std::sin(a + 2.2));
    SetSource(cr, {outline.r, outline.g, outline.b, 0.8});
    cairo_set_line_width(cr, std::max(0.8, line * 0.6));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The caller releases the layout with g_object_unref. The ink box is in pixels relative to the
// layout's origin, and its x and y need not be zero.
PangoLayout* NewTextLayout(cairo_t* cr, const std::string& text, const char* font, PangoRectangle& ink) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    return layout;
}

// Uses up the current path as a clip, so a caller that still needs the path must build it again.
void GlossInsidePath(cairo_t* cr, double top, double bottom) {
    cairo_save(cr);
    cairo_clip(cr);
    SetGradientSource(cr, cairo_pattern_create_linear(0, top, 0, bottom),
                      {{0, {1, 1, 1, 0.55}}, {0.85, {1, 1, 1, 0.15}}, {1, {1, 1, 1, 0}}});
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void SetSource(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Takes over the caller's reference, which lets a pattern be created right in the call. The caller
// must not destroy it again.
void SetGradientSource(cairo_t* cr, cairo_pattern_t* gradient, std::initializer_list<GradientStop> stops) {
    for (const GradientStop& stop : stops)
        cairo_pattern_add_color_stop_rgba(gradient, stop.at, stop.colour.r, stop.colour.g, stop.colour.b,
                                          stop.colour.a);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);  // the source keeps it
}

namespace {
// Builds the text path centred on (centreX, centreY) and strokes the outline.
void TextPathWithOutline(cairo_t* cr, const std::string& text, const std::string& font,
                         double centreX, double centreY, const Rgba& outline,
                         double outlineWidth) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Centres the visible ink, not the logical box. For centreX 100, ink.x 2 and ink.width 40 the
    // origin lands at 78, and the ink spans 80 to 120.
    cairo_move_to(cr, centreX - ink.x - ink.width / 2.0, centreY - ink.y - ink.height / 2.0);
    pango_cairo_layout_path(cr, layout);
    g_object_unref(layout);
    if (outlineWidth > 0) {
        SetSource(cr, outline);
        // A stroke is centred on the letter's edge and the later fill covers its inner half, so
        // doubling the width leaves outlineWidth showing outside.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
}
}  // namespace

void DrawTextCentered(cairo_t* cr, const std::string& text, const std::string& font,
                      double centreX, double centreY, const Rgba& fill, const Rgba& outline,
                      double outlineWidth) {
    cairo_save(cr);
    TextPathWithOutline(cr, text, font, centreX, centreY, outline, outlineWidth);
    SetSource(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The pattern still belongs to the caller. Its coordinates are those of cr, not of the text, so a
// gradient has to be laid out around centreY or centreX.
void DrawTextCenteredPattern(cairo_t* cr, const std::string& text, const std::string& font,
                             double centreX, double centreY, cairo_pattern_t* fill,
                             const Rgba& outline, double outlineWidth) {
    cairo_save(cr);
    TextPathWithOutline(cr, text, font, centreX, centreY, outline, outlineWidth);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Uses up the current path. Half of the line's width lies over the fill.
void FillThenStroke(cairo_t* cr, const Rgba& fill, const Rgba& line, double lineWidth) {
    SetSource(cr, fill);
    cairo_fill_preserve(cr);
    SetSource(cr, line);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps the corner arcs from overlapping: a 40 by 10 box asked for radius 8 gets 5.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // Each arc is joined to the end of the one before by a straight line, which draws the sides;
    // this order is what makes the outline.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void PaintGlow(cairo_t* cr, double x, double y, double rx, double ry, const Rgba& colour, double strength) {
    // A zero radius would give cairo a scale it cannot invert and put the context into an error
    // state.
    if (strength <= 0 || rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Scaling the unit circle stretches the gradient along with it, so the fade follows the
    // ellipse.
    cairo_scale(cr, rx, ry);
    SetGradientSource(cr, cairo_pattern_create_radial(0, 0, 0, 0, 0, 1),
                      {{0, {1, 1, 1, 0.85 * strength}},
                       {0.3, {colour.r, colour.g, colour.b, 0.6 * strength}},
                       {1, {colour.r, colour.g, colour.b, 0}}});
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

CelTones TonesOf(const Rgba& base, double shadeAmount, double lightAmount) {
    const Rgba coolDark{base.r * 0.35, base.g * 0.3, base.b * 0.45 + 0.08, base.a};
    const Rgba warmPale{1.0, 0.97, 0.88, base.a};
    const Rgba line{base.r * 0.18 + 0.04, base.g * 0.14 + 0.03, base.b * 0.2 + 0.07, 1};
    return {base, Mix(base, coolDark, shadeAmount * 2), Mix(base, warmPale, lightAmount), line};
}

}  // namespace art

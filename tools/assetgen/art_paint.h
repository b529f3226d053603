// Small painting helpers for the battle and stage pictures: a transparent
// ARGB canvas, straight-alpha pixel writes, soft shapes and outlined text.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <initializer_list>
#include <string>

#include "tools/assetgen/colour.h"

namespace art {

using tools::Rgba;

Rgba Mix(const Rgba& from, const Rgba& to, double t);

// A fully transparent ARGB32 surface; the caller destroys it.
cairo_surface_t* NewCanvas(int width, int height);

// Writes one pixel (straight alpha in, premultiplied storage), clipped.
void PutPixel(cairo_surface_t* canvas, int x, int y, const Rgba& colour);

// Blends a colour over one pixel ("over" operator), clipped.
void BlendPixel(cairo_surface_t* canvas, int x, int y, const Rgba& colour);

// Clamp and the smooth 0..1 step used by every soft edge.
double Clamp01(double v);
double SmoothStep(double edge0, double edge1, double v);

// Deterministic value noise in 0..1 from integer lattice hashing.
double Noise2(double x, double y, unsigned seed);

// The same noise repeating every `period` lattice cells in x and y, for
// tiles that must join seamlessly.
double Noise2Wrap(double x, double y, int period, unsigned seed);

// Glow helpers for effect art.
// A soft round glow: `colour` at the centre falling smoothly to nothing at
// `radius`, painted with the current operator (ADD to pile light up).
void SoftGlow(cairo_t* cr, double x, double y, double radius, const Rgba& colour);

// Strokes the current path (keeping it) as a glowing line: wide faint
// strokes under narrower brighter ones, then a `core`-coloured centre line.
void GlowStroke(cairo_t* cr, const Rgba& glow, const Rgba& core, double width);

// The path of a star of `points` points between radii `inner` and `outer`,
// the first point at `turn` radians.
void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points, double turn);

// The colour taken toward white by t (0..1), keeping alpha: hot light.
Rgba Whiten(const Rgba& colour, double t);

// The path of an irregular rock outline around (x, y): `sides` corners at
// radii between 0.68 and 1 of (rx, ry), from the seed, the first at `turn`.
void RockPath(cairo_t* cr, double x, double y, double rx, double ry, int sides, unsigned seed, double turn);

// A rock on that outline: shaded from `light` (upper left) to `dark`, a
// lit facet, a crack and a dark outline `line` wide.
void PaintRock(cairo_t* cr, double x, double y, double rx, double ry, int sides, unsigned seed, double turn,
               const Rgba& light, const Rgba& dark, double line);

// Breaks up flat colour where the surface is drawn: each texel's colour is
// scaled by 1 - depth .. 1 from two octaves of noise `scale` texels across,
// so stone and earth read as grained.
void Mottle(cairo_surface_t* s, double scale, double depth, unsigned seed);

// Writes every texel of the surface from a function of the texel centre.
template <typename Field>
void PaintField(cairo_surface_t* s, Field&& field) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) PutPixel(s, x, y, field(x + 0.5, y + 0.5));
}

// Text drawn with Pango at (x, y) = the centre of its ink box; an outline
// of the given width (0 for none) is stroked under the fill.
void DrawTextCentered(cairo_t* cr, const std::string& text, const std::string& font,
                      double centreX, double centreY, const Rgba& fill,
                      const Rgba& outline, double outlineWidth);

// The same with a pattern (a gradient) as the fill.
void DrawTextCenteredPattern(cairo_t* cr, const std::string& text, const std::string& font,
                             double centreX, double centreY, cairo_pattern_t* fill,
                             const Rgba& outline, double outlineWidth);

// A Pango layout of text in `font` (a Pango font description); `ink` gets
// its ink box in pixels. The caller unrefs it.
PangoLayout* NewTextLayout(cairo_t* cr, const std::string& text, const char* font, PangoRectangle& ink);

// Lightens the upper part of the current path's inside: white from strong
// at `top` to nothing at `bottom`. Uses up the path.
void GlossInsidePath(cairo_t* cr, double top, double bottom);

void SetSource(cairo_t* cr, const Rgba& c);

// One colour stop of a gradient: its place in 0..1 and its colour.
struct GradientStop {
    double at;
    Rgba colour;
};

// Makes `gradient` (a new linear or radial pattern, taken over) with these
// stops the source.
void SetGradientSource(cairo_t* cr, cairo_pattern_t* gradient, std::initializer_list<GradientStop> stops);

// Fills the current path, then strokes its outline.
void FillThenStroke(cairo_t* cr, const Rgba& fill, const Rgba& line, double lineWidth);

// Rounded rectangle path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

// A soft glow: an ellipse of radii (rx, ry) around (x, y), white at its
// heart fading through `colour` to nothing, at `strength` 0..1.
void PaintGlow(cairo_t* cr, double x, double y, double rx, double ry, const Rgba& colour, double strength);

// The tones of one flat-painted part: a base, one shade, one highlight and
// the dark outline around it.
struct CelTones {
    Rgba base, shade, light, line;
};

// Tones made from a base colour: the shade leans cool and dark, the light
// warm and pale; the line is the base taken nearly to black.
CelTones TonesOf(const Rgba& base, double shadeAmount = 0.32, double lightAmount = 0.35);

// Paints the shape that `path` builds (called more than once, each time
// with a new path) in the flat style: a bold outline stroked outside it,
// the base, a shade rim on the side away from the light and a highlight
// rim toward it. (lightX, lightY) points toward the light; the rims are
// `shadeDepth` and `lightDepth` wide. A line width of 0 draws no outline.
template <typename PathFn>
void PaintCelShape(cairo_t* cr, PathFn&& path, const CelTones& tones, double lineWidth, double lightX,
                   double lightY, double shadeDepth, double lightDepth) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    if (lineWidth > 0) {
        SetSource(cr, tones.line);
        cairo_set_line_width(cr, lineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_clip(cr);
    SetSource(cr, tones.light);
    cairo_paint(cr);
    // The base wherever the shape shifted away from the light still covers.
    cairo_save(cr);
    cairo_translate(cr, -lightX * lightDepth, -lightY * lightDepth);
    cairo_new_path(cr);
    path(cr);
    cairo_restore(cr);
    SetSource(cr, tones.base);
    cairo_fill(cr);
    // The shade where the shape shifted toward the light no longer covers.
    cairo_new_path(cr);
    path(cr);
    cairo_save(cr);
    cairo_translate(cr, lightX * shadeDepth, lightY * shadeDepth);
    path(cr);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetSource(cr, tones.shade);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art

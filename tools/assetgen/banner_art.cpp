// The battle's banner lettering: the ROUND letters, the round digits,
// FIGHT, WINNER, DRAW and PAUSE. Heavy slanted capitals with a gradient
// fill, a coloured rim inside a dark outline and a glossy upper half, on
// real transparency. The after-images add these pictures in faint grey, so
// the fill stays light.
#include "tools/assetgen/battle_art.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

#include "tools/assetgen/art_paint.h"

namespace art {

namespace {

const Rgba kInk{0.07, 0.05, 0.08, 1};  // never pure black: pause.png is black-keyed

struct WordStyle {
    Rgba top, middle, bottom;  // fill, top to bottom
    Rgba rim;                  // the coloured band inside the outline
    double outline;            // dark outline half width, texels
    double rimWidth;
};

const WordStyle kGold{{1, 1, 0.82}, {1, 0.82, 0.25}, {0.9, 0.38, 0.05}, {0.55, 0.2, 0.02}, 3.2, 1.6};
const WordStyle kFight{{1, 1, 1}, {1, 0.97, 0.8}, {1, 0.72, 0.3}, {0.85, 0.15, 0.05}, 3.2, 1.8};
const WordStyle kWinner{{1, 1, 0.85}, {1, 0.85, 0.3}, {0.95, 0.5, 0.08}, {0.6, 0.12, 0.05}, 3.2, 1.8};
const WordStyle kDraw{{1, 1, 1}, {0.8, 0.88, 1}, {0.45, 0.6, 0.9}, {0.1, 0.2, 0.5}, 3.2, 1.8};
const WordStyle kPause{{1, 1, 1}, {0.75, 1, 1}, {0.25, 0.75, 0.95}, {0.05, 0.3, 0.55}, 3.2, 1.8};

const char* const kFont = "DejaVu Sans Condensed Bold Oblique 100px";

// The ink box of text in the font at 100 px.
PangoLayout* Layout(cairo_t* cr, const std::string& text, PangoRectangle& ink) {
    return NewTextLayout(cr, text, kFont, ink);
}

// Paints text into the box centred on (cx, cy): its ink height made h (the
// scale a 100 px cap height gives when capHeight is set, so single letters
// match), its width at most maxW.
void PaintWord(cairo_t* cr, const std::string& text, double cx, double cy, double h,
               double maxW, const WordStyle& style, double capHeight = 0) {
    PangoRectangle ink;
    PangoLayout* layout = Layout(cr, text, ink);
    const double inset = 2 * (style.outline + 0.5);
    const double sy = (h - inset) / (capHeight > 0 ? capHeight : ink.height);
    const double sx = std::min(sy, (maxW - inset) / ink.width);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, sx, sy);
    cairo_move_to(cr, -ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0);
    pango_cairo_layout_path(cr, layout);
    cairo_restore(cr);  // the path stays; strokes are measured in texels
    g_object_unref(layout);

    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSource(cr, kInk);
    cairo_set_line_width(cr, 2 * style.outline);
    cairo_stroke_preserve(cr);
    SetSource(cr, style.rim);
    cairo_set_line_width(cr, 2 * style.rimWidth);
    cairo_stroke_preserve(cr);

    const double top = cy - h / 2, bottom = cy + h / 2;
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(fill, 0.15, style.top.r, style.top.g, style.top.b);
    cairo_pattern_add_color_stop_rgb(fill, 0.5, style.middle.r, style.middle.g, style.middle.b);
    cairo_pattern_add_color_stop_rgb(fill, 0.9, style.bottom.r, style.bottom.g, style.bottom.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);

    // Gloss: the upper part of the letters lightened, ending in a soft edge.
    GlossInsidePath(cr, top, cy);
}

// Cap height of the font at 100 px, so that every letter has one size.
double CapHeight(cairo_t* cr) {
    PangoRectangle ink;
    g_object_unref(Layout(cr, "H", ink));
    return ink.height;
}

cairo_surface_t* MakeWordPicture(const char* text, const WordStyle& style) {
    cairo_surface_t* s = NewCanvas(256, 64);
    cairo_t* cr = cairo_create(s);
    PaintWord(cr, text, 128, 32, 60, 252, style);
    cairo_destroy(cr);
    return s;
}

// R O U N D in 64 x 64 cells, four to a row: the shatter and the glyphs
// both count cells that way.
cairo_surface_t* MakeRound() {
    cairo_surface_t* s = NewCanvas(256, 128);
    cairo_t* cr = cairo_create(s);
    const double cap = CapHeight(cr);
    const char* letters[5] = {"R", "O", "U", "N", "D"};
    for (int i = 0; i < 5; ++i)
        PaintWord(cr, letters[i], (i % 4) * 64 + 32, (i / 4) * 64 + 32, 58, 62, kGold, cap);
    cairo_destroy(cr);
    return s;
}

// The round number's digits in tall 32 x 64 cells; cell 10 stays empty, for
// the digit places a short number leaves unused.
cairo_surface_t* MakeRoundNum() {
    cairo_surface_t* s = NewCanvas(512, 64);
    cairo_t* cr = cairo_create(s);
    for (int d = 0; d < 10; ++d) PaintWord(cr, std::to_string(d), d * 32 + 16, 32, 58, 31, kGold);
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* MakeFight() { return MakeWordPicture("FIGHT", kFight); }
cairo_surface_t* MakeWinner() { return MakeWordPicture("WINNER", kWinner); }
cairo_surface_t* MakeDraw() { return MakeWordPicture("DRAW", kDraw); }
cairo_surface_t* MakePause() { return MakeWordPicture("PAUSE", kPause); }

}  // namespace

}  // namespace art

namespace tools {

void AddBannerPictures(std::vector<PictureEntry>& out) {
    out.push_back({Cells("graphic\\round.png", 256, 128, kKeyMagenta, 64, 64, 5, "ROUND"), art::MakeRound});
    out.push_back({Cells("graphic\\round_num.png", 512, 64, kKeyMagenta, 32, 64, 11, "round digits"), art::MakeRoundNum});
    out.push_back({Whole("graphic\\fight.png", 256, 64, kKeyMagenta, "FIGHT"), art::MakeFight});
    out.push_back({Whole("graphic\\winner.png", 256, 64, kKeyMagenta, "WINNER"), art::MakeWinner});
    out.push_back({Whole("graphic\\draw.png", 256, 64, kKeyMagenta, "DRAW"), art::MakeDraw});
    out.push_back({Whole("graphic\\pause.png", 256, 64, kKeyBlack, "PAUSE"), art::MakePause});
}

}  // namespace tools

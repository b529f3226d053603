// Pictures of the stage objects and of the first stage's scenery: vesk
// bottles (full, and emptied in all four quadrants, since the emptied
// bottle and a broken bottle's pieces read different quadrants), obstacle
// blocks and their chips, the drifting cloud bands, the mid-ground hills,
// the cliff that frames the waterfall and the water texture itself. All
// have real soft alpha; transparency is (0, 0, 0, 0), never a key colour.
#include "tools/assetgen/battle_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tools/assetgen/art_paint.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct ObjectTheme {
    Rgba liquid;                   // the vesk's glow
    Rgba blockLight, blockDark;    // obstacle material
    Rgba trim;                     // bands, carved border or veins
    bool wood;                     // planks (else dressed stone)
    unsigned seed;
};

const ObjectTheme kObjectThemes[3] = {
    {{0.25, 0.95, 0.75, 1}, {0.78, 0.56, 0.3, 1}, {0.45, 0.28, 0.13, 1}, {0.35, 0.35, 0.38, 1}, true, 7},
    {{0.35, 0.65, 1.0, 1}, {0.82, 0.76, 0.66, 1}, {0.5, 0.44, 0.37, 1}, {0.75, 0.25, 0.18, 1}, false, 8},
    {{1.0, 0.35, 0.8, 1}, {0.42, 0.4, 0.56, 1}, {0.18, 0.17, 0.28, 1}, {0.45, 0.95, 1.0, 1}, false, 9},
};

// Vesk heights: the body boxes are 31, 47 and 63 units across half sizes,
// i.e. the central 31, 47 and 63 texels of the 64-texel picture.
constexpr double kBottleSizes[3] = {31, 47, 63};

void AddStop(cairo_pattern_t* p, double at, const Rgba& c) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
}

// The flask's outline: a round body under a neck, `size` texels tall.
void FlaskPath(cairo_t* cr, double cx, double cy, double size) {
    const double r = size * 0.36, neckW = size * 0.13, top = cy - size / 2;
    const double bodyY = cy + size / 2 - r;
    const double join = std::asin(neckW / r);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - neckW, top + size * 0.14);
    cairo_line_to(cr, cx - neckW, bodyY - r * std::cos(join));
    cairo_arc_negative(cr, cx, bodyY, r, -kPi / 2 - join, -kPi / 2 + join - 2 * kPi);
    cairo_line_to(cr, cx + neckW, top + size * 0.14);
    cairo_close_path(cr);
}

void DrawFlask(cairo_t* cr, double cx, double cy, double size, const Rgba& liquid, bool full) {
    const double r = size * 0.36, neckW = size * 0.13, top = cy - size / 2;
    const double bodyY = cy + size / 2 - r;
    const double line = std::max(1.0, size / 26);
    // Glow around a full bottle.
    if (full) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, bodyY, r * 0.5, cx, bodyY, r * 1.45);
        AddStop(glow, 0, {liquid.r, liquid.g, liquid.b, 0.45});
        AddStop(glow, 1, {liquid.r, liquid.g, liquid.b, 0});
        cairo_set_source(cr, glow);
        cairo_arc(cr, cx, bodyY, r * 1.45, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
    // Glass.
    FlaskPath(cr, cx, cy, size);
    cairo_pattern_t* glass = cairo_pattern_create_radial(cx - r * 0.3, bodyY - r * 0.3, 0, cx, bodyY, r);
    AddStop(glass, 0, {0.92, 0.97, 1, 0.55});
    AddStop(glass, 1, {0.55, 0.72, 0.85, 0.45});
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    // The liquid and the last drop are clipped to the glass.
    // Liquid: the lower two thirds of the body, bright in its middle.
    if (full) {
        cairo_save(cr);
        cairo_clip(cr);
        const double level = bodyY - r * 0.25;
        cairo_pattern_t* fill = cairo_pattern_create_radial(cx - r * 0.2, bodyY + r * 0.1, 0, cx, bodyY, r);
        AddStop(fill, 0, Mix(liquid, {1, 1, 1, 1}, 0.3));
        AddStop(fill, 0.45, liquid);
        AddStop(fill, 1, Mix(liquid, {0.02, 0.05, 0.15, 1}, 0.55));
        cairo_set_source(cr, fill);
        cairo_rectangle(cr, cx - r - 2, level, 2 * r + 4, 2 * r);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
        // The surface line.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_set_line_width(cr, line);
        cairo_move_to(cr, cx - r, level);
        cairo_line_to(cr, cx + r, level);
        cairo_stroke(cr);
        cairo_restore(cr);
    } else {
        // A last drop at the bottom of the emptied bottle.
        cairo_save(cr);
        cairo_clip(cr);
        cairo_set_source_rgba(cr, 0.6, 0.8, 0.9, 0.5);
        cairo_rectangle(cr, cx - r, bodyY + r * 0.78, 2 * r, r);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    FlaskPath(cr, cx, cy, size);
    cairo_set_source_rgba(cr, 0.12, 0.22, 0.32, 0.95);
    cairo_set_line_width(cr, line * 1.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Highlights on the glass.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, line * 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, cx, bodyY, r * 0.72, kPi * 1.05, kPi * 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - neckW * 0.45, top + size * 0.2);
    cairo_line_to(cr, cx - neckW * 0.45, bodyY - r * 0.95);
    cairo_stroke(cr);
    // The lip of the neck, and a cork on a full bottle.
    cairo_set_source_rgba(cr, 0.12, 0.22, 0.32, 0.95);
    RoundedRect(cr, cx - neckW * 1.35, top + size * 0.12, neckW * 2.7, size * 0.06, size * 0.02);
    cairo_fill(cr);
    if (full) {
        cairo_pattern_t* cork = cairo_pattern_create_linear(cx - neckW, 0, cx + neckW, 0);
        AddStop(cork, 0, {0.85, 0.62, 0.38, 1});
        AddStop(cork, 1, {0.52, 0.33, 0.17, 1});
        RoundedRect(cr, cx - neckW * 0.95, top, neckW * 1.9, size * 0.14, size * 0.03);
        cairo_set_source(cr, cork);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(cork);
        cairo_set_source_rgba(cr, 0.3, 0.18, 0.08, 1);
        cairo_set_line_width(cr, line * 0.8);
        cairo_stroke(cr);
    }
}

template <int Stage, int Size>
cairo_surface_t* MakeVesk() {
    cairo_surface_t* s = NewCanvas(64, 64);
    cairo_t* cr = cairo_create(s);
    DrawFlask(cr, 32, 32, kBottleSizes[Size], kObjectThemes[Stage - 1].liquid, true);
    cairo_destroy(cr);
    return s;
}

template <int Stage, int Size>
cairo_surface_t* MakeVeskEmpty() {
    cairo_surface_t* s = NewCanvas(128, 128);
    cairo_t* cr = cairo_create(s);
    for (int q = 0; q < 4; ++q) {
        DrawFlask(cr, 32 + (q % 2) * 64, 32 + (q / 2) * 64, kBottleSizes[Size],
                  kObjectThemes[Stage - 1].liquid, false);
    }
    cairo_destroy(cr);
    return s;
}

// One texel of an obstacle block of side `size` at (u, v) in 0..size.
Rgba BlockTexel(const ObjectTheme& t, double u, double v, double size) {
    const double edge = std::min(std::min(u, v), std::min(size - u, size - v));
    const double px = size / 31.0;  // features scale with the block
    Rgba c;
    if (t.wood) {
        // Planks across with a darker frame and a diagonal brace.
        const double plank = std::fmod(v, 7.75 * px) / (7.75 * px);
        const double grain = Noise2(u / (6 * px), v / (1.2 * px), t.seed);
        c = Mix(t.blockLight, t.blockDark, 0.25 + 0.45 * grain);
        if (plank < 0.1) c = Mix(c, t.blockDark, 0.8);
        const bool frame = edge < 3.2 * px;
        const bool brace = std::fabs(u - v) < 2.4 * px && edge >= 3.2 * px;
        if (frame || brace) {
            c = Mix(t.blockLight, t.blockDark, 0.5 + 0.3 * Noise2(u / (2 * px), v / (2 * px), t.seed + 1));
            if (frame && (std::fabs(u - 1.6 * px) < 0.9 * px || std::fabs(size - u - 1.6 * px) < 0.9 * px) &&
                (std::fabs(v - 1.6 * px) < 0.9 * px || std::fabs(size - v - 1.6 * px) < 0.9 * px))
                c = t.trim;  // nails at the corners
        }
    } else {
        // Dressed stone with a carved border and, on stage 3, glowing veins.
        const double rough = Noise2(u / (3 * px), v / (3 * px), t.seed);
        c = Mix(t.blockLight, t.blockDark, 0.2 + 0.5 * rough);
        if (edge > 3.5 * px && edge < 5 * px) c = Mix(c, t.blockDark, 0.6);
        if (edge >= 5 * px && edge < 6 * px) c = Mix(c, t.blockLight, 0.5);
        const double vein = Noise2(u / (5 * px), v / (5 * px), t.seed + 3);
        if (t.trim.b > 0.9 && std::fabs(vein - 0.5) < 0.025) c = Mix(c, t.trim, 0.85);
        if (t.trim.b <= 0.9 && edge > 8 * px && std::fabs(vein - 0.5) < 0.015) c = Mix(c, t.blockDark, 0.7);
    }
    // Light from the upper left; a dark rim all round.
    c = Mix(c, {1, 1, 1, 1}, 0.25 * SmoothStep(1.5 * px, 0, std::min(u, v)));
    c = Mix(c, {0, 0, 0, 1}, 0.3 * SmoothStep(2.5 * px, 0, std::min(size - u, size - v)));
    if (edge < 0.9 * px) c = Mix(c, {0.08, 0.06, 0.05, 1}, 0.8);
    c.a = 1;
    return c;
}

template <int Stage, int Size>
cairo_surface_t* MakeBlock() {
    const ObjectTheme& t = kObjectThemes[Stage - 1];
    const int side = Size == 0 ? 31 : 63;
    const int origin = 32 - (side + 1) / 2;
    cairo_surface_t* s = NewCanvas(64, 64);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) PutPixel(s, origin + x, origin + y, BlockTexel(t, x + 0.5, y + 0.5, side));
    }
    return s;
}

// A fragment of the block's material in the centre: a splinter or a shard.
template <int Stage, int Size>
cairo_surface_t* MakeChip() {
    const ObjectTheme& t = kObjectThemes[Stage - 1];
    const double reach = Size == 0 ? 6 : 9;
    cairo_surface_t* s = NewCanvas(64, 64);
    for (int y = 16; y < 48; ++y) {
        for (int x = 16; x < 48; ++x) {
            double dx = x + 0.5 - 32, dy = y + 0.5 - 32;
            double a = std::atan2(dy, dx);
            // An irregular outline: the radius wanders with the direction.
            double r = reach * (0.8 + 0.2 * std::sin(3 * a + 1) + 0.1 * std::sin(5 * a + 2));
            double d = std::sqrt(dx * dx + dy * dy) / r;
            if (t.wood) d = std::sqrt(dx * dx * 0.35 + dy * dy * 2.2) / reach;  // a long splinter
            if (d > 1.05) continue;
            Rgba c = Mix(t.blockLight, t.blockDark, 0.3 + 0.5 * Noise2(x / 2.0, y / 2.0, t.seed));
            if (dy < -1) c = Mix(c, {1, 1, 1, 1}, 0.2);
            if (d > 0.8) c = Mix(c, {0.08, 0.06, 0.05, 1}, 0.7);
            c.a = Clamp01((1.05 - d) * 12);
            PutPixel(s, x, y, c);
        }
    }
    return s;
}

// --- Stage 1 scenery ---------------------------------------------------

// A band of soft clouds over transparency; each band its own shapes.
template <unsigned Seed>
cairo_surface_t* MakeCloudBand() {
    cairo_surface_t* s = NewCanvas(256, 64);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 165; ++x) {
            double n = 0.6 * Noise2(x / 22.0, y / 11.0, Seed) + 0.3 * Noise2(x / 9.0, y / 5.0, Seed + 1) +
                       0.1 * Noise2(x / 3.0, y / 3.0, Seed + 2);
            // Fuller in the middle rows and away from the ends.
            double shape = std::exp(-std::pow((y - 32.0) / 17.0, 2)) * SmoothStep(0, 25, x) * SmoothStep(165, 140, x);
            double a = SmoothStep(0.42, 0.7, n * (0.55 + 0.6 * shape)) * 0.85;
            if (a < 0.03) continue;
            double lit = Clamp01(0.5 + (32 - y) / 40.0 + (n - 0.5));
            Rgba c = Mix({0.72, 0.78, 0.9, 1}, {1, 1, 1, 1}, lit);
            c.a = a;
            PutPixel(s, x, y, c);
        }
    }
    return s;
}

// Wooded hills in front of the clouds: the top stays open to the sky.
cairo_surface_t* MakeBefore1() {
    cairo_surface_t* s = NewCanvas(512, 256);
    for (int y = 0; y < 210; ++y) {
        for (int x = 0; x < 270; ++x) {
            double far = 128 - 16 * Noise2(x / 40.0, 0.5, 41) - 10 * Noise2(x / 14.0, 1.5, 42);
            double near = 156 - 12 * Noise2(x / 30.0, 2.5, 43) - 6 * std::sin(x / 21.0);
            // Tree crowns along each ridge.
            double crowns = 5 * std::fabs(std::sin(x * 0.45 + 2 * Noise2(x / 6.0, 3.5, 44)));
            if (y > far - crowns * 0.6) {
                double t = Noise2(x / 3.0, y / 3.0, 45);
                Rgba c = Mix({0.3, 0.45, 0.45, 1}, {0.38, 0.55, 0.5, 1}, t);
                c = Mix(c, {0.75, 0.85, 0.95, 1}, 0.25);  // aerial haze
                c.a = SmoothStep(far - crowns * 0.6 - 1.2, far - crowns * 0.6 + 0.4, y);
                if (c.a > 0.02) PutPixel(s, x, y, c);
            }
            // The near ridge over the far one: its soft top edge shows the
            // far trees behind it, not the sky.
            if (y > near - crowns) {
                double t = Noise2(x / 2.5, y / 2.5, 46);
                double lit = SmoothStep(near - crowns + 6, near - crowns, y);
                Rgba c = Mix({0.12, 0.3, 0.14, 1}, {0.22, 0.46, 0.2, 1}, t);
                c = Mix(c, {0.45, 0.7, 0.3, 1}, lit * 0.6);
                c.a = SmoothStep(near - crowns - 1.2, near - crowns + 0.4, y);
                if (c.a > 0.02) BlendPixel(s, x, y, c);
            }
        }
    }
    return s;
}

// The rock that frames the waterfall on the right, with the lip the water
// pours over; transparent over the water and to the left of it.
cairo_surface_t* MakeBefore2() {
    cairo_surface_t* s = NewCanvas(128, 256);
    for (int y = 0; y < 210; ++y) {
        // The water's right edge at this row, in texels (the strip's curve).
        double yu = 1792 - (y + 0.5) * (1792.0 / 210);
        double t = std::clamp((1260 - yu) / 960, 0.0, 1.0);
        double a = (90 + 90 * (1 - t)) * kPi / 180;  // the strip's angle at this height
        double waterRight = yu > 1260 ? -100 : (2100 + 100 * std::cos(a) - 1680) / (560.0 / 67);
        for (int x = 0; x < 67; ++x) {
            double rough = 3 * Noise2(x / 4.0, y / 6.0, 51) + 2 * Noise2(x / 2.0, y / 2.0, 52);
            bool face = x > waterRight + 2 + rough;
            // The overhanging lip above the fall.
            bool lip = y > 48 && y < 66 - rough && x > 24 + rough * 2;
            if (!face && !lip) continue;
            double n = Noise2(x / 3.0, y / 3.0, 53);
            Rgba c = Mix({0.3, 0.3, 0.32, 1}, {0.55, 0.54, 0.52, 1}, n);
            // Strata and a wet, darker edge next to the water.
            if (std::fmod(y + 4 * Noise2(x / 10.0, 0, 54), 14) < 1.5) c = Mix(c, {0.2, 0.2, 0.22, 1}, 0.6);
            if (face && x < waterRight + 6 + rough) c = Mix(c, {0.15, 0.2, 0.25, 1}, 0.5);
            // Moss along the top of the rock.
            if (y < 3 + rough) c = Mix({0.25, 0.5, 0.18, 1}, {0.45, 0.7, 0.3, 1}, n);
            PutPixel(s, x, y, c);
        }
    }
    return s;
}

// Falling water that repeats top to bottom: streaks of foam over blue.
cairo_surface_t* MakeWaterfall() {
    cairo_surface_t* s = NewCanvas(64, 128);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 64; ++x) {
            double streak = Noise2Wrap(x / 3.0, y / 32.0, 4, 61);
            double fine = Noise2Wrap(x / 1.5, y / 8.0, 16, 62);
            double foam = SmoothStep(0.55, 0.85, 0.65 * streak + 0.35 * fine);
            double edge = SmoothStep(0, 10, x) * SmoothStep(64, 54, x);
            Rgba c = Mix({0.15, 0.4, 0.7, 1}, {0.35, 0.65, 0.9, 1}, streak);
            c = Mix(c, {0.95, 0.98, 1, 1}, foam);
            c = Mix({0.7, 0.85, 0.95, 1}, c, 0.6 + 0.4 * edge);
            c.a = 1;
            PutPixel(s, x, y, c);
        }
    }
    return s;
}

}  // namespace

}  // namespace art

namespace tools {
namespace {

template <int Stage>
void AddStageObjects(std::vector<PictureEntry>& out) {
    const std::string f = std::string("graphic\\stage\\0") + std::to_string(Stage) + "\\";
    // Bottles are small, medium and large: 31, 47 and 63 texels across.
    out.push_back({Whole(f + "vesk1.png", 64, 64, kKeyMagenta, "bottle"), art::MakeVesk<Stage, 0>});
    out.push_back({Whole(f + "vesk2.png", 64, 64, kKeyMagenta, "bottle"), art::MakeVesk<Stage, 1>});
    out.push_back({Whole(f + "vesk3.png", 64, 64, kKeyMagenta, "bottle"), art::MakeVesk<Stage, 2>});
    out.push_back({Cells(f + "veskempty1.png", 128, 128, kKeyMagenta, 64, 64, 4, "empty bottle"), art::MakeVeskEmpty<Stage, 0>});
    out.push_back({Cells(f + "veskempty2.png", 128, 128, kKeyMagenta, 64, 64, 4, "empty bottle"), art::MakeVeskEmpty<Stage, 1>});
    out.push_back({Cells(f + "veskempty3.png", 128, 128, kKeyMagenta, 64, 64, 4, "empty bottle"), art::MakeVeskEmpty<Stage, 2>});
    // Obstacles: a small (31 texels) and a large (63 texels) block.
    out.push_back({Whole(f + "obj1.png", 64, 64, kKeyMagenta, "obstacle"), art::MakeBlock<Stage, 0>});
    out.push_back({Whole(f + "obj2.png", 64, 64, kKeyMagenta, "obstacle"), art::MakeBlock<Stage, 1>});
    out.push_back({Whole(f + "objchip1.png", 64, 64, kKeyMagenta, "debris"), art::MakeChip<Stage, 0>});
    out.push_back({Whole(f + "objchip2.png", 64, 64, kKeyMagenta, "debris"), art::MakeChip<Stage, 1>});
}

}  // namespace

void AddStageObjectPictures(std::vector<PictureEntry>& out) {
    AddStageObjects<1>(out);
    AddStageObjects<2>(out);
    AddStageObjects<3>(out);
    const std::string f = "graphic\\stage\\01\\";
    out.push_back({Region(f + "crowd1.png", 256, 64, kKeyMagenta, 165, 60, "drifting band"), art::MakeCloudBand<71>});
    out.push_back({Region(f + "crowd2.png", 256, 64, kKeyMagenta, 165, 60, "drifting band"), art::MakeCloudBand<72>});
    out.push_back({Region(f + "crowd3.png", 256, 64, kKeyMagenta, 165, 60, "drifting band"), art::MakeCloudBand<73>});
    out.push_back({Region(f + "crowd4.png", 256, 64, kKeyMagenta, 165, 60, "drifting band"), art::MakeCloudBand<74>});
    out.push_back({Region(f + "before1.png", 512, 256, kKeyMagenta, 270, 210, "mid-ground"), art::MakeBefore1});
    out.push_back({Region(f + "before2.png", 128, 256, kKeyMagenta, 67, 210, "cliff"), art::MakeBefore2});
    out.push_back({Whole(f + "waterfall.png", 64, 128, kKeyBlack, "water"), art::MakeWaterfall});
}

}  // namespace tools

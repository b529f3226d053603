// The stages' pictures: backdrop, map chips, bottles, obstacles, thumbnail
// and the first stage's scenery. The backdrops and map chips are finished
// (stage_art.cpp); the rest are first versions: plain shapes in each
// stage's palette, drawn where and at the size the game reads them.
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/assetgen/battle_art.h"
#include "tools/assetgen/pictures/picture_plan.h"

namespace tools {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Palette {
    Rgba ground, groundTop, stone, accent;
};

const Palette kPalettes[3] = {
    {{0.45, 0.32, 0.2}, {0.3, 0.7, 0.25}, {0.6, 0.6, 0.58}, {0.9, 0.8, 0.3}},
    {{0.5, 0.5, 0.55}, {0.75, 0.75, 0.8}, {0.7, 0.68, 0.72}, {0.85, 0.2, 0.25}},
    {{0.22, 0.2, 0.35}, {0.35, 0.3, 0.5}, {0.4, 0.38, 0.55}, {0.4, 0.95, 1.0}},
};

// Map-chip pictures per stage; the stage files use exactly these.
constexpr int kMapChipCount[3] = {13, 12, 10};

std::string Folder(int stage) { return std::string("graphic\\stage\\0") + std::to_string(stage) + "\\"; }

Rgba Shade(Rgba c, double f) { return {std::min(1.0, c.r * f) + 0.01, std::min(1.0, c.g * f) + 0.01, std::min(1.0, c.b * f) + 0.01, c.a}; }

// A bottle `size` texels tall centred in a 64x64 picture (or quadrant).
void DrawBottle(Canvas& c, double cx, double cy, double size, Rgba liquid, bool empty) {
    cairo_t* cr = c.cr();
    const double w = size * 0.62, h = size * 0.72, neck = size * 0.22;
    const double top = cy - size / 2;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - neck / 2, top, neck, size - h);
    cairo_arc(cr, cx, cy + size / 2 - h / 2, std::min(w, h) / 2, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.75, 0.9, 1.0, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.9, 0.97, 1.0, 1);
    cairo_set_line_width(cr, std::max(1.0, size / 24));
    cairo_stroke(cr);
    if (!empty) {
        cairo_arc(cr, cx, cy + size / 2 - h / 2, std::min(w, h) / 2 - size / 16, 0.1 * kPi, 0.9 * kPi);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, liquid.r, liquid.g, liquid.b, 1);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, cx - w / 4, cy);
        cairo_line_to(cr, cx, cy + size / 8);
        cairo_line_to(cr, cx + w / 5, cy - size / 10);
        cairo_set_source_rgba(cr, 0.6, 0.7, 0.8, 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

PictureDrawer Bottle(double size, Rgba liquid) {
    return [size, liquid](Canvas& c, const PicturePlan& plan) {
        c.FillKey(plan.key);
        DrawBottle(c, 32, 32, size, liquid, false);
    };
}

// The emptied bottle is read both whole and by quadrant: all four alike.
PictureDrawer EmptyBottle(double size) {
    return [size](Canvas& c, const PicturePlan& plan) {
        c.FillKey(plan.key);
        for (int q = 0; q < 4; ++q) DrawBottle(c, 32 + (q % 2) * 64, 32 + (q / 2) * 64, size, {}, true);
    };
}

PictureDrawer Crate(double size, const Palette& p) {
    return [size, p](Canvas& c, const PicturePlan& plan) {
        c.FillKey(plan.key);
        const double x = 32 - size / 2;
        const Rgba wood = Shade(p.accent, 0.7);
        c.FillRect(x, x, size, size, wood);
        c.OutlineRect(x, x, size, size, Shade(wood, 0.5));
        c.OutlineRect(x + size * 0.15, x + size * 0.15, size * 0.7, size * 0.7, Shade(wood, 0.6));
        cairo_t* cr = c.cr();
        cairo_move_to(cr, x + size * 0.15, x + size * 0.15);
        cairo_line_to(cr, x + size * 0.85, x + size * 0.85);
        const Rgba line = Shade(wood, 0.6);
        cairo_set_source_rgba(cr, line.r, line.g, line.b, 1);
        cairo_set_line_width(cr, std::max(1.0, size / 16));
        cairo_stroke(cr);
    };
}

PictureDrawer Debris(const Palette& p, bool wood) {
    return [p, wood](Canvas& c, const PicturePlan& plan) {
        c.FillKey(plan.key);
        cairo_t* cr = c.cr();
        cairo_move_to(cr, 25, 26);
        cairo_line_to(cr, 40, 29);
        cairo_line_to(cr, 37, 40);
        cairo_line_to(cr, 27, 38);
        cairo_close_path(cr);
        const Rgba col = wood ? Shade(p.accent, 0.7) : p.stone;
        cairo_set_source_rgba(cr, col.r, col.g, col.b, 1);
        cairo_fill(cr);
    };
}

// A soft band of cloud over transparency, to drift behind the field.
void DrawDriftBand(Canvas& c, const PicturePlan& plan) {
    c.FillKey(ColourKey::None);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 6; ++i) {
        const double x = 15 + i * 27, y = 30 + 8 * std::sin(i * 1.7), r = 12 + 5 * std::cos(i * 2.3);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    (void)plan;
}

void DrawMidGround(Canvas& c, const PicturePlan& plan) {
    c.FillKey(plan.key);
    const Palette& p = kPalettes[0];
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0, plan.contentH);
    for (int x = 0; x <= plan.contentW; x += 6)
        cairo_line_to(cr, x, plan.contentH * (0.68 + 0.06 * std::sin(x * 0.03 + 1.0)));
    cairo_line_to(cr, plan.contentW, plan.contentH);
    cairo_close_path(cr);
    const Rgba far = Shade(p.groundTop, 0.6);
    cairo_set_source_rgba(cr, far.r, far.g, far.b, 1);
    cairo_fill(cr);
}

void DrawCliff(Canvas& c, const PicturePlan& plan) {
    c.FillKey(plan.key);
    const Palette& p = kPalettes[0];
    cairo_t* cr = c.cr();
    // The rock frames the water on the right; the left part stays clear.
    cairo_move_to(cr, plan.contentW, 0);
    cairo_line_to(cr, plan.contentW * 0.55, 0);
    cairo_line_to(cr, plan.contentW * 0.7, plan.contentH * 0.4);
    cairo_line_to(cr, plan.contentW * 0.6, plan.contentH * 0.75);
    cairo_line_to(cr, plan.contentW * 0.75, plan.contentH);
    cairo_line_to(cr, plan.contentW, plan.contentH);
    cairo_close_path(cr);
    const Rgba rock = Shade(p.stone, 0.65);
    cairo_set_source_rgba(cr, rock.r, rock.g, rock.b, 1);
    cairo_fill(cr);
}

// Streaks that repeat top to bottom, so the water can slide over its strip.
void DrawWater(Canvas& c, const PicturePlan& plan) {
    c.FillRect(0, 0, plan.width, plan.height, {0.2, 0.45, 0.8});
    for (int i = 0; i < 8; ++i) {
        const double x = 4 + i * 8;
        const double y = std::fmod(i * 37.0, plan.height);
        for (double dy : {0.0, -static_cast<double>(plan.height)})
            c.FillRect(x, y + dy, 3, 48, {0.75, 0.9, 1.0});
    }
}

// The stage select's thumbnail: the stage's backdrop in small, named.
PictureDrawer Thumbnail(int stage) {
    return [stage](Canvas& c, const PicturePlan& plan) {
        c.FillKey(plan.key);
        cairo_surface_t* backdrop = art::MakeBattlePicture(Folder(stage) + "bg.png");
        if (backdrop) {
            cairo_t* cr = c.cr();
            cairo_save(cr);
            cairo_rectangle(cr, 0, 0, plan.contentW, plan.contentH);
            cairo_clip(cr);
            cairo_scale(cr, plan.contentW / 270.0, plan.contentH / 210.0);
            cairo_set_source_surface(cr, backdrop, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(backdrop);
        }
        c.TextInBox(8, 6, plan.contentW - 16, 26, "STAGE " + std::to_string(stage), {1, 1, 1});
        c.ReplaceKeyColour(0, 0, plan.contentW, plan.contentH, plan.key);
    };
}

}  // namespace

std::vector<PictureEntry> StagePictures() {
    std::vector<PictureEntry> out;
    const Rgba liquid[3] = {{0.2, 0.85, 0.8}, {0.3, 0.6, 1.0}, {0.9, 0.3, 0.7}};
    for (int s = 1; s <= 3; ++s) {
        const std::string f = Folder(s);
        const Palette& p = kPalettes[s - 1];
        out.push_back({Region(f + "bg.png", 512, 256, kKeyMagenta, 270, 210, "backdrop"), DrawBattleArt});
        out.push_back({Region(f + "intro.png", 128, 128, kKeyBlack, 128, 100, "stage thumbnail"), Thumbnail(s)});
        // Bottles are small, medium and large: 31, 47 and 63 texels across.
        for (int i = 1; i <= 3; ++i) {
            const double size = 15 + 16 * i;
            out.push_back({Whole(f + "vesk" + std::to_string(i) + ".png", 64, 64, kKeyMagenta, "bottle"),
                           Bottle(size, liquid[s - 1])});
            out.push_back({Cells(f + "veskempty" + std::to_string(i) + ".png", 128, 128, kKeyMagenta, 64, 64, 4,
                                 "empty bottle"),
                           EmptyBottle(size)});
        }
        // Obstacles: a small (31 texels) and a large (63 texels) block.
        out.push_back({Whole(f + "obj1.png", 64, 64, kKeyMagenta, "obstacle"), Crate(31, p)});
        out.push_back({Whole(f + "obj2.png", 64, 64, kKeyMagenta, "obstacle"), Crate(63, p)});
        out.push_back({Whole(f + "objchip1.png", 64, 64, kKeyMagenta, "debris"), Debris(p, true)});
        out.push_back({Whole(f + "objchip2.png", 64, 64, kKeyMagenta, "debris"), Debris(p, false)});
        for (int k = 0; k < kMapChipCount[s - 1]; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "mapchip%03d.png", k);
            out.push_back({Whole(f + name, 32, 32, kKeyBlack, std::to_string(k)), DrawBattleArt});
        }
    }
    const std::string f = Folder(1);
    for (int i = 1; i <= 4; ++i)
        out.push_back({Region(f + "crowd" + std::to_string(i) + ".png", 256, 64, kKeyMagenta, 165, 60, "drifting band"),
                       DrawDriftBand});
    out.push_back({Region(f + "before1.png", 512, 256, kKeyMagenta, 270, 210, "mid-ground"), DrawMidGround});
    out.push_back({Region(f + "before2.png", 128, 256, kKeyMagenta, 67, 210, "cliff"), DrawCliff});
    out.push_back({Whole(f + "waterfall.png", 64, 128, kKeyBlack, "water"), DrawWater});
    return out;
}

}  // namespace tools

// The stages' pictures: backdrop, map chips, bottles, obstacles, thumbnail
// and the first stage's scenery, at the size and place the game reads
// them. The finished pictures come from stage_art.cpp and
// stage_object_art.cpp; the thumbnail is the backdrop in small.
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/battle_art.h"
#include "tools/assetgen/pictures/picture_plan.h"

namespace tools {
namespace {

// Map-chip pictures per stage; the stage files use exactly these.
constexpr int kMapChipCount[3] = {13, 12, 10};

std::string Folder(int stage) { return std::string("graphic\\stage\\0") + std::to_string(stage) + "\\"; }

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
        // A bevelled gold frame and the outlined name over the picture.
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_set_line_width(cr, 3);
        cairo_rectangle(cr, 1.5, 1.5, plan.contentW - 3, plan.contentH - 3);
        cairo_set_source_rgb(cr, 0.55, 0.35, 0.08);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 1.5, 1.5, plan.contentW - 3, plan.contentH - 3);
        cairo_set_source_rgb(cr, 1, 0.85, 0.4);
        cairo_stroke(cr);
        cairo_restore(cr);
        art::DrawTextCentered(cr, "STAGE " + std::to_string(stage), "DejaVu Sans Bold Oblique 19px",
                              plan.contentW / 2.0, 17, {1, 1, 1, 1}, {0.07, 0.05, 0.1, 1}, 2.2);
        c.ReplaceKeyColour(0, 0, plan.contentW, plan.contentH, plan.key);
    };
}

}  // namespace

std::vector<PictureEntry> StagePictures() {
    std::vector<PictureEntry> out;
    for (int s = 1; s <= 3; ++s) {
        const std::string f = Folder(s);
        out.push_back({Region(f + "bg.png", 512, 256, kKeyMagenta, 270, 210, "backdrop"), DrawBattleArt});
        out.push_back({Region(f + "intro.png", 128, 128, kKeyBlack, 128, 100, "stage thumbnail"), Thumbnail(s)});
        // Bottles are small, medium and large: 31, 47 and 63 texels across.
        for (int i = 1; i <= 3; ++i) {
            out.push_back({Whole(f + "vesk" + std::to_string(i) + ".png", 64, 64, kKeyMagenta, "bottle"),
                           DrawBattleArt});
            out.push_back({Cells(f + "veskempty" + std::to_string(i) + ".png", 128, 128, kKeyMagenta, 64, 64, 4,
                                 "empty bottle"),
                           DrawBattleArt});
        }
        // Obstacles: a small (31 texels) and a large (63 texels) block.
        out.push_back({Whole(f + "obj1.png", 64, 64, kKeyMagenta, "obstacle"), DrawBattleArt});
        out.push_back({Whole(f + "obj2.png", 64, 64, kKeyMagenta, "obstacle"), DrawBattleArt});
        out.push_back({Whole(f + "objchip1.png", 64, 64, kKeyMagenta, "debris"), DrawBattleArt});
        out.push_back({Whole(f + "objchip2.png", 64, 64, kKeyMagenta, "debris"), DrawBattleArt});
        for (int k = 0; k < kMapChipCount[s - 1]; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "mapchip%03d.png", k);
            out.push_back({Whole(f + name, 32, 32, kKeyBlack, std::to_string(k)), DrawBattleArt});
        }
    }
    const std::string f = Folder(1);
    for (int i = 1; i <= 4; ++i)
        out.push_back({Region(f + "crowd" + std::to_string(i) + ".png", 256, 64, kKeyMagenta, 165, 60, "drifting band"),
                       DrawBattleArt});
    out.push_back({Region(f + "before1.png", 512, 256, kKeyMagenta, 270, 210, "mid-ground"), DrawBattleArt});
    out.push_back({Region(f + "before2.png", 128, 256, kKeyMagenta, 67, 210, "cliff"), DrawBattleArt});
    out.push_back({Whole(f + "waterfall.png", 64, 128, kKeyBlack, "water"), DrawBattleArt});
    return out;
}

}  // namespace tools

// The stages' pictures: backdrop, map chips, bottles, obstacles, thumbnail
// and the first stage's scenery. The finished pictures come with their
// plans from stage_art.cpp and stage_object_art.cpp; the thumbnail is the
// backdrop in small.
#include <string>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/battle_art.h"
#include "tools/assetgen/pictures/picture_plan.h"

namespace tools {
namespace {

std::string Folder(int stage) { return std::string("graphic\\stage\\0") + std::to_string(stage) + "\\"; }

// The stage select's thumbnail: the stage's backdrop in small, named.
PictureDrawer Thumbnail(int stage) {
    return [stage](Canvas& c, const PicturePlan& plan) {
        c.FillKey(plan.key);
        cairo_surface_t* backdrop = art::MakeStageBackdrop(stage);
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
    AddStageArtPictures(out);
    AddStageObjectPictures(out);
    for (int s = 1; s <= 3; ++s)
        out.push_back({Region(Folder(s) + "intro.png", 128, 128, kKeyBlack, 128, 100, "stage thumbnail"), Thumbnail(s)});
    return out;
}

}  // namespace tools

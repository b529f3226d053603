// Looks the battle's pictures up by name and hands them to the picture
// families (see battle_art.h).
#include "tools/assetgen/battle_art.h"

#include <cstdio>

namespace art {

// The table is built on the first call and kept; each match runs its make function again, so the
// caller gets a surface it must destroy. The first entry wins if a name repeats, and an unknown
// name gives null.
cairo_surface_t* MakeBattlePicture(const std::string& name) {
    static const std::vector<Picture> pictures = [] {
        std::vector<Picture> all;
        AddBattleEffectPictures(all);
        AddBattleHudPictures(all);
        AddBannerPictures(all);
        AddStagePictures(all);
        AddStageObjectPictures(all);
        AddMenuPictures(all);
        return all;
    }();
    for (const Picture& p : pictures) {
        if (name == p.name) return p.make();
    }
    return nullptr;
}

}  // namespace art

namespace tools {

void DrawBattleArt(Canvas& canvas, const PicturePlan& plan) {
    cairo_surface_t* picture = art::MakeBattlePicture(plan.name);
    // The picture is painted unscaled at the origin, so its size must equal the plan's: 256x64
    // against a planned 256x128 gets the placeholder.
    if (!picture || cairo_image_surface_get_width(picture) != plan.width ||
        cairo_image_surface_get_height(picture) != plan.height) {
        std::fprintf(stderr, "assetgen: no finished picture of %s at %dx%d\n", plan.name.c_str(),
                     plan.width, plan.height);
        if (picture) cairo_surface_destroy(picture);
        DrawPlaceholder(canvas, plan);
        return;
    }
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // SOURCE replaces canvas pixels, alpha included, where the default OVER would let old content
    // show through transparent texels.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
}

}  // namespace tools

// The finished pictures of the battle's effects, heads-up display and
// stages, each made by one function under its data name.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/assetgen/pictures/picture_plan.h"

namespace art {

struct Picture {
    const char* name;             // data name, e.g. "graphic\\crash.png"
    cairo_surface_t* (*make)();   // a new ARGB32 surface; the caller destroys it
};

void AddBattleEffectPictures(std::vector<Picture>& out);
void AddBattleHudPictures(std::vector<Picture>& out);
void AddBannerPictures(std::vector<Picture>& out);
void AddStagePictures(std::vector<Picture>& out);
void AddStageObjectPictures(std::vector<Picture>& out);
void AddMenuPictures(std::vector<Picture>& out);

// A new surface with the picture of this data name, or null when the name
// is none of these pictures.
cairo_surface_t* MakeBattlePicture(const std::string& name);

}  // namespace art

namespace tools {

// The picture family's drawer for these pictures: copies the finished
// picture onto the canvas (a placeholder if the name has none).
void DrawBattleArt(Canvas& canvas, const PicturePlan& plan);

}  // namespace tools

// The finished pictures of the battle's effects, heads-up display, stages
// and menus: each file adds its pictures to a family, every entry with its
// plan and the function that makes it.
#pragma once

#include <cairo.h>

#include <vector>

#include "tools/assetgen/pictures/picture_plan.h"

namespace art {

// A new surface with the stage's backdrop (stages 1 to 3), or null.
cairo_surface_t* MakeStageBackdrop(int stage);

}  // namespace art

namespace tools {

void AddBattleEffectPictures(std::vector<PictureEntry>& out);
void AddBattleHudPictures(std::vector<PictureEntry>& out);
void AddBannerPictures(std::vector<PictureEntry>& out);
void AddStageArtPictures(std::vector<PictureEntry>& out);
void AddStageObjectPictures(std::vector<PictureEntry>& out);

}  // namespace tools

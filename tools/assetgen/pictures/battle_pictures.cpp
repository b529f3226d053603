// The battle's own pictures: effects, banners, digits and the status panel.
#include "tools/assetgen/battle_art.h"
#include "tools/assetgen/pictures/picture_plan.h"

namespace tools {

std::vector<PictureEntry> BattlePictures() {
    std::vector<PictureEntry> out;
    AddBattleEffectPictures(out);
    AddBattleHudPictures(out);
    AddBannerPictures(out);
    return out;
}

}  // namespace tools

// The battle's own pictures: effects, banners, digits and the status panel,
// and placeholders for the three the pack carries but the game never draws.
#include "tools/assetgen/battle_art.h"
#include "tools/assetgen/pictures/picture_plan.h"

namespace tools {

std::vector<PictureEntry> BattlePictures() {
    std::vector<PictureEntry> out;
    AddBattleEffectPictures(out);
    AddBattleHudPictures(out);
    AddBannerPictures(out);
    AddPlaceholder(out, Whole("graphic\\crash2.png", 128, 32, kKeyBlack, "streak 2"));
    AddPlaceholder(out, Whole("graphic\\wave2.png", 64, 32, kKeyBlack, "ring band 2"));
    AddPlaceholder(out, Whole("graphic\\point.png", 32, 32, kKeyBlack, "point"));
    return out;
}

}  // namespace tools

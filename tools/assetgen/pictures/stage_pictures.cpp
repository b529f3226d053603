// The stages' pictures: backdrop, map chips, bottles, obstacles, thumbnail
// and the first stage's scenery.
#include <cstdio>
#include <string>

#include "tools/assetgen/battle_art.h"
#include "tools/assetgen/pictures/picture_spec.h"

namespace tools {
namespace {

// Map-chip pictures per stage; the stage files use exactly these.
constexpr int kMapChipCount[3] = {13, 12, 10};

std::string Folder(int stage) { return std::string("graphic\\stage\\0") + std::to_string(stage) + "\\"; }

}  // namespace

std::vector<PictureEntry> StagePictures() {
    std::vector<PictureEntry> out;
    for (int s = 1; s <= 3; ++s) {
        const std::string f = Folder(s);
        out.push_back({Region(f + "bg.png", 512, 256, kKeyMagenta, 270, 210, "backdrop"), DrawBattleArt});
        AddPlaceholder(out, Region(f + "intro.png", 128, 128, kKeyBlack, 128, 100, "stage thumbnail"));
        for (int i = 1; i <= 3; ++i) {
            AddPlaceholder(out, Whole(f + "vesk" + std::to_string(i) + ".png", 64, 64, kKeyMagenta, "bottle " + std::to_string(i)));
            // Read as (0,0)-(64,64) and as quadrant s of the shatter: all four alike.
            AddPlaceholder(out, Cells(f + "veskempty" + std::to_string(i) + ".png", 128, 128, kKeyMagenta, 64, 64, 4,
                           "empty " + std::to_string(i)));
        }
        for (int i = 1; i <= 2; ++i) {
            AddPlaceholder(out, Whole(f + "obj" + std::to_string(i) + ".png", 64, 64, kKeyMagenta, "obstacle " + std::to_string(i)));
            AddPlaceholder(out, Whole(f + "objchip" + std::to_string(i) + ".png", 64, 64, kKeyMagenta, "debris"));
        }
        for (int k = 0; k < kMapChipCount[s - 1]; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "mapchip%03d.png", k);
            out.push_back({Whole(f + name, 32, 32, kKeyBlack, std::to_string(k)), DrawBattleArt});
        }
    }
    const std::string f = Folder(1);
    for (int i = 1; i <= 4; ++i)
        AddPlaceholder(out, Region(f + "crowd" + std::to_string(i) + ".png", 256, 64, kKeyMagenta, 165, 60, "drifting band"));
    AddPlaceholder(out, Region(f + "before1.png", 512, 256, kKeyMagenta, 270, 210, "mid-ground"));
    AddPlaceholder(out, Region(f + "before2.png", 128, 256, kKeyMagenta, 67, 210, "cliff"));
    AddPlaceholder(out, Whole(f + "waterfall.png", 64, 128, kKeyBlack, "water"));
    return out;
}

}  // namespace tools

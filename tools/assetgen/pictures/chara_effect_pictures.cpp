// Each character's own effect sheets (graphic\chara\NN\3.png and up): what
// its specials and supers draw besides the fighter.
#include <string>

#include "tools/assetgen/pictures/picture_plan.h"

namespace tools {
namespace {

std::string Folder(int chara) { return std::string("graphic\\chara\\0") + std::to_string(chara) + "\\"; }

}  // namespace

std::vector<PictureEntry> CharaEffectPictures() {
    std::vector<PictureEntry> out;
    AddPlaceholder(out, Whole(Folder(1) + "3.png", 256, 256, kKeyMagenta, "dive"));
    AddPlaceholder(out, Region(Folder(1) + "4.png", 512, 256, kKeyMagenta, 320, 256, "full dive"));
    AddPlaceholder(out, Cells(Folder(1) + "5.png", 32, 128, kKeyBlack, 32, 128, 1, "drop"));

    AddPlaceholder(out, Cells(Folder(2) + "3.png", 256, 256, kKeyMagenta, 64, 80, 5, "dash streak"));
    AddPlaceholder(out, Cells(Folder(2) + "4.png", 128, 32, kKeyMagenta, 32, 32, 4, "shots"));
    AddPlaceholder(out, Cells(Folder(2) + "5.png", 256, 512, kKeyMagenta, 192, 180, 2, "rush trail / wave"));

    AddPlaceholder(out, Cells(Folder(3) + "3.png", 512, 256, kKeyMagenta, 128, 128, 5, "charge"));
    AddPlaceholder(out, Cells(Folder(3) + "4.png", 256, 128, kKeyMagenta, 128, 80, 2, "roll"));

    AddPlaceholder(out, Cells(Folder(4) + "3.png", 512, 64, kKeyMagenta, 512, 64, 1, "beam"));
    AddPlaceholder(out, Cells(Folder(4) + "4.png", 256, 128, kKeyMagenta, 128, 80, 2, "muzzle"));
    AddPlaceholder(out, Cells(Folder(4) + "5.png", 128, 64, kKeyMagenta, 64, 40, 2, "beam tip"));
    AddPlaceholder(out, Cells(Folder(4) + "6.png", 128, 256, kKeyMagenta, 128, 256, 1, "pillar"));

    AddPlaceholder(out, Cells(Folder(5) + "3.png", 512, 128, kKeyBlack, 128, 128, 4, "ground blast"));
    AddPlaceholder(out, Cells(Folder(5) + "4.png", 64, 512, kKeyBlack, 40, 320, 1, "column"));

    AddPlaceholder(out, Cells(Folder(6) + "3.png", 512, 256, kKeyGreen, 64, 64, 32, "confetti"));
    AddPlaceholder(out, Cells(Folder(6) + "4.png", 512, 256, kKeyBlack, 128, 128, 8, "bomb blast"));
    AddPlaceholder(out, Cells(Folder(6) + "5.png", 128, 64, kKeyBlack, 128, 64, 1, "bomb"));

    AddPlaceholder(out, Cells(Folder(7) + "3.png", 64, 16, kKeyMagenta, 16, 16, 4, "sparkles"));
    AddPlaceholder(out, Cells(Folder(7) + "4.png", 256, 32, kKeyMagenta, 32, 32, 5, "fireballs"));
    AddPlaceholder(out, Cells(Folder(7) + "5.png", 512, 512, kKeyBlack, 128, 128, 9, "fireball glow"));
    AddPlaceholder(out, Cells(Folder(7) + "6.png", 256, 64, kKeyMagenta, 32, 64, 5, "chain links"));
    AddPlaceholder(out, Cells(Folder(7) + "7.png", 128, 128, kKeyMagenta, 90, 80, 1, "chain hold"));
    AddPlaceholder(out, Cells(Folder(7) + "8.png", 256, 64, kKeyMagenta, 64, 64, 4, "chain burst"));
    AddPlaceholder(out, Cells(Folder(7) + "9.png", 256, 256, kKeyMagenta, 32, 32, 41, "fireball sparks"));

    AddPlaceholder(out, Cells(Folder(8) + "3.png", 256, 16, kKeyMagenta, 16, 16, 15, "small rocks"));
    AddPlaceholder(out, Cells(Folder(8) + "4.png", 256, 64, kKeyMagenta, 24, 24, 11, "big rocks"));
    AddPlaceholder(out, Cells(Folder(8) + "5.png", 128, 256, kKeyMagenta, 128, 200, 1, "tall punch"));
    AddPlaceholder(out, Cells(Folder(8) + "6.png", 256, 128, kKeyMagenta, 256, 80, 1, "wide punch"));
    return out;
}

}  // namespace tools

// Each character's own effect sheets (graphic\chara\NN\3.png and up): what
// its specials and supers draw besides the fighter. Sizes, cells and keys
// are those the character code loads them with; the blend is how it draws
// them (additive sheets are light on black).
#include <memory>
#include <string>

#include "tools/assetgen/fighter/fighter_design.h"

#include "tools/assetgen/effects/chara_effects.h"
#include "tools/assetgen/pictures/picture_plan.h"

namespace tools {
namespace {

using art::Blend;
using art::EffectSheet;

// Builds the list of effect sheets for characters 1 to 8, pairing each picture's plan (path, size,
// key, cells) with the function that paints it and the way it is blended. Nothing is read back
// from finished pictures; the one outside input is character 01's design, loaded once and shared
// by its two dive sheets. Folder puts a fixed 0 before the number, so it suits single digits only:
// 7 gives graphic\chara\07\. The contact sheets match on these same paths and take cell sizes and
// keys from these plans, so a change here shows there too.
std::string Folder(int chara) { return std::string("graphic\\chara\\0") + std::to_string(chara) + "\\"; }

// Character 01 in its design, for the figure of its dive; a plain figure
// when the design files cannot be read.
std::shared_ptr<fighter::Character> DiverOf(const std::string& toolsFolder, const std::vector<int>& bodyHeights) {
    // Starts from a default character, so every way out returns a usable pointer, never null.
    auto who = std::make_shared<fighter::Character>();
    // The first height belongs to character 01; it is applied before the folder check, so even the
    // plain figure gets it.
    if (!bodyHeights.empty()) who->bodyY = bodyHeights[0];
    if (toolsFolder.empty()) return who;
    const std::string sharedPath = toolsFolder + "/data/fighter_poses.txt", ownPath = toolsFolder + "/data/fighter01.txt";
    std::vector<std::string> errors;
    // A file that cannot be read counts as empty text, and messages gathered in errors are dropped
    // here: a missing design does not stop the picture build.
    who->fighter = fighter::ReadFighter(ReadFileText(sharedPath).value_or(""), sharedPath,
                                        ReadFileText(ownPath).value_or(""), ownPath, errors);
    return who;
}

}  // namespace

// Entries come out in character order and, within a character, in file number order. Cell counts
// must fit the picture when laid row by row, with width / cell width cells to a row.
std::vector<PictureEntry> CharaEffectPictures(const std::string& toolsFolder, const std::vector<int>& bodyHeights) {
    std::vector<PictureEntry> out;
    const std::shared_ptr<fighter::Character> diver = DiverOf(toolsFolder, bodyHeights);
    // The lambda holds its own reference to the character, so the design lives as long as the
    // entry that paints from it, well after this function returns.
    out.push_back(EffectSheet(Whole(Folder(1) + "3.png", 256, 256, kKeyMagenta, "dive"), Blend::Alpha,
                              [diver](const art::CellCanvas& c) { art::PaintDiveFigure(c, *diver, false); }));
    // The same painter with its flag set. The region is 320 x 256 within a picture 512 wide, so it
    // is planned as a region and not as a grid of cells.
    out.push_back(EffectSheet(Region(Folder(1) + "4.png", 512, 256, kKeyMagenta, 320, 256, "full dive"), Blend::Alpha,
                              [diver](const art::CellCanvas& c) { art::PaintDiveFigure(c, *diver, true); }));
    out.push_back(EffectSheet(Cells(Folder(1) + "5.png", 32, 128, kKeyBlack, 32, 128, 1, "drop"), Blend::Alpha,
                              art::PaintStarDrop));

    // 256 / 64 gives four cells to a row, so the fifth starts a second row; two rows of 80 take
    // 160 of the 256 texels in height.
    out.push_back(EffectSheet(Cells(Folder(2) + "3.png", 256, 256, kKeyMagenta, 64, 80, 5, "dash streak"),
                              Blend::Add, art::PaintDashStreak));
    out.push_back(EffectSheet(Cells(Folder(2) + "4.png", 128, 32, kKeyMagenta, 32, 32, 4, "shots"), Blend::Add,
                              art::PaintLightShot));
    // Only one cell of 192 fits across 256, so the two cells stand one above the other and take
    // 360 of the 512 texels.
    out.push_back(EffectSheet(Cells(Folder(2) + "5.png", 256, 512, kKeyMagenta, 192, 180, 2, "rush trail / wave"),
                              Blend::Add, art::PaintGaleWave));

    // These sheets are added to the scene, where black contributes nothing, so their black ground
    // needs no key of its own even though the key is magenta.
    out.push_back(EffectSheet(Cells(Folder(3) + "3.png", 512, 256, kKeyMagenta, 128, 128, 5, "charge"), Blend::Add,
                              art::PaintChargeAura));
    out.push_back(EffectSheet(Cells(Folder(3) + "4.png", 256, 128, kKeyMagenta, 128, 80, 2, "roll"), Blend::Add,
                              art::PaintRollTrail));

    out.push_back(EffectSheet(Cells(Folder(4) + "3.png", 512, 64, kKeyMagenta, 512, 64, 1, "beam"), Blend::Add,
                              art::PaintBeam));
    out.push_back(EffectSheet(Cells(Folder(4) + "4.png", 256, 128, kKeyMagenta, 128, 80, 2, "muzzle"), Blend::Add,
                              art::PaintMuzzleFlash));
    out.push_back(EffectSheet(Cells(Folder(4) + "5.png", 128, 64, kKeyMagenta, 64, 40, 2, "beam tip"), Blend::Add,
                              art::PaintBeamTip));
    // The one sheet of this character that is alpha blended; the three before it are additive.
    out.push_back(EffectSheet(Cells(Folder(4) + "6.png", 128, 256, kKeyMagenta, 128, 256, 1, "pillar"),
                              Blend::Alpha, art::PaintLightPillar));

    out.push_back(EffectSheet(Cells(Folder(5) + "3.png", 512, 128, kKeyBlack, 128, 128, 4, "ground blast"),
                              Blend::Alpha, art::PaintGroundBlast));
    // A single cell of 40 x 320 in a picture of 64 x 512: the rest of the picture lies outside the
    // cell.
    out.push_back(EffectSheet(Cells(Folder(5) + "4.png", 64, 512, kKeyBlack, 40, 320, 1, "column"), Blend::Alpha,
                              art::PaintRockColumn));

    // Eight cells to a row and four rows fill the 512 x 256 picture exactly, so a 33rd cell would
    // need a larger picture.
    out.push_back(EffectSheet(Cells(Folder(6) + "3.png", 512, 256, kKeyGreen, 64, 64, 32, "confetti"),
                              Blend::Alpha, art::PaintConfetti));
    out.push_back(EffectSheet(Cells(Folder(6) + "4.png", 512, 256, kKeyBlack, 128, 128, 8, "bomb blast"),
                              Blend::Alpha, art::PaintFireworkBlast));
    out.push_back(EffectSheet(Cells(Folder(6) + "5.png", 128, 64, kKeyBlack, 128, 64, 1, "bomb"), Blend::Add,
                              art::PaintFireworkBomb));

    out.push_back(EffectSheet(Cells(Folder(7) + "3.png", 64, 16, kKeyMagenta, 16, 16, 4, "sparkles"), Blend::Alpha,
                              art::PaintSparkle));
    out.push_back(EffectSheet(Cells(Folder(7) + "4.png", 256, 32, kKeyMagenta, 32, 32, 5, "fireballs"),
                              Blend::Alpha, art::PaintFireball));
    // Four cells of 128 to a row put the nine cells on three rows, with the last one alone at the
    // start of the third.
    out.push_back(EffectSheet(Cells(Folder(7) + "5.png", 512, 512, kKeyBlack, 128, 128, 9, "fireball glow"),
                              Blend::Add, art::PaintFireballGlow));
    out.push_back(EffectSheet(Cells(Folder(7) + "6.png", 256, 64, kKeyMagenta, 32, 64, 5, "chain links"),
                              Blend::Alpha, art::PaintChainLink));
    out.push_back(EffectSheet(Cells(Folder(7) + "7.png", 128, 128, kKeyMagenta, 90, 80, 1, "chain hold"),
                              Blend::Alpha, art::PaintChainHold));
    out.push_back(EffectSheet(Cells(Folder(7) + "8.png", 256, 64, kKeyMagenta, 64, 64, 4, "chain burst"),
                              Blend::Alpha, art::PaintChainBurst));
    // Eight cells to a row put 41 cells on six rows, 192 texels high, with one cell on the last.
    out.push_back(EffectSheet(Cells(Folder(7) + "9.png", 256, 256, kKeyMagenta, 32, 32, 41, "fireball sparks"),
                              Blend::Alpha, art::PaintSpark));

    out.push_back(EffectSheet(Cells(Folder(8) + "3.png", 256, 16, kKeyMagenta, 16, 16, 15, "small rocks"),
                              Blend::Alpha, art::PaintSmallRock));
    // 24 does not divide 256: ten cells take 240 texels, the last 16 columns stay unused, and the
    // eleventh cell starts the second row.
    out.push_back(EffectSheet(Cells(Folder(8) + "4.png", 256, 64, kKeyMagenta, 24, 24, 11, "big rocks"),
                              Blend::Alpha, art::PaintBigRock));
    out.push_back(EffectSheet(Cells(Folder(8) + "5.png", 128, 256, kKeyMagenta, 128, 200, 1, "tall punch"),
                              Blend::Alpha, art::PaintTallPunch));
    out.push_back(EffectSheet(Cells(Folder(8) + "6.png", 256, 128, kKeyMagenta, 256, 80, 1, "wide punch"),
                              Blend::Alpha, art::PaintWidePunch));
    return out;
}

}  // namespace tools

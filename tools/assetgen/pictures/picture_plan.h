// What a picture must be for the code that draws from it: size, colour key,
// cell grid and the region it reads; and the function that draws it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/pictures/canvas.h"

namespace tools {

struct PicturePlan {
    std::string name;       // logical name in the pack
    int width = 0;          // powers of two
    int height = 0;
    ColourKey key = ColourKey::None;
    int cellW = 0;          // cell grid the sprites address, row by row
    int cellH = 0;          // across the whole width; 0 when addressed by
    int cells = 0;          // texel rectangles or as a whole
    int contentW = 0;       // region read, at the top left
    int contentH = 0;
    std::string depicts;    // short description, written on placeholders
    std::string text;       // what the picture spells, drawn large over the region
    std::vector<std::string> cellLabels;  // what each cell shows, drawn large in it
    int labelWidth = 0;     // cell width the labels must fit in (0: the whole cell)
};

// Draws the picture onto a canvas of the plan's size.
using PictureDrawer = std::function<void(Canvas&, const PicturePlan&)>;
// Makes the finished picture on an ARGB32 surface of its own (the caller
// destroys it); the surface must come out at the plan's size.
using PictureMaker = std::function<cairo_surface_t*()>;

// One picture and its drawing, in one of the two ways.
struct PictureEntry {
    PictureEntry(PicturePlan p, PictureDrawer d) : plan(std::move(p)), draw(std::move(d)) {}
    PictureEntry(PicturePlan p, PictureMaker m) : plan(std::move(p)), make(std::move(m)) {}

    PicturePlan plan;
    PictureDrawer draw;
    PictureMaker make;
};

// The entry's PNG file, or the fault that stops the build: a planned
// picture without a drawing, or a finished picture that came out missing
// or at another size than its plan.
struct DrawnPicture {
    Bytes png;
    std::string fault;  // empty when drawn
};
DrawnPicture DrawPicture(const PictureEntry& entry);

// A plan whose content is the whole picture.
PicturePlan Whole(std::string name, int w, int h, ColourKey key, std::string depicts);
// A plan with a cell grid; content covers the cells used.
PicturePlan Cells(std::string name, int w, int h, ColourKey key, int cellW, int cellH, int cells,
                  std::string depicts);
// A plan whose read region is smaller than the picture.
PicturePlan Region(std::string name, int w, int h, ColourKey key, int contentW, int contentH,
                   std::string depicts);

// Short names for the keys in the families' tables.
constexpr ColourKey kKeyMagenta = ColourKey::Magenta;
constexpr ColourKey kKeyBlack = ColourKey::Black;
constexpr ColourKey kKeyGreen = ColourKey::Green;

// The same plan spelling `text`, or with a label per cell.
PicturePlan Spelling(PicturePlan plan, std::string text);
PicturePlan Labelled(PicturePlan plan, std::vector<std::string> labels, int labelWidth = 0);
// "0".."9"
std::vector<std::string> DigitLabels();

// The honest placeholder: key background, the read region and cell grid
// outlined, cells numbered, and what the picture is to show.
void DrawPlaceholder(Canvas& canvas, const PicturePlan& plan);

// Adds a picture drawn as a placeholder.
void AddPlaceholder(std::vector<PictureEntry>& out, PicturePlan plan);

// The picture families, one file each.
// Fighters need each character's body height (the bodyY of its record):
// the drawn feet stand bodyY texels below the middle of a body cell. Their
// designs and poses are read from the tools folder; faults go to `errors`.
// With `contactSheets`, one review sheet per fighter ("01.png".."08.png",
// not part of the pack) is added there, to be drawn after the pictures.
std::vector<PictureEntry> FighterPictures(const std::string& toolsFolder, const std::vector<int>& bodyHeights,
                                          std::vector<std::string>& errors,
                                          std::vector<PictureEntry>* contactSheets = nullptr);
// Each character's own effect sheets, 3.png and up.
// Character 01's dive is drawn in its design from the tools folder's data,
// at its body height (bodyHeights as for the fighters).
std::vector<PictureEntry> CharaEffectPictures(const std::string& toolsFolder = "",
                                              const std::vector<int>& bodyHeights = {});
std::vector<PictureEntry> StagePictures();
std::vector<PictureEntry> BattlePictures();
std::vector<PictureEntry> MenuPictures();

}  // namespace tools

// What a picture must be for the code that draws from it: size, colour key,
// cell grid and the region it reads; and the function that draws it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/pictures/canvas.h"

namespace tools {

struct PictureSpec {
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

using PictureDrawer = std::function<void(Canvas&, const PictureSpec&)>;

struct PictureEntry {
    PictureSpec spec;
    PictureDrawer draw;
};

// A spec whose content is the whole picture.
PictureSpec Whole(std::string name, int w, int h, ColourKey key, std::string depicts);
// A spec with a cell grid; content covers the cells used.
PictureSpec Cells(std::string name, int w, int h, ColourKey key, int cellW, int cellH, int cells,
                  std::string depicts);
// A spec whose read region is smaller than the picture.
PictureSpec Region(std::string name, int w, int h, ColourKey key, int contentW, int contentH,
                   std::string depicts);

// Short names for the keys in the families' tables.
constexpr ColourKey kKeyMagenta = ColourKey::Magenta;
constexpr ColourKey kKeyBlack = ColourKey::Black;
constexpr ColourKey kKeyGreen = ColourKey::Green;

// The same spec spelling `text`, or with a label per cell.
PictureSpec Spelling(PictureSpec spec, std::string text);
PictureSpec Labelled(PictureSpec spec, std::vector<std::string> labels, int labelWidth = 0);
// "0".."9"
std::vector<std::string> DigitLabels();

// The honest placeholder: key background, the read region and cell grid
// outlined, cells numbered, and what the picture is to show.
void DrawPlaceholder(Canvas& canvas, const PictureSpec& spec);

// Adds a picture drawn as a placeholder.
void AddPlaceholder(std::vector<PictureEntry>& out, PictureSpec spec);

// The picture families, one file each.
// Fighters need each character's body height (the bodyY of its record):
// the drawn feet stand bodyY texels below the middle of a body cell.
std::vector<PictureEntry> FighterPictures(const std::vector<int>& bodyHeights);
std::vector<PictureEntry> StagePictures();
std::vector<PictureEntry> BattlePictures();
std::vector<PictureEntry> MenuPictures();

}  // namespace tools

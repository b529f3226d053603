// A Cairo drawing surface for one picture, with the helpers every picture
// family shares: colour-key backgrounds, cell grids, text and PNG output.
#pragma once

#include <cairo.h>

#include <string>

#include "tools/assetgen/colour.h"
#include "tools/common/file_io.h"

namespace tools {

// The colour the game turns transparent when it loads the picture.
enum class ColourKey { None, Black, Magenta, Green };

enum class TextAlign { Left, Centre, Right };

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Fills the whole picture with the opaque key colour (transparent black
    // when there is no key); over a key colour later drawing has hard edges.
    void FillKey(ColourKey key);
    void FillRect(double x, double y, double w, double h, Rgba colour);
    // A one-texel outline just inside the rectangle.
    void OutlineRect(double x, double y, double w, double h, Rgba colour);
    // Outlines `count` cells of w x h laid row by row across the picture, as
    // the game's sprites number them, and writes each cell's number.
    void CellGrid(int cellW, int cellH, int count, Rgba line, Rgba label);
    // Text in the IPA P Gothic face, `pixelSize` high, baseline-independent:
    // (x, y) is the top of the text box at the given alignment.
    void Text(double x, double y, double pixelSize, const std::string& utf8, Rgba colour,
              TextAlign align = TextAlign::Left, bool bold = false);
    // Text scaled to fill the box (x, y, w, h), centred.
    void TextInBox(double x, double y, double w, double h, const std::string& utf8, Rgba colour,
                   bool bold = true);

    // Nudges every pixel of the rectangle that is exactly the opaque key
    // colour off it, so that drawn content never turns transparent.
    void ReplaceKeyColour(int x, int y, int w, int h, ColourKey key);

    // Asks the PNG to give every fully transparent pixel the colour of the
    // nearest drawn one, so that filtering and mip levels blend toward the
    // drawing's own edge colour instead of a black fringe.
    void BleedIntoTransparency() { bleed_ = true; }
    // Trades file size for speed (review pictures outside the pack).
    void FastCompression() { fast_ = true; }

    // The PNG file of the picture.
    Bytes EncodePng() const;

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
    int width_;
    int height_;
    bool hardEdges_ = false;
    bool bleed_ = false;
    bool fast_ = false;
};

// An opaque colour that is never exactly the key colour.
Rgba KeySafe(Rgba colour, ColourKey key);

}  // namespace tools

// A Cairo drawing surface for one picture, with the helpers every picture
// family shares: colour-key backgrounds, cell grids, text and PNG output.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/file_io.h"

namespace tools {

// The colour the game turns transparent when it loads the picture.
enum class ColourKey { None, Black, Magenta, Green };

struct Rgba {
    double r, g, b, a = 1.0;
};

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

    // Replaces what was drawn with straight (not premultiplied) RGBA bytes,
    // row by row, so that transparent texels can keep a colour: smoothly
    // sampled pictures need their edge colour spread under the clear texels
    // around them, which a premultiplied surface cannot hold.
    void SetStraightPixels(std::vector<std::uint8_t> rgba);

    // The PNG file of the picture.
    Bytes EncodePng() const;

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
    int width_;
    int height_;
    bool hardEdges_ = false;
    std::vector<std::uint8_t> straight_;  // when set, what the PNG holds
};

// A PNG file of straight RGBA bytes, row by row (empty on failure).
Bytes EncodeStraightPng(int width, int height, const std::vector<std::uint8_t>& rgba);

// An opaque colour that is never exactly the key colour.
Rgba KeySafe(Rgba colour, ColourKey key);

}  // namespace tools

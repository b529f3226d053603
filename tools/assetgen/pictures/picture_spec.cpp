// Picture specs and the placeholder every family can fall back to.
#include "tools/assetgen/pictures/picture_spec.h"

#include <algorithm>

namespace tools {

// Builds picture specs and draws the placeholder that shows a spec's layout. Region fills the
// fields every spec has; Whole calls it with the full size as content, and Cells calls it with the
// area its grid covers before adding the grid. Spelling and Labelled change only the words of a
// spec passed by value, so the caller's copy stays as it was. DrawPlaceholder takes everything it
// paints from the spec, choosing between grid and single region by whether cells is above 0.
PictureSpec Whole(std::string name, int w, int h, ColourKey key, std::string depicts) {
    return Region(std::move(name), w, h, key, w, h, std::move(depicts));
}

PictureSpec Cells(std::string name, int w, int h, ColourKey key, int cellW, int cellH, int cells,
                  std::string depicts) {
    // At least 1, because the row count below divides by it; cellW must be non-zero for the same
    // reason.
    const int perRow = std::max(1, w / cellW);
    // Adding perRow - 1 before dividing rounds a part-filled last row up to a whole one. Ten 64x80
    // cells in a 512 wide picture: 8 per row, (10 + 7) / 8 = 2 rows, so 512x160.
    PictureSpec spec = Region(std::move(name), w, h, key, std::min(cells, perRow) * cellW,
                              ((cells + perRow - 1) / perRow) * cellH, std::move(depicts));
    spec.cellW = cellW;
    spec.cellH = cellH;
    spec.cells = cells;
    return spec;
}

PictureSpec Region(std::string name, int w, int h, ColourKey key, int contentW, int contentH,
                   std::string depicts) {
    PictureSpec spec;
    spec.name = std::move(name);
    spec.width = w;
    spec.height = h;
    spec.key = key;
    spec.contentW = contentW;
    spec.contentH = contentH;
    spec.depicts = std::move(depicts);
    return spec;
}

PictureSpec Spelling(PictureSpec spec, std::string text) {
    spec.text = std::move(text);
    return spec;
}

// labelWidth narrows only the box the labels are fitted into; the grid keeps its cell size. 0
// means the full cell width.
PictureSpec Labelled(PictureSpec spec, std::vector<std::string> labels, int labelWidth) {
    spec.cellLabels = std::move(labels);
    spec.labelWidth = labelWidth;
    return spec;
}

std::vector<std::string> DigitLabels() {
    std::vector<std::string> digits;
    for (int d = 0; d <= 9; ++d) digits.push_back(std::to_string(d));
    return digits;
}

// Stores the function with the spec; nothing is painted until the entry is drawn.
void AddPlaceholder(std::vector<PictureEntry>& out, PictureSpec spec) {
    out.push_back({std::move(spec), DrawPlaceholder});
}

void DrawPlaceholder(Canvas& canvas, const PictureSpec& spec) {
    canvas.FillKey(spec.key);
    // One test picks all three colours, so outlines, captions and grid contrast with the key
    // ground together.
    const bool darkKey = spec.key == ColourKey::Black || spec.key == ColourKey::None;
    const Rgba line = darkKey ? Rgba{0.55, 0.75, 1.0} : Rgba{0.15, 0.15, 0.35};
    const Rgba label = darkKey ? Rgba{1.0, 1.0, 0.6} : Rgba{0.05, 0.05, 0.05};
    const Rgba region = darkKey ? Rgba{0.3, 0.9, 0.3} : Rgba{0.0, 0.45, 0.0};
    // What the picture shows, white so that tinted sprites take their colour.
    const Rgba glyph = KeySafe(Rgba{1.0, 1.0, 1.0}, spec.key);
    if (spec.cells > 0) {
        // Must agree with the row length used in Cells, or labels would land outside the region
        // computed there.
        const int perRow = std::max(1, spec.width / spec.cellW);
        const int labelW = spec.labelWidth > 0 ? spec.labelWidth : spec.cellW;
        // Extra labels beyond the cell count are ignored, and cells beyond the last label get no
        // text.
        for (std::size_t i = 0; i < spec.cellLabels.size() && i < static_cast<std::size_t>(spec.cells); ++i) {
            const int x = static_cast<int>(i % perRow) * spec.cellW;
            const int y = static_cast<int>(i / perRow) * spec.cellH;
            canvas.TextInBox(x + labelW * 0.12, y + spec.cellH * 0.15, labelW * 0.76, spec.cellH * 0.7,
                             spec.cellLabels[i], glyph);
        }
        // Drawn after the labels, so that the grid stays visible over large text.
        canvas.CellGrid(spec.cellW, spec.cellH, spec.cells, line, label);
    } else {
        if (!spec.text.empty())
            canvas.TextInBox(spec.contentW * 0.05, spec.contentH * 0.1, spec.contentW * 0.9, spec.contentH * 0.8,
                             spec.text, glyph);
        // Outlines only the part that is read, which may be smaller than the picture.
        canvas.OutlineRect(0, 0, spec.contentW, spec.contentH, region);
    }
    // The limits keep captions legible on small regions and modest on large ones: a shorter side
    // of 40 gives 5, raised to 6.
    const double size = std::clamp(std::min(spec.contentW, spec.contentH) / 8.0, 6.0, 14.0);
    // Needs room for two lines of text in height. A label list counts as words even if its strings
    // are empty.
    if (spec.text.empty() && spec.cellLabels.empty() && spec.contentH >= 2 * size && spec.contentW >= 24) {
        cairo_save(canvas.cr());
        cairo_rectangle(canvas.cr(), 0, 0, spec.contentW, spec.contentH);
        // Centred text can overhang on both sides, so it is cut to the read region; the restore
        // below lifts the clip again.
        cairo_clip(canvas.cr());
        canvas.Text(spec.contentW / 2.0, spec.contentH - size - 3, size, spec.depicts, label, TextAlign::Centre);
        cairo_restore(canvas.cr());
    }
}

}  // namespace tools

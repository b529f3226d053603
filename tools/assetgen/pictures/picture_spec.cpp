// Picture specs and the placeholder every family can fall back to.
#include "tools/assetgen/pictures/picture_spec.h"

#include <algorithm>

namespace tools {

PictureSpec Whole(std::string name, int w, int h, ColourKey key, std::string depicts) {
    return Region(std::move(name), w, h, key, w, h, std::move(depicts));
}

PictureSpec Cells(std::string name, int w, int h, ColourKey key, int cellW, int cellH, int cells,
                  std::string depicts) {
    const int perRow = std::max(1, w / cellW);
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

void AddPlaceholder(std::vector<PictureEntry>& out, PictureSpec spec) {
    out.push_back({std::move(spec), DrawPlaceholder});
}

void DrawPlaceholder(Canvas& canvas, const PictureSpec& spec) {
    canvas.FillKey(spec.key);
    const bool darkKey = spec.key == ColourKey::Black || spec.key == ColourKey::None;
    const Rgba line = darkKey ? Rgba{0.55, 0.75, 1.0} : Rgba{0.15, 0.15, 0.35};
    const Rgba label = darkKey ? Rgba{1.0, 1.0, 0.6} : Rgba{0.05, 0.05, 0.05};
    const Rgba region = darkKey ? Rgba{0.3, 0.9, 0.3} : Rgba{0.0, 0.45, 0.0};
    if (spec.cells > 0) {
        canvas.CellGrid(spec.cellW, spec.cellH, spec.cells, line, label);
    } else {
        canvas.OutlineRect(0, 0, spec.contentW, spec.contentH, region);
    }
    const double size = std::clamp(std::min(spec.contentW, spec.contentH) / 8.0, 6.0, 14.0);
    if (spec.contentH >= 2 * size && spec.contentW >= 24) {
        cairo_save(canvas.cr());
        cairo_rectangle(canvas.cr(), 0, 0, spec.contentW, spec.contentH);
        cairo_clip(canvas.cr());
        canvas.Text(spec.contentW / 2.0, spec.contentH - size - 3, size, spec.depicts, label, TextAlign::Centre);
        cairo_restore(canvas.cr());
    }
}

}  // namespace tools

// Picture plans and the placeholder every family can fall back to.
#include "tools/assetgen/pictures/picture_plan.h"

#include <algorithm>
#include <string>

namespace tools {

// Builds the plans that describe a picture's size, key, read region and cell grid, and turns an
// entry into PNG bytes or a fault text. Whole and Cells both pass through Region, which fills the
// common fields; Spelling and Labelled take a finished plan by value and hand it back with words
// added, so they can wrap any of the three. DrawPicture then runs the entry's own function, which
// is DrawPlaceholder for entries made by AddPlaceholder.
PicturePlan Whole(std::string name, int w, int h, ColourKey key, std::string depicts) {
    return Region(std::move(name), w, h, key, w, h, std::move(depicts));
}

PicturePlan Cells(std::string name, int w, int h, ColourKey key, int cellW, int cellH, int cells,
                  std::string depicts) {
    // A cell wider than the picture would give 0 here and a division by zero below, hence the
    // floor of 1. cellW itself must not be 0.
    const int perRow = std::max(1, w / cellW);
    // The region is as wide as the fullest row and as high as the rows used, rounded up. Seven
    // 40x40 cells in a 512 wide picture: 12 per row, so 7 * 40 = 280 wide and (7 + 11) / 12 = 1
    // row, 40 high.
    PicturePlan plan = Region(std::move(name), w, h, key, std::min(cells, perRow) * cellW,
                              ((cells + perRow - 1) / perRow) * cellH, std::move(depicts));
    plan.cellW = cellW;
    plan.cellH = cellH;
    plan.cells = cells;
    return plan;
}

PicturePlan Region(std::string name, int w, int h, ColourKey key, int contentW, int contentH,
                   std::string depicts) {
    PicturePlan plan;
    plan.name = std::move(name);
    plan.width = w;
    plan.height = h;
    plan.key = key;
    plan.contentW = contentW;
    plan.contentH = contentH;
    plan.depicts = std::move(depicts);
    return plan;
}

PicturePlan Spelling(PicturePlan plan, std::string text) {
    plan.text = std::move(text);
    return plan;
}

PicturePlan Labelled(PicturePlan plan, std::vector<std::string> labels, int labelWidth) {
    plan.cellLabels = std::move(labels);
    plan.labelWidth = labelWidth;
    return plan;
}

// Each digit stands at its own index, so as cell labels they put digit d in cell d.
std::vector<std::string> DigitLabels() {
    std::vector<std::string> digits;
    for (int d = 0; d <= 9; ++d) digits.push_back(std::to_string(d));
    return digits;
}

namespace {

std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

DrawnPicture DrawPicture(const PictureEntry& entry) {
    const PicturePlan& plan = entry.plan;
    // Built before any drawing because every fault text below starts with it.
    const std::string planned = plan.name + " is planned at " + Size(plan.width, plan.height);
    Canvas canvas(plan.width, plan.height);
    // A finished surface is checked against the plan and copied; a drawer instead paints straight
    // onto a canvas already at the planned size, so it needs no size check. An entry whose
    // function is empty falls through to the fault at the end.
    if (entry.make) {
        cairo_surface_t* picture = entry.make();
        if (!picture) return {{}, planned + " but its drawing made nothing"};
        // Read before the surface is destroyed, since the fault text still needs both numbers.
        const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
        if (w != plan.width || h != plan.height) {
            cairo_surface_destroy(picture);
            return {{}, planned + " but drawn at " + Size(w, h)};
        }
        cairo_t* cr = canvas.cr();
        cairo_save(cr);
        // SOURCE replaces the canvas texels, alpha included, so the picture's transparency arrives
        // unchanged instead of being blended over what the canvas held.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // The surface belongs to this function once made, so it is released here as well as on the
        // size fault above.
        cairo_surface_destroy(picture);
    } else if (entry.draw) {
        entry.draw(canvas, plan);
    } else {
        return {{}, planned + " but has no drawing"};
    }
    return {canvas.EncodePng(), {}};
}

void AddPlaceholder(std::vector<PictureEntry>& out, PicturePlan plan) {
    out.push_back({std::move(plan), DrawPlaceholder});
}

void DrawPlaceholder(Canvas& canvas, const PicturePlan& plan) {
    canvas.FillKey(plan.key);
    // Without a key the picture gets the same light colours as on black; the other keys get dark
    // ones.
    const bool darkKey = plan.key == ColourKey::Black || plan.key == ColourKey::None;
    const Rgba line = darkKey ? Rgba{0.55, 0.75, 1.0} : Rgba{0.15, 0.15, 0.35};
    const Rgba label = darkKey ? Rgba{1.0, 1.0, 0.6} : Rgba{0.05, 0.05, 0.05};
    const Rgba region = darkKey ? Rgba{0.3, 0.9, 0.3} : Rgba{0.0, 0.45, 0.0};
    // What the picture shows, white so that tinted sprites take their colour.
    const Rgba glyph = KeySafe(Rgba{1.0, 1.0, 1.0}, plan.key);
    if (plan.cells > 0) {
        const int perRow = std::max(1, plan.width / plan.cellW);
        // A narrower label width keeps text inside the part of the cell that every reader sees.
        // With 96 in a 128 wide cell the text box runs from 11.52 to 84.48.
        const int labelW = plan.labelWidth > 0 ? plan.labelWidth : plan.cellW;
        // Stops at the shorter of labels and cells; the cast is sound because cells is above 0 in
        // this branch.
        for (std::size_t i = 0; i < plan.cellLabels.size() && i < static_cast<std::size_t>(plan.cells); ++i) {
            const int x = static_cast<int>(i % perRow) * plan.cellW;
            const int y = static_cast<int>(i / perRow) * plan.cellH;
            canvas.TextInBox(x + labelW * 0.12, y + plan.cellH * 0.15, labelW * 0.76, plan.cellH * 0.7,
                             plan.cellLabels[i], glyph);
        }
        canvas.CellGrid(plan.cellW, plan.cellH, plan.cells, line, label);
    } else {
        if (!plan.text.empty())
            canvas.TextInBox(plan.contentW * 0.05, plan.contentH * 0.1, plan.contentW * 0.9, plan.contentH * 0.8,
                             plan.text, glyph);
        canvas.OutlineRect(0, 0, plan.contentW, plan.contentH, region);
    }
    // An eighth of the region's shorter side, held between 6 and 14: a 256x64 region gives 8, a
    // 320x240 one would give 30 and gets 14.
    const double size = std::clamp(std::min(plan.contentW, plan.contentH) / 8.0, 6.0, 14.0);
    // The description is only a stand-by for plans without words of their own, and is left out
    // where the region is too small to hold it.
    if (plan.text.empty() && plan.cellLabels.empty() && plan.contentH >= 2 * size && plan.contentW >= 24) {
        // The clip cuts a long description at the region's edge; save and restore keep it from
        // limiting later drawing on this canvas.
        cairo_save(canvas.cr());
        cairo_rectangle(canvas.cr(), 0, 0, plan.contentW, plan.contentH);
        cairo_clip(canvas.cr());
        canvas.Text(plan.contentW / 2.0, plan.contentH - size - 3, size, plan.depicts, label, TextAlign::Centre);
        cairo_restore(canvas.cr());
    }
}

}  // namespace tools

// The fighters' pictures: body sheet, overlay sheet, face, figure and name.
// Until the finished art exists the body, figure and face show a plain mannequin in the character's colour,
// standing where the game expects the fighter (facing right, feet on the
// body box's bottom edge), over the numbered cell grid.
#include <cmath>
#include <string>

#include "tools/assetgen/pictures/picture_plan.h"

namespace tools {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Character {
    const char* name;
    Rgba colour;
};

const Character kCharacters[8] = {
    {"レイヴァ", {0.25, 0.45, 0.95}}, {"ミルカ", {0.2, 0.75, 0.35}}, {"ゴルドン", {0.95, 0.55, 0.15}},
    {"セリエ", {0.95, 0.45, 0.75}},   {"バルク", {0.6, 0.42, 0.25}},  {"ピコラ", {0.95, 0.85, 0.2}},
    {"ノクス", {0.55, 0.3, 0.85}},    {"ダガン", {0.55, 0.55, 0.6}},
};

std::string Folder(int chara) { return std::string("graphic\\chara\\0") + std::to_string(chara) + "\\"; }

Rgba Darker(Rgba c, double f) { return {c.r * f + 0.02, c.g * f + 0.02, c.b * f + 0.02, c.a}; }

// A mannequin facing right whose feet stand at (x, feetY), `height` tall.
void DrawMannequin(Canvas& canvas, double x, double feetY, double height, Rgba colour) {
    cairo_t* cr = canvas.cr();
    const double u = height / 10.0;
    const Rgba outline = Darker(colour, 0.35);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto limb = [&](double x0, double y0, double x1, double y1, double width) {
        cairo_set_line_width(cr, width + 1.2);
        cairo_set_source_rgba(cr, outline.r, outline.g, outline.b, 1);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);
        cairo_set_line_width(cr, width);
        cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 1);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);
    };
    const double hip = feetY - 4.2 * u;
    const double shoulder = feetY - 7.4 * u;
    limb(x - 0.3 * u, hip, x - 1.2 * u, feetY - 0.3 * u, 1.1 * u);  // back leg
    limb(x + 0.3 * u, hip, x + 1.3 * u, feetY - 0.3 * u, 1.1 * u);  // front leg
    limb(x, hip, x + 0.2 * u, shoulder, 1.9 * u);                   // body
    limb(x, shoulder + 0.3 * u, x + 2.3 * u, shoulder + 1.2 * u, 0.9 * u);  // front arm, reaching right
    // Head with the eye on the facing side.
    const double headY = feetY - 8.7 * u;
    cairo_arc(cr, x + 0.3 * u, headY, 1.1 * u, 0, 2 * kPi);
    cairo_set_source_rgba(cr, outline.r, outline.g, outline.b, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 1);
    cairo_set_line_width(cr, 0);
    cairo_new_path(cr);
    cairo_arc(cr, x + 0.3 * u, headY, 0.9 * u, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_arc(cr, x + 0.8 * u, headY - 0.1 * u, 0.22 * u, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 0.95, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Body cells of 64x80 texels: the fighter's position is the cell centre
// (32, 40) and its feet stand bodyY texels lower.
PictureDrawer BodySheet(Rgba colour, int bodyY) {
    return [colour, bodyY](Canvas& canvas, const PicturePlan& plan) {
        canvas.FillKey(plan.key);
        const int perRow = plan.width / plan.cellW;
        for (int cell = 0; cell < plan.cells; ++cell) {
            const double x = (cell % perRow) * plan.cellW;
            const double y = (cell / perRow) * plan.cellH;
            DrawMannequin(canvas, x + 32, y + 40 + bodyY, 2.0 * bodyY - 4, colour);
        }
        canvas.CellGrid(plan.cellW, plan.cellH, plan.cells, {0.15, 0.15, 0.35}, {0.05, 0.05, 0.05});
    };
}

// The overlay sheet is read by texel rectangles: a coordinate grid shows where.
void DrawOverlaySheet(Canvas& canvas, const PicturePlan& plan) {
    canvas.FillKey(plan.key);
    for (int y = 0; y < plan.height; y += 80)
        for (int x = 0; x < plan.width; x += 64) {
            canvas.OutlineRect(x, y, 64, std::min(80, plan.height - y), {0.15, 0.15, 0.35});
            canvas.Text(x + 2, y + 1, 8, std::to_string(x) + "," + std::to_string(y), {0.05, 0.05, 0.05});
        }
}

PictureDrawer Figure(Rgba colour) {
    return [colour](Canvas& canvas, const PicturePlan& plan) {
        canvas.FillKey(plan.key);
        // The menus show columns 48..208 and rows 0..188 of it at the least.
        DrawMannequin(canvas, 128, 182, 170, colour);
        canvas.OutlineRect(48, 0, 160, 188, {0.0, 0.45, 0.0});
    };
}

PictureDrawer Face(Rgba colour) {
    return [colour](Canvas& canvas, const PicturePlan& plan) {
        canvas.FillKey(plan.key);
        DrawMannequin(canvas, 27, 169, 160, colour);  // head and shoulders
        canvas.OutlineRect(0, 0, plan.width, plan.height, {0.15, 0.15, 0.35});
    };
}

void AddCommon(std::vector<PictureEntry>& out, int chara, int bodyY) {
    const std::string f = Folder(chara);
    const Character& c = kCharacters[chara - 1];
    // The moves show body cells up to 44.
    out.push_back({Cells(f + "1.png", 512, 512, kKeyMagenta, 64, 80, 48, "body cells"), BodySheet(c.colour, bodyY)});
    // Read by texel rectangles up to 512x480.
    out.push_back({Region(f + "2.png", 512, 512, kKeyMagenta, 512, 512, "overlay poses"), DrawOverlaySheet});
    out.push_back({Whole(f + "face.png", 64, 64, kKeyMagenta, "face"), Face(c.colour)});
    out.push_back({Whole(f + "figure.png", 256, 256, kKeyMagenta, "figure"), Figure(c.colour)});
    AddPlaceholder(out, Spelling(Region(f + "name.png", 256, 64, kKeyMagenta, 160, 64, "name"), c.name));
}

}  // namespace

std::vector<PictureEntry> FighterPictures(const std::vector<int>& bodyHeights) {
    std::vector<PictureEntry> out;
    for (int c = 1; c <= 8; ++c)
        AddCommon(out, c, c <= static_cast<int>(bodyHeights.size()) ? bodyHeights[c - 1] : 34);

    return out;
}

}  // namespace tools

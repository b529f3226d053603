// The fighters' pictures: body sheet, overlay sheet, face, figure and name,
// drawn by the figure renderer from each character's design and poses
// (tools/data/fighter_poses.txt and tools/data/fighterNN.txt), and the
// contact sheets that show every cell and region for review.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/effects/region_effects.h"
#include "tools/assetgen/fighter/fighter_render.h"
#include "tools/assetgen/pictures/picture_plan.h"

namespace tools {
namespace {

// A character with the drawings already made of it, so that the review
// sheets show the pack's own cells without drawing them again.
struct Character : fighter::Character {
    Character() = default;
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;
    ~Character() {
        for (auto& [key, surface] : drawn) cairo_surface_destroy(surface);
    }
    mutable std::map<std::string, cairo_surface_t*> drawn;
};

template <typename Render>
cairo_surface_t* Remembered(const Character& c, const std::string& key, Render&& render) {
    auto it = c.drawn.find(key);
    if (it == c.drawn.end()) it = c.drawn.emplace(key, render()).first;
    return it->second;
}

const char* const kNames[8] = {"レイヴァ", "ミルカ", "ゴルドン", "セリエ", "バルク", "ピコラ", "ノクス", "ダガン"};

constexpr int kBodyCells = 48;  // the moves show body cells up to 47
constexpr int kCellW = 64, kCellH = 80, kCellsPerRow = 8;

std::string Folder(int chara) { return std::string("graphic\\chara\\0") + std::to_string(chara) + "\\"; }

std::vector<std::shared_ptr<const Character>> LoadCharacters(const std::string& toolsFolder,
                                                             const std::vector<int>& bodyHeights,
                                                             std::vector<std::string>& errors) {
    const std::string sharedPath = toolsFolder + "/data/fighter_poses.txt";
    const auto shared = ReadFileText(sharedPath);
    if (!shared) errors.push_back("cannot read " + sharedPath);
    std::vector<std::shared_ptr<const Character>> out;
    for (int c = 1; c <= 8; ++c) {
        char name[32];
        std::snprintf(name, sizeof name, "/data/fighter%02d.txt", c);
        const std::string path = toolsFolder + name;
        const auto own = ReadFileText(path);
        if (!own) errors.push_back("cannot read " + path);
        auto character = std::make_shared<Character>();
        character->fighter = fighter::ReadFighter(shared.value_or(""), sharedPath, own.value_or(""), path, errors);
        character->bodyY = c <= static_cast<int>(bodyHeights.size()) ? bodyHeights[c - 1] : 34;
        out.push_back(character);
    }
    return out;
}

void Blit(Canvas& canvas, cairo_surface_t* picture, double x, double y, double scale = 1) {
    // The picture belongs to the character's remembered drawings.
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    if (scale != 1) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

cairo_surface_t* BodyCell(const Character& c, int cell) {
    return Remembered(c, "cell " + std::to_string(cell), [&] {
        return fighter::RenderPlaced(c, fighter::PoseOf(c, std::to_string(cell)), fighter::Layer::All, kCellW,
                                     kCellH, 32, 40);
    });
}

cairo_surface_t* RegionPicture(const Character& c, const fighter::Region& r) {
    return Remembered(c, "region " + r.name, [&] {
        const fighter::Pose& pose = fighter::PoseOf(c, r.pose);
        const art::RegionEffect own = art::RegionEffectOf(r.pose);
        if (own == art::RegionEffect::None || pose.arcs.empty())
            return fighter::RenderPlaced(c, pose, r.layer, r.w, r.h, r.anchorX, r.anchorY);
        // The region's own effect where the pose's swooshes would be.
        fighter::Pose bare = pose;
        bare.arcs.clear();
        cairo_surface_t* picture = fighter::RenderPlaced(c, bare, r.layer, r.w, r.h, r.anchorX, r.anchorY);
        art::PaintRegionEffect(picture, own, c.fighter.design, pose.arcs, r.anchorX, r.anchorY + c.bodyY);
        return picture;
    });
}

cairo_surface_t* FigurePicture(const Character& c) {
    return Remembered(c, "figure", [&] {
        // The select and winner screens crop columns 48..208 and, with five
        // or more players, rows 0..188: the figure stands in the middle
        // columns with room above its head for the screen's title.
        return fighter::RenderFitted(c, fighter::PoseOf(c, "figure"), 256, 256, 62, 44, 132, 206);
    });
}

// A face deep in a hood lies in its shadow, the eyes glowing out of it.
void ShadeUnderTheHood(cairo_surface_t* face, const fighter::Design& d, double x, double y, double r) {
    cairo_t* cr = cairo_create(face);
    cairo_arc(cr, x + r * 0.15, y + r * 0.1, r * 0.95, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_pattern_t* shadow = cairo_pattern_create_linear(0, y - r, 0, y + r);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0.06, 0.03, 0.12, 0.8);
    cairo_pattern_add_color_stop_rgba(shadow, 0.75, 0.08, 0.05, 0.14, 0.55);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0.08, 0.05, 0.14, 0.2);
    cairo_set_source(cr, shadow);
    cairo_paint(cr);
    cairo_pattern_destroy(shadow);
    cairo_reset_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (double dx : {0.52, 0.2}) {
        const double ex = x + r * dx, ey = y - r * 0.1;
        art::SoftGlow(cr, ex, ey, r * 0.3, {d.eyes.r, d.eyes.g, d.eyes.b, 0.75});
        art::SoftGlow(cr, ex, ey, r * 0.12, {1, 1, 0.95, 1});
    }
    cairo_destroy(cr);
}

// Each face's look, by character: the wizard calm, the gunner and the
// brawlers fierce, the performers grinning, the giant shouting.
const char* const kFaceLooks[8] = {"calm", "fierce", "shout", "grin", "fierce", "grin", "fierce", "shout"};

cairo_surface_t* FacePicture(const Character& c, int chara) {
    return Remembered(c, "face", [&] {
        fighter::Pose pose = fighter::PoseOf(c, "portrait");
        if (chara >= 1 && chara <= 8) pose.expression = kFaceLooks[chara - 1];
        // The head fills the picture, the hat or hair cropped at the top.
        constexpr double kHeadX = 31, kHeadY = 36, kHeadR = 21;
        cairo_surface_t* face = fighter::RenderBust(c, pose, 64, 64, kHeadX, kHeadY, kHeadR);
        if (c.fighter.design.hat == "hood") ShadeUnderTheHood(face, c.fighter.design, kHeadX, kHeadY, kHeadR);
        return face;
    });
}

// Drawn pictures are on real transparency: the key colour never appears
// opaque, and the transparent texels carry their neighbours' colour.
void Finish(Canvas& canvas, const PicturePlan& plan) {
    canvas.ReplaceKeyColour(0, 0, plan.width, plan.height, plan.key);
    canvas.BleedIntoTransparency();
}

PictureDrawer BodySheet(std::shared_ptr<const Character> c) {
    return [c](Canvas& canvas, const PicturePlan& plan) {
        canvas.FillKey(ColourKey::None);
        for (int cell = 0; cell < plan.cells; ++cell)
            Blit(canvas, BodyCell(*c, cell), (cell % kCellsPerRow) * kCellW, (cell / kCellsPerRow) * kCellH);
        Finish(canvas, plan);
    };
}

PictureDrawer OverlaySheet(std::shared_ptr<const Character> c) {
    return [c](Canvas& canvas, const PicturePlan& plan) {
        canvas.FillKey(ColourKey::None);
        for (const fighter::Region& r : c->fighter.regions) Blit(canvas, RegionPicture(*c, r), r.x, r.y);
        Finish(canvas, plan);
    };
}

PictureDrawer Figure(std::shared_ptr<const Character> c) {
    return [c](Canvas& canvas, const PicturePlan& plan) {
        canvas.FillKey(ColourKey::None);
        Blit(canvas, FigurePicture(*c), 0, 0);
        Finish(canvas, plan);
    };
}

PictureDrawer Face(std::shared_ptr<const Character> c, int chara) {
    return [c, chara](Canvas& canvas, const PicturePlan& plan) {
        canvas.FillKey(ColourKey::None);
        Blit(canvas, FacePicture(*c, chara), 0, 0);
        Finish(canvas, plan);
    };
}

PictureDrawer Name(std::shared_ptr<const Character> c, std::string name) {
    return [c, name](Canvas& canvas, const PicturePlan& plan) {
        canvas.FillKey(ColourKey::None);
        cairo_t* cr = canvas.cr();
        const art::Rgba main = c->fighter.design.main;
        const art::CelTones tones = art::TonesOf(main);
        PangoRectangle ink;
        const char* font = "IPAPGothic Bold 40px";
        g_object_unref(art::NewTextLayout(cr, name, font, ink));
        // Fitted inside the read region with a margin, so neighbouring
        // names keep a gap between them, and clear of its left part, where
        // the screens put the player's badge.
        constexpr double kBadgeRoom = 42, kRightMargin = 12;
        const double room = plan.contentW - kBadgeRoom - kRightMargin;
        const double scale = std::min(room / std::max(1, ink.width), 40.0 / std::max(1, ink.height));
        cairo_save(cr);
        cairo_translate(cr, kBadgeRoom + room / 2, plan.contentH / 2.0);
        cairo_scale(cr, scale, scale);
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, -ink.height / 2.0, 0, ink.height / 2.0);
        cairo_pattern_add_color_stop_rgb(fill, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(fill, 0.55, tones.light.r, tones.light.g, tones.light.b);
        cairo_pattern_add_color_stop_rgb(fill, 1, main.r, main.g, main.b);
        // A dark outline inside a pale rim: the name reads over its own
        // figure's colours, light or dark.
        const art::Rgba outline = art::Mix(tones.line, {0.03, 0.02, 0.06, 1}, 0.7);
        art::DrawTextCenteredPattern(cr, name, font, 0, 0, fill, {1, 0.98, 0.92, 1}, 6.4 / scale);
        art::DrawTextCenteredPattern(cr, name, font, 0, 0, fill, outline, 4.2 / scale);
        cairo_pattern_destroy(fill);
        cairo_restore(cr);
        Finish(canvas, plan);
    };
}

constexpr int kSheetW = 1136;

// Where a review sheet puts each overlay region (at twice its size, rows
// below the body cells), and the sheet's height with the portraits below.
struct SheetLayout {
    std::vector<std::pair<double, double>> regionAt;
    double portraitsY = 0;
    int height = 0;
};

SheetLayout LayOut(const Character& c) {
    SheetLayout out;
    double x = 8, y = 22 + 6 * 184 + 10, rowH = 0;
    for (const fighter::Region& r : c.fighter.regions) {
        if (x + 2 * r.w > kSheetW - 8) {
            x = 8;
            y += rowH + 24;
            rowH = 0;
        }
        out.regionAt.emplace_back(x, y);
        x += 2 * r.w + 16;
        rowH = std::max(rowH, 2.0 * r.h);
    }
    out.portraitsY = y + rowH + 30;
    out.height = static_cast<int>(out.portraitsY) + 264;
    return out;
}

// A review sheet: every body cell and overlay region at twice its size
// with its number or name beside it, on a checked ground.
PictureDrawer ContactSheet(std::shared_ptr<const Character> c, int chara) {
    return [c, chara](Canvas& canvas, const PicturePlan& plan) {
        for (int y = 0; y < plan.height; y += 16)
            for (int x = 0; x < plan.width; x += 16)
                canvas.FillRect(x, y, 16, 16, ((x + y) / 16) % 2 ? Rgba{0.42, 0.45, 0.5} : Rgba{0.5, 0.53, 0.58});
        const Rgba label{1, 1, 0.85};
        for (int cell = 0; cell < kBodyCells; ++cell) {
            const double x = 8 + (cell % kCellsPerRow) * 140, y = 22 + (cell / kCellsPerRow) * 184;
            canvas.Text(x, y - 18, 14, std::to_string(cell), label, TextAlign::Left, true);
            canvas.OutlineRect(x - 1, y - 1, 130, 162, {0.25, 0.27, 0.32});
            Blit(canvas, BodyCell(*c, cell), x, y, 2);
        }
        const SheetLayout layout = LayOut(*c);
        for (std::size_t i = 0; i < c->fighter.regions.size(); ++i) {
            const fighter::Region& r = c->fighter.regions[i];
            const auto [x, y] = layout.regionAt[i];
            canvas.Text(x, y - 18, 13, r.name, label, TextAlign::Left, true);
            canvas.OutlineRect(x - 1, y - 1, 2 * r.w + 2, 2 * r.h + 2, {0.25, 0.27, 0.32});
            Blit(canvas, RegionPicture(*c, r), x, y, 2);
        }
        Blit(canvas, FigurePicture(*c), plan.width - 264, layout.portraitsY);
        Blit(canvas, FacePicture(*c, chara), plan.width - 400, layout.portraitsY, 2);
        canvas.FastCompression();
    };
}

}  // namespace

std::vector<PictureEntry> FighterPictures(const std::string& toolsFolder, const std::vector<int>& bodyHeights,
                                          std::vector<std::string>& errors, std::vector<PictureEntry>* contactSheets) {
    std::vector<PictureEntry> out;
    const auto characters = LoadCharacters(toolsFolder, bodyHeights, errors);
    for (int n = 1; contactSheets && n <= 8; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d.png", n);
        contactSheets->push_back(
            {Whole(name, kSheetW, LayOut(*characters[n - 1]).height, ColourKey::None, "contact sheet"),
             ContactSheet(characters[n - 1], n)});
    }
    for (int n = 1; n <= 8; ++n) {
        const std::string f = Folder(n);
        const auto& c = characters[n - 1];
        out.push_back({Cells(f + "1.png", 512, 512, kKeyMagenta, kCellW, kCellH, kBodyCells, "body cells"), BodySheet(c)});
        out.push_back({Region(f + "2.png", 512, 512, kKeyMagenta, 512, 512, "overlay poses"), OverlaySheet(c)});
        out.push_back({Whole(f + "face.png", 64, 64, kKeyMagenta, "face"), Face(c, n)});
        out.push_back({Whole(f + "figure.png", 256, 256, kKeyMagenta, "figure"), Figure(c)});
        out.push_back({Region(f + "name.png", 256, 64, kKeyMagenta, 160, 64, "name"), Name(c, kNames[n - 1])});
    }
    return out;
}

}  // namespace tools

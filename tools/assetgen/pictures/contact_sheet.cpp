// Lays each character's effect sheets out cell by cell (see contact_sheet.h).
#include "tools/assetgen/pictures/contact_sheet.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "tools/assetgen/pictures/picture_plan.h"

namespace tools {
namespace {

// Makes one review image per character from the finished effect PNGs. Each file is decoded with
// its key colour cleared, then Layout runs twice over the same list: first without a context to
// learn the height, then on a surface of that height to draw. Both passes must advance x and y
// alike, so all position changes stay outside the drawing branches. Cells appear at double size
// with their index beside them, over black for opaque sheets and a checkerboard for the rest. A
// sheet is written only when its bytes differ from the file already there.
constexpr int kSheetWidth = 1200;
// Width kept free at the left of each cell for its index.
constexpr int kLabel = 28;
constexpr int kGap = 10;

// The PNG as a premultiplied surface with the key colour made clear; null
// when it does not decode.
cairo_surface_t* DecodeKeyed(const Bytes& png, ColourKey key) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return nullptr;
    // The format has to be set before PNG_IMAGE_SIZE, which works out the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return nullptr;
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    // One above the largest 24-bit colour, so without a key no pixel can match.
    std::uint32_t keyRgb = 0x1000000u;
    if (key == ColourKey::Black) keyRgb = 0;
    if (key == ColourKey::Magenta) keyRgb = 0xFF00FFu;
    if (key == ColourKey::Green) keyRgb = 0x00FF00u;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            std::uint32_t a = p[3];
            const std::uint32_t rgb = static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
            // Only fully opaque texels count as key; with alpha 0 the premultiplied colour below
            // becomes 0 as well.
            if (a == 255 && rgb == keyRgb) a = 0;
            // Cairo expects colour already multiplied by alpha. With rounding, 200 at alpha 128
            // gives (25600 + 127) / 255 = 100.
            auto pre = [a](std::uint32_t v) { return (v * a + 127) / 255; };
            reinterpret_cast<std::uint32_t*>(data + y * stride)[x] =
                a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// Additive sheets are opaque light on black; alpha sheets have clear texels.
bool Opaque(const Bytes& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return false;
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Squares of 8 units start at the box's corner, and the clip trims those that overrun: a box
    // 20 wide gets two full squares and a half one.
    for (int j = 0; j * 8 < h; ++j) {
        for (int i = 0; i * 8 < w; ++i) {
            const double v = (i + j) % 2 ? 0.36 : 0.46;
            cairo_set_source_rgb(cr, v, v, v + 0.03);
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Neither pointer is released by this struct: plan points into the entry list, which must outlive
// it, and picture is destroyed by the function that fills the list.
struct Placed {
    const PicturePlan* plan;
    cairo_surface_t* picture;
    bool additive;
};

// Lays the cells out (or only measures when cr is null); returns the height.
int Layout(cairo_t* cr, const std::vector<Placed>& pictures) {
    int y = kGap;
    for (const Placed& p : pictures) {
        const PicturePlan& plan = *p.plan;
        if (cr) {
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.8);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, 14);
            cairo_move_to(cr, kGap, y + 14);
            // The file name after the last backslash; without one, rfind gives npos, adding 1
            // wraps to 0, and the whole name is kept.
            const std::string title = plan.name.substr(plan.name.rfind('\\') + 1) + "  " + plan.depicts;
            cairo_show_text(cr, title.c_str());
        }
        y += 22;
        // A plan without cells is shown as one block the size of its content.
        const int cellW = plan.cells > 0 ? plan.cellW : plan.contentW;
        const int cellH = plan.cells > 0 ? plan.cellH : plan.contentH;
        const int cells = std::max(1, plan.cells);
        // Cells per row in the source picture, which has nothing to do with how many blocks fit on
        // a line of the sheet.
        const int perRow = std::max(1, plan.width / cellW);
        int x = kGap, rowH = 0;
        for (int i = 0; i < cells; ++i) {
            const int blockW = kLabel + cellW * 2 + kGap;
            // A cell 64 wide makes a block of 28 + 128 + 10 = 166, so seven end at 1172 and the
            // eighth wraps. The second test keeps a block too wide for the sheet from wrapping at
            // the start of a line, which would only add an empty row.
            if (x + blockW > kSheetWidth && x > kGap) {
                x = kGap;
                y += rowH + kGap;
                rowH = 0;
            }
            if (cr) {
                char number[16];
                std::snprintf(number, sizeof number, "%d", i);
                cairo_set_source_rgb(cr, 1, 0.85, 0.3);
                cairo_set_font_size(cr, 12);
                cairo_move_to(cr, x, y + 12);
                cairo_show_text(cr, number);
                const double cx = x + kLabel, cy = y;
                if (p.additive) {
                    cairo_set_source_rgb(cr, 0, 0, 0);
                    cairo_rectangle(cr, cx, cy, cellW * 2, cellH * 2);
                    cairo_fill(cr);
                } else {
                    Checker(cr, cx, cy, cellW * 2, cellH * 2);
                }
                cairo_save(cr);
                // Without this clip the paint below would show the neighbouring cells too.
                cairo_rectangle(cr, cx, cy, cellW * 2, cellH * 2);
                cairo_clip(cr);
                cairo_translate(cr, cx, cy);
                cairo_scale(cr, 2, 2);
                // The offset is in source texels because the scale is already set. With four cells
                // to a row of 64 x 80, cell 5 is column 1, row 1, so the picture moves by -64,
                // -80.
                cairo_set_source_surface(cr, p.picture, -(i % perRow) * cellW, -(i / perRow) * cellH);
                // The filter belongs to the source pattern, so it has to be set again after each
                // new source; nearest keeps enlarged texels sharp.
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                cairo_paint(cr);
                cairo_restore(cr);
            }
            x += blockW;
            rowH = std::max(rowH, cellH * 2);
        }
        y += rowH + 2 * kGap;
    }
    return y;
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Bytes*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool WriteEffectContactSheets(const std::map<std::string, Bytes>& files, const std::string& folder) {
    // Kept for the whole function, since the placed pictures point at plans inside it.
    const std::vector<PictureEntry> entries = CharaEffectPictures();
    bool ok = true;
    for (int chara = 1; chara <= 8; ++chara) {
        const std::string prefix = std::string("graphic\\chara\\0") + std::to_string(chara) + "\\";
        std::vector<Placed> pictures;
        for (const PictureEntry& e : entries) {
            // Searching backward from position 0 can only match there, so this tests whether the
            // name starts with the character's folder.
            if (e.plan.name.rfind(prefix, 0) != 0) continue;
            const auto file = files.find(e.plan.name);
            // Pictures absent from the given files, or that do not decode, are left out without
            // making the result false.
            if (file == files.end()) continue;
            cairo_surface_t* s = DecodeKeyed(file->second, e.plan.key);
            if (s) pictures.push_back({&e.plan, s, Opaque(file->second)});
        }
        // With no pictures this is just the top gap of 10, so a character without files still gets
        // a thin blank sheet.
        const int height = Layout(nullptr, pictures);
        cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height);
        cairo_t* cr = cairo_create(sheet);
        cairo_set_source_rgb(cr, 0.14, 0.15, 0.18);
        cairo_paint(cr);
        Layout(cr, pictures);
        cairo_destroy(cr);
        Bytes png;
        cairo_surface_write_to_png_stream(sheet, Append, &png);
        cairo_surface_destroy(sheet);
        // Safe only after both passes, since the drawing pass still paints from these surfaces.
        for (const Placed& p : pictures) cairo_surface_destroy(p.picture);
        char name[32];
        std::snprintf(name, sizeof name, "/%02d_effects.png", chara);
        const auto old = ReadFileBytes(folder + name);
        // The write stands before && ok, so a failure for one character does not keep later sheets
        // from being written, yet the result stays false.
        if (!(old && *old == png)) ok = WriteFileAtomic(folder + name, png) && ok;
    }
    return ok;
}

}  // namespace tools

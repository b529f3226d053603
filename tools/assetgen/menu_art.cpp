// The finished pictures of the title sequence and the main menu: the title
// background, the title's words and logo, and the main menu's items.
// Lettering is heavy and outlined with a soft glow, on real transparency;
// the background is opaque and never the pure black its key removes.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/art_paint.h"
#include "tools/assetgen/battle_art.h"

namespace art {

namespace {

struct Lettering {
    Rgba top, bottom;  // fill gradient over the box
    Rgba outline;      // dark edge, never pure black
    Rgba glow;         // soft halo around the outline
    double outlineWidth;
    double glowWidth;
};

const Lettering kTitleGold{{1, 1, 0.85}, {1, 0.55, 0.1}, {0.18, 0.04, 0.1}, {1, 0.45, 0.15, 0.5}, 3.5, 9};
const Lettering kTitleBlue{{1, 1, 1}, {0.45, 0.75, 1}, {0.05, 0.08, 0.25}, {0.3, 0.7, 1, 0.5}, 3, 7};
// The menu items are light: the unselected ones are drawn at half alpha.
const Lettering kItem{{1, 1, 1}, {0.8, 0.9, 1}, {0.08, 0.12, 0.3}, {0.35, 0.6, 1, 0.45}, 2.5, 6};
// Captions of the menu screens, drawn in their own colours.
const Lettering kCaption{{1, 1, 0.9}, {1, 0.7, 0.2}, {0.2, 0.06, 0.04}, {1, 0.5, 0.1, 0.45}, 2.5, 5};
// Labels the game tints: white and light grey, so the tint shows true.
const Lettering kTinted{{1, 1, 1}, {0.82, 0.82, 0.82}, {0.1, 0.1, 0.12}, {0.6, 0.6, 0.6, 0.4}, 2, 3};
// The winner's message, on a magenta-keyed picture.
const Lettering kWinMessage{{1, 1, 0.85}, {1, 0.6, 0.1}, {0.25, 0.05, 0.05}, {1, 0.85, 0.3, 0.5}, 3, 8};

// The text's path placed as `sizing` would be with its ink box fitted into
// (x, y, w, h), keeping its aspect and centred there. A prefix of `sizing`
// so lands where its letters stand in the whole word.
void FittedTextPath(cairo_t* cr, const std::string& text, const std::string& sizing,
                    const char* font, double x, double y, double w, double h) {
    PangoRectangle ink;
    g_object_unref(NewTextLayout(cr, sizing, font, ink));
    const double scale = std::min(w / std::max(1, ink.width), h / std::max(1, ink.height));
    PangoRectangle textInk;
    PangoLayout* layout = NewTextLayout(cr, text, font, textInk);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, -ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0);
    pango_cairo_layout_path(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
}

// Lettering in the box, the glow and outline kept inside it; placed as
// `sizing` would be (the text itself when empty).
void PaintLettering(cairo_t* cr, const std::string& text, const char* font, double x, double y,
                    double w, double h, const Lettering& style, const std::string& sizing = "") {
    const double inset = style.glowWidth + style.outlineWidth + 1;
    FittedTextPath(cr, text, sizing.empty() ? text : sizing, font, x + inset, y + inset,
                   w - 2 * inset, h - 2 * inset);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The glow: wide faint strokes, widest first, building a soft falloff.
    for (int ring = 4; ring >= 1; --ring) {
        Rgba glow = style.glow;
        glow.a *= 0.3;
        SetSource(cr, glow);
        cairo_set_line_width(cr, 2 * (style.outlineWidth + style.glowWidth * ring / 4.0));
        cairo_stroke_preserve(cr);
    }
    SetSource(cr, style.outline);
    cairo_set_line_width(cr, 2 * style.outlineWidth);
    cairo_stroke_preserve(cr);

    SetGradientSource(cr, cairo_pattern_create_linear(0, y + inset, 0, y + h - inset),
                      {{0.1, style.top}, {0.9, style.bottom}});
    cairo_fill_preserve(cr);

    GlossInsidePath(cr, y, y + h / 2);
}

const char* const kLatinFont = "DejaVu Sans Bold 100px";
const char* const kLatinOblique = "DejaVu Sans Condensed Bold Oblique 100px";
const char* const kJapaneseFont = "IPAPGothic Bold 100px";

// The title background, 640 x 480 in a 1024 x 512 picture: a night sky
// from deep indigo to a warm horizon, rays and a glow behind the place the
// drink and its ring stand (320, 350), and faint stars above.
cairo_surface_t* MakeTitle() {
    cairo_surface_t* s = NewCanvas(1024, 512);
    const double cx = 320, cy = 350;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const double t = y / 479.0;
            Rgba c = Mix({0.04, 0.03, 0.16}, {0.32, 0.08, 0.3}, SmoothStep(0.1, 0.8, t));
            c = Mix(c, {0.85, 0.35, 0.2}, 0.5 * SmoothStep(0.65, 1.0, t));
            const double dx = x - cx, dy = y - cy;
            const double r = std::sqrt(dx * dx + dy * dy);
            // Sixteen soft rays turning around the centre.
            const double ray = 0.5 + 0.5 * std::cos(16 * std::atan2(dy, dx));
            const double rayFade = SmoothStep(40, 120, r) * (1 - SmoothStep(200, 520, r));
            c = Mix(c, {1, 0.75, 0.45}, 0.18 * ray * ray * rayFade);
            c = Mix(c, {1, 0.9, 0.7}, 0.6 * std::exp(-r * r / (2 * 90.0 * 90.0)));
            // Stars: rare bright lattice points in the upper sky.
            const double n = Noise2(x * 0.9, y * 0.9, 11);
            if (n > 0.93 && t < 0.55) c = Mix(c, {1, 1, 0.95}, (n - 0.93) * 12 * (1 - t / 0.55));
            c.a = 1;
            PutPixel(s, x, y, c);
        }
    }
    return s;
}

cairo_surface_t* MakeWord(int w, int h, int boxW, int boxH, const char* text, const Lettering& style) {
    cairo_surface_t* s = NewCanvas(w, h);
    cairo_t* cr = cairo_create(s);
    PaintLettering(cr, text, kLatinOblique, 0, 0, boxW, boxH, style);
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* MakeWordVesk() { return MakeWord(128, 128, 105, 80, "VESK", kTitleBlue); }
cairo_surface_t* MakeWordOssel() { return MakeWord(128, 128, 105, 65, "OSSEL", kTitleBlue); }

// The second word written letter by letter, one stage per 200 x 170 cell,
// one cell per row; every stage keeps the letters at one size and place.
cairo_surface_t* MakeWordTarn() {
    cairo_surface_t* s = NewCanvas(256, 512);
    cairo_t* cr = cairo_create(s);
    const char* stages[3] = {"T", "TA", "TARN"};
    for (int i = 0; i < 3; ++i)
        PaintLettering(cr, stages[i], kLatinFont, 0, i * 170, 200, 170, kTitleGold, "TARN");
    cairo_destroy(cr);
    return s;
}

// The logo: the name over a smaller, bright "2", in 400 x 210.
cairo_surface_t* MakeLogo() {
    cairo_surface_t* s = NewCanvas(512, 256);
    cairo_t* cr = cairo_create(s);
    PaintLettering(cr, "QUORVENIX", kLatinOblique, 0, 10, 400, 110, kTitleGold);
    PaintLettering(cr, "2", kLatinOblique, 140, 105, 120, 105, kTitleBlue);
    cairo_destroy(cr);
    return s;
}

// The main menu's items in 192 x 64 cells, one per row; cell 3 is unused.
cairo_surface_t* MakeTitleIndex() {
    cairo_surface_t* s = NewCanvas(256, 512);
    cairo_t* cr = cairo_create(s);
    const char* items[5] = {"シングルバトル", "終了", "チームバトル", "", "オプション"};
    for (int i = 0; i < 5; ++i) {
        if (!*items[i]) continue;
        const double w = i == 1 ? 110 : 192;  // a short word stays at the others' height
        // Items on the left arc end at their point, the others start there.
        const double x = i == 1 || i == 4 ? 0 : 192 - w;
        PaintLettering(cr, items[i], kJapaneseFont, x, i * 64 + 4, w, 56, kItem);
    }
    cairo_destroy(cr);
    return s;
}

// A screen-filling background in the top left w x h of the picture: a
// diagonal gradient between two colours, a faint diamond lattice and a soft
// light at the top left. Opaque, and never pure black.
cairo_surface_t* MakeBackdrop(int pictureW, int pictureH, int w, int h, const Rgba& from,
                              const Rgba& to, const Rgba& lattice) {
    cairo_surface_t* s = NewCanvas(pictureW, pictureH);
    // One texel past the region on the right and at the bottom: the screen
    // shows the region magnified twice with the sprites' half-texel offset,
    // so its last column and row of pixels read that far.
    for (int y = 0; y < std::min(h + 1, pictureH); ++y) {
        for (int x = 0; x < std::min(w + 1, pictureW); ++x) {
            Rgba c = Mix(from, to, SmoothStep(0, 1, (x / double(w) + y / double(h)) / 2));
            const double u = std::fmod(x + y + 1000.0, 24) - 12, v = std::fmod(x - y + 1000.0, 24) - 12;
            const double line = 1 - SmoothStep(0.3, 1.4, std::min(std::abs(u), std::abs(v)));
            c = Mix(c, lattice, 0.25 * line);
            const double r2 = double(x) * x + double(y) * y;
            c = Mix(c, {1, 1, 1}, 0.22 * std::exp(-r2 / (2 * 110.0 * 110.0)));
            c = Mix(c, {0.2, 0.2, 0.3}, 0.15 * Noise2(x * 0.15, y * 0.15, 5));
            c.a = 1;
            PutPixel(s, x, y, c);
        }
    }
    return s;
}

cairo_surface_t* MakeMenuBackground() {
    return MakeBackdrop(512, 256, 320, 240, {0.05, 0.07, 0.22}, {0.2, 0.05, 0.25}, {0.4, 0.6, 1});
}

cairo_surface_t* MakeWinnerBackground() {
    return MakeBackdrop(512, 256, 320, 240, {0.3, 0.08, 0.05}, {0.55, 0.35, 0.08}, {1, 0.85, 0.4});
}

cairo_surface_t* MakeCaption(const char* text) {
    cairo_surface_t* s = NewCanvas(256, 64);
    cairo_t* cr = cairo_create(s);
    PaintLettering(cr, text, kJapaneseFont, 0, 4, 256, 56, kCaption);
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* MakeCaptionPlayer() { return MakeCaption("プレイヤー設定"); }
cairo_surface_t* MakeCaptionChara() { return MakeCaption("キャラクター選択"); }
cairo_surface_t* MakeCaptionHonsu() { return MakeCaption("勝利本数"); }
cairo_surface_t* MakeCaptionTeam() { return MakeCaption("チーム分け"); }
cairo_surface_t* MakeCaptionStage() { return MakeCaption("ステージ選択"); }
cairo_surface_t* MakeCaptionEtc() { return MakeCaption("オプション"); }

// Labels in cells laid row by row over a picture `pictureW` wide; each
// label fills at most labelW x cellH at its cell's left. Labels as long as
// `sizing` (a numbered family) take its size, so that all look alike.
cairo_surface_t* MakeLabels(int pictureW, int pictureH, int cellW, int cellH, int labelW,
                            const std::vector<std::string>& labels, const Lettering& style,
                            const std::string& sizing) {
    cairo_surface_t* s = NewCanvas(pictureW, pictureH);
    cairo_t* cr = cairo_create(s);
    const int perRow = pictureW / cellW;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int x = static_cast<int>(i % perRow) * cellW, y = static_cast<int>(i / perRow) * cellH;
        const bool numbered = labels[i].size() == sizing.size();
        PaintLettering(cr, labels[i], kJapaneseFont, x, y, labelW, cellH, style, numbered ? sizing : "");
    }
    cairo_destroy(cr);
    return s;
}

// Control types in 40 x 40 cells: human, computer levels 1 to 5, off.
cairo_surface_t* MakeControlLabels() {
    return MakeLabels(512, 64, 40, 40, 40, {"人", "C1", "C2", "C3", "C4", "C5", "―"}, kTinted, "C8");
}

// Player numbers, one per 128 x 40 row, fitting the 96 texels one screen reads.
cairo_surface_t* MakePlayerLabels() {
    return MakeLabels(128, 512, 128, 40, 96, {"1P", "2P", "3P", "4P", "5P", "6P", "7P", "8P"}, kTinted, "8P");
}

cairo_surface_t* MakeRoundsLabels() {
    return MakeLabels(256, 512, 256, 64, 256,
                      {"1本先取", "2本先取", "3本先取", "4本先取", "5本先取", "6本先取"}, kItem,
                      "8本先取");
}

cairo_surface_t* MakeWinMessage() {
    cairo_surface_t* s = NewCanvas(512, 64);
    cairo_t* cr = cairo_create(s);
    PaintLettering(cr, "WINNER!", kLatinOblique, 0, 0, 320, 64, kWinMessage);
    cairo_destroy(cr);
    return s;
}

// The drink of the title: a stemmed glass of glowing amber liquor in a
// warm halo, 256 x 256 around its centre.
cairo_surface_t* MakeDrink() {
    cairo_surface_t* s = NewCanvas(256, 256);
    // The halo falls to nothing well inside the picture, so no edge of the
    // square shows however the picture is scaled.
    PaintField(s, [](double x, double y) -> Rgba {
        const double r = std::hypot(x - 128, y - 122);
        const double a = 0.55 * std::exp(-std::pow(r / 58, 2)) * (1 - SmoothStep(60, 110, r));
        return a < 1.0 / 255 ? Rgba{0, 0, 0, 0} : Mix({1, 0.8, 0.4, a}, {1, 0.45, 0.12, a}, SmoothStep(0, 90, r));
    });
    cairo_t* cr = cairo_create(s);

    const Rgba glassEdge{0.85, 0.95, 1, 0.9};
    // The bowl, the liquor in its lower part, then the stem and foot.
    auto bowlPath = [cr] {
        cairo_move_to(cr, 78, 48);
        cairo_curve_to(cr, 74, 120, 96, 150, 128, 152);
        cairo_curve_to(cr, 160, 150, 182, 120, 178, 48);
        cairo_close_path(cr);
    };
    bowlPath();
    SetGradientSource(cr, cairo_pattern_create_linear(78, 0, 178, 0),
                      {{0, {0.7, 0.85, 1, 0.35}}, {0.5, {0.9, 0.95, 1, 0.12}}, {1, {0.6, 0.75, 1, 0.35}}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 60, 86, 140, 80);
    SetGradientSource(cr, cairo_pattern_create_linear(0, 86, 0, 152),
                      {{0, {1, 0.85, 0.35}}, {1, {0.75, 0.25, 0.05}}});
    cairo_fill(cr);
    cairo_restore(cr);
    bowlPath();
    SetSource(cr, glassEdge);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 128, 152);
    cairo_line_to(cr, 128, 204);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 128, 208);
    cairo_scale(cr, 40, 9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillThenStroke(cr, {0.75, 0.85, 1, 0.35}, glassEdge, 3);
    // A highlight down the bowl's left side.
    cairo_move_to(cr, 90, 58);
    cairo_curve_to(cr, 88, 100, 98, 124, 110, 136);
    SetSource(cr, {1, 1, 1, 0.7});
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_destroy(cr);
    return s;
}

// The ring the title spins around the drink: a glowing band with notches,
// so that its turning shows.
cairo_surface_t* MakeRing() {
    cairo_surface_t* s = NewCanvas(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const double dx = x + 0.5 - 128, dy = y + 0.5 - 128;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double angle = std::atan2(dy, dx);
            const double band = std::exp(-(r - 112) * (r - 112) / (2 * 5.0 * 5.0));
            const double glow = std::exp(-(r - 112) * (r - 112) / (2 * 14.0 * 14.0));
            const double notch = std::pow(0.5 + 0.5 * std::cos(12 * angle), 8);
            const double inner = std::exp(-(r - 92) * (r - 92) / (2 * 2.0 * 2.0)) * notch;
            const double a = Clamp01(0.95 * band + 0.35 * glow + 0.8 * inner);
            if (a < 1.0 / 255) continue;
            const Rgba c = Mix({0.4, 0.75, 1}, {1, 1, 1}, Clamp01(band + inner));
            PutPixel(s, x, y, {c.r, c.g, c.b, a});
        }
    }
    return s;
}

}  // namespace

}  // namespace art

namespace tools {

std::vector<PictureEntry> MenuPictures() {
    std::vector<PictureEntry> out;
    out.push_back({Region("graphic\\title.png", 1024, 512, kKeyBlack, 640, 480, "title"), art::MakeTitle});
    out.push_back({Whole("graphic\\title_vesk.png", 256, 256, kKeyBlack, "vesk"), art::MakeDrink});
    out.push_back({Whole("graphic\\title_ring.png", 256, 256, kKeyBlack, "ring"), art::MakeRing});
    out.push_back({Spelling(Region("graphic\\titlelogo.png", 512, 256, kKeyBlack, 400, 210, "logo"), "QUORVENIX 2"), art::MakeLogo});
    out.push_back({Spelling(Region("graphic\\titlelogo_vesk.png", 128, 128, kKeyBlack, 105, 80, "word 1"), "VESK"), art::MakeWordVesk});
    out.push_back({Labelled(Cells("graphic\\titlelogo_tarn.png", 256, 512, kKeyBlack, 200, 170, 3, "word 2"), {"T", "TA", "TARN"}), art::MakeWordTarn});
    out.push_back({Spelling(Region("graphic\\titlelogo_ossel.png", 128, 128, kKeyBlack, 105, 65, "word 3"), "OSSEL"), art::MakeWordOssel});
    out.push_back({Labelled(Cells("graphic\\title_index.png", 256, 512, kKeyMagenta, 192, 64, 5, "main menu items"),
                                  {"シングルバトル", "終了", "チームバトル", "", "オプション"}), art::MakeTitleIndex});
    // The menu background shows only its top left 320x240.
    out.push_back({Region("graphic\\menu.png", 512, 256, kKeyBlack, 320, 240, "menu background"), art::MakeMenuBackground});
    out.push_back({Labelled(Cells("graphic\\menu_index_pl.png", 512, 64, kKeyBlack, 40, 40, 7, "control"),
                                  {"人", "C1", "C2", "C3", "C4", "C5", "―"}), art::MakeControlLabels});
    // Read in cells of 96x40 and of 128x40: one cell per row keeps both alike.
    out.push_back({Labelled(Cells("graphic\\menu_index_plnum.png", 128, 512, kKeyBlack, 128, 40, 8, "player"),
                                  {"1P", "2P", "3P", "4P", "5P", "6P", "7P", "8P"}, 96), art::MakePlayerLabels});
    out.push_back({Labelled(Cells("graphic\\menu_index_honsu.png", 256, 512, kKeyBlack, 256, 64, 6, "rounds"),
                                  {"1本先取", "2本先取", "3本先取", "4本先取", "5本先取", "6本先取"}), art::MakeRoundsLabels});
    out.push_back({Spelling(Whole("graphic\\menu_name_player.png", 256, 64, kKeyBlack, "players"), "プレイヤー設定"), art::MakeCaptionPlayer});
    out.push_back({Spelling(Whole("graphic\\menu_name_chara.png", 256, 64, kKeyBlack, "characters"), "キャラクター選択"), art::MakeCaptionChara});
    out.push_back({Spelling(Whole("graphic\\menu_name_honsu.png", 256, 64, kKeyBlack, "rounds"), "勝利本数"), art::MakeCaptionHonsu});
    out.push_back({Spelling(Whole("graphic\\menu_name_team.png", 256, 64, kKeyBlack, "teams"), "チーム分け"), art::MakeCaptionTeam});
    out.push_back({Spelling(Whole("graphic\\menu_name_stage.png", 256, 64, kKeyBlack, "stage"), "ステージ選択"), art::MakeCaptionStage});
    out.push_back({Spelling(Whole("graphic\\menu_name_etc.png", 256, 64, kKeyBlack, "options"), "オプション"), art::MakeCaptionEtc});
    out.push_back({Region("graphic\\intro_back.png", 512, 256, kKeyMagenta, 320, 240, "winner background"), art::MakeWinnerBackground});
    out.push_back({Spelling(Region("graphic\\win_message.png", 512, 64, kKeyMagenta, 320, 64, "winner message"), "WINNER!"), art::MakeWinMessage});
    return out;
}

}  // namespace tools

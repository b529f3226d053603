// Pictures of the heads-up display: digit sets, captions, the status
// panel's bars, marks and badges, the overhead gauge and the player markers.
// Digits and markers are white where the vertex colour tints them, with a
// dark outline that keeps them readable over any stage.
#include "tools/assetgen/battle_art.h"

#include <cmath>
#include <string>

#include "tools/assetgen/art_paint.h"

namespace art {

namespace {

const Rgba kInk{0.06, 0.06, 0.09, 1};  // outlines; never pure black (black key)
const Rgba kWhite{1, 1, 1, 1};

// Ten digits, one per cell, centred in their cells.
cairo_surface_t* MakeDigits(int texW, int texH, int cellW, int cellH, double px, double outline) {
    cairo_surface_t* s = NewCanvas(texW, texH);
    cairo_t* cr = cairo_create(s);
    std::string font = "DejaVu Sans Condensed Bold " + std::to_string(px) + "px";
    for (int d = 0; d < 10; ++d) {
        DrawTextCentered(cr, std::to_string(d), font, d * cellW + cellW / 2.0, cellH / 2.0,
                         kWhite, kInk, outline);
    }
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* MakeNum() { return MakeDigits(256, 32, 16, 32, 25, 1.6); }
cairo_surface_t* MakeGazeNum() { return MakeDigits(256, 32, 16, 24, 20, 1.5); }
cairo_surface_t* MakeGazeNum2() { return MakeDigits(256, 16, 16, 16, 14, 1.2); }

// A caption word with a vertical two-colour fill and a dark outline.
cairo_surface_t* MakeCaption(int texW, int texH, int contentW, int contentH, const char* text,
                             double px, const Rgba& top, const Rgba& bottom, bool italic) {
    cairo_surface_t* s = NewCanvas(texW, texH);
    cairo_t* cr = cairo_create(s);
    std::string font = std::string("DejaVu Sans ") + (italic ? "Bold Oblique " : "Bold ") +
                       std::to_string(px) + "px";
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, contentH);
    cairo_pattern_add_color_stop_rgba(fill, 0.2, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(fill, 0.8, bottom.r, bottom.g, bottom.b, 1);
    DrawTextCenteredPattern(cr, text, font, contentW / 2.0, contentH / 2.0, fill, kInk, 1.3);
    cairo_pattern_destroy(fill);
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* MakeGuard() {
    return MakeCaption(64, 16, 48, 16, "GUARD", 12, {0.85, 0.95, 1}, {0.25, 0.55, 1}, false);
}
cairo_surface_t* MakeTotalDamage() {
    return MakeCaption(64, 16, 64, 16, "DAMAGE", 12, {1, 0.98, 0.6}, {1, 0.62, 0.1}, true);
}
cairo_surface_t* MakeHit() {
    return MakeCaption(64, 32, 64, 32, "HIT", 24, {1, 0.85, 0.4}, {0.95, 0.2, 0.1}, true);
}

// A horizontal bar uniform along x: shaded top to bottom between rows
// top and top + height; the rows outside stay transparent.
cairo_surface_t* MakeBar(int texW, int texH, int top, int height, const Rgba& light,
                         const Rgba& mid, const Rgba& dark) {
    cairo_surface_t* s = NewCanvas(texW, texH);
    for (int y = top; y < top + height; ++y) {
        double t = (y - top + 0.5) / height;
        Rgba c;
        if (y == top || y == top + height - 1) {
            c = Mix(dark, kInk, 0.6);
        } else if (t < 0.3) {
            c = Mix(light, mid, t / 0.3);
        } else {
            c = Mix(mid, dark, (t - 0.3) / 0.7);
        }
        // A thin bright line under the top edge gives the bar a glossy look.
        if (y == top + 2) c = Mix(c, kWhite, 0.5);
        c.a = 1;
        for (int x = 0; x < texW; ++x) PutPixel(s, x, y, c);
    }
    return s;
}

cairo_surface_t* MakeHpBar(int w) {
    return MakeBar(w, 32, 6, 22, {1.0, 1.0, 0.55}, {0.55, 0.95, 0.2}, {0.1, 0.45, 0.08});
}
cairo_surface_t* MakeHpDown(int w) {
    return MakeBar(w, 32, 6, 22, {1.0, 0.75, 0.6}, {0.95, 0.25, 0.15}, {0.5, 0.05, 0.05});
}
cairo_surface_t* MakeGazeHp() { return MakeHpBar(256); }
cairo_surface_t* MakeGazeHp2() { return MakeHpBar(128); }
cairo_surface_t* MakeGazeHpDown() { return MakeHpDown(256); }
cairo_surface_t* MakeGazeHp2Down() { return MakeHpDown(128); }
cairo_surface_t* MakeGazeMp() {
    return MakeBar(256, 32, 3, 14, {0.6, 0.75, 1.0}, {0.2, 0.35, 0.95}, {0.05, 0.1, 0.45});
}
cairo_surface_t* MakeGazeMp2() {
    return MakeBar(256, 32, 3, 14, {0.85, 1.0, 1.0}, {0.2, 0.9, 1.0}, {0.05, 0.4, 0.6});
}
cairo_surface_t* MakeGazeMpDown() {
    return MakeBar(256, 32, 3, 14, {1.0, 0.8, 1.0}, {0.8, 0.35, 0.9}, {0.35, 0.08, 0.45});
}

// Soft light spots, loaded by the battle but not drawn.
cairo_surface_t* MakeGlow(int w, int h) {
    cairo_surface_t* s = NewCanvas(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
            double a = 1 - SmoothStep(0.0, 1.0, std::sqrt(dx * dx + dy * dy));
            if (a < 0.03) a = 0;
            PutPixel(s, x, y, {0.7, 0.95, 1, a});
        }
    }
    return s;
}
cairo_surface_t* MakeMpLight() { return MakeGlow(64, 16); }
cairo_surface_t* MakeMpLightSide() { return MakeGlow(16, 16); }

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int k = 0; k < 10; ++k) {
        double a = -M_PI / 2 + k * M_PI / 5;
        double r = (k % 2) ? inner : outer;
        if (k == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Five won marks (gold stars) left of x 60 and five open marks right of it.
cairo_surface_t* MakeWinPoint() {
    cairo_surface_t* s = NewCanvas(128, 16);
    cairo_t* cr = cairo_create(s);
    for (int i = 0; i < 10; ++i) {
        double cx = i * 12 + 6, cy = 6.3;
        StarPath(cr, cx, cy, 5.6, 2.5);
        if (i < 5) {
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 1, 0, 11);
            cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.97, 0.6);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.55, 0.05);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            SetSource(cr, {0.35, 0.18, 0.02, 1});
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        } else {
            FillThenStroke(cr, {0.15, 0.15, 0.2, 0.55}, {0.75, 0.75, 0.8, 1}, 1.0);
        }
    }
    cairo_destroy(cr);
    return s;
}

// The computer badge: a small dark plate with "COM" on it.
cairo_surface_t* MakeCom() {
    cairo_surface_t* s = NewCanvas(32, 16);
    cairo_t* cr = cairo_create(s);
    RoundedRect(cr, 0.5, 0.5, 31, 11, 3);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 12);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.55, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.18, 0.05);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetSource(cr, {1, 0.9, 0.75, 1});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    DrawTextCentered(cr, "COM", "DejaVu Sans Condensed Bold 9px", 16, 6, kWhite, kInk, 0.8);
    cairo_destroy(cr);
    return s;
}

// Five gauge fills in 8-texel rows at y 4, 20, 36, 52 and 68, 60 wide:
// special, super, full-charge super, recovery and guard.
cairo_surface_t* MakeTGaze() {
    cairo_surface_t* s = NewCanvas(64, 128);
    const Rgba lights[5] = {{1, 0.9, 0.5}, {1, 0.6, 0.8}, {1, 1, 0.85}, {0.7, 1, 0.6}, {0.7, 0.9, 1}};
    const Rgba darks[5] = {{0.9, 0.4, 0.0}, {0.8, 0.05, 0.35}, {0.95, 0.7, 0.1}, {0.1, 0.6, 0.15}, {0.1, 0.3, 0.85}};
    for (int row = 0; row < 5; ++row) {
        int top = 4 + 16 * row;
        for (int y = top; y < top + 8; ++y) {
            double t = (y - top + 0.5) / 8.0;
            Rgba c = Mix(lights[row], darks[row], SmoothStep(0.1, 0.9, t));
            c.a = 1;
            for (int x = 0; x < 60; ++x) PutPixel(s, x, y, c);
        }
    }
    return s;
}

// The gauge frame: 64 x 12 with a hollow inside where the fill shows.
cairo_surface_t* MakeTGazeWaku() {
    cairo_surface_t* s = NewCanvas(64, 16);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 64; ++x) {
            bool outer = x == 0 || x == 63 || y == 0 || y == 11;
            bool inner = x == 1 || x == 62 || y == 1 || y == 10;
            if (outer) PutPixel(s, x, y, kInk);
            else if (inner) PutPixel(s, x, y, {0.9, 0.9, 0.95, 1});
        }
    }
    return s;
}

// The knock-out stamp, "K" and "O" in two 32 x 32 halves: red letters in a
// torn-looking frame, as if stamped.
cairo_surface_t* MakeLose() {
    cairo_surface_t* s = NewCanvas(64, 32);
    cairo_t* cr = cairo_create(s);
    const char* letters[2] = {"K", "O"};
    const Rgba red{0.9, 0.08, 0.08, 1};
    for (int half = 0; half < 2; ++half) {
        double x0 = half * 32;
        RoundedRect(cr, x0 + 2, 2, 28, 28, 4);
        SetSource(cr, red);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        DrawTextCentered(cr, letters[half], "DejaVu Sans Bold 22px", x0 + 16, 16, red,
                         {1, 0.85, 0.8, 1}, 0.8);
    }
    cairo_destroy(cr);
    // Wear: knock holes into the ink so it reads as a rubber stamp.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (Noise2(x * 0.6, y * 0.6, 7) > 0.8) {
                cairo_surface_flush(s);
                PutPixel(s, x, y, {0, 0, 0, 0});
            }
        }
    }
    return s;
}

// Player markers: a white pointer aimed down with the player number cut in
// dark, one 20 x 20 cell per slot.
cairo_surface_t* MakeNaviPl() {
    cairo_surface_t* s = NewCanvas(256, 32);
    cairo_t* cr = cairo_create(s);
    for (int slot = 0; slot < 8; ++slot) {
        double x0 = slot * 20;
        cairo_move_to(cr, x0 + 3, 2);
        cairo_line_to(cr, x0 + 17, 2);
        cairo_line_to(cr, x0 + 17, 12);
        cairo_line_to(cr, x0 + 10, 18.5);
        cairo_line_to(cr, x0 + 3, 12);
        cairo_close_path(cr);
        FillThenStroke(cr, kWhite, kInk, 1.2);
        DrawTextCentered(cr, std::to_string(slot + 1), "DejaVu Sans Condensed Bold 10px",
                         x0 + 10, 7.5, kInk, kInk, 0);
    }
    cairo_destroy(cr);
    return s;
}

// A cursor arrow, loaded by the battle but not drawn.
cairo_surface_t* MakeNaviCursor() {
    cairo_surface_t* s = NewCanvas(32, 32);
    cairo_t* cr = cairo_create(s);
    cairo_move_to(cr, 6, 4);
    cairo_line_to(cr, 26, 16);
    cairo_line_to(cr, 6, 28);
    cairo_close_path(cr);
    FillThenStroke(cr, kWhite, kInk, 1.5);
    cairo_destroy(cr);
    return s;
}

// Eight team badges: a shield in the team's colour with its letter.
cairo_surface_t* MakeTeamIcon() {
    cairo_surface_t* s = NewCanvas(128, 16);
    cairo_t* cr = cairo_create(s);
    const Rgba colours[8] = {{0.9, 0.15, 0.15}, {0.15, 0.35, 0.95}, {0.15, 0.75, 0.2},
                             {0.95, 0.8, 0.1},  {0.8, 0.2, 0.85},  {0.1, 0.8, 0.85},
                             {0.6, 0.85, 0.4},  {0.95, 0.6, 0.35}};
    for (int team = 0; team < 8; ++team) {
        // The shield fills its cell; the letter is as large as it allows,
        // white in a dark outline on the darker shield, so that it still
        // reads when the menu dims an unchosen team.
        double x0 = team * 16;
        cairo_move_to(cr, x0 + 1.5, 1.2);
        cairo_line_to(cr, x0 + 14.5, 1.2);
        cairo_line_to(cr, x0 + 14.5, 8);
        cairo_curve_to(cr, x0 + 14.5, 12, x0 + 10.5, 14, x0 + 8, 15);
        cairo_curve_to(cr, x0 + 5.5, 14, x0 + 1.5, 12, x0 + 1.5, 8);
        cairo_close_path(cr);
        FillThenStroke(cr, Mix(colours[team], {0, 0, 0, 1}, 0.25), kWhite, 1.0);
        std::string letter(1, static_cast<char>('A' + team));
        DrawTextCentered(cr, letter, "DejaVu Sans Bold 10px", x0 + 8, 7.4, kWhite, kInk, 1.6);
    }
    cairo_destroy(cr);
    return s;
}

}  // namespace

}  // namespace art

namespace tools {

void AddBattleHudPictures(std::vector<PictureEntry>& out) {
    out.push_back({Cells("graphic\\num.png", 256, 32, kKeyMagenta, 16, 32, 10, "digits"), art::MakeNum});
    out.push_back({Cells("graphic\\guard.png", 64, 16, kKeyBlack, 48, 16, 1, "GUARD"), art::MakeGuard});
    out.push_back({Cells("graphic\\gazenum.png", 256, 32, kKeyMagenta, 16, 24, 10, "hit digits"), art::MakeGazeNum});
    out.push_back({Cells("graphic\\gazenum2.png", 256, 16, kKeyMagenta, 16, 16, 10, "damage digits"), art::MakeGazeNum2});
    out.push_back({Whole("graphic\\gaze_hp.png", 256, 32, kKeyBlack, "HP"), art::MakeGazeHp});
    out.push_back({Whole("graphic\\gaze_hp2.png", 128, 32, kKeyBlack, "HP"), art::MakeGazeHp2});
    out.push_back({Whole("graphic\\gaze_hpdown.png", 256, 32, kKeyBlack, "HP loss"), art::MakeGazeHpDown});
    out.push_back({Whole("graphic\\gaze_hp2down.png", 128, 32, kKeyBlack, "HP loss"), art::MakeGazeHp2Down});
    out.push_back({Region("graphic\\gaze_mp.png", 256, 32, kKeyBlack, 256, 20, "MP"), art::MakeGazeMp});
    out.push_back({Region("graphic\\gaze_mp2.png", 256, 32, kKeyBlack, 256, 20, "MP charged"), art::MakeGazeMp2});
    out.push_back({Region("graphic\\gaze_mpdown.png", 256, 32, kKeyBlack, 256, 20, "MP loss"), art::MakeGazeMpDown});
    out.push_back({Whole("graphic\\gaze_mplight.png", 64, 16, kKeyBlack, "glow"), art::MakeMpLight});
    out.push_back({Whole("graphic\\gaze_mplight_side.png", 16, 16, kKeyBlack, "glow"), art::MakeMpLightSide});
    out.push_back({Cells("graphic\\winpoint.png", 128, 16, kKeyBlack, 12, 12, 10, "marks"), art::MakeWinPoint});
    out.push_back({Region("graphic\\com.png", 32, 16, kKeyBlack, 32, 12, "COM"), art::MakeCom});
    out.push_back({Whole("graphic\\totaldamege.png", 64, 16, kKeyBlack, "DAMAGE"), art::MakeTotalDamage});
    out.push_back({Whole("graphic\\hit.png", 64, 32, kKeyBlack, "HIT"), art::MakeHit});
    out.push_back({Region("graphic\\tgaze.png", 64, 128, kKeyBlack, 60, 76, "gauges"), art::MakeTGaze});
    out.push_back({Region("graphic\\tgaze_waku.png", 64, 16, kKeyBlack, 64, 12, "frame"), art::MakeTGazeWaku});
    out.push_back({Cells("graphic\\lose.png", 64, 32, kKeyBlack, 32, 32, 2, "KO"), art::MakeLose});
    out.push_back({Cells("graphic\\navi_pl.png", 256, 32, kKeyBlack, 20, 20, 8, "markers"), art::MakeNaviPl});
    out.push_back({Whole("graphic\\navi_cursor.png", 32, 32, kKeyBlack, "cursor"), art::MakeNaviCursor});
    out.push_back({Cells("graphic\\teamicon.png", 128, 16, kKeyBlack, 16, 16, 8, "teams"), art::MakeTeamIcon});
}

}  // namespace tools

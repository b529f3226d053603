// The font set (see font.h).
#include "platform/font.h"

#include "platform/direct3d.h"

// Holds one font object per height and sends begin, draw, measure and end to the one at current_.
// Init needs the graphics device to exist already; a size that could not be made stays null, and
// the calls that use it check for that and return false or 0. Text is drawn only between a
// successful Begin and End.
const int g_fontHeights[FONT_SIZE_COUNT] = {4, 6, 8, 10, 12, 16, 20, 24, 32, 48, 64, 96, 128};
const char* const FONT_FACE_NAME = "ＭＳ Ｐゴシック";
CD3Dfont* g_font = nullptr;

namespace {
constexpr int FONT_WEIGHT_NORMAL = 400;
constexpr int SHIFTJIS_CHARSET = 128;
}  // namespace

CD3Dfont::~CD3Dfont() {
    for (host::Font*& font : fonts_) {
        delete font;
        font = nullptr;
    }
}

bool CD3Dfont::Init() {
    host::GraphicsDevice* device = g_direct3d ? g_direct3d->device : nullptr;
    for (int i = 0; i < FONT_SIZE_COUNT; ++i) {
        host::FontDesc desc{g_fontHeights[i], FONT_WEIGHT_NORMAL, SHIFTJIS_CHARSET, FONT_FACE_NAME};
        fonts_[i] = device ? device->CreateFont(desc) : nullptr;
        if (!fonts_[i]) ReportGraphicsError("CDirect3D::Init:フォント機能は使用出来ません。");
    }
    current_ = 4;
    begun_ = false;
    return true;
}

bool CD3Dfont::Begin() {
    host::Font* font = fonts_[current_];
    if (!font || !font->Begin()) return false;
    begun_ = true;
    return true;
}

bool CD3Dfont::End() {
    host::Font* font = fonts_[current_];
    if (!font || !font->End()) return false;
    begun_ = false;
    return true;
}

void CD3Dfont::Select(int index) {
    if (index < 0 || index >= FONT_SIZE_COUNT) return;
    // End clears begun_, so the flag is saved first, and End must run while current_ still names
    // the old font. If the new size is missing once the old run has ended, DrawText draws nothing
    // until another Begin succeeds.
    bool wasBegun = begun_;
    if (wasBegun) End();
    current_ = index;
    if (wasBegun) Begin();
}

bool CD3Dfont::DrawText(const char* text, int x, int y, int width, int height, std::uint32_t format,
                        D3DCOLOR color) {
    host::Font* font = fonts_[current_];
    if (!begun_ || !font) return false;
    RECT rect{x, y, x + width, y + height};
    return font->DrawText(text ? text : "", rect, format, color);
}

int CD3Dfont::MeasureText(const char* text) {
    host::Font* font = fonts_[current_];
    return font ? font->MeasureText(text ? text : "") : 0;
}

bool CreateFonts(host::Window*) {
    // Frees an earlier set first, so a repeated call does not leak it.
    ReleaseFonts();
    g_font = new CD3Dfont;
    return g_font->Init();
}

bool ReleaseFonts() {
    if (g_font) {
        delete g_font;
        g_font = nullptr;
    }
    return true;
}

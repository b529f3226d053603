// The font set: one Japanese face in thirteen pixel heights, one of them
// current. Within a frame's scene: Begin, any Select and DrawText, End.
#pragma once

#include <cstdint>

#include "host/d3d_types.h"
#include "host/graphics.h"
#include "host/window.h"

constexpr int FONT_SIZE_COUNT = 13;
// Heights in pixels by index.
extern const int g_fontHeights[FONT_SIZE_COUNT];
// The face every size is made of.
extern const char* const FONT_FACE_NAME;

class CD3Dfont {
public:
    CD3Dfont() = default;
    virtual ~CD3Dfont();
    CD3Dfont(const CD3Dfont&) = delete;
    CD3Dfont& operator=(const CD3Dfont&) = delete;

    // Makes every size; each failure logs one line. Always true.
    bool Init();
    bool Begin();
    bool End();
    // An index outside 0..12 is ignored; a begun run moves to the new size.
    void Select(int index);
    // One line of UTF-8 text into the rectangle (x, y, width, height).
    bool DrawText(const char* text, int x, int y, int width, int height, std::uint32_t format,
                  D3DCOLOR color);
    // How far right of x one line of text reaches in the current size; 0
    // when that size is missing.
    int MeasureText(const char* text);

    int GetCurrent() const { return current_; }
    bool IsBegun() const { return begun_; }

private:
    host::Font* fonts_[FONT_SIZE_COUNT] = {};
    int current_ = 4;
    bool begun_ = false;
};

extern CD3Dfont* g_font;

// The window is not used; the set is made on the graphics device.
bool CreateFonts(host::Window* window);
bool ReleaseFonts();

// One item of a menu screen: a line of text or a sprite at a position, with a
// linear slide that screens use to bring their items in and out.
#pragma once

#include <cstdint>
#include <string>

class CD3Dsprite2D;

// Updates a slide takes; a slide between equal ends serves as a wait.
constexpr int MENU_SLIDE_FRAMES = 10;

class CMenuLabel {
public:
    CMenuLabel() = default;
    virtual ~CMenuLabel();
    CMenuLabel(const CMenuLabel&) = delete;
    CMenuLabel& operator=(const CMenuLabel&) = delete;

    // Keeps a copy of the text (UTF-8); null clears it.
    void SetText(const char* newText);
    const char* GetText() const { return hasText ? text.c_str() : nullptr; }
    // Starts a slide at (x0, y0) towards (x1, y1).
    void Slide(float x0, float y0, float x1, float y1);
    // A slide from where the label stands.
    void SlideTo(float x1, float y1);
    // One slide step; screens call it once per update, after their own logic.
    void Update();
    // False only while a slide is under way.
    bool IsFinished() const;
    // Text with the current font at the whole pixel, else the sprite's cell.
    void Draw();

    // Owned; screens create it and set its texture, cells, colour and alpha.
    CD3Dsprite2D* sprite = nullptr;
    // Top left of the text box, or the sprite's origin.
    float x = 0;
    float y = 0;
    std::uint32_t color = 0xFFFFFFFFu;  // ARGB of the text
    // The widest the text may reach right of x, in pixels; text wider in the
    // current font is drawn in the largest smaller size that fits. 0: any.
    int room = 0;

private:
    std::string text;
    bool hasText = false;
    bool sliding = false;  // set by the first slide, never cleared
    float fromX = 0;
    float fromY = 0;
    float toX = 0;
    float toY = 0;
    int slideFrames = MENU_SLIDE_FRAMES;
    int slideCounter = 0;
};

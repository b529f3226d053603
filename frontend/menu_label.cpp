// The menu label.
#include "frontend/menu_label.h"

#include "platform/font.h"
#include "platform/sprite.h"

namespace {

constexpr int TEXT_BOX_WIDTH = 640;
constexpr int TEXT_BOX_HEIGHT = 16;
constexpr std::uint32_t TEXT_FORMAT = 4;

}  // namespace

CMenuLabel::~CMenuLabel() {
    delete sprite;
}

void CMenuLabel::SetText(const char* newText) {
    // Kept apart from the string so that an empty text still counts as text and keeps the sprite
    // from being drawn.
    hasText = newText != nullptr;
    text = hasText ? newText : "";
}

void CMenuLabel::Slide(float x0, float y0, float x1, float y1) {
    // The label jumps to the start at once, so a Draw before the next Update already shows it
    // there.
    x = x0;
    y = y0;
    fromX = x0;
    fromY = y0;
    toX = x1;
    toY = y1;
    slideFrames = MENU_SLIDE_FRAMES;
    slideCounter = 0;
    sliding = true;
}

void CMenuLabel::SlideTo(float x1, float y1) {
    Slide(x, y, x1, y1);
}

void CMenuLabel::Update() {
    if (!sliding) {
        return;
    }
    // For a slide from 0 to 100 over 10 frames, updates one to ten give 0, 10 .. 90; the eleventh
    // lands on exactly 100.
    if (slideCounter < slideFrames) {
        float t = static_cast<float>(slideCounter) / static_cast<float>(slideFrames);
        x = fromX + (toX - fromX) * t;
        y = fromY + (toY - fromY) * t;
        ++slideCounter;
    } else {
        x = toX;
        y = toY;
        // One past slideFrames marks the landing: at slideFrames itself the label is still a step
        // short, and IsFinished stays false.
        slideCounter = slideFrames + 1;
    }
}

bool CMenuLabel::IsFinished() const {
    // A label that never slid counts as finished, so it holds up no wait.
    return !(sliding && slideCounter <= slideFrames);
}

void CMenuLabel::Draw() {
    if (hasText) {
        if (g_font == nullptr || !g_font->Begin()) {
            return;
        }
        const int size = g_font->GetCurrent();
        int fitted = size;
        // Steps down one size index at a time, stopping at 0 even if the text is still too wide.
        if (room > 0) {
            while (fitted > 0 && g_font->MeasureText(text.c_str()) > room) g_font->Select(--fitted);
        }
        // A smaller size sits on the same middle line.
        const int drop = (g_fontHeights[size] - g_fontHeights[fitted]) / 2;
        g_font->DrawText(text.c_str(), static_cast<int>(x), static_cast<int>(y) + drop, TEXT_BOX_WIDTH,
                         TEXT_BOX_HEIGHT, TEXT_FORMAT, color);
        // Restores the caller's size, which the fitting loop may have changed, before the next
        // label draws.
        g_font->Select(size);
        g_font->End();
    } else if (sprite != nullptr) {
        sprite->DrawCell(x, y, 0, false);
    }
}

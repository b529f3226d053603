// A non-negative integer of up to six digits on the screen, one 2D sprite
// per digit cut from a digit picture, coloured, aligned, spaced, scaled and
// faded; placed at a screen point or at a world point seen by the camera.
#pragma once

#include <memory>

#include "world/world_effects.h"

class CD3Dsprite2D;
class CD3Dtexture;

constexpr int NUMBER_MAX_DIGITS = 6;
constexpr int NUMBER_MAX_VALUE = 999999;

// Which digit lies at the x given to SetPosition.
enum NumberAlign { ALIGN_CENTER = 0, ALIGN_RIGHT = 1, ALIGN_LEFT = 2 };

class CNumberSprite {
public:
    CNumberSprite() = default;
    virtual ~CNumberSprite();
    CNumberSprite(const CNumberSprite&) = delete;
    CNumberSprite& operator=(const CNumberSprite&) = delete;

    // Once per number sprite: the quads, the picture's cell grid, the colour.
    virtual void Init(int value, CD3Dtexture* pictureArg, int colorArg, int alignArg,
                      int spacingArg, int digitWidthArg, int digitHeightArg);
    // Screen pixels; call after any value change, the anchor moves with the count.
    virtual void SetPosition(float x, float y, float z);
    // World units, projected through the battle camera.
    virtual void SetWorldPosition(float x, float y, float z);
    virtual void Draw();

    // Clamped to 0..999999.
    void SetValue(int valueArg);
    void SetAlign(int alignArg);
    // Lasts for the next Draw only; callers that scale call it before each.
    void SetScale(float scaleArg);
    // 255 or more leaves the digits as they are.
    void SetAlpha(int alphaArg);

    int GetValue() const { return value; }
    int GetDigitCount() const { return digitCount; }
    float GetDigitX(int i) const { return digitX[i]; }

    std::unique_ptr<CD3Dsprite2D> digits[NUMBER_MAX_DIGITS];
    CD3Dtexture* picture = nullptr;  // borrowed from the texture bank
    float digitX[NUMBER_MAX_DIGITS] = {};
    float digitY[NUMBER_MAX_DIGITS] = {};
    float digitZ[NUMBER_MAX_DIGITS] = {};
    int value = 0;
    int digitCount = 1;
    int color = NUMBER_WHITE;
    int align = ALIGN_CENTER;
    int spacing = 0;  // pixels between digit centres at scale 1
    int digitWidth = 0, digitHeight = 0;
    float scale = 1;
    int alpha = 255;
    float anchor = 0;  // digit position (from the first digit) that lies at x
};

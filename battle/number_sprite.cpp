// The number sprite (see number_sprite.h).
#include "battle/number_sprite.h"

#include "platform/camera.h"
#include "platform/sprite.h"

// Shows a clamped integer as a row of quads, each cut from one digit picture. Init builds all six
// quads and then goes through SetValue, which picks the cells and, through SetAlign, the anchor.
// SetPosition turns anchor, spacing and scale into stored coordinates, and Draw only replays
// those. The order that works is therefore value, scale, position, draw.
CNumberSprite::~CNumberSprite() = default;

void CNumberSprite::Init(int valueArg, CD3Dtexture* pictureArg, int colorArg, int alignArg,
                         int spacingArg, int digitWidthArg, int digitHeightArg) {
    picture = pictureArg;
    align = alignArg;
    color = colorArg;
    spacing = spacingArg;
    digitWidth = digitWidthArg;
    digitHeight = digitHeightArg;
    scale = 1;
    alpha = 255;
    static const int rgb[5][3] = {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {128, 192, 255}, {255, 255, 0}};
    float hw = digitWidth / 2.0f, hh = digitHeight / 2.0f;
    for (auto& digit : digits) {
        digit.reset();
        digit = std::make_unique<CD3Dsprite2D>(-hw, -hh, hw, hh);
        digit->SetTexture(picture);
        digit->SetCellSize(digitWidth, digitHeight);
        // A colour index outside 0..4 leaves the quad's own colour in place.
        if (color >= 0 && color < 5) digit->SetRGB(rgb[color][0], rgb[color][1], rgb[color][2]);
    }
    SetValue(valueArg);
}

void CNumberSprite::SetValue(int valueArg) {
    // The upper clamp keeps digitCount within the six quads. For 305 the count loop sees 30 and 3,
    // giving three digits, and the cells become 3, 0, 5.
    if (valueArg > NUMBER_MAX_VALUE) valueArg = NUMBER_MAX_VALUE;
    if (valueArg < 0) valueArg = 0;
    value = valueArg;
    digitCount = 1;
    for (int rest = value / 10; rest > 0; rest /= 10) ++digitCount;
    // The last quad shows the least significant digit.
    int rest = value;
    for (int i = digitCount - 1; i >= 0; --i) {
        if (digits[i]) digits[i]->SetCell(rest % 10);
        rest /= 10;
    }
    // The anchor depends on digitCount, so it is worked out again here.
    SetAlign(align);
}

void CNumberSprite::SetAlign(int alignArg) {
    align = alignArg;
    if (align == ALIGN_CENTER) anchor = (digitCount - 1) / 2.0f;
    else if (align == ALIGN_RIGHT) anchor = static_cast<float>(digitCount - 1);
    else if (align == ALIGN_LEFT) anchor = 0;
}

void CNumberSprite::SetPosition(float x, float y, float z) {
    for (int i = 0; i < digitCount; ++i) {
        // Three centred digits have anchor 1, so spacing 20 at x 320 gives 300, 320 and 340.
        digitX[i] = (i - anchor) * (spacing * scale) + x;
        digitY[i] = y;
        digitZ[i] = z;
    }
}

void CNumberSprite::SetWorldPosition(float x, float y, float z) {
    D3DXVECTOR3 screen{x, y, z};
    // Without a camera the world coordinates are used as screen pixels.
    if (g_camera) g_camera->Project(&screen, x, y, z);
    SetPosition(screen.x, screen.y, screen.z);
}

void CNumberSprite::SetScale(float scaleArg) {
    scale = scaleArg;
    for (int i = 0; i < digitCount; ++i) {
        if (!digits[i]) continue;
        digits[i]->drawable->ScaleX(scale);
        digits[i]->drawable->ScaleY(scale);
    }
}

void CNumberSprite::SetAlpha(int alphaArg) {
    alpha = alphaArg;
    if (alpha >= 255) return;
    for (int i = 0; i < digitCount; ++i) {
        if (digits[i]) digits[i]->SetAlpha(alpha);
    }
}

void CNumberSprite::Draw() {
    for (int i = 0; i < digitCount; ++i) {
        if (digits[i]) digits[i]->DrawCell(digitX[i], digitY[i], digitZ[i], false);
    }
}

// A screen sprite whose lower edge fades out: opaque down to a band along
// its bottom, clear at the bottom edge, so a picture shown cut short (a
// figure shown to the waist) ends softly instead of in a hard line.
#pragma once

#include "platform/sprite.h"

// The screen rows over which the character select and the winner screen
// fade out a figure shown only to its waist.
constexpr float FIGURE_WAIST_FADE = 44;

class CD3DfadingSprite2D : public CD3Dsprite2D {
public:
    // Corners as for CD3Dsprite2D; the last `fadeHeight` pixels of the
    // quad's height fade from opaque to clear.
    CD3DfadingSprite2D(float x1, float y1, float x2, float y2, float fadeHeight);

    void SetUV(float x1, float y1, float x2, float y2) override;
    void SetCorners(float x1, float y1, float x2, float y2) override;
    void SetColor(int r, int g, int b, int a) override;
    void SetRGB(int r, int g, int b) override;
    void SetAlpha(int a) override;

private:
    // Three rows of two vertices: the top, where the fade starts, the bottom.
    static constexpr int VERTICES = 6;
    // The fraction of the height above the fade.
    float solid_ = 1;
    int r_ = 255, g_ = 255, b_ = 255, a_ = 255;

    void WriteColours();
};

// The battle's screen lettering: the ROUND glyphs and round number, FIGHT,
// WINNER or DRAW, and PAUSE. The battle scene keeps these in its own
// globals and updates, draws and deletes them itself; they never enter the
// world's effect pool.
#pragma once

#include <memory>

#include "world/game_object.h"

class CD3Dsprite2D;
class CEffectShatter;

constexpr int BANNER_COPIES = 6;  // the word and five after-images

// Rounds started in this battle (the scene counts them); the glyphs read it.
extern int g_roundNumber;
// Screen x of the left edge of the ROUND lettering, set by every glyph made.
extern float g_roundTextX;

// FIGHT spinning in from twenty times its size, then growing and fading.
class CFightBanner : public CEffectObject {
public:
    CFightBanner();
    ~CFightBanner() override;
    CFightBanner(const CFightBanner&) = delete;
    CFightBanner& operator=(const CFightBanner&) = delete;

    // Starts the growing exit; later calls do nothing.
    void ZoomOut();
    void Draw() override;
    void DrawLate() override;
    void Behave() override;

    bool zoomingOut = false;
    std::unique_ptr<CD3Dsprite2D> copies[BANNER_COPIES];
    float scales[BANNER_COPIES] = {};
};

// PAUSE pulsing between 1.0 and 1.5 times its size.
class CPauseBanner : public CEffectObject {
public:
    CPauseBanner();
    ~CPauseBanner() override;
    CPauseBanner(const CPauseBanner&) = delete;
    CPauseBanner& operator=(const CPauseBanner&) = delete;

    void Draw() override;
    void Behave() override;

    std::unique_ptr<CD3Dsprite2D> sprite;
    float scale = 1.0f;
    float angle = 270.0f;  // degrees
};

// One letter of ROUND (index 0..4) or one digit place of the round number
// (index 6..10), zooming in with after-images until it bursts.
class CRoundGlyph : public CEffectObject {
public:
    explicit CRoundGlyph(int index);
    ~CRoundGlyph() override;
    CRoundGlyph(const CRoundGlyph&) = delete;
    CRoundGlyph& operator=(const CRoundGlyph&) = delete;

    // Replaces the lettering by its burst; later calls do nothing.
    void Shatter();
    void Draw() override;
    void DrawLate() override;
    void Behave() override;

    bool shattered = false;
    std::unique_ptr<CD3Dsprite2D> copies[BANNER_COPIES];  // none for an empty digit place
    std::unique_ptr<CEffectShatter> shatter;  // not pooled
    int index = 0;
    int cell = 10;  // letter cell, digit value, or 10 for an empty place
    float scales[BANNER_COPIES] = {};
    float x = 0;  // screen x of the glyph's centre
    bool soundPlayed = false;
};

// WINNER (or DRAW) with two trains of echoes sweeping in from both sides.
class CWinnerBanner : public CEffectObject {
public:
    explicit CWinnerBanner(bool isDraw);
    ~CWinnerBanner() override;
    CWinnerBanner(const CWinnerBanner&) = delete;
    CWinnerBanner& operator=(const CWinnerBanner&) = delete;

    void Draw() override;
    void DrawLate() override;

    std::unique_ptr<CD3Dsprite2D> word;
    std::unique_ptr<CD3Dsprite2D> echo;
};

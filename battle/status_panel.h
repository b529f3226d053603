// The head-up block of one fighter at the screen edge: face and player
// number, HP and MP bars with their loss trails, the won-round marks, the
// computer badge, the team icon, the running combo's damage total and hit
// count, and the knock-out stamp. Drawn in screen pixels.
#pragma once

#include <memory>

#include "world/fighter_panel.h"

class CChara;
class CD3Dsprite2D;
class CNumberSprite;

class CStatusPanel : public CFighterPanel {
public:
    // ownerArg is the fighter that holds the panel; never null.
    explicit CStatusPanel(CChara* ownerArg);
    ~CStatusPanel() override;
    CStatusPanel(const CStatusPanel&) = delete;
    CStatusPanel& operator=(const CStatusPanel&) = delete;

    // Animates and draws the panel; resets it first if that never ran.
    void Draw() override;
    // Layout and values for a new round.
    void Reset() override;
    // A gain grows in; a loss leaves a trail for duration + 50 frames.
    void OnHPChange(int amount, int duration) override;
    // A gain grows in; a loss leaves a trail for 50 frames.
    void OnMPChange(int amount) override;
    // A loss adds its shown size to the combo's total and one hit.
    void AddCombo(int amount) override;
    // Status 1 starts the blink of the newest won mark.
    void OnWinPoint(int status) override;

    CChara* owner;  // not owned
    std::unique_ptr<CD3Dsprite2D> numberQuad;
    std::unique_ptr<CD3Dsprite2D> faceQuad;
    std::unique_ptr<CD3Dsprite2D> hpBar;
    std::unique_ptr<CD3Dsprite2D> mpBar;
    std::unique_ptr<CD3Dsprite2D> hpTrailQuad;
    std::unique_ptr<CD3Dsprite2D> mpTrailQuad;
    std::unique_ptr<CD3Dsprite2D> winPointQuad;
    std::unique_ptr<CD3Dsprite2D> comBadge;
    std::unique_ptr<CD3Dsprite2D> teamIcon;  // team mode only
    std::unique_ptr<CD3Dsprite2D> damageCaption;
    std::unique_ptr<CD3Dsprite2D> hitCaption;
    std::unique_ptr<CD3Dsprite2D> stampLeft;
    std::unique_ptr<CD3Dsprite2D> stampRight;
    std::unique_ptr<CNumberSprite> damageNumber;
    std::unique_ptr<CNumberSprite> hitNumber;
    bool initialised;
    float x, y;  // top-left corner
    float width, halfWidth;
    float barLength, barOffset;
    float hpFraction, hpTrailFraction;
    float hpGrowth;  // HP gained and not yet shown
    float hpStep;    // HP animated per frame: max HP / 100
    float hpTrail;   // HP lost and still shown as trail
    int hpTrailWait;
    int damageTotal;
    int hitCount;
    int comboTimer;
    float mpFraction, mpTrailFraction, mpGrowth, mpTrail;
    int mpTrailWait;
    bool secondMpPicture;
    bool greyed;
    int stampState, stampTimer;  // 0 none, 1 left half lands, 2 right half, 3 settle, 4 shown
    float stampRotation[2];
    float stampLeftX, stampRightX, stampLeftY, stampRightY;
    int winBlink;  // -1 off
    int marksShown;

private:
    void TintAll(int r, int g, int b);
    void SetWinPointTexels(int start);
    // The bar's quad cut to a fraction of the bar length; returns the width.
    float DrawBar(CD3Dsprite2D* quad, float fraction, float height, float left, float top);
    // A bar at its fill fraction and its loss trail right behind it; keeps
    // both fractions as drawn.
    void DrawGauge(CD3Dsprite2D* bar, CD3Dsprite2D* trailQuad, float fill, float trail,
                   float max, float height, float top, float& fraction, float& trailFraction);
    void DrawStampHalf(int half);
    void Animate();

    float stampScale[2];  // the halves land from 4 times their size to 1.3
};

// The battle's maker of fighter panels.
std::unique_ptr<CFighterPanel> MakeStatusPanel(CChara* owner);

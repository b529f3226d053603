// Popups over a body in screen pixels at its projected position: the
// damage, heal and MP numbers and the GUARD sign. A popup pops in large,
// shrinks to size, holds, rises and fades. Also the option-driven
// exaggeration of the numbers shown for damage.
#pragma once

#include <memory>

#include "world/game_object.h"
#include "world/world_effects.h"

class CD3Dsprite2D;
class CNumberSprite;

enum PopupPhase {
    POPUP_POP_IN = 0,
    POPUP_HOLD = 1,
    POPUP_RISE = 2,
    POPUP_FADE = 3,
};

class CEffectPopup : public CEffectObject {
public:
    CEffectPopup() = default;
    ~CEffectPopup() override = default;

    // Phases 0 to 2 in the first pass.
    void Draw() override;
    // The fading popup in the late pass, over everything else.
    void DrawLate() override;
    // Steps the phases: 11 frames of pop-in, 80 of hold, 40 of rise, 16 of fade.
    void Behave() override;

    virtual void SetPosition(float x, float y, float z);
    virtual void DrawPopup() {}
    virtual void DrawPopupLate() {}
    virtual void ApplyScale() {}
    virtual void ApplyAlpha() {}

    int phase = POPUP_POP_IN;
    float scale = 1;
    int alpha = 255;
};

// A number in colour 0 white (damage), 2 green (healing) or 3 light blue (MP).
class CEffectDamageNum : public CEffectPopup {
public:
    CEffectDamageNum(float x, float y, float z, int value, int colour);
    ~CEffectDamageNum() override;

    void DrawPopup() override;
    void DrawPopupLate() override;
    void ApplyScale() override;
    void ApplyAlpha() override;

    std::unique_ptr<CNumberSprite> number;
};

// The GUARD sign of a guarded hit.
class CEffectGuard : public CEffectPopup {
public:
    CEffectGuard(float x, float y, float z);
    ~CEffectGuard() override;

    void DrawPopup() override;
    void DrawPopupLate() override;
    void ApplyScale() override;
    void ApplyAlpha() override;

    std::unique_ptr<CD3Dsprite2D> quad;
};

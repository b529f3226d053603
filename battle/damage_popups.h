// Screen-space popups over a body: damage, heal and MP numbers and the GUARD
// sign; and the option-driven exaggeration of the numbers shown for damage.
#pragma once

#include "world/game_object.h"

class CD3Dsprite2D;
class CNumberSprite;

// Phases of a popup.
enum PopupPhase {
    POPUP_POP_IN = 0,
    POPUP_HOLD = 1,
    POPUP_RISE = 2,
    POPUP_FADE = 3,
};

// Pops in large, shrinks, stays, rises and fades; drawn at its screen position.
class CEffectPopup : public CEffectObject {
public:
    CEffectPopup();
    ~CEffectPopup() override;

    void Draw() override;
    void DrawLate() override;
    void Behave() override;
    virtual void SetPosition(float x, float y, float z);
    virtual void DrawPopup();
    virtual void DrawPopupLate();
    virtual void ApplyScale();
    virtual void ApplyAlpha();

    int phase = POPUP_POP_IN;
    float scale = 1.0f;
    int alpha = 255;
};

// A number: colour 0 white for damage, 2 green for healing, 3 light blue for MP.
class CEffectDamageNum : public CEffectPopup {
public:
    CEffectDamageNum(float x, float y, float z, int value, int colour);
    ~CEffectDamageNum() override;

    void DrawPopup() override;
    void DrawPopupLate() override;
    void ApplyScale() override;
    void ApplyAlpha() override;

    CNumberSprite* number = nullptr;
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

    CD3Dsprite2D* quad = nullptr;
};

// The number shown for a damage, a heal or a combo total under the
// damage-exaggeration option.
int ExaggerateDamage(int value);

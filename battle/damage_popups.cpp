// Damage and guard popups (see damage_popups.h).
#include "battle/damage_popups.h"

#include "app/bank_ids.h"
#include "app/resource_banks.h"
#include "battle/number_sprite.h"
#include "platform/sprite.h"

namespace {

// Drives the popups through pop-in, hold, rise and fade. Behave measures each phase with the
// object's age and sets it back to 0 at every change, so each limit counts from its own phase's
// start. The base class handles timing and picks the draw pass; the number and the GUARD sign
// supply the drawing, scaling and fading through the virtual hooks.
constexpr int POP_IN_FRAMES = 10;
constexpr int HOLD_FRAMES = 80;
constexpr int RISE_FRAMES = 40;
constexpr int FADE_FRAMES = 15;
constexpr float RISE_SPEED = 4;

}  // namespace

void CEffectPopup::SetPosition(float x, float y, float z) { SetPos(x, y, z); }

void CEffectPopup::Draw() {
    if (phase <= POPUP_RISE) DrawPopup();
}

// Draw stops at the phase where this begins, so a popup is drawn in just one of the two passes.
void CEffectPopup::DrawLate() {
    if (phase == POPUP_FADE) DrawPopupLate();
}

void CEffectPopup::Behave() {
    switch (phase) {
        case POPUP_POP_IN:
            if (age <= POP_IN_FRAMES) {
                // Shrinks evenly from five times the size to normal: age 0 gives 5, age 5 gives 3
                // and age 10 gives 1.
                scale = (1 - age / static_cast<float>(POP_IN_FRAMES)) * 4 + 1;
            } else {
                phase = POPUP_HOLD;
                age = 0;
                scale = 1;
            }
            ApplyScale();
            break;
        case POPUP_HOLD:
            if (age >= HOLD_FRAMES) {
                phase = POPUP_RISE;
                age = 0;
                // The speed is set once and not taken back here when the fade begins.
                SetVY(RISE_SPEED);
            }
            break;
        case POPUP_RISE:
            if (age >= RISE_FRAMES) {
                phase = POPUP_FADE;
                age = 0;
            }
            break;
        default:
            if (age > FADE_FRAMES) {
                Kill();
            } else {
                // Age 0 gives 255 and age 15 gives 0, so the popup is fully transparent before age
                // 16 kills it.
                alpha = static_cast<int>((1 - age / static_cast<float>(FADE_FRAMES)) * 255);
                ApplyAlpha();
            }
            break;
    }
}

CEffectDamageNum::CEffectDamageNum(float x, float y, float z, int value, int colour) {
    number = std::make_unique<CNumberSprite>();
    number->Init(value, GetTexture(TEX_NUM), colour, 0, 12, 16, 32);
    SetPosition(x, y, z);
}

// Defined here because the header only forward-declares CNumberSprite, and unique_ptr needs the
// full type to delete it.
CEffectDamageNum::~CEffectDamageNum() = default;

void CEffectDamageNum::DrawPopup() {
    number->SetPosition(screenPos[0], screenPos[1], screenPos[2]);
    number->Draw();
}

void CEffectDamageNum::DrawPopupLate() { DrawPopup(); }
void CEffectDamageNum::ApplyScale() { number->SetScale(scale); }
void CEffectDamageNum::ApplyAlpha() { number->SetAlpha(alpha); }

CEffectGuard::CEffectGuard(float x, float y, float z) {
    // The quad is 96 by 32 around its centre, twice the 48 by 16 cell it shows.
    quad = std::make_unique<CD3Dsprite2D>(-48, -16, 48, 16);
    quad->SetTexture(GetTexture(TEX_GUARD));
    quad->SetCellSize(48, 16);
    quad->SetCell(0);
    SetPosition(x, y, z);
}

CEffectGuard::~CEffectGuard() = default;

void CEffectGuard::DrawPopup() { quad->DrawCell(screenPos[0], screenPos[1], screenPos[2], false); }
void CEffectGuard::DrawPopupLate() { DrawPopup(); }

void CEffectGuard::ApplyScale() {
    quad->drawable->ScaleX(scale);
    quad->drawable->ScaleY(scale);
}

void CEffectGuard::ApplyAlpha() { quad->SetAlpha(alpha); }

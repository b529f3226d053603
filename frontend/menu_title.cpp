// The title sequence.
#include "frontend/menu_title.h"

#include <algorithm>

#include "app/bank_ids.h"
#include "app/resource_banks.h"
#include "frontend/menu_host.h"
#include "platform/direct_music.h"
#include "platform/player_controller.h"
#include "platform/player_pads.h"
#include "platform/sprite.h"

namespace {

// Plays the title as a chain of numbered phases, 0 to 5, each divided or timed in its own way.
// Update advances the timer and lets RunPhase move phase and step on; Draw only reads these and
// the timer to place the sprites. Phases 0 to 2 take their step lengths from tables, phase 3 lasts
// a fixed time, phase 4 lasts as long as the white fade, and phase 5 holds the white. The end and
// a skip give the caller the same result.
constexpr int TITLE_MUSIC_SLOT = 0;
constexpr int RING_ALPHA = 153;
constexpr int VESK_LATE_ALPHA = 153;
constexpr int WHITE_FADE_STEP = 4;
// Longer than the first entry of GROW_STEPS, so the first update ends step 0 at once and starts
// the music.
constexpr int FIRST_STEP_DUE_MS = 9999;
// Updates of the white-out over which the title picture comes up.
constexpr float TITLE_PICTURE_UPDATES = 50.0f;

// Step lengths in ms of the first three phases.
constexpr int GROW_STEPS[] = {250, 250, 250, 500, 250, 250, 500};
// The step tables are indexed by step, so their lengths must match the limits tested in RunPhase:
// seven entries for steps 0 to 6, three for 0 to 2.
constexpr int WORD_STEPS[] = {250, 250, 250, 500, 250, 250, 200};
constexpr int FLY_STEPS[] = {50, 1000, 1000};
constexpr int RING_MS = 750;
constexpr int WHITE_HOLD_MS = 300;

constexpr int SKIP_BUTTONS[] = {PAD_ATTACK, PAD_JUMP, PAD_THROW, PAD_BUTTON7};

std::unique_ptr<CD3Dsprite2D> NewTitleSprite(int textureId, float x1, float y1, float x2, float y2) {
    auto sprite = std::make_unique<CD3Dsprite2D>(x1, y1, x2, y2);
    sprite->SetTexture(GetTexture(textureId));
    sprite->SetSmooth(true);
    return sprite;
}

}  // namespace

bool TitleSkipPressed() {
    for (int i = 0; i < g_padCount && i < MAX_PADS; ++i) {
        if (g_pads[i] == nullptr) continue;
        for (int button : SKIP_BUTTONS) {
            if (g_pads[i]->Triggered(button)) return true;
        }
    }
    return false;
}

CMenuTitle::CMenuTitle() {
    titleSprite = NewTitleSprite(TEX_MENU_TITLE, 0, 0, 640, 480);
    titleSprite->SetUV(0, 0, 640, 480);
    titleSprite->SetSmooth(false);
    // The corners lie around the origin, so the position given to Draw is the sprite's middle and
    // scaling or turning happens about it.
    veskSprite = NewTitleSprite(TEX_MENU_TITLE_VESK, -128, -128, 127, 127);
    veskSprite->SetUV(0, 0, 256, 256);
    wordSprite1 = NewTitleSprite(TEX_MENU_TITLE_WORD_1, -52, -40, 52, 39);
    wordSprite1->SetUV(0, 0, 105, 80);
    wordSprite2 = NewTitleSprite(TEX_MENU_TITLE_WORD_2, -100, -85, 99, 84);
    wordSprite2->SetCellSize(200, 170);
    wordSprite2->SetCell(0);
    wordSprite3 = NewTitleSprite(TEX_MENU_TITLE_WORD_3, -52, -32, 52, 32);
    wordSprite3->SetUV(0, 0, 105, 65);
    logoSprite = NewTitleSprite(TEX_MENU_TITLE_LOGO, -200, -105, 199, 104);
    logoSprite->SetUV(0, 0, 400, 210);
    ringSprite = NewTitleSprite(TEX_MENU_TITLE_RING, -128, -128, 127, 127);
    ringSprite->SetUV(0, 0, 256, 256);
    ringSprite->SetAlpha(RING_ALPHA);
    SetLogoStep();
    timer.Set(FIRST_STEP_DUE_MS);
}

CMenuTitle::~CMenuTitle() = default;

void CMenuTitle::SetLogoStep() {
    // Step 0 gives alpha 63 and scale 0.1, step 3 gives 159 and 1.1, step 6 gives 255 and 2.1.
    float grown = static_cast<float>(step) / 6.0f;
    veskSprite->SetAlpha(static_cast<int>(grown * 192) + 63);
    veskScale = grown * 2 + 0.1f;
}

void CMenuTitle::SpinRing() {
    ringAngle += ringSpeed;
    // One subtraction is enough because the speed starts at 60 and only falls, by 0.4 per update,
    // down to 1.
    if (ringAngle > 360) ringAngle -= 360;
    ringSpeed = std::max(1.0f, ringSpeed - 0.4f);
}

bool CMenuTitle::StepDone(int ms) {
    if (!timer.Reached(ms)) return false;
    // Time beyond ms is dropped, not carried over, so each step starts from zero and Draw can use
    // the timer as progress within the step.
    timer.Set(0);
    return true;
}

int CMenuTitle::RunPhase() {
    switch (phase) {
    case 0:
        if (StepDone(GROW_STEPS[step])) {
            if (++step == 1) {
                if (g_directMusic != nullptr) g_directMusic->PlaySlot(TITLE_MUSIC_SLOT, true);
            }
            if (step > 6) {
                phase = 1;
                step = 0;
                // Returns before SetLogoStep, which would shrink and fade the drink again now that
                // step is back at 0.
                return 0;
            }
        }
        SetLogoStep();
        return 0;
    case 1:
        if (StepDone(WORD_STEPS[step])) {
            // Here step is still the one that just ended, so cell 1 shows from step 2 and cell 2
            // from step 3.
            if (step == 1) wordSprite2->SetCell(1);
            if (step == 2) wordSprite2->SetCell(2);
            if (++step > 6) {
                phase = 2;
                step = 0;
            }
        }
        return 0;
    case 2:
        if (StepDone(FLY_STEPS[step])) {
            if (step == 0) veskSprite->SetAlpha(VESK_LATE_ALPHA);
            if (++step > 2) {
                phase = 3;
                ringAngle = 0;
                ringSpeed = 60;
                step = 0;
            }
        }
        return 0;
    case 3:
        SpinRing();
        if (timer.Reached(RING_MS)) {
            whiteFade.FadeOut(WHITE_FADE_STEP);
            step = 0;
            phase = 4;
        }
        return 0;
    case 4:
        SpinRing();
        // In this phase step counts updates, and Draw derives the title picture's alpha from it.
        ++step;
        if (whiteFade.IsFadedOut()) {
            timer.Set(0);
            phase = 5;
        } else {
            whiteFade.Update();
        }
        return 0;
    default:
        return timer.Reached(WHITE_HOLD_MS) ? MENU_EXIT_FORWARD : 0;
    }
}

int CMenuTitle::Update() {
    // Phase 4 is measured in updates, so the timer rests until RunPhase sets it to 0 for the white
    // hold.
    if (phase != 4) timer.Advance();
    if (RunPhase() != 0) return MENU_EXIT_FORWARD;
    return TitleSkipPressed() ? MENU_EXIT_FORWARD : 0;
}

void CMenuTitle::DrawScaled(CD3Dsprite2D& sprite, float x, float y, float scale) {
    sprite.drawable->ScaleX(scale);
    sprite.drawable->ScaleY(scale);
    sprite.Draw(x, y, 0);
}

void CMenuTitle::DrawRingScene() {
    logoSprite->Draw(440, 110, 0);
    DrawScaled(*veskSprite, 320, 350, 0.5f);
    ringSprite->drawable->RotateZ(ringAngle);
    ringSprite->Draw(320, 350, 0);
}

void CMenuTitle::Draw() {
    float a = timer.Ramp(0, 250, 1, 0, true);
    switch (phase) {
    case 0:
        DrawScaled(*veskSprite, 320, 240, veskScale);
        break;
    case 1:
        // Step 6 matches none of these tests, so nothing is drawn in the last 200 ms of the phase.
        if (step >= 1 && step <= 4) wordSprite2->DrawCell(320, 240, 0, false);
        if (step <= 4) wordSprite1->Draw(200, 215, 0);
        if (step == 4) wordSprite3->Draw(450, 290, 0);
        if (step == 5) DrawScaled(*logoSprite, 320, 240, 1.75f);
        break;
    case 2:
        // At a = 0 the logo is at (0, 480) and 8 times its size; at a = 1 it is at (440, 110) and
        // scale 1, exactly where step 2 draws it.
        if (step == 1) DrawScaled(*logoSprite, 440 * a, 480 - 370 * a, 7 * (1 - a) + 1);
        if (step == 2) {
            logoSprite->Draw(440, 110, 0);
            // Ends at y 350 and scale 0.5, the values DrawRingScene uses, so phase 3 takes over
            // without a jump.
            DrawScaled(*veskSprite, 320, 350 * a, 7.5f * (1 - a) + 0.5f);
        }
        break;
    case 3:
        DrawRingScene();
        break;
    case 4:
        // Step 25 gives 127 and step 50 gives 255; the limit matters if the fade runs longer, as
        // step 60 would give 306.
        titleSprite->SetAlpha(std::min(255, static_cast<int>(static_cast<float>(step) / TITLE_PICTURE_UPDATES * 255)));
        titleSprite->Draw(0, 0, 0);
        DrawRingScene();
        whiteFade.Draw();
        break;
    default:
        whiteFade.Draw();
        break;
    }
}

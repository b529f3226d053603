// The screen fader.
#include "app/fade.h"

#include "platform/sprite.h"
#include "platform/direct3d.h"

// Steps a full-screen quad's alpha towards 255 or 0 and draws it; SetAlpha and SetDirection set up
// a fade, and Update then moves it once per call.
CFade* g_fader = nullptr;

CFade::CFade(int red, int green, int blue)
    : quad(std::make_unique<CD3Dsprite2D>(0.0f, 0.0f, static_cast<float>(g_screenWidth),
                                          static_cast<float>(g_screenHeight))) {
    quad->SetRGB(red, green, blue);
}

// Defined here, where CD3Dsprite2D is complete, because unique_ptr must see the full type to
// delete it.
CFade::~CFade() = default;

void CFade::SetAlpha(int value) {
    alpha = value;
    done = false;
}

void CFade::SetDirection(int newDirection, int newStep) {
    if (newDirection != direction) {
        done = false;
    }
    step = newStep;
    direction = newDirection;
}

void CFade::FadeIn(int newStep) {
    SetAlpha(255);
    SetDirection(FADE_TO_CLEAR, newStep);
}

void CFade::FadeOut(int newStep) {
    SetAlpha(0);
    SetDirection(FADE_TO_COLOR, newStep);
}

bool CFade::Update() {
    if (direction == FADE_TO_COLOR) {
        // From 0 at step 20, twelve updates reach 240, the thirteenth clamps 260 to 255, and only
        // the fourteenth sets done.
        if (alpha < 255) {
            alpha = alpha + step >= 256 ? 255 : alpha + step;
        } else {
            done = true;
        }
    } else {
        if (alpha > 0) {
            alpha = alpha - step < 0 ? 0 : alpha - step;
        } else {
            done = true;
        }
    }
    return done;
}

void CFade::Draw() {
    if (alpha > 0) {
        quad->SetAlpha(alpha);
        quad->Draw(0.0f, 0.0f, 0.0f);
    }
}

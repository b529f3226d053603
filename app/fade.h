// The screen fader: a full-screen quad of one colour whose opacity is stepped
// once per update, towards the colour (fade out) or towards clear (fade in).
#pragma once

#include <memory>

class CD3Dsprite2D;

// Which way a fade runs.
enum FadeDirection {
    FADE_TO_COLOR = 0,  // fade out: the picture disappears
    FADE_TO_CLEAR = 1,  // fade in: the picture comes into view
};

class CFade {
public:
    // An idle, invisible fader of the given colour.
    CFade(int red, int green, int blue);
    CFade(const CFade&) = delete;
    CFade& operator=(const CFade&) = delete;
    virtual ~CFade();

    void SetAlpha(int value);
    // Turns a fade round from where it stands (done is cleared only when the
    // direction changes).
    void SetDirection(int newDirection, int newStep);
    void FadeIn(int newStep);
    void FadeOut(int newStep);
    // One step; returns whether the fade has reached its end.
    bool Update();
    void Draw();
    bool IsFadedOut() const { return direction == FADE_TO_COLOR && done; }
    bool IsDone() const { return done; }
    int GetAlpha() const { return alpha; }

private:
    std::unique_ptr<CD3Dsprite2D> quad;
    int direction = FADE_TO_CLEAR;
    int alpha = 0;
    bool done = true;
    int step = 20;
};

// The black fader of the application root, drawn and stepped every frame.
extern CFade* g_fader;

// The title sequence: the drink grows in, the title's words appear, the logo
// flies in, the ring spins and the screen turns white; any of four buttons
// skips it. The title music starts with it.
#pragma once

#include <memory>

#include "app/fade.h"
#include "app/frame_timer.h"
#include "app/scene.h"

class CD3Dsprite2D;

class CMenuTitle : public CScene {
public:
    CMenuTitle();
    ~CMenuTitle() override;
    // 10 once the sequence has ended or was skipped, else 0.
    int Update() override;
    void Draw() override;

    int GetPhase() const { return phase; }
    int GetStep() const { return step; }
    float GetRingAngle() const { return ringAngle; }

private:
    // The drink's alpha and scale for the current step of the first phase.
    void SetLogoStep();
    void SpinRing();
    // Runs the current phase; returns 10 when the sequence is over.
    int RunPhase();
    // Ends the current step once it has lasted ms; true when it did.
    bool StepDone(int ms);
    void DrawScaled(CD3Dsprite2D& sprite, float x, float y, float scale);
    void DrawRingScene();

    std::unique_ptr<CD3Dsprite2D> titleSprite;
    std::unique_ptr<CD3Dsprite2D> veskSprite;
    std::unique_ptr<CD3Dsprite2D> wordSprite1;
    std::unique_ptr<CD3Dsprite2D> wordSprite2;
    std::unique_ptr<CD3Dsprite2D> wordSprite3;
    std::unique_ptr<CD3Dsprite2D> logoSprite;
    std::unique_ptr<CD3Dsprite2D> ringSprite;
    CFade whiteFade{255, 255, 255};
    CFrameTimer timer;
    int phase = 0;
    int step = 0;
    float ringAngle = 0;
    float ringSpeed = 0;
    float veskScale = 0.1f;  // the drink's scale in the first phase
};

// Whether any pad pressed a button that skips the title in this frame.
bool TitleSkipPressed();

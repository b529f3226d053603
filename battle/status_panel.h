// The head-up block of one fighter: face and number, HP and MP bars with loss
// trails, won-round marks, computer badge, combo total and hit count.
#pragma once

#include "world/game_object.h"

class CChara;

class CStatusPanel : public CObjBase {
public:
    explicit CStatusPanel(CChara* owner);
    ~CStatusPanel() override;

    // Animates and draws the panel.
    void Draw() override;
    // Layout and values for a new round.
    void Reset();
    // A gain grows in; a loss leaves a trail for duration + 50 frames.
    void OnHPChange(int amount, int duration);
    void OnMPChange(int amount);
    // A loss adds to the running combo's total and hit count.
    void AddCombo(int amount);
    // Status 1 starts the blink of the newest won mark.
    void OnWinPoint(int status);

    CChara* owner = nullptr;  // not owned
};

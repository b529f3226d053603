// The player setup: for each of the eight slots, human, computer level 1..5
// or off.
#pragma once

#include "app/match_settings.h"
#include "frontend/menu_screen.h"

class CMenuLabel;

constexpr int CONTROL_TYPE_COUNT = 7;

// The range of control types a slot may take: human only with a pad of its
// own, and slots 0 and 1 are never off.
int LowestControl(int slot);
int HighestControl(int slot);

class CMenuPlayer : public CMenuScreen {
public:
    CMenuPlayer();
    ~CMenuPlayer() override;

    void Draw() override;

private:
    void ReadInput() override;
    void SetRowAlpha(int slot, int alpha);
    void MarkControl(int slot, bool selected);
    void StepControl(int step);
    void SlideOut() override;

    CMenuLabel* caption = nullptr;
    CMenuLabel* rowLabels[PLAYER_SLOT_COUNT] = {};
    CMenuLabel* typeLabels[PLAYER_SLOT_COUNT][CONTROL_TYPE_COUNT] = {};
    int cursor = 0;
};

// Team select: puts every slot in use into one of eight teams.
#pragma once

#include "app/match_settings.h"
#include "frontend/menu_screen.h"

class CMenuLabel;

constexpr int TEAM_COUNT = 8;

class CMenuTeam : public CMenuScreen {
public:
    CMenuTeam();
    ~CMenuTeam() override;

    void Draw() override;

private:
    void ReadInput() override;
    // Alphas and icon greys of one slot, selected or not.
    void ApplyLooks(int slot, bool selected);
    void MoveCursor(int step);
    void StepTeam(int step);
    bool TeamsDiffer() const;
    void SlideOut() override;

    CMenuLabel* caption = nullptr;
    // Null for slots that are off; comLabels also for human slots.
    CMenuLabel* rowLabels[PLAYER_SLOT_COUNT] = {};
    CMenuLabel* teamIcons[PLAYER_SLOT_COUNT][TEAM_COUNT] = {};
    CMenuLabel* faceLabels[PLAYER_SLOT_COUNT] = {};
    CMenuLabel* comLabels[PLAYER_SLOT_COUNT] = {};
    int cursor = 0;
};

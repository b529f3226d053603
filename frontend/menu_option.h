// The options screen: ten option rows and an end row. Leaving by the end row
// commits the edited values; the host then writes the settings file.
#pragma once

#include <memory>

#include "app/frame_timer.h"
#include "app/match_settings.h"
#include "app/scene.h"
#include "frontend/menu_label.h"

// The ten option rows and the end row below them.
constexpr int OPTION_ROW_COUNT = OPTION_COUNT + 1;
constexpr int OPTION_END_ROW = OPTION_COUNT;

class CMenuOption : public CScene {
public:
    // Shows the values the option globals hold.
    CMenuOption();
    ~CMenuOption() override;
    // 20 once the screen has slid out after its end row, else 0.
    int Update() override;
    void Draw() override;

    // Sets a row's value, wrapping past either end; nothing on the end row.
    void SetValue(int row, int v);
    // Copies the edited values into the option globals.
    void Commit();

    int GetCursor() const { return cursor; }
    int GetValue(int row) const { return values[row]; }
    const CMenuLabel& GetValueLabel(int row) const { return valueLabels[row]; }
    const CMenuLabel& GetRowLabel(int row) const { return rowLabels[row]; }

private:
    void ReadInput();
    void MoveCursorTo(int row);
    void StepValue(int step);
    void Leave(int sound);
    bool AllLabelsFinished() const;

    int phase = 0;  // 0 reading input, 20 leaving
    CMenuLabel caption;
    CMenuLabel rowLabels[OPTION_ROW_COUNT];
    int cursor = 0;
    CFrameTimer timer;
    float rowY[OPTION_ROW_COUNT] = {};
    int values[OPTION_COUNT] = {};
    CMenuLabel valueLabels[OPTION_COUNT];
};

// The handicap screen: one panel of nine items per slot in use, and the
// defaults panel that sets a value for every slot at once.
#pragma once

#include "app/match_settings.h"
#include "frontend/menu_screen.h"

class CMenuLabel;

constexpr int HANDICAP_ITEM_COUNT = 9;
constexpr int HANDICAP_PANEL_ROWS = 12;

class CMenuHandicap : public CMenuScreen {
public:
    CMenuHandicap();
    ~CMenuHandicap() override;

    void Draw() override;

    // Changes item j of the slot by step (0 none, +-1 small, +-2 large; lists
    // use only the sign) and shows its text.
    void ShowItem(int slot, int j, int step);
    // The same for row k of the defaults panel.
    void ShowDefault(int k, int step);
    // Adds the small or large step, clamps to lowest..highest and shows "%1d".
    static void StepNumber(int step, int small, int large, int lowest, int highest, CMenuLabel* label, int& value);
    // Steps by the sign, wraps within 0..count - 1 and shows the value's text.
    static void StepList(int step, int count, CMenuLabel* label, const char* const* texts, int& value);
    void OpenDefaults();

private:
    enum SubState {
        SUB_BUTTONS = 0,  // the two top buttons
        SUB_CHOOSE = 1,   // choosing a slot's panel
        SUB_EDIT = 2,     // editing the selected slot's items
        SUB_DEFAULTS = 3, // the defaults panel
    };

    void ReadInput() override;
    void InputButtons(bool up, bool down, bool left, bool right, bool confirm, bool cancel);
    void InputChoose(bool up, bool down, bool left, bool right, bool confirm, bool cancel);
    void InputEdit(bool up, bool down, bool left, bool right, bool confirm, bool cancel, bool large);
    void InputDefaults(bool up, bool down, bool left, bool right, bool confirm, bool cancel, bool large);
    void ChangeSubState(int next);
    void ApplyButtonLooks();
    void ApplySlotLooks(int slot, int alpha, std::uint32_t names, std::uint32_t values);
    void ApplyLooks(bool fromChoose);
    // Cursor moves among the slots in use; false when the move leaves 0..7.
    void MoveInRow(int step);
    bool MoveRows(int step);
    void ConfirmDefault();
    void ShowAllSlots(int firstItem, int lastItem);
    void CloseDefaults();
    void SlideOut() override;

    int subState = SUB_BUTTONS;
    CMenuLabel* caption = nullptr;
    // Null for slots that are off (faces also for an unknown character,
    // badges also for human slots).
    CMenuLabel* faceLabels[PLAYER_SLOT_COUNT] = {};
    CMenuLabel* markerLabels[PLAYER_SLOT_COUNT] = {};
    CMenuLabel* comLabels[PLAYER_SLOT_COUNT] = {};
    CMenuLabel* buttons[2] = {};
    CMenuLabel* itemLabels[PLAYER_SLOT_COUNT][HANDICAP_ITEM_COUNT] = {};
    CMenuLabel* valueLabels[PLAYER_SLOT_COUNT][HANDICAP_ITEM_COUNT] = {};
    float panelX[PLAYER_SLOT_COUNT] = {};
    float panelY[PLAYER_SLOT_COUNT] = {};
    int buttonCursor = 1;  // 0 the defaults panel, 1 go on
    int playerCursor = 0;
    int itemCursors[PLAYER_SLOT_COUNT] = {};
    // The defaults panel, only while it is open.
    CMenuLabel* panelBack = nullptr;
    CMenuLabel* panelRows[HANDICAP_PANEL_ROWS] = {};
    CMenuLabel* panelValues[HANDICAP_PANEL_ROWS] = {};
    int panelCursor = 0;
};

// The options screen.
#include "frontend/menu_option.h"

#include "app/bank_ids.h"
#include "app/resource_banks.h"
#include "frontend/menu_host.h"
#include "frontend/menu_pads.h"

namespace {

// Edits copies of the option values and writes them to the globals when the screen is left. The
// constructor fills the copies and starts the labels sliding in; ReadInput then moves the cursor
// or steps a value until Leave commits, sends the labels out and puts the exit code in phase.
// After that Update reads no more input and returns the code once the labels have landed.
constexpr std::uint32_t CAPTION_COLOR = 0xFFFFFF00u;
constexpr std::uint32_t ROW_COLOR = 0xFFFFFFFFu;
constexpr std::uint32_t SELECTED_COLOR = 0xFFFF0000u;
constexpr std::uint32_t VALUE_COLOR = 0xFF00FFFFu;
constexpr int REPEAT_MS = 100;

// Where the labels rest and where they slide in from and out to.
constexpr float CAPTION_X = 192;
constexpr float CAPTION_Y = 40;
constexpr float CAPTION_OUT_Y = -64;
constexpr float ROW_X = 128;
constexpr float ROW_OUT_X = -256;
constexpr float VALUE_X = 400;
constexpr float VALUE_OUT_X = 640;

const char* const ROW_NAMES[OPTION_ROW_COUNT] = {
    "バトルスピード", "視界", "カメラ振動", "ＣＯＭ選択", "ダメージ数値表示", "総合ダメージ数値表示",
    "ダメージ数値はったり倍率", "ＨＩＴ数表示", "メッセージ表示", "次ステージ選択方法", "設定終了",
};

struct ValueTexts {
    int count;
    const char* text[6];
};

// Entries stand in the order of ROW_NAMES and g_optionInfo, as one row index serves all three;
// count must match the texts given, because SetValue keeps its index below it.
const ValueTexts VALUE_TEXTS[OPTION_COUNT] = {
    {6, {"30fps", "40fps", "60fps", "90fps", "120fps", "200fps"}},
    {5, {"キャラ全員", "ＭＡＮ全員", "キャラ全員＋アイテム", "ＭＡＮ全員＋アイテム", "ステージ全体"}},
    {5, {"なし", "小", "普通", "大", "特大"}},
    {3, {"自動(重複無)", "自動(重複有)", "手動"}},
    {2, {"有", "無"}},
    {2, {"有", "無"}},
    {3, {"x1", "x10", "x100"}},
    {2, {"有", "無"}},
    {2, {"有", "無"}},
    {3, {"順番に", "ランダム", "変えない"}},
};

float RowY(int row) { return 80.0f + 30.0f * static_cast<float>(row); }

}  // namespace

CMenuOption::CMenuOption() {
    for (int row = 0; row < OPTION_ROW_COUNT; ++row) {
        rowY[row] = RowY(row);
        rowLabels[row].SetText(ROW_NAMES[row]);
        rowLabels[row].color = row == cursor ? SELECTED_COLOR : ROW_COLOR;
        rowLabels[row].Slide(ROW_OUT_X, rowY[row], ROW_X, rowY[row]);
    }
    for (int row = 0; row < OPTION_COUNT; ++row) {
        valueLabels[row].color = VALUE_COLOR;
        valueLabels[row].Slide(VALUE_OUT_X, rowY[row], VALUE_X, rowY[row]);
        // The stored value goes through the same wrap as an edit, so one past the end shows as the
        // first choice, and Commit later writes that back.
        SetValue(row, *g_optionInfo[row].value);
    }
    caption.SetText("設定");
    caption.color = CAPTION_COLOR;
    caption.Slide(CAPTION_X, CAPTION_OUT_Y, CAPTION_X, CAPTION_Y);
    timer.Set(1000);
}

CMenuOption::~CMenuOption() = default;

void CMenuOption::SetValue(int row, int v) {
    if (row < 0 || row >= OPTION_COUNT) return;
    const int count = VALUE_TEXTS[row].count;
    // Row 0 has 6 choices: 5 + 1 = 6 becomes 0, and 0 - 1 = -1 becomes 5.
    if (v < 0) v = count - 1;
    if (v >= count) v = 0;
    valueLabels[row].SetText(VALUE_TEXTS[row].text[v]);
    values[row] = v;
}

void CMenuOption::Commit() {
    for (int row = 0; row < OPTION_COUNT; ++row) *g_optionInfo[row].value = values[row];
}

void CMenuOption::MoveCursorTo(int row) {
    rowLabels[cursor].color = ROW_COLOR;
    cursor = row;
    rowLabels[cursor].color = SELECTED_COLOR;
    PlaySound(SOUND_CURSOR, false);
    timer.Set(0);
}

void CMenuOption::StepValue(int step) {
    // The end row has no value; the step only sounds.
    if (cursor < OPTION_COUNT) SetValue(cursor, values[cursor] + step);
    PlaySound(SOUND_CURSOR, false);
    timer.Set(0);
}

void CMenuOption::Leave(int sound) {
    // Both ways out come through here, so leaving with cancel keeps the edits too.
    Commit();
    PlaySound(sound, false);
    for (int row = 0; row < OPTION_ROW_COUNT; ++row) rowLabels[row].SlideTo(ROW_OUT_X, rowY[row]);
    for (int row = 0; row < OPTION_COUNT; ++row) valueLabels[row].SlideTo(VALUE_OUT_X, rowY[row]);
    caption.SlideTo(CAPTION_X, CAPTION_OUT_Y);
    phase = MENU_EXIT_BACK;
}

void CMenuOption::ReadInput() {
    timer.Advance();
    // No pad is read until the wait is over, so it holds back confirm and cancel as well as the
    // directions.
    if (!timer.Reached(REPEAT_MS)) return;
    const MenuPads pads = ReadMenuPads();
    // These are separate tests, so up and down held together cancel out, and a button in the same
    // update acts on the row just reached.
    if (pads.up) MoveCursorTo(cursor == 0 ? OPTION_END_ROW : cursor - 1);
    if (pads.down) MoveCursorTo(cursor == OPTION_END_ROW ? 0 : cursor + 1);
    if (pads.left) StepValue(-1);
    if (pads.right) StepValue(1);
    if (pads.confirm) {
        if (cursor == OPTION_END_ROW) {
            Leave(SOUND_CONFIRM);
            return;
        }
        StepValue(1);
    }
    if (pads.cancel) {
        if (cursor == OPTION_END_ROW) {
            Leave(SOUND_CANCEL);
            return;
        }
        // The first cancel only goes to the end row; another one there leaves.
        MoveCursorTo(OPTION_END_ROW);
    }
}

bool CMenuOption::AllLabelsFinished() const {
    if (!caption.IsFinished()) return false;
    for (const CMenuLabel& label : rowLabels) {
        if (!label.IsFinished()) return false;
    }
    for (const CMenuLabel& label : valueLabels) {
        if (!label.IsFinished()) return false;
    }
    return true;
}

int CMenuOption::Update() {
    if (phase == 0) {
        ReadInput();
    } else if (AllLabelsFinished()) {
        // The slides started by Leave land on their eleventh step, and the code goes out on the
        // update after that.
        return phase;
    }
    caption.Update();
    for (CMenuLabel& label : rowLabels) label.Update();
    for (CMenuLabel& label : valueLabels) label.Update();
    return 0;
}

void CMenuOption::Draw() {
    caption.Draw();
    for (CMenuLabel& label : rowLabels) label.Draw();
    for (CMenuLabel& label : valueLabels) label.Draw();
}

// The handicap screen and its defaults panel.
#include "frontend/menu_handicap.h"

#include <cstdio>

#include "app/bank_ids.h"
#include "app/game_data.h"
#include "app/resource_banks.h"
#include "frontend/menu_label.h"
#include "frontend/menu_pads.h"
#include "frontend/menu_slots.h"
#include "platform/sprite.h"

namespace {

// Runs the handicap screen as a machine of four states: the two buttons, choosing a player,
// editing that player's items, and a panel of default values. ReadInput holds back repeated
// directions and passes the rest to the handler of the current state. States change through
// ChangeSubState, which also builds or removes the panel and recolours the labels. The values live
// in g_players and the global defaults, and the labels only mirror them. ShowItem and ShowDefault
// both step a value and rewrite its text, so a step of 0 is a plain refresh.
constexpr std::uint32_t COLOR_WHITE = 0xFFFFFFFF;
constexpr std::uint32_t COLOR_RED = 0xFFFF0000;
constexpr std::uint32_t COLOR_GREY = 0xFF808080;
constexpr std::uint32_t COLOR_CAPTION = 0xFFFFFF00;

// What the item rows edit, by row j: a number with its steps and range, or a
// list of texts. Row 0 is a number or a list by the HP mode.
struct ItemKind {
    const char* name;
    // The step of a normal press; large is the step while the extra button is held. Lists use
    // neither and move by one entry.
    int small;
    int large;
    // lowest and highest are hard stops for numbers. Lists ignore them and wrap around by count.
    int lowest;
    int highest;
    const char* const* texts;  // null for numbers
    // This must equal the length of texts, because wrapping by it is all that keeps the index
    // inside the array.
    int count;
};

// The stored setting is the index into its list, so reordering the texts of this or the following
// lists changes what existing values mean.
const char* const MP_GAIN_TEXTS[] = {"極小", "少量", "普通", "大量", "極大"};
const char* const EXTRA_HIT_TEXTS[] = {"有効", "無効"};
const char* const START_MP_TEXTS[] = {"０％", "５０％", "１００％", "持ち越し"};
const char* const HP_MODE_TEXTS[] = {"ユーザー設定", "キャラ固定"};
// Entries 0 to 3 are the fractions 1/5 to 1/2, and entries 4 to 13 the factors 1 to 10. ShowItem
// builds the same factors by formula, so the list and that formula must change together.
const char* const HP_RATE_TEXTS[] = {"x 1/5", "x 1/4", "x 1/3", "x 1/2", "x 1", "x 2", "x 3",
                                     "x 4",   "x 5",   "x 6",   "x 7",   "x 8", "x 9", "x 10"};
constexpr int HP_RATE_COUNT = 14;

// The order must match the cases of ItemField. The defaults panel uses the same entries one row
// lower, so item j stands in panel row j + 1.
const ItemKind ITEMS[HANDICAP_ITEM_COUNT] = {
    {"MAX体力", 1000, 10000, 1000, 100000, nullptr, 0},
    {"MP増力", 1, 1, 0, 4, MP_GAIN_TEXTS, 5},
    {"機動力", 1, 10, 10, 200, nullptr, 0},
    {"破壊力", 10, 100, 10, 1000, nullptr, 0},
    {"ガード力", 10, 100, 10, 1000, nullptr, 0},
    {"ﾘｶﾊﾞﾘｰ力", 1, 1, 1, 15, nullptr, 0},
    {"技溜ｽﾋﾟｰﾄﾞ", 1, 1, 1, 15, nullptr, 0},
    {"追加ヒット", 1, 1, 0, 1, EXTRA_HIT_TEXTS, 2},
    {"初期MP量", 1, 1, 0, 3, START_MP_TEXTS, 4},
};

// The order is tied to the PANEL_ROW constants below and, for rows 1 to 9, to ITEMS.
const char* const PANEL_ROW_NAMES[HANDICAP_PANEL_ROWS] = {
    "基本MAX体力設定", "MAX体力", "MP増力", "機動力", "破壊力", "ガード力",
    "ﾘｶﾊﾞﾘｰ力", "技溜ｽﾋﾟｰﾄﾞ", "追加ヒット", "初期MP量", "初期化", "戻る",
};
constexpr int PANEL_ROW_HP_MODE = 0;
constexpr int PANEL_ROW_MAX_HP = 1;
constexpr int PANEL_ROW_RESET = 10;
constexpr int PANEL_ROW_BACK = 11;
// Rows 0 to 9 carry a value; the reset and back rows after them are actions and have no value
// label.
constexpr int PANEL_VALUE_ROWS = 10;

// A player's values stand this far right of its item names; the defaults
// panel's values stand at PANEL_VALUE_X, its names at PANEL_NAME_X.
constexpr int VALUE_OFFSET_X = 70;
constexpr int PANEL_NAME_X = 180;
constexpr int PANEL_VALUE_X = 320;
// This is the right edge of the panel's background, which starts at 170 and is 300 wide. It leaves
// 146 pixels for a value after the gap.
constexpr int PANEL_RIGHT_X = 470;
// Pixels kept clear between a text and the next one on its line.
constexpr int TEXT_GAP = 4;

// Slots 4 to 7 form the second row, so a single player in slot 4 is enough to bring it up.
bool TwoRows() { return g_lastPlayerSlot >= 4; }

// How far apart the players' columns stand: two players, or three and more.
constexpr int PANEL_WIDE_STEP = 288;
// Four columns of 152 starting at x 16 end at 624.
constexpr int PANEL_NARROW_STEP = 152;

// The field item j of a player edits; row 0 follows the HP mode.
int& ItemField(PlayerSetup& p, int j) {
    // A reference is returned so that callers can step the setting in place. Both HP fields keep
    // their own value when the mode changes. The last case takes in 8 and any other index, so
    // callers must keep j within the items.
    switch (j) {
    case 0: return g_hpMode == 1 ? p.maxHpRate : p.maxHp;
    case 1: return p.mpGain;
    case 2: return p.mobility;
    case 3: return p.attack;
    case 4: return p.guard;
    case 5: return p.recovery;
    case 6: return p.chargeSpeed;
    case 7: return p.extraHit;
    default: return p.startMp;
    }
}

// The defaults panel's value of row k (rows 0 to 9).
int& DefaultField(int k) {
    if (k == PANEL_ROW_HP_MODE) return g_hpMode;
    if (k == PANEL_ROW_MAX_HP) return g_hpMode == 1 ? g_defaultMaxHpRate : g_defaultMaxHp;
    // This array is indexed by panel row and not by item, so the default for attack, item 3, is
    // entry 4. Entries 0 and 1 are not reached here, as those rows have variables of their own.
    return g_handicapDefaults[k];
}

// Adding count before the second remainder brings negative values back into range: -1 in a list of
// 5 becomes 4. count must be above zero.
int WrapList(int v, int count) { return ((v % count) + count) % count; }

void SetLabelText(CMenuLabel* label, const char* text) {
    // Null is allowed because ShowItem steps the HP factor without a label and then writes a
    // longer text itself.
    if (label != nullptr) label->SetText(text);
}

}  // namespace

CMenuHandicap::CMenuHandicap() {
    const int last = g_lastPlayerSlot;
    caption = labels.Add(NewTextLabel("ハンデ設定", COLOR_CAPTION));
    caption->Slide(32, -64, 32, 8);
    buttons[0] = labels.Add(NewTextLabel("メニュー", COLOR_WHITE));
    buttons[0]->Slide(350, -64, 350, 8);
    buttons[1] = labels.Add(NewTextLabel("決定", COLOR_WHITE));
    buttons[1]->Slide(450, -64, 450, 8);

    // Each value ends before the next player's column (or the screen's edge).
    const int valueRoom = (last <= 1 ? PANEL_WIDE_STEP : PANEL_NARROW_STEP) - VALUE_OFFSET_X - TEXT_GAP;
    // The room for a value comes to 214 pixels with the wide step and 78 with the narrow one.
    // Positions are set for all slots, but labels are made only for those in use.
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        if (last <= 1) {
            panelX[i] = 176.0f + PANEL_WIDE_STEP * i;
            panelY[i] = 140;
        } else if (last <= 3) {
            panelX[i] = 16.0f + PANEL_NARROW_STEP * i;
            panelY[i] = 140;
        } else {
            panelX[i] = 16.0f + PANEL_NARROW_STEP * (i % 4);
            panelY[i] = 80.0f + 200 * (i / 4);
        }
        // The label pointers of such a slot are never filled, which is why later code asks
        // SlotInUse or tests for null before using them.
        if (!SlotInUse(i)) continue;
        const float px = panelX[i];
        const float py = panelY[i];
        const PlayerSetup& player = g_players[i];
        // Without a valid character there is no face label, while the marker and the items are
        // still made.
        if (player.chara >= 0 && player.chara < CHARA_COUNT) {
            CMenuLabel* face = labels.Add(NewSpriteLabel(-16, -16, 16, 16, TEX_MENU_FACE_FIRST + player.chara));
            face->sprite->SetUV(0, 0, 64, 64);
            face->sprite->SetSmooth(true);
            face->sprite->SetAlpha(64);
            // The face starts on the marker and slides out to its right.
            face->Slide(px, py, px + 36, py);
            faceLabels[i] = face;
        }
        CMenuLabel* marker = labels.Add(NewSpriteLabel(-20, -20, 20, 20, TEX_MENU_MARKERS));
        marker->sprite->SetCellSize(20, 20);
        marker->sprite->SetCell(i);
        marker->sprite->SetColor(player.colorR, player.colorG, player.colorB, 64);
        marker->x = px;
        marker->y = py;
        markerLabels[i] = marker;
        if (SlotIsCom(i)) {
            CMenuLabel* badge = labels.Add(NewSpriteLabel(-16, -6, 16, 6, TEX_MENU_COM_BADGE));
            badge->sprite->SetCellSize(32, 12);
            badge->sprite->SetCell(0);
            badge->sprite->SetAlpha(64);
            badge->Slide(px, py, px, py + 12);
            comLabels[i] = badge;
        }
        for (int j = 0; j < HANDICAP_ITEM_COUNT; ++j) {
            CMenuLabel* name = labels.Add(NewTextLabel(ITEMS[j].name, COLOR_GREY));
            name->x = px;
            // Lines are 16 apart, so the ninth item stands 144 below the top of its block, well
            // within the 200 between the two rows of players.
            name->y = py + 16 + 16 * j;
            name->room = VALUE_OFFSET_X - TEXT_GAP;
            itemLabels[i][j] = name;
            CMenuLabel* value = labels.Add(NewTextLabel("", 0xFF008080));
            value->x = px + VALUE_OFFSET_X;
            value->y = py + 16 + 16 * j;
            value->room = valueRoom;
            valueLabels[i][j] = value;
            // The label must already be in valueLabels, because ShowItem looks it up there. The
            // call also brings a stored value that is out of range back into it.
            ShowItem(i, j, 0);
        }
    }
    // Only the buttons are coloured here. The players keep the faint look they were made with
    // until one is being chosen.
    ApplyButtonLooks();
}

CMenuHandicap::~CMenuHandicap() = default;

void CMenuHandicap::StepNumber(int step, int small, int large, int lowest, int highest, CMenuLabel* label,
                               int& value) {
    if (step == 1 || step == -1) value += step * small;
    // A step of 2 or -2 is halved to its sign and multiplied by large. With maximum HP at 95000 a
    // large step gives 105000, which the limit cuts to 100000.
    if (step == 2 || step == -2) value += step / 2 * large;
    if (value < lowest) value = lowest;
    if (value > highest) value = highest;
    // The text is rewritten even when a limit stopped the change, so the label cannot drift from
    // the stored value.
    char text[32];
    std::snprintf(text, sizeof text, "%1d", value);
    SetLabelText(label, text);
}

void CMenuHandicap::StepList(int step, int count, CMenuLabel* label, const char* const* texts, int& value) {
    // Only the sign counts, so holding the extra button does not skip entries in a list.
    if (step > 0) value += 1;
    if (step < 0) value -= 1;
    // A stored value outside the list wraps into it as well, so its text exists.
    value = WrapList(value, count);
    SetLabelText(label, texts[value]);
}

void CMenuHandicap::ShowItem(int slot, int j, int step) {
    if (slot < 0 || slot >= PLAYER_SLOT_COUNT || j < 0 || j >= HANDICAP_ITEM_COUNT) return;
    PlayerSetup& player = g_players[slot];
    CMenuLabel* label = valueLabels[slot][j];
    int& value = ItemField(player, j);
    // No label is passed, so StepList only moves and wraps the index. The text written below also
    // carries the character's base HP, which the shared list lacks.
    if (j == 0 && g_hpMode == 1) {
        // The character's own HP and the factor applied to it.
        StepList(step, HP_RATE_COUNT, nullptr, HP_RATE_TEXTS, value);
        const bool known = player.chara >= 0 && player.chara < CHARA_COUNT && g_charaData[player.chara] != nullptr;
        // An empty slot choice or a missing record shows a base of 0 instead of reading through a
        // null pointer.
        const int baseHp = known ? g_charaData[player.chara]->baseMaxHp : 0;
        char text[48];
        // Index 1 gives 5 - 1, so a base of 12000 reads as 12000 x 1/4; index 6 gives 6 - 3 and
        // reads as 12000 x 3. Only the factor is displayed, not the product.
        if (value <= 3) {
            std::snprintf(text, sizeof text, "%5d x 1/%1d", baseHp, 5 - value);
        } else {
            std::snprintf(text, sizeof text, "%5d x %1d", baseHp, value - 3);
        }
        SetLabelText(label, text);
        return;
    }
    const ItemKind& kind = ITEMS[j];
    if (kind.texts != nullptr) {
        StepList(step, kind.count, label, kind.texts, value);
    } else {
        StepNumber(step, kind.small, kind.large, kind.lowest, kind.highest, label, value);
    }
}

// Stepping a row changes the default alone; players receive it when the row is confirmed. The HP
// mode is the exception, since ItemField reads it directly and it takes effect at once.
void CMenuHandicap::ShowDefault(int k, int step) {
    if (k < 0 || k >= PANEL_VALUE_ROWS) return;
    CMenuLabel* label = panelValues[k];
    int& value = DefaultField(k);
    if (k == PANEL_ROW_HP_MODE) {
        StepList(step, 2, label, HP_MODE_TEXTS, value);
        // A refresh with step 0 must stop here: while the panel is being built, the label of row 1
        // does not exist yet.
        if (step != 0) {
            // Row 1 and every item 0 now read the other field.
            ShowDefault(PANEL_ROW_MAX_HP, 0);
            ShowAllSlots(0, 0);
        }
        return;
    }
    if (k == PANEL_ROW_MAX_HP && g_hpMode == 1) {
        StepList(step, HP_RATE_COUNT, label, HP_RATE_TEXTS, value);
        return;
    }
    // Row 0 has no counterpart among the items, hence the shift: row 3 steps with the limits of
    // item 2.
    const ItemKind& kind = ITEMS[k - 1];
    if (kind.texts != nullptr) {
        StepList(step, kind.count, label, kind.texts, value);
    } else {
        StepNumber(step, kind.small, kind.large, kind.lowest, kind.highest, label, value);
    }
}

// Items firstItem..lastItem of every slot shown again (only slots in use have labels).
void CMenuHandicap::ShowAllSlots(int firstItem, int lastItem) {
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        if (!SlotInUse(i)) continue;
        for (int j = firstItem; j <= lastItem; ++j) ShowItem(i, j, 0);
    }
}

// The panel's labels exist only while it is open, and panelCursor is kept, so it reopens on the
// row last used. CloseDefaults must run before another opening, or the earlier labels would stay
// in the list.
void CMenuHandicap::OpenDefaults() {
    panelBack = labels.Add(NewSpriteLabel(0, 0, 300, 300, -1));
    panelBack->sprite->SetColor(0, 0, 0, 128);
    panelBack->x = 170;
    panelBack->y = 90;
    for (int k = 0; k < HANDICAP_PANEL_ROWS; ++k) {
        CMenuLabel* name = labels.Add(NewTextLabel(PANEL_ROW_NAMES[k], k == panelCursor ? COLOR_RED : COLOR_WHITE));
        name->x = PANEL_NAME_X;
        name->y = 100.0f + 16 * k;
        name->room = PANEL_VALUE_X - PANEL_NAME_X - TEXT_GAP;
        panelRows[k] = name;
        if (k < PANEL_VALUE_ROWS) {
            CMenuLabel* value = labels.Add(NewTextLabel("", 0xFF00FFFF));
            value->x = PANEL_VALUE_X;
            value->y = 100.0f + 16 * k;
            value->room = PANEL_RIGHT_X - PANEL_VALUE_X - TEXT_GAP;
            panelValues[k] = value;
            // As with the items, the label has to be stored first because ShowDefault finds it
            // through panelValues.
            ShowDefault(k, 0);
        }
    }
}

void CMenuHandicap::CloseDefaults() {
    if (panelBack != nullptr) labels.Remove(panelBack);
    panelBack = nullptr;
    for (int k = 0; k < HANDICAP_PANEL_ROWS; ++k) {
        if (panelRows[k] != nullptr) labels.Remove(panelRows[k]);
        if (panelValues[k] != nullptr) labels.Remove(panelValues[k]);
        // The pointers are cleared so that neither Draw nor a second close can touch a label
        // already removed.
        panelRows[k] = nullptr;
        panelValues[k] = nullptr;
    }
}

void CMenuHandicap::ApplyButtonLooks() {
    for (int b = 0; b < 2; ++b) {
        // Outside the button state both are grey, and buttonCursor remembers which one to
        // highlight on return.
        if (subState != SUB_BUTTONS) {
            buttons[b]->color = COLOR_GREY;
        } else {
            buttons[b]->color = b == buttonCursor ? COLOR_RED : COLOR_WHITE;
        }
    }
}

void CMenuHandicap::ApplySlotLooks(int slot, int alpha, std::uint32_t names, std::uint32_t values) {
    if (!SlotInUse(slot)) return;
    // Face and badge may be missing even in a slot that is in use, so they are tested. The marker
    // and the item labels are made for each such slot.
    if (faceLabels[slot] != nullptr) faceLabels[slot]->sprite->SetAlpha(alpha);
    markerLabels[slot]->sprite->SetAlpha(alpha);
    if (comLabels[slot] != nullptr) comLabels[slot]->sprite->SetAlpha(alpha);
    for (int j = 0; j < HANDICAP_ITEM_COUNT; ++j) {
        itemLabels[slot][j]->color = names;
        valueLabels[slot][j]->color = values;
    }
}

void CMenuHandicap::ApplyLooks(bool fromChoose) {
    ApplyButtonLooks();
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        const bool selected = i == playerCursor;
        if (subState == SUB_CHOOSE) {
            if (selected) {
                ApplySlotLooks(i, 255, COLOR_WHITE, 0xFF00FFFF);
            } else {
                ApplySlotLooks(i, 192, 0xFFC0C0C0, 0xFF00C0C0);
            }
        } else if (subState == SUB_EDIT) {
            if (selected) {
                ApplySlotLooks(i, 255, COLOR_WHITE, 0xFF00FFFF);
                // This has to follow ApplySlotLooks, which has just painted all the names white.
                // Each player has an own item cursor, so the highlight returns to the line that
                // player was left on.
                if (SlotInUse(i)) itemLabels[i][itemCursors[i]]->color = COLOR_RED;
            } else {
                ApplySlotLooks(i, 128, COLOR_GREY, 0xFF008080);
            }
        } else if (subState == SUB_BUTTONS && fromChoose) {
            // The dimming is needed only when the choice of a player was just left. Coming back
            // from the defaults panel leaves the players as they looked before it was opened.
            ApplySlotLooks(i, 128, COLOR_GREY, 0xFF008080);
        }
    }
}

// The old state is kept for the recolouring, which needs to know where the change came from. The
// panel is closed before subState changes and opened after it, so its labels match the state when
// the looks are applied.
void CMenuHandicap::ChangeSubState(int next) {
    const int previous = subState;
    if (previous == SUB_DEFAULTS) CloseDefaults();
    subState = next;
    // Restarting the wait keeps a direction still held from acting in the new state straight away.
    timer.Set(0);
    if (next == SUB_DEFAULTS) OpenDefaults();
    ApplyLooks(previous == SUB_CHOOSE);
}

// Searches the other three places of the row, wrapping at its ends, and leaves the cursor alone if
// none is in use. From slot 5 with step -1 it tries 4, then 7, then 6.
void CMenuHandicap::MoveInRow(int step) {
    const int rowStart = playerCursor / 4 * 4;
    int slot = playerCursor;
    for (int n = 0; n < 3; ++n) {
        slot = rowStart + WrapList(slot - rowStart + step, 4);
        if (SlotInUse(slot)) {
            playerCursor = slot;
            return;
        }
    }
}

// Moves by a row of four; a slot that is off moves on within the new row.
bool CMenuHandicap::MoveRows(int step) {
    const int target = playerCursor + step;
    // False means there is no row on that side, which InputChoose takes as leaving for the
    // buttons. An existing row without players still returns true, with the cursor unchanged.
    if (target < 0 || target >= PLAYER_SLOT_COUNT) return false;
    const int previous = playerCursor;
    playerCursor = target;
    if (!SlotInUse(playerCursor)) {
        // The cursor already stands on the unused slot, so the search starts there: moving down
        // from slot 2 tries 6, then 7, 4 and 5.
        MoveInRow(+1);
        // A row with no slot in use keeps the cursor where it was.
        if (!SlotInUse(playerCursor)) playerCursor = previous;
    }
    return true;
}

void CMenuHandicap::InputButtons(bool up, bool down, bool left, bool right, bool confirm, bool cancel) {
    if (up) {
        // The buttons lie between the last row and the first, as in a ring: up enters the bottom
        // row and down the top one. With a single row the cursor simply stays on its player.
        if (TwoRows() && playerCursor < 4) MoveRows(+4);
        PlaySound(SOUND_CURSOR, false);
        ChangeSubState(SUB_CHOOSE);
        return;
    }
    if (down) {
        if (TwoRows() && playerCursor >= 4) MoveRows(-4);
        PlaySound(SOUND_CURSOR, false);
        ChangeSubState(SUB_CHOOSE);
        return;
    }
    if (left || right) {
        // With two buttons either direction means the other one, and both together cancel out.
        if (left) buttonCursor = 1 - buttonCursor;
        if (right) buttonCursor = 1 - buttonCursor;
        Moved();
        ApplyButtonLooks();
    }
    if (confirm) {
        PlaySound(SOUND_CONFIRM, false);
        if (buttonCursor == 0) {
            ChangeSubState(SUB_DEFAULTS);
            return;
        }
        // The percentages become factors here, on the way forward, so 150 turns into 1.5. Going
        // back skips this and leaves the rates as they were, although the edited percentages
        // remain.
        for (PlayerSetup& player : g_players) {
            player.mobilityRate = static_cast<float>(player.mobility) / 100.0f;
            player.attackRate = static_cast<float>(player.attack) / 100.0f;
        }
        Leave(MENU_EXIT_FORWARD);
    } else if (cancel) {
        PlaySound(SOUND_CANCEL, false);
        Leave(MENU_EXIT_BACK);
    }
}

void CMenuHandicap::InputChoose(bool up, bool down, bool left, bool right, bool confirm, bool cancel) {
    if (up || down) {
        PlaySound(SOUND_CURSOR, false);
        // With one row MoveRows is not even called, and up or down goes directly to the buttons.
        // If both directions are held, up wins.
        if (!TwoRows() || !MoveRows(up ? -4 : +4)) {
            ChangeSubState(SUB_BUTTONS);
            return;
        }
        // A move between rows stays in this state, so the wait is restarted here instead of by
        // ChangeSubState. The code then goes on to left and right, which lets a diagonal move both
        // ways.
        timer.Set(0);
        ApplyLooks(false);
    }
    if (left || right) {
        if (left) MoveInRow(-1);
        if (right) MoveInRow(+1);
        Moved();
        ApplyLooks(false);
    }
    if (confirm) {
        PlaySound(SOUND_CONFIRM, false);
        ChangeSubState(SUB_EDIT);
    } else if (cancel) {
        PlaySound(SOUND_CANCEL, false);
        ChangeSubState(SUB_BUTTONS);
    }
}

void CMenuHandicap::InputEdit(bool up, bool down, bool left, bool right, bool confirm, bool cancel, bool large) {
    // The reference makes the cursor moves below stick to this player, who finds the same item
    // selected on the next visit.
    int& item = itemCursors[playerCursor];
    if (up || down) {
        if (up) item = WrapList(item - 1, HANDICAP_ITEM_COUNT);
        if (down) item = WrapList(item + 1, HANDICAP_ITEM_COUNT);
        Moved();
        ApplyLooks(false);
    }
    // Size 2 selects the large step, so a held extra button moves maximum HP by 10000 instead of
    // 1000.
    const int size = large ? 2 : 1;
    if (left) {
        ShowItem(playerCursor, item, -size);
        Moved();
    }
    if (right) {
        ShowItem(playerCursor, item, +size);
        Moved();
    }
    // Values are written as they are stepped, so cancel undoes nothing here; it differs from
    // confirm only in its sound.
    if (confirm || cancel) {
        PlaySound(confirm ? SOUND_CONFIRM : SOUND_CANCEL, false);
        ChangeSubState(SUB_CHOOSE);
    }
}

void CMenuHandicap::InputDefaults(bool up, bool down, bool left, bool right, bool confirm, bool cancel,
                                  bool large) {
    if (up || down) {
        if (up) panelCursor = WrapList(panelCursor - 1, HANDICAP_PANEL_ROWS);
        if (down) panelCursor = WrapList(panelCursor + 1, HANDICAP_PANEL_ROWS);
        // The panel's highlight is handled here and in OpenDefaults, since ApplyLooks does not
        // colour its rows.
        for (int k = 0; k < HANDICAP_PANEL_ROWS; ++k) panelRows[k]->color = k == panelCursor ? COLOR_RED : COLOR_WHITE;
        Moved();
    }
    const int size = large ? 2 : 1;
    if (left) {
        ShowDefault(panelCursor, -size);
        Moved();
    }
    if (right) {
        ShowDefault(panelCursor, +size);
        Moved();
    }
    if (confirm) {
        PlaySound(SOUND_CONFIRM, false);
        // ReadInput holds confirm back until this wait is over, so the restart spaces out repeated
        // confirms on the same row.
        timer.Set(0);
        ConfirmDefault();
    } else if (cancel) {
        PlaySound(SOUND_CANCEL, false);
        // Stepped defaults stay changed after cancel, though they have not been copied to the
        // players.
        ChangeSubState(SUB_BUTTONS);
    }
}

void CMenuHandicap::ConfirmDefault() {
    const int k = panelCursor;
    if (k == PANEL_ROW_BACK) {
        ChangeSubState(SUB_BUTTONS);
        return;
    }
    if (k == PANEL_ROW_RESET) {
        ResetHandicaps();
        // The reset changes the values behind the labels, so both the players' items and the
        // panel's rows have to be shown again.
        ShowAllSlots(0, HANDICAP_ITEM_COUNT - 1);
        for (int row = 0; row < PANEL_VALUE_ROWS; ++row) ShowDefault(row, 0);
        return;
    }
    // Nothing is left to copy for this row, because the mode already applied when it was stepped.
    if (k == PANEL_ROW_HP_MODE) return;
    // Row k sets item k - 1 (row 1: the field the HP mode uses) of all eight players.
    const int item = k - 1;
    for (PlayerSetup& player : g_players) ItemField(player, item) = DefaultField(k);
    // Only the item just copied needs a refresh; confirming row 3, for example, rewrites item 2
    // for each player in use.
    ShowAllSlots(item, item);
}

void CMenuHandicap::ReadInput() {
    const MenuPads pads = ReadMenuPads();
    timer.Advance();
    // Directions count only once 100 has passed since the last reset of the timer. Confirm and
    // cancel go through without this wait, apart from confirm in the defaults panel.
    const bool ready = timer.Reached(100);
    const bool up = ready && pads.up;
    const bool down = ready && pads.down;
    const bool left = ready && pads.left;
    const bool right = ready && pads.right;
    switch (subState) {
    case SUB_BUTTONS: InputButtons(up, down, left, right, pads.confirm, pads.cancel); break;
    case SUB_CHOOSE: InputChoose(up, down, left, right, pads.confirm, pads.cancel); break;
    case SUB_EDIT: InputEdit(up, down, left, right, pads.confirm, pads.cancel, pads.extraHeld); break;
    default:
        // In the panel confirm waits for the timer like the directions.
        InputDefaults(up, down, left, right, pads.confirm && timer.Reached(100), pads.cancel, pads.extraHeld);
        break;
    }
}

// The panel needs no handling here, since the screen is left only from the button state, where it
// is already closed.
void CMenuHandicap::SlideOut() {
    caption->SlideTo(caption->x, -64);
    for (CMenuLabel* button : buttons) button->SlideTo(button->x, -64);
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        CMenuLabel* waiting[] = {faceLabels[i], markerLabels[i], comLabels[i]};
        for (CMenuLabel* label : waiting) {
            // The target is the label's present place, so the player blocks stand still while the
            // caption and buttons move off the top.
            if (label != nullptr) label->SlideTo(label->x, label->y);
        }
        for (int j = 0; j < HANDICAP_ITEM_COUNT; ++j) {
            // An item's name and value are made together, so one test covers both.
            if (itemLabels[i][j] == nullptr) continue;
            itemLabels[i][j]->SlideTo(itemLabels[i][j]->x, itemLabels[i][j]->y);
            valueLabels[i][j]->SlideTo(valueLabels[i][j]->x, valueLabels[i][j]->y);
        }
    }
}

void CMenuHandicap::Draw() {
    caption->Draw();
    for (CMenuLabel* button : buttons) button->Draw();
    // Pictures are drawn in a pass of their own before any item text, so the text of each slot
    // lies on top of them.
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        if (faceLabels[i] != nullptr) faceLabels[i]->Draw();
        if (markerLabels[i] != nullptr) markerLabels[i]->Draw();
        if (comLabels[i] != nullptr) comLabels[i]->Draw();
    }
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        for (int j = 0; j < HANDICAP_ITEM_COUNT; ++j) {
            if (itemLabels[i][j] == nullptr) continue;
            itemLabels[i][j]->Draw();
            valueLabels[i][j]->Draw();
        }
    }
    // The panel comes last because its half transparent background must darken everything drawn so
    // far.
    if (subState != SUB_DEFAULTS || panelBack == nullptr) return;
    panelBack->Draw();
    for (int k = 0; k < HANDICAP_PANEL_ROWS; ++k) {
        panelRows[k]->Draw();
        // The reset and back rows have no value label.
        if (panelValues[k] != nullptr) panelValues[k]->Draw();
    }
}

// The player setup screen.
#include "frontend/menu_player.h"

#include "app/bank_ids.h"
#include "app/resource_banks.h"
#include "frontend/menu_label.h"
#include "frontend/menu_pads.h"
#include "frontend/menu_slots.h"
#include "platform/player_pads.h"
#include "platform/sprite.h"

namespace {

// Lets the players set each slot's control, working directly on g_players, so a change holds even
// when the screen is left with cancel. The labels mirror that data: the column of a type label is
// the control value it stands for, and the one matching the slot's control is tinted. ReadInput
// steps the control or moves the cursor and finally calls Leave, which starts SlideOut; the base
// class then waits for the labels.
float RowY(int slot) { return 104.0f + 40.0f * slot; }

}  // namespace

int LowestControl(int slot) { return slot < g_padCount ? CONTROL_HUMAN : CONTROL_COM_LOWEST; }

int HighestControl(int slot) { return slot < 2 ? CONTROL_EMPTY - 1 : CONTROL_EMPTY; }

CMenuPlayer::CMenuPlayer() {
    caption = labels.Add(NewSpriteLabel(0, 0, 256, 64, TEX_MENU_PLAYER_CAPTION));
    caption->sprite->SetUV(0, 0, 256, 64);
    caption->Slide(192, -64, 192, 24);
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        CMenuLabel* row = labels.Add(NewSpriteLabel(0, 0, 96, 40, TEX_MENU_PLAYER_NUMBERS));
        row->sprite->SetCellSize(96, 40);
        row->sprite->SetCell(i);
        row->sprite->SetRGB(255, 255, 0);
        row->Slide(-128, RowY(i), 120, RowY(i));
        rowLabels[i] = row;
        for (int j = 0; j < CONTROL_TYPE_COUNT; ++j) {
            CMenuLabel* type = labels.Add(NewSpriteLabel(0, 0, 40, 40, TEX_MENU_CONTROL_TYPES));
            type->sprite->SetCellSize(40, 40);
            type->sprite->SetCell(j);
            // Both ends are offset by 40 per column, so the row keeps its spacing on the way in.
            type->Slide(640.0f + 40 * j, RowY(i), 240.0f + 40 * j, RowY(i));
            typeLabels[i][j] = type;
        }
        MarkControl(i, true);
        SetRowAlpha(i, i == cursor ? 255 : 128);
    }
}

CMenuPlayer::~CMenuPlayer() = default;

void CMenuPlayer::SetRowAlpha(int slot, int alpha) {
    rowLabels[slot]->sprite->SetAlpha(alpha);
    for (CMenuLabel* type : typeLabels[slot]) type->sprite->SetAlpha(alpha);
}

// The type label of the slot's current control is red while selected.
void CMenuPlayer::MarkControl(int slot, bool selected) {
    const int control = g_players[slot].control;
    // A control outside the columns has no label to tint and would index past the array.
    if (control < 0 || control >= CONTROL_TYPE_COUNT) return;
    typeLabels[slot][control]->sprite->SetRGB(255, selected ? 128 : 255, selected ? 128 : 255);
}

void CMenuPlayer::StepControl(int step) {
    // The old label must be cleared before the control changes, because MarkControl finds it by
    // the current value.
    MarkControl(cursor, false);
    int& control = g_players[cursor].control;
    control += step;
    // Slot 2 without a pad runs from CONTROL_COM_LOWEST to CONTROL_EMPTY: a step down from the
    // lowest level gives CONTROL_EMPTY, and a step up from there returns to the lowest level.
    if (control < LowestControl(cursor)) control = HighestControl(cursor);
    if (control > HighestControl(cursor)) control = LowestControl(cursor);
    MarkControl(cursor, true);
}

void CMenuPlayer::SlideOut() {
    caption->SlideTo(192, -64);
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        rowLabels[i]->SlideTo(-128, rowLabels[i]->y);
        for (int j = 0; j < CONTROL_TYPE_COUNT; ++j) {
            typeLabels[i][j]->SlideTo(640.0f + 40 * j, typeLabels[i][j]->y);
        }
    }
}

void CMenuPlayer::ReadInput() {
    const MenuPads pads = ReadMenuPads();
    timer.Advance();
    if (timer.Reached(100)) {
        if (pads.up) {
            SetRowAlpha(cursor, 128);
            cursor = cursor == 0 ? PLAYER_SLOT_COUNT - 1 : cursor - 1;
            SetRowAlpha(cursor, 255);
            Moved();
        }
        if (pads.down) {
            SetRowAlpha(cursor, 128);
            cursor = cursor == PLAYER_SLOT_COUNT - 1 ? 0 : cursor + 1;
            SetRowAlpha(cursor, 255);
            Moved();
        }
        if (pads.left) {
            StepControl(-1);
            Moved();
        }
        if (pads.right) {
            StepControl(+1);
            Moved();
        }
    }
    // Buttons are tested outside the repeat wait, and confirm wins when both come in one update.
    if (pads.confirm) {
        g_lastPlayerSlot = 0;
        for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
            // The highest slot in use stays: with slots 0, 1 and 4 in use the result is 4,
            // although 2 and 3 are empty.
            if (g_players[i].control != CONTROL_EMPTY) g_lastPlayerSlot = i;
        }
        PlaySound(SOUND_CONFIRM, false);
        Leave(MENU_EXIT_FORWARD);
    } else if (pads.cancel) {
        PlaySound(SOUND_CANCEL, false);
        Leave(MENU_EXIT_BACK);
    }
}

void CMenuPlayer::Draw() {
    caption->Draw();
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        rowLabels[i]->Draw();
        for (CMenuLabel* type : typeLabels[i]) type->Draw();
    }
}

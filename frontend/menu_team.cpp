// The team select screen.
#include "frontend/menu_team.h"

#include "app/bank_ids.h"
#include "app/resource_banks.h"
#include "frontend/menu_label.h"
#include "frontend/menu_pads.h"
#include "frontend/menu_slots.h"
#include "platform/sprite.h"

namespace {

// Lets the players sort the slots in use into teams, on a grid with one row per slot and one icon
// per team. The constructor adds every label to labels and keeps pointers by slot; a null
// rowLabels entry makes the later passes skip that slot. Input writes straight to
// g_players[].team, so a choice is stored at once, and ApplyLooks then repaints the row from it.
// Confirm leaves the screen only when TeamsDiffer finds at least two teams.
int WrapTeam(int team) { return ((team % TEAM_COUNT) + TEAM_COUNT) % TEAM_COUNT; }

}  // namespace

CMenuTeam::CMenuTeam() {
    caption = labels.Add(NewSpriteLabel(0, 0, 256, 64, TEX_MENU_TEAM_CAPTION));
    caption->sprite->SetUV(0, 0, 256, 64);
    caption->Slide(192, -64, 192, 24);
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        if (!SlotInUse(i)) continue;
        // The row's height follows the slot number, not the count of rows so far: slot 2 sits at
        // 184, whichever slots are off.
        const float rowY = 104.0f + 40 * i;
        CMenuLabel* row = labels.Add(NewSpriteLabel(0, 0, 128, 40, TEX_MENU_PLAYER_NUMBERS));
        row->sprite->SetCellSize(128, 40);
        row->sprite->SetCell(i);
        row->sprite->SetRGB(255, 255, 0);
        row->Slide(-128, rowY, 120, rowY);
        rowLabels[i] = row;
        for (int j = 0; j < TEAM_COUNT; ++j) {
            CMenuLabel* icon = labels.Add(NewSpriteLabel(0, 0, 16, 16, TEX_MENU_TEAM_ICONS));
            icon->sprite->SetCellSize(16, 16);
            icon->sprite->SetCell(j);
            // Every icon travels 400 pixels, so the spacing of 40 holds during the slide: icon 7
            // goes from 920 to 520.
            icon->Slide(640.0f + 40 * j, rowY + 12, 240.0f + 40 * j, rowY + 12);
            teamIcons[i][j] = icon;
        }
        const int chara = g_players[i].chara;
        // The character number is added to the first face's id, so the face textures must have
        // consecutive ids in character order.
        CMenuLabel* face = labels.Add(NewSpriteLabel(0, 0, 32, 32, TEX_MENU_FACE_FIRST + chara));
        face->sprite->SetUV(0, 0, 64, 64);
        face->sprite->SetSmooth(true);
        face->Slide(-168, rowY + 4, 88, rowY + 4);
        faceLabels[i] = face;
        if (SlotIsCom(i)) {
            CMenuLabel* badge = labels.Add(NewSpriteLabel(0, 0, 32, 12, TEX_MENU_COM_BADGE));
            badge->sprite->SetCellSize(32, 12);
            badge->sprite->SetCell(0);
            badge->Slide(-168, rowY + 24, 88, rowY + 24);
            comLabels[i] = badge;
        }
        // Must follow the creation of the row's labels, because ApplyLooks uses the face and all
        // icons once rowLabels[i] is set.
        ApplyLooks(i, i == cursor);
    }
}

CMenuTeam::~CMenuTeam() = default;

void CMenuTeam::ApplyLooks(int slot, bool selected) {
    if (rowLabels[slot] == nullptr) return;
    const int alpha = selected ? 255 : 128;
    rowLabels[slot]->sprite->SetAlpha(alpha);
    faceLabels[slot]->sprite->SetAlpha(alpha);
    if (comLabels[slot] != nullptr) comLabels[slot]->sprite->SetAlpha(alpha);
    for (int j = 0; j < TEAM_COUNT; ++j) {
        // Three levels: 64 for teams not chosen, 192 for the chosen team of an unselected row, 255
        // for that of the selected row.
        int grey = 64;
        if (j == g_players[slot].team) grey = selected ? 255 : 192;
        teamIcons[slot][j]->sprite->SetRGB(grey, grey, grey);
    }
}

void CMenuTeam::MoveCursor(int step) {
    ApplyLooks(cursor, false);
    // At most one lap: slots 0 and 1 are always in use.
    for (int n = 0; n < PLAYER_SLOT_COUNT; ++n) {
        // Adding the count before the remainder keeps a step of -1 from slot 0 from going
        // negative; it lands on the last slot.
        cursor = (cursor + step + PLAYER_SLOT_COUNT) % PLAYER_SLOT_COUNT;
        if (SlotInUse(cursor)) break;
    }
    ApplyLooks(cursor, true);
}

void CMenuTeam::StepTeam(int step) {
    int& team = g_players[cursor].team;
    // Wraps both ways: team 0 with step -1 gives (-1 + 8) % 8 = 7, and team 7 with step +1 gives
    // 0.
    team = WrapTeam(team + step);
    ApplyLooks(cursor, true);
}

bool CMenuTeam::TeamsDiffer() const {
    int first = -1;
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        if (!SlotInUse(i)) continue;
        // Comparing with the first slot in use is enough: teams 2, 2, 5 differ at the third. The
        // -1 marker relies on team numbers not being negative.
        if (first < 0) {
            first = g_players[i].team;
        } else if (g_players[i].team != first) {
            return true;
        }
    }
    return false;
}

void CMenuTeam::SlideOut() {
    caption->SlideTo(192, -64);
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        if (rowLabels[i] == nullptr) continue;
        // Only x changes; it returns to the place where the constructor started the slide.
        rowLabels[i]->SlideTo(-128, rowLabels[i]->y);
        for (int j = 0; j < TEAM_COUNT; ++j) teamIcons[i][j]->SlideTo(640.0f + 40 * j, teamIcons[i][j]->y);
        faceLabels[i]->SlideTo(-168, faceLabels[i]->y);
        if (comLabels[i] != nullptr) comLabels[i]->SlideTo(-168, comLabels[i]->y);
    }
}

void CMenuTeam::ReadInput() {
    const MenuPads pads = ReadMenuPads();
    timer.Advance();
    // Only the four directions wait for the timer. They are tested one after another, so up and
    // right together move the cursor first and then change the new row's team.
    if (timer.Reached(100)) {
        if (pads.up) {
            MoveCursor(-1);
            Moved();
        }
        if (pads.down) {
            MoveCursor(+1);
            Moved();
        }
        if (pads.left) {
            StepTeam(-1);
            Moved();
        }
        if (pads.right) {
            StepTeam(+1);
            Moved();
        }
    }
    if (pads.confirm) {
        if (TeamsDiffer()) {
            PlaySound(SOUND_CONFIRM, false);
            Leave(MENU_EXIT_FORWARD);
        } else {
            PlaySound(SOUND_CANCEL, false);
        }
    } else if (pads.cancel) {
        PlaySound(SOUND_CANCEL, false);
        Leave(MENU_EXIT_BACK);
    }
}

void CMenuTeam::Draw() {
    caption->Draw();
    for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
        if (rowLabels[i] == nullptr) continue;
        rowLabels[i]->Draw();
        for (CMenuLabel* icon : teamIcons[i]) icon->Draw();
        faceLabels[i]->Draw();
        // Drawn after the face because the badge covers its lowest 12 pixels.
        if (comLabels[i] != nullptr) comLabels[i]->Draw();
    }
}

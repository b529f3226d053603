// The main menu.
#include "frontend/menu_main.h"

#include <cmath>

#include "app/bank_ids.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "frontend/menu_host.h"
#include "platform/player_controller.h"
#include "platform/player_pads.h"
#include "platform/sprite.h"

namespace {

// Runs the main menu on seven places, four of which hold an item, and turns the confirmed item
// into an exit code for the host. The constructor fixes the places and dims the items that are not
// selected. Update takes directions at a repeat interval and buttons at once, and MoveCursor keeps
// the cursor on a place with an item. Confirm and Draw rely on that, since they do not check for
// an empty place.
constexpr int LATE_ALPHA = 153;
constexpr int SELECTED_ALPHA = 255;
constexpr int UNSELECTED_ALPHA = 128;
constexpr int WHITE_FADE_STEP = 6;
constexpr int REPEAT_MS = 100;
constexpr int CANCELS_TO_TITLE = 5;
constexpr float ARC_RADIUS = 128;
constexpr double DEGREES = 3.14159265358979323846 / 180.0;


// The picture cell of the item at each place; -1 for an empty place.
constexpr int ITEM_CELLS[MAIN_MENU_POSITIONS] = {-1, 0, 2, -1, -1, 4, 1};

std::unique_ptr<CD3Dsprite2D> NewMainSprite(int textureId, float x1, float y1, float x2, float y2, float w,
                                            float h) {
    auto sprite = std::make_unique<CD3Dsprite2D>(x1, y1, x2, y2);
    sprite->SetTexture(GetTexture(textureId));
    sprite->SetUV(0, 0, w, h);
    sprite->SetSmooth(true);
    return sprite;
}

int Wrap(int position) {
    // One correction covers a step of up to 7 places, so MoveCursor must not be given more: from
    // 6, +3 gives 9 and wraps to 2.
    if (position < 0) return position + MAIN_MENU_POSITIONS;
    if (position >= MAIN_MENU_POSITIONS) return position - MAIN_MENU_POSITIONS;
    return position;
}

}  // namespace

CMenuMain::CMenuMain() {
    titleSprite = NewMainSprite(TEX_MENU_TITLE, 0, 0, 640, 480, 640, 480);
    titleSprite->SetSmooth(false);
    veskSprite = NewMainSprite(TEX_MENU_TITLE_VESK, -128, -128, 128, 128, 256, 256);
    veskSprite->SetAlpha(LATE_ALPHA);
    logoSprite = NewMainSprite(TEX_MENU_TITLE_LOGO, -200, -105, 200, 105, 400, 210);
    ringSprite = NewMainSprite(TEX_MENU_TITLE_RING, -128, -128, 128, 128, 256, 256);
    ringSprite->SetAlpha(LATE_ALPHA);
    for (int i = 0; i < MAIN_MENU_POSITIONS; ++i) {
        // The left arc's items end at their point, the right arc's start there.
        double angle = i < 3 ? 205.0 - 25.0 * i : 25.0 * (i - 3) - 37.5;
        // Only x follows the circle; y goes down in steps of 40. Place 1 is at 180 degrees, so x =
        // 320 - 128 = 192 and y = 340; place 5 is at 12.5 degrees, so x is about 445 and y = 360.
        itemX[i] = static_cast<float>(320.0 + ARC_RADIUS * std::cos(angle * DEGREES));
        itemY[i] = static_cast<float>(i < 3 ? 300 + 40 * i : 280 + 40 * (i - 3));
        if (ITEM_CELLS[i] < 0) continue;
        items[i] = i < 3 ? std::make_unique<CD3Dsprite2D>(-192.0f, -32.0f, 0.0f, 32.0f)
                         : std::make_unique<CD3Dsprite2D>(0.0f, -32.0f, 192.0f, 32.0f);
        items[i]->SetTexture(GetTexture(TEX_MENU_MAIN_ITEMS));
        items[i]->SetCellSize(192, 64);
        items[i]->SetCell(ITEM_CELLS[i]);
        items[i]->SetSmooth(true);
        items[i]->SetAlpha(i == cursor ? SELECTED_ALPHA : UNSELECTED_ALPHA);
    }
    whiteFade.FadeIn(WHITE_FADE_STEP);
    timer.Set(1000);
}

CMenuMain::~CMenuMain() = default;

void CMenuMain::MoveCursor(int n) {
    if (n == 0) return;
    items[cursor]->SetAlpha(UNSELECTED_ALPHA);
    cursor = Wrap(cursor + n);
    // Empty places are passed in the direction of travel: from 1, +3 gives 4, which is empty, and
    // the cursor goes on to 5; from 6, -3 gives 3 and it goes back to 2.
    int direction = n > 0 ? 1 : -1;
    while (items[cursor] == nullptr) cursor = Wrap(cursor + direction);
    items[cursor]->SetAlpha(SELECTED_ALPHA);
    PlaySound(SOUND_CURSOR, false);
    timer.Set(0);
}

int CMenuMain::Confirm() {
    switch (cursor) {
    case MAIN_ITEM_SINGLE:
        // Both battles return the same code, so g_teamMode is what tells them apart.
        g_teamMode = 0;
        return MENU_EXIT_BATTLE;
    case MAIN_ITEM_TEAM:
        g_teamMode = 1;
        return MENU_EXIT_BATTLE;
    case MAIN_ITEM_OPTIONS:
        return MENU_EXIT_OPTIONS;
    default:
        return MENU_EXIT_QUIT;
    }
}

int CMenuMain::Update() {
    whiteFade.Update();
    timer.Advance();
    if (timer.Reached(REPEAT_MS)) {
        for (int i = 0; i < g_padCount && i < MAX_PADS; ++i) {
            const CPlayerController* pad = g_pads[i];
            if (pad == nullptr) continue;
            // Up comes before down, left and right on one pad, and the first pad holding a
            // direction ends the search, so the cursor moves once per update. A step of 3 leads to
            // the other arc.
            int n = pad->Held(PAD_UP) ? -1 : pad->Held(PAD_DOWN) ? 1 : pad->Held(PAD_LEFT) ? -3 : pad->Held(PAD_RIGHT) ? 3 : 0;
            if (n != 0) {
                MoveCursor(n);
                break;
            }
        }
        if (cursor != MAIN_ITEM_QUIT) cancelCount = 0;
    }
    for (int i = 0; i < g_padCount && i < MAX_PADS; ++i) {
        const CPlayerController* pad = g_pads[i];
        if (pad == nullptr) continue;
        if (pad->Triggered(PAD_ATTACK)) {
            PlaySound(SOUND_CONFIRM, false);
            return Confirm();
        }
        if (pad->Triggered(PAD_JUMP)) {
            if (cursor == MAIN_ITEM_QUIT) {
                PlaySound(SOUND_CONFIRM, false);
                // The cancel that brings the cursor here is not counted, so from another item it
                // takes six presses to reach the title.
                if (++cancelCount >= CANCELS_TO_TITLE) return MENU_EXIT_TITLE;
            } else {
                MoveCursor(MAIN_ITEM_QUIT - cursor);
                cancelCount = 0;
            }
        }
    }
    return 0;
}

void CMenuMain::Draw() {
    titleSprite->Draw(0, 0, 0);
    logoSprite->Draw(440, 110, 0);
    veskSprite->drawable->ScaleX(0.5f);
    veskSprite->drawable->ScaleY(0.5f);
    veskSprite->Draw(320, 350, 0);
    ringSprite->Draw(320, 350, 0);
    for (int i = 0; i < MAIN_MENU_POSITIONS; ++i) {
        if (items[i] != nullptr && i != cursor) items[i]->DrawCell(itemX[i], itemY[i], 0, false);
    }
    // Drawn after the others so that the selected item lies on top where they overlap.
    items[cursor]->DrawCell(itemX[cursor], itemY[cursor], 0, false);
    whiteFade.Draw();
}

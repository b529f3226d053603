// The rounds-to-win screen.
#include "frontend/menu_honsu.h"

#include "app/bank_ids.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "frontend/menu_label.h"
#include "frontend/menu_pads.h"
#include "frontend/menu_slots.h"
#include "platform/sprite.h"

namespace {

// Items come in from alternate sides: odd ones from the right.
float ItemSideX(int i) { return i % 2 == 1 ? 640.0f : -256.0f; }

}  // namespace

// Offers the numbers 1 to 6 as a vertical list and stores the chosen one in g_winPointsNeeded on
// confirm. The cursor starts on the stored number, or on the first item if that is out of range.
// ReadInput moves it through MoveCursor, and alpha marks the selected item.
CMenuHonsu::CMenuHonsu() {
    caption = labels.Add(NewSpriteLabel(0, 0, 256, 64, TEX_MENU_HONSU_CAPTION));
    caption->sprite->SetUV(0, 0, 256, 64);
    caption->Slide(192, -64, 192, 8);
    cursor = g_winPointsNeeded - 1;
    if (cursor < 0 || cursor >= HONSU_ITEM_COUNT) cursor = 0;
    for (int i = 0; i < HONSU_ITEM_COUNT; ++i) {
        CMenuLabel* item = labels.Add(NewSpriteLabel(0, 0, 256, 64, TEX_MENU_HONSU_ITEMS));
        item->sprite->SetCellSize(256, 64);
        item->sprite->SetCell(i);
        item->sprite->SetAlpha(i == cursor ? 255 : 128);
        const float y = 80.0f + 64 * i;
        item->Slide(ItemSideX(i), y, 192, y);
        items[i] = item;
    }
}

CMenuHonsu::~CMenuHonsu() = default;

// Dims the old item before the index changes. Adding the count keeps the sum from going negative:
// up from item 0 gives (0 - 1 + 6) % 6 = 5.
void CMenuHonsu::MoveCursor(int step) {
    items[cursor]->sprite->SetAlpha(128);
    cursor = (cursor + step + HONSU_ITEM_COUNT) % HONSU_ITEM_COUNT;
    items[cursor]->sprite->SetAlpha(255);
    Moved();
}

void CMenuHonsu::SlideOut() {
    caption->SlideTo(192, -64);
    // Each item goes back to the side it came from.
    for (int i = 0; i < HONSU_ITEM_COUNT; ++i) items[i]->SlideTo(ItemSideX(i), items[i]->y);
}

void CMenuHonsu::ReadInput() {
    const MenuPads pads = ReadMenuPads();
    timer.Advance();
    if (timer.Reached(100)) {
        if (pads.up) MoveCursor(-1);
        if (pads.down) MoveCursor(+1);
    }
    if (pads.confirm) {
        PlaySound(SOUND_CONFIRM, false);
        // Stored on confirm only, so cancelling keeps the earlier number.
        g_winPointsNeeded = cursor + 1;
        Leave(MENU_EXIT_FORWARD);
    } else if (pads.cancel) {
        PlaySound(SOUND_CANCEL, false);
        Leave(MENU_EXIT_BACK);
    }
}

void CMenuHonsu::Draw() {
    caption->Draw();
    for (CMenuLabel* item : items) item->Draw();
}

// The stage select screen.
#include "frontend/menu_stage.h"

#include <cstdio>

#include "app/bank_ids.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "frontend/menu_label.h"
#include "frontend/menu_pads.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_slots.h"
#include "platform/sprite.h"

namespace {

// Loads the stage pictures and lets the players pick a stage by its thumbnail. Browsing changes
// only the cursor, the title and the thumbnails' alpha; g_stageIndex is written on confirm, so
// cancel leaves the earlier choice in place. ChangeStage is the step for input, with sound and
// highlight, and SetStage the part it shares with the constructor.
constexpr std::uint32_t STAGE_PICTURE_KEY = 0xFF000000;

const char* const STAGE_TITLES[STAGE_COUNT] = {
    "伝統！荒野の戦い！！",
    "和風！日本舞台の戦い！！",
    "罰当たり！聖地ヴェスク大神殿の戦い！",
};

}  // namespace

void LoadStageSelectTextures() {
    LoadTexture(TEX_MENU_STAGE_CAPTION, "graphic\\menu_name_stage.png", STAGE_PICTURE_KEY, static_cast<std::uint32_t>(-1), true);
    for (int i = 0; i < STAGE_COUNT; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "graphic\\stage\\%02d\\intro.png", i + 1);
        // Ids go up in twos, so the third stage's picture is at TEX_MENU_STAGE_THUMB_FIRST + 4;
        // the constructor uses the same formula and the two must agree.
        LoadTexture(TEX_MENU_STAGE_THUMB_FIRST + 2 * i, path, STAGE_PICTURE_KEY, static_cast<std::uint32_t>(-1), true);
    }
}

CMenuStage::CMenuStage() {
    stageTitle = labels.Add(NewTextLabel("", 0xFFFFFF00));
    // Comes after the title label, which it writes to, and before the thumbnails, whose alpha
    // depends on the cursor.
    SetStage(g_stageIndex);
    for (int i = 0; i < STAGE_COUNT; ++i) {
        CMenuLabel* thumb = labels.Add(NewSpriteLabel(0, 0, 128, 100, TEX_MENU_STAGE_THUMB_FIRST + 2 * i));
        thumb->sprite->SetCellSize(128, 100);
        thumb->sprite->SetCell(0);
        thumb->sprite->SetAlpha(i == cursor ? 255 : 128);
        thumb->Slide(128.0f * i, 480, 128.0f * i, 80);
        thumbs[i] = thumb;
    }
    caption = labels.Add(NewSpriteLabel(0, 0, 256, 64, TEX_MENU_STAGE_CAPTION));
    caption->sprite->SetUV(0, 0, 256, 64);
    caption->Slide(32, -64, 32, 8);
}

CMenuStage::~CMenuStage() = default;

void CMenuStage::SetStage(int v) {
    // With three stages, -1 becomes 2 and 3 becomes 0, which also keeps a stored index inside
    // STAGE_TITLES.
    if (v < 0) v = STAGE_COUNT - 1;
    if (v > STAGE_COUNT - 1) v = 0;
    cursor = v;
    stageTitle->SetText(STAGE_TITLES[cursor]);
    stageTitle->Slide(350, -64, 350, 32);
}

void CMenuStage::ChangeStage(int v) {
    // The old thumbnail is dimmed while cursor still names it; if the random pick is the same
    // stage, it is lit again below.
    thumbs[cursor]->sprite->SetAlpha(128);
    SetStage(v);
    thumbs[cursor]->sprite->SetAlpha(255);
    Moved();
}

void CMenuStage::SlideOut() {
    for (CMenuLabel* thumb : thumbs) thumb->SlideTo(thumb->x, 480);
    caption->SlideTo(caption->x, -64);
    stageTitle->SlideTo(stageTitle->x, -64);
}

void CMenuStage::ReadInput() {
    const MenuPads pads = ReadMenuPads();
    timer.Advance();
    if (timer.Reached(100)) {
        if (pads.left) ChangeStage(cursor - 1);
        if (pads.right) ChangeStage(cursor + 1);
        if (pads.extra) {
            int pick = static_cast<int>(RandomRange(0, STAGE_COUNT));
            // Without this cut a pick of 3 would wrap to stage 0 in SetStage.
            if (pick > STAGE_COUNT - 1) pick = STAGE_COUNT - 1;
            ChangeStage(pick);
        }
    }
    if (pads.confirm) {
        PlaySound(SOUND_CONFIRM, false);
        g_stageIndex = cursor;
        g_stagePlayed = false;
        Leave(MENU_EXIT_FORWARD);
    } else if (pads.cancel) {
        PlaySound(SOUND_CANCEL, false);
        Leave(MENU_EXIT_BACK);
    }
}

void CMenuStage::Draw() {
    caption->Draw();
    for (CMenuLabel* thumb : thumbs) thumb->Draw();
    stageTitle->Draw();
}

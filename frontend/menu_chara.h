// Character select: humans choose on their own pads, then the computer
// players get theirs, automatically or by hand.
#pragma once

#include <memory>

#include "app/frame_timer.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "frontend/menu_screen.h"

class CMenuLabel;
class CD3Dsprite2D;

class CMenuChara : public CMenuScreen {
public:
    CMenuChara();
    ~CMenuChara() override;

    void Draw() override;

    void StartHumanPick();
    void StartComPick();
    // Each step returns 0 to stay, 10 when done, 20 to go back.
    int HumanPick();
    int ComAutoPick();
    int ComManualPick();
    // Runs the current mode's step and moves between modes or off the screen.
    void Input();

private:
    void ReadInput() override { Input(); }
    void SlideOut() override;

    bool anyHuman = false;
    bool anyCom = false;
    int mode = 0;   // 0 humans choose, 1 computers picked automatically, 2 by hand
    CMenuLabel* caption = nullptr;  // the only label
    std::unique_ptr<CD3Dsprite2D> faceSprites[CHARA_COUNT];
    std::unique_ptr<CD3Dsprite2D> figureSprites[CHARA_COUNT];
    std::unique_ptr<CD3Dsprite2D> nameSprites[CHARA_COUNT];
    std::unique_ptr<CD3Dsprite2D> markerSprites[PLAYER_SLOT_COUNT];
    std::unique_ptr<CD3Dsprite2D> comSprites[PLAYER_SLOT_COUNT];
    CFrameTimer timers[PLAYER_SLOT_COUNT];
    float faceX[CHARA_COUNT] = {};
    float faceY[CHARA_COUNT] = {};
    float slotX[PLAYER_SLOT_COUNT] = {};
    float slotY[PLAYER_SLOT_COUNT] = {};
    float nameDy = 0;
    float markDx = 0;
    bool locked[PLAYER_SLOT_COUNT] = {};
    bool shown[PLAYER_SLOT_COUNT] = {};
    CFrameTimer comTimer;
    bool revealed = false;
    int revealDelay = 0;  // ms from the start of the automatic mode to showing its picks
    bool picked = false;
    int comCursor = 0;    // the computer slot chosen by hand; 8 past the last, -1 before the first
};

// The main menu: the finished title picture with four items on two arcs,
// single battle, team battle, options and quit. Five cancels on the quit item
// go back to the title. It comes up from white with its own fader.
#pragma once

#include <memory>

#include "app/fade.h"
#include "app/frame_timer.h"
#include "app/scene.h"

class CD3Dsprite2D;

// Item places on the arcs; four of them hold an item.
constexpr int MAIN_MENU_POSITIONS = 7;
constexpr int MAIN_ITEM_SINGLE = 1;
constexpr int MAIN_ITEM_TEAM = 2;
constexpr int MAIN_ITEM_OPTIONS = 5;
constexpr int MAIN_ITEM_QUIT = 6;

class CMenuMain : public CScene {
public:
    CMenuMain();
    ~CMenuMain() override;
    // 0, or 11 (a battle), 12 (options), 21 (quit) or 22 (the title).
    int Update() override;
    void Draw() override;
    // Moves the cursor n places to the next place with an item that way.
    void MoveCursor(int n);

    int GetCursor() const { return cursor; }
    float GetItemX(int position) const { return itemX[position]; }
    float GetItemY(int position) const { return itemY[position]; }

private:
    // The code the item under the cursor leaves with.
    int Confirm();

    std::unique_ptr<CD3Dsprite2D> titleSprite;
    std::unique_ptr<CD3Dsprite2D> veskSprite;
    std::unique_ptr<CD3Dsprite2D> logoSprite;
    std::unique_ptr<CD3Dsprite2D> ringSprite;
    std::unique_ptr<CD3Dsprite2D> items[MAIN_MENU_POSITIONS];
    CFade whiteFade{255, 255, 255};
    int cursor = MAIN_ITEM_SINGLE;
    float itemX[MAIN_MENU_POSITIONS] = {};
    float itemY[MAIN_MENU_POSITIONS] = {};
    CFrameTimer timer;
    int cancelCount = 0;  // cancels pressed on the quit item
};

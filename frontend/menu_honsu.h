// Rounds to win: how many won rounds win the match, 1 to 6.
#pragma once

#include "frontend/menu_screen.h"

class CMenuLabel;

constexpr int HONSU_ITEM_COUNT = 6;

class CMenuHonsu : public CMenuScreen {
public:
    CMenuHonsu();
    ~CMenuHonsu() override;

    void Draw() override;

private:
    void ReadInput() override;
    void MoveCursor(int step);
    void SlideOut() override;

    CMenuLabel* caption = nullptr;
    CMenuLabel* items[HONSU_ITEM_COUNT] = {};
    int cursor = 0;
};

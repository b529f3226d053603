// The stage select: three thumbnails and the selected stage's title.
#pragma once

#include "frontend/menu_screen.h"

class CMenuLabel;

constexpr int STAGE_COUNT = 3;

class CMenuStage : public CMenuScreen {
public:
    CMenuStage();
    ~CMenuStage() override;

    void Draw() override;

    // Selects stage v (wrapping at both ends) and slides its title in again.
    void SetStage(int v);

private:
    void ReadInput() override;
    void ChangeStage(int v);
    void SlideOut() override;

    CMenuLabel* caption = nullptr;
    CMenuLabel* thumbs[STAGE_COUNT] = {};
    CMenuLabel* stageTitle = nullptr;
    int cursor = 0;
};

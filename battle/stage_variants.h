// The three stages. Their number picks the stage file and picture folder;
// each adds its fighters' start positions, and the first one the scenery
// behind the play field: four drifting crowd strips, two panels and a
// flowing waterfall.
#pragma once

#include "battle/stage.h"

class CD3Dobj_unlit;
class CD3Dtexture;

constexpr int STAGE01_CROWDS = 4;
constexpr int WATERFALL_PAIRS = 10;
constexpr int WATERFALL_PERIOD = 50;  // frames for the water to slide one texture height

class CStage01 : public CStage {
public:
    CStage01();
    ~CStage01() override;

    void Load() override;
    void Update() override;
    void DrawBackground() override;
    StartPlace StartOf(int slot, int lastSlot) const override;

    CD3Dsprite3D* crowds[STAGE01_CROWDS] = {};
    CD3Dsprite3D* before1 = nullptr;
    CD3Dsprite3D* before2 = nullptr;
    CD3Dobj_unlit* waterfall = nullptr;
    CD3Dtexture* waterfallTexture = nullptr;
    float crowdX[STAGE01_CROWDS] = {};
    float crowdY[STAGE01_CROWDS] = {};
    int waterfallFrame = 0;

private:
    void DeleteScenery();
};

class CStage02 : public CStage {
public:
    CStage02();
    StartPlace StartOf(int slot, int lastSlot) const override;
};

class CStage03 : public CStage {
public:
    CStage03();
    StartPlace StartOf(int slot, int lastSlot) const override;
};

// The start of a player slot on stage 1, 2 or 3 when the highest playing
// slot is lastSlot.
StartPlace StartOnStage(int stageNo, int slot, int lastSlot);

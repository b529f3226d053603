// The stage base: the 35 x 27 cell map read from the stage file, drawn in a
// back and a front chip layer around the objects, its collision layer, the
// background picture, gravity and dust for the bodies, the fighters' start
// positions and the timers that bring vesk bottles and obstacles in.
#pragma once

#include <string>

#include "world/stage_map.h"

class CActor;
class CChara;
class CD3Dsprite3D;

constexpr int STAGE_CHIP_TYPES = 64;
constexpr int STAGE_CHIP_PICTURES = 32;

// Where a fighter starts a round: the height its foot stands on and its facing.
struct StartPlace {
    float x;
    float floor;
    int facing;
};

// One entry of the chip table.
struct ChipType {
    int attribute;  // the MapCell the chip puts into the collision layer
    int picture;    // index of the chip quad that draws it, -1 when invisible
};

class CStage : public CStageMap {
public:
    CStage();
    ~CStage() override;
    CStage(const CStage&) = delete;
    CStage& operator=(const CStage&) = delete;

    // Reads the stage file and the stage's pictures; derived stages call it
    // first and then load their own scenery.
    virtual void Load();
    // Once per battle frame, first thing: the spawn timers.
    virtual void Update();
    // The background at z 100, before the camera shake is applied.
    virtual void DrawBackground();
    // Once per round, at intro frame 150.
    virtual void StartSpawning();
    // Four puffs under a body that lands or takes off.
    void SpawnFootDust(CActor* body) override;
    // One puff behind a body that slides or dashes.
    void SpawnTrailDust(CActor* body) override;
    virtual void SpawnObstacle();
    virtual void SpawnBottle();
    // An obstacle or bottle has left the stage.
    virtual void OnObstacleGone();
    virtual void OnBottleGone();
    // Start position and facing of the fighter of a player slot.
    void PlaceFighter(int slot, CChara* fighter) override;
    // The start of a player slot when the highest playing slot is lastSlot.
    virtual StartPlace StartOf(int slot, int lastSlot) const;
    virtual void RearmObstacleTimer();
    virtual void RearmBottleTimer();

    // The back layer (after the background, before the objects) and the
    // front layer (after the objects' first pass), inside the camera window.
    void DrawBackLayer();
    void DrawFrontLayer();
    void SetChipType(int index, int attribute, int picture);
    void LoadObjectGraphics();
    void LoadMapChips(int count);
    int GetMusic() const { return music; }

    ChipType chipTypes[STAGE_CHIP_TYPES];
    CD3Dsprite3D* chipQuads[STAGE_CHIP_PICTURES];
    CD3Dsprite3D* bgQuad;
    int backLayer[MAP_COLUMNS][MAP_ROWS];
    int frontLayer[MAP_COLUMNS][MAP_ROWS];
    bool spawning;
    // Obstacles on the stage, most at once, frames since the last rearm,
    // the interval bounds and the timer value at which the next is due.
    int obstacleCount, obstacleMax, obstacleTimer, obstacleHigh, obstacleLow, obstacleNext;
    int bottleCount, bottleMax, bottleTimer, bottleHigh, bottleLow, bottleNext;
    int stageNo;  // 1..3, set by the derived stage; names the file and folder
    int music;    // music slot of the round
    int dustR, dustG, dustB;
    int visibleX0, visibleX1, visibleY0, visibleY1;

private:
    // The map, table, maxima and dust of a stage without a usable file.
    void ResetToEmpty();
    // An empty stage on solid ground with the usual bottles and obstacles,
    // for a stage file that cannot be used; logs why.
    void UseFlatGround(const std::string& why);
    // Whether every start place of every layout has a cell to land on below it.
    bool HasGroundUnderStarts() const;
    // The chip type a layer's chip number names; unknown numbers are empty.
    const ChipType& ChipOf(int chip) const;
    void DrawLayer(const int (&layer)[MAP_COLUMNS][MAP_ROWS], float z);

    int chipTypeCount;  // chip types the file defined, at most 64
};

// The running stage, or null.
extern CStage* g_stage;

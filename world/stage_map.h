// The stage map the bodies stand on: its size in cells, the size of a cell
// in world units, what a collision cell holds, and what the bodies ask of
// the stage (its cells, gravity, friction, dust and start positions).
#pragma once

class CActor;
class CChara;
class CGameObject;

// The value of a collision cell.
enum MapCell {
    CELL_EMPTY = 0,     // nothing to stand on
    CELL_PLATFORM = 1,  // landed on from above, dropped through
    CELL_SOLID = 2,     // solid ground
};

constexpr int MAP_COLUMNS = 35;
constexpr int MAP_ROWS = 27;
constexpr int MAP_CELL_SIZE = 64;  // world units

// The stage as the world sees it; the battle's stages derive from it. A map
// becomes the running map when it is made and stops being it when deleted.
class CStageMap {
public:
    CStageMap();
    virtual ~CStageMap();
    CStageMap(const CStageMap&) = delete;
    CStageMap& operator=(const CStageMap&) = delete;

    // The collision value of a cell, column clamped to 0..34, row to 0..26.
    int GetCell(int column, int row) const;
    // A downward pull of one unit per frame per frame.
    virtual void ApplyGravity(CGameObject* obj);
    // Puffs under a body that lands or takes off; none by default.
    virtual void SpawnFootDust(CActor*) {}
    // A puff behind a body that slides or dashes; none by default.
    virtual void SpawnTrailDust(CActor*) {}
    // Start position and facing of the fighter of a player slot; the
    // default leaves the fighter where it is.
    virtual void PlaceFighter(int, CChara*) {}
    // An obstacle or a bottle has left the stage; nothing by default.
    virtual void OnObstacleGone() {}
    virtual void OnBottleGone() {}

    int collision[MAP_COLUMNS][MAP_ROWS] = {};
    // The colour of the dust the stage raises; grey until a stage file sets it.
    int dustR = 128, dustG = 128, dustB = 128;
};

// The running stage map, or null.
extern CStageMap* g_stageMap;
// Deceleration of sliding bodies; 0.5 at program start, set by each stage file.
extern float g_groundFriction;

// The stage of a round: its 35 x 27 map of 64-unit cells and the services
// every body asks of it (gravity, the map cell under its feet, dust, start
// positions), and the rules by which bottles and obstacles come in.
#pragma once

class CActor;
class CChara;
class CD3Dsprite3D;
class CGameObject;

// Collision value of a map cell.
enum MapCell {
    CELL_EMPTY = 0,     // nothing to stand on
    CELL_PLATFORM = 1,  // landed on from above, dropped through
    CELL_SOLID = 2,     // solid ground
};

constexpr int MAP_COLUMNS = 35;
constexpr int MAP_ROWS = 27;

// One entry of the stage's chip table.
struct ChipType {
    int attribute = 0;  // the MapCell value the chip puts into the collision layer
    int picture = -1;   // map-chip quad that draws it; -1 invisible
};

class CStage {
public:
    CStage();
    virtual ~CStage();

    // Reads the stage file and the stage's pictures.
    virtual void Load();
    // Once per battle frame, first thing: the spawn timers.
    virtual void Update();
    virtual void DrawBackground();
    // Once per round, from the intro: the first bottles and obstacles.
    virtual void StartSpawning();
    // Sets the object's vertical acceleration to -1 per frame squared.
    virtual void ApplyGravity(CGameObject* object);
    // Puffs at the feet of a body that lands or takes off.
    virtual void SpawnFootDust(CActor* body);
    // A puff behind a sliding or dashing body.
    virtual void SpawnTrailDust(CActor* body);
    virtual void SpawnObstacle();
    virtual void SpawnBottle();
    virtual void OnObstacleGone();
    virtual void OnBottleGone();
    // Start position and facing of the fighter of a player slot.
    virtual void PlaceFighter(int slot, CChara* fighter);
    virtual void RearmObstacleTimer();
    virtual void RearmBottleTimer();

    void DrawBackLayer();
    void DrawFrontLayer();
    // The collision value of a cell; column clamped to 0..34, row to 0..26.
    int GetCell(int column, int row) const;
    void SetChipType(int index, int attribute, int picture);
    void LoadObjectGraphics();
    void LoadMapChips(int count);
    int GetMusic() const;

    ChipType chipTypes[64];
    CD3Dsprite3D* chipQuads[32] = {};
    CD3Dsprite3D* bgQuad = nullptr;
    int backLayer[MAP_COLUMNS][MAP_ROWS] = {};   // chip numbers, column first, row 0 at the bottom
    int frontLayer[MAP_COLUMNS][MAP_ROWS] = {};
    int collision[MAP_COLUMNS][MAP_ROWS] = {};   // MapCell values
    bool spawning = false;
    int obstacleCount = 0;
    int obstacleMax = 0;
    int obstacleTimer = 0;
    int obstacleHigh = 0;
    int obstacleLow = 0;
    int obstacleNext = 0;
    int bottleCount = 0;
    int bottleMax = 0;
    int bottleTimer = 0;
    int bottleHigh = 0;
    int bottleLow = 0;
    int bottleNext = 0;
    int stageNo = 1;
    int music = 2;
    int dustR = 0;
    int dustG = 0;
    int dustB = 0;
    int visibleX0 = 0;
    int visibleX1 = 0;
    int visibleY0 = 0;
    int visibleY1 = 0;
};

// The running stage, or null.
extern CStage* g_stage;
// The stage's ground friction; 0.5 until a stage file sets it.
extern float g_groundFriction;

// The stage's object creation: bottles and obstacles entering by a spawn mode.
#include "battle/stage_spawn.h"

#include "battle/obstacle.h"
#include "battle/vesk_bottle.h"

std::unique_ptr<CGameObject> NewStageObstacle(int spawnMode) { return std::make_unique<CObstacle>(spawnMode); }
std::unique_ptr<CGameObject> NewStageBottle(int spawnMode) { return std::make_unique<CVeskBottle>(spawnMode); }

// The stage's object creation: bottles and obstacles entering by a spawn mode.
#include "battle/stage_spawn.h"

#include "battle/obstacle.h"
#include "battle/vesk_bottle.h"

CGameObject* NewStageObstacle(int spawnMode) { return new CObstacle(spawnMode); }
CGameObject* NewStageBottle(int spawnMode) { return new CVeskBottle(spawnMode); }

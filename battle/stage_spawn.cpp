// The stage's object creation. The bottles and obstacles themselves are not
// part of the game yet, so the stage's timers run and count without objects.
#include "battle/stage_spawn.h"

CGameObject* NewStageObstacle(int) { return nullptr; }
CGameObject* NewStageBottle(int) { return nullptr; }

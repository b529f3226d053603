// The objects a stage brings in during a round: new vesk bottles and
// obstacles entering by the given spawn mode, not yet registered; null
// only when none can be made.
#pragma once

class CGameObject;

CGameObject* NewStageObstacle(int spawnMode);
CGameObject* NewStageBottle(int spawnMode);

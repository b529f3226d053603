// The objects a stage brings in during a round: new vesk bottles and
// obstacles entering by the given spawn mode, not yet registered.
#pragma once

#include <memory>

class CGameObject;

std::unique_ptr<CGameObject> NewStageObstacle(int spawnMode);
std::unique_ptr<CGameObject> NewStageBottle(int spawnMode);

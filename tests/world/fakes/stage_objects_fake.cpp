// Test version of the stage-object bases.
#include "battle/stage_objects.h"

// Gives the stage-object base classes empty hooks, and marks items and obstacles with their kind
// as they are built.
CStageObject::CStageObject() = default;
CStageObject::~CStageObject() = default;
void CStageObject::OnRemoved() {}

CItemBase::CItemBase() { kind = KIND_ITEM; }
CItemBase::~CItemBase() = default;
void CItemBase::OnPickedUp() {}

CObstacleBase::CObstacleBase() { kind = KIND_OBSTACLE; }
CObstacleBase::~CObstacleBase() = default;

// The stage objects' common bases: what every bottle and obstacle shares.
#include "battle/stage_objects.h"

CStageObject::CStageObject() = default;
CStageObject::~CStageObject() = default;
void CStageObject::OnRemoved() {}

CItemBase::CItemBase() { kind = KIND_ITEM; }
CItemBase::~CItemBase() = default;
void CItemBase::OnPickedUp() {}

CObstacleBase::CObstacleBase() { kind = KIND_OBSTACLE; }
CObstacleBase::~CObstacleBase() = default;

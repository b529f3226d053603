// The stage objects: vesk bottles a fighter picks up for MP and obstacles
// that break under hits. Both are full bodies.
#pragma once

#include "world/actor.h"

// Common base of the stage's bodies.
class CStageObject : public CActor {
public:
    CStageObject();
    ~CStageObject() override;

    // The object leaves the stage: marked for removal, the stage's count falls.
    virtual void OnRemoved();
};

// An object of the item pool.
class CItemBase : public CStageObject {
public:
    CItemBase();
    ~CItemBase() override;

    // A fighter picked the item up (after it received the item's MP).
    virtual void OnPickedUp();

    int itemType = 0;  // 1: a vesk bottle, whose mp holds its size 0..2
};

// An object of the obstacle pool.
class CObstacleBase : public CStageObject {
public:
    CObstacleBase();
    ~CObstacleBase() override;
};

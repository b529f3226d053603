// The stage objects: vesk bottles a fighter picks up for MP and obstacles
// that break under hits. Both are full bodies.
#pragma once

#include <memory>

#include "world/actor.h"

class CD3Dsprite3D;

// How a stage object enters the stage.
enum SpawnMode {
    SPAWN_RANDOM = 1,  // from above half the time, else from either side
    SPAWN_ABOVE = 3,
    SPAWN_LEFT = 5,    // from beyond the left wall
    SPAWN_RIGHT = 6,   // from beyond the right wall
};

// Common base of the stage's bodies.
class CStageObject : public CActor {
public:
    CStageObject();
    ~CStageObject() override;

    // The object leaves the stage: marked for removal, the stage's count falls.
    virtual void OnRemoved();
    // Position, velocity and facing of the entry; the body box must be set.
    void Launch(int mode);
};

// An object of the item pool.
class CItemBase : public CStageObject {
public:
    CItemBase();
    ~CItemBase() override;

    int GetItemType() const override;
    void OnPickedUp() override;

    int itemType = ITEM_NONE;  // an ItemType
};

// A 128 x 128 unit quad showing the top left 64 x 64 texels of a bank
// picture: the look of every stage object and its leftovers.
std::unique_ptr<CD3Dsprite3D> NewStageObjectQuad(int texture);

// An object of the obstacle pool.
class CObstacleBase : public CStageObject {
public:
    CObstacleBase();
    ~CObstacleBase() override;
};

// The obstacle: a heavy block fighters knock around and break, and the
// chips it throws whenever it lands or is struck.
#pragma once

#include <memory>

#include "battle/stage_objects.h"

class CD3Dsprite3D;

class CObstacle : public CObstacleBase {
public:
    explicit CObstacle(int mode);
    ~CObstacle() override;
    CObstacle(const CObstacle&) = delete;
    CObstacle& operator=(const CObstacle&) = delete;

    void Draw() override;
    // Destroyed: a burst of smoke and chips, then it leaves the stage.
    void OnKnockout() override;
    void OnLanded() override;
    void OnReaction() override;
    void OnRemoved() override;
    // One chip flying right and one flying left.
    virtual void SpawnChips();

    std::unique_ptr<CD3Dsprite3D> quad;
    int size = 0;  // 0..1
};

// A fragment thrown up and out, falling under the stage's gravity until it
// is below the map.
class CObstacleChip : public CEffectObject {
public:
    // size is the obstacle's (0..1); direction 4 flies to the right, any
    // other value to the left.
    CObstacleChip(float x, float y, int size, int direction);
    ~CObstacleChip() override;
    CObstacleChip(const CObstacleChip&) = delete;
    CObstacleChip& operator=(const CObstacleChip&) = delete;

    void Draw() override;
    bool UsesGravity() const override;
    void Behave() override;

    std::unique_ptr<CD3Dsprite3D> quad;
};

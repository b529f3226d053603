// The vesk bottle a fighter picks up for MP, and the emptied bottle that
// rises from the fighter who took it.
#pragma once

#include <memory>

#include "battle/stage_objects.h"

class CD3Dsprite3D;

class CVeskBottle : public CItemBase {
public:
    explicit CVeskBottle(int mode);
    ~CVeskBottle() override;
    CVeskBottle(const CVeskBottle&) = delete;
    CVeskBottle& operator=(const CVeskBottle&) = delete;

    void Draw() override;
    // Broken: it leaves the stage in flying pieces with a crash.
    void OnKnockout() override;
    void OnRemoved() override;
    void OnPickedUp() override;
    virtual void Shatter();
    virtual void SpawnEmpty();

    std::unique_ptr<CD3Dsprite3D> quad;
    int size = 0;  // 0..2, also the MP the pickup hands on
};

// The emptied bottle: rises, shows for 24 frames, fades over 25.
class CVeskEmpty : public CEffectObject {
public:
    // size is the bottle's (0..2).
    CVeskEmpty(float x, float y, int size);
    ~CVeskEmpty() override;
    CVeskEmpty(const CVeskEmpty&) = delete;
    CVeskEmpty& operator=(const CVeskEmpty&) = delete;

    void DrawLate() override;
    void Behave() override;

    std::unique_ptr<CD3Dsprite3D> quad;
};

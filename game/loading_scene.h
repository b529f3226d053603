// The first scene: shows the loading picture on a white screen, and in its
// second frame loads everything that lives for the whole run.
#pragma once

#include <memory>

#include "app/bank_ids.h"
#include "app/scene.h"

class CD3Dsprite2D;

class CSceneLoad : public CScene {
public:
    CSceneLoad();
    ~CSceneLoad() override;
    // 0 until the picture has been drawn; then the whole load, and 10.
    int Update() override;
    void Draw() override;

private:
    std::unique_ptr<CD3Dsprite2D> picture;
    bool drawn = false;
};

// The number of music slots the load fills (the sound ids are in bank_ids.h).
constexpr int LOADED_MUSIC_SLOTS = 5;

// What the world asked of its neighbours during a test: 3D sounds, hit-effect
// spawns, popups and dust. Sounds and dust come from the test versions of
// the banks and the stage; spawns and popups are read from the effect pool.
#pragma once

#include <vector>

class CActor;

namespace worldfake {

struct SoundCall {
    int id;
    float x, y, z;
    float vx, vy, vz;
};

enum SpawnKind { SPAWN_HIT_SPARK, SPAWN_GUARD_SPARK, SPAWN_STARS, SPAWN_SMOKE };

struct SpawnCall {
    SpawnKind kind;
    float x, y, z;
    int count;      // stars and smoke; 1 for sparks
    int colour[6];  // spark rgb; star rim then centre; smoke rgb
};

struct PopupCall {
    bool guard;  // the GUARD sign; otherwise a number
    float x, y, z;
    int value;
    int colour;
};

struct DustCall {
    bool foot;  // foot dust; otherwise trail dust
    const CActor* body;
};

struct Recorded {
    std::vector<SoundCall> sounds;
    std::vector<SpawnCall> spawns;
    std::vector<PopupCall> popups;
    std::vector<DustCall> dust;
};

Recorded& Record();
void ClearRecord();
// Sounds of one id, in play order.
std::vector<SoundCall> SoundsWithId(int id);

}  // namespace worldfake

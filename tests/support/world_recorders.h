// What the world asked of its neighbours during a test: 3D sounds, hit-effect
// spawns, popups, dust and panel reports. Sounds and dust come from the test
// versions of the banks and the stage, spawns and popups from the effect
// recorder, panel reports from a fighter's panel recorder.
#pragma once

#include <vector>

#include "world/fighter_panel.h"
#include "world/world_effects.h"

class CActor;

namespace testsupport {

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
    int colour[6];  // hit spark rgb; star rim then centre; smoke rgb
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

// Records the world's effect calls into Record() while started.
class EffectRecorder : public CWorldEffects {
public:
    void Start();
    void Stop();

    void SpawnHitSpark(float x, float y, float z, int r, int g, int b) override;
    void SpawnGuardSpark(float x, float y, float z) override;
    void SpawnHitStars(float x, float y, float z, int n, int rimR, int rimG, int rimB, int centerR,
                       int centerG, int centerB) override;
    void SpawnHitSmoke(float x, float y, float z, int n, int r, int g, int b) override;
    void ShowNumber(float x, float y, float z, int value, int color) override;
    void ShowGuardSign(float x, float y, float z) override;
};

enum PanelEvent { PANEL_RESET, PANEL_HP, PANEL_MP, PANEL_COMBO, PANEL_WIN_POINT };

struct PanelCall {
    PanelEvent event;
    int amount;        // the HP, MP or combo change; the status of a win point
    int duration = 0;  // HP changes only
    bool operator==(const PanelCall&) const = default;
};

// A fighter's heads-up panel that records what the fighter tells it.
class PanelRecorder : public CFighterPanel {
public:
    void Reset() override { calls.push_back({PANEL_RESET, 0}); }
    void OnHPChange(int amount, int duration) override { calls.push_back({PANEL_HP, amount, duration}); }
    void OnMPChange(int amount) override { calls.push_back({PANEL_MP, amount}); }
    void AddCombo(int amount) override { calls.push_back({PANEL_COMBO, amount}); }
    void OnWinPoint(int status) override { calls.push_back({PANEL_WIN_POINT, status}); }

    std::vector<PanelCall> calls;
};

Recorded& Record();
void ClearRecord();
// Sounds of one id, in play order.
std::vector<SoundCall> SoundsWithId(int id);

}  // namespace testsupport

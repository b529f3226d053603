// Cameras: the base with eye, look-at point, visible window, matrices,
// viewport and screen shake, and the fixed pixel camera of screen drawables.
#pragma once

#include "host/d3d_types.h"

// Shake modes.
constexpr int SHAKE_NONE = 0;
constexpr int SHAKE_DECAYING = 2;

constexpr int SHAKE_OPTION_COUNT = 5;
// Amplitudes in world units by the camera-shake option: small, medium, large.
extern const float g_shakeTable[SHAKE_OPTION_COUNT][3];

// What the shakes read from the application, installed by app/ when the
// program starts: the camera-shake option (the presets' row of g_shakeTable)
// and the game's random generator (a value between a and b, for the push
// direction). Without an option the presets use row 0 and do not move;
// without a generator every push points at angle 0.
using ShakeRandomRange = float (*)(float a, float b);
void SetCameraShakeOption(const int* option);
void SetCameraShakeRandom(ShakeRandomRange randomRange);

class CD3Dcamera {
public:
    CD3Dcamera();
    virtual ~CD3Dcamera() = default;

    // Starts a shake, replacing a running one.
    virtual void StartShake(int mode, float amplitude, int frames);
    virtual const D3DMATRIX* MakeView();
    // Each camera defines its own projection.
    virtual const D3DMATRIX* MakeProjection() = 0;
    // Moves the camera for the coming frame; called by Update.
    virtual void OnUpdate() {}

    void Update() { OnUpdate(); }
    void ApplyView();
    void ApplyProjection();
    // One frame of the shake: a push of shrinking length in a random direction.
    void ShakeStep();
    // Preset shakes, their strength taken from the camera-shake option.
    void ShakeSmall(int frames);
    void ShakeMedium(int frames);
    void ShakeLarge(int frames);
    // The screen position (pixels, y down) and depth (0 to 1) of a world point.
    void Project(D3DXVECTOR3* out, float x, float y, float z);

    D3DXVECTOR3 eye;
    D3DXVECTOR3 lookAt;
    float windowRight, windowLeft, windowTop, windowBottom;
    float centerX, centerY, centerZ;
    D3DMATRIX view;
    D3DMATRIX projection;
    D3DVIEWPORT8 viewport;
    D3DMATRIX world;
    int shakeMode;
    float shakeAmplitude;
    int shakeLength;
    int shakeCounter;

private:
    void PresetShake(int column, int frames);

    // Every object projects its position each frame through the same
    // camera: the view and the product of the matrices are made again only
    // when what they are made of changed (the same floats, so the same results).
    D3DXVECTOR3 viewEye_{}, viewLookAt_{};
    bool viewKnown_ = false;
    D3DMATRIX projectedFrom_[3] = {};  // world, view, projection
    D3DMATRIX projected_{};
    bool projectedKnown_ = false;
};

// Pixels, origin top left, y down; depth (2100 - z) / 4000.
class CD3Dcamera_2D : public CD3Dcamera {
public:
    CD3Dcamera_2D();
    const D3DMATRIX* MakeView() override;
    const D3DMATRIX* MakeProjection() override;
};

extern CD3Dcamera_2D* g_screenCamera;
// The camera of the world during a battle; null outside one.
extern CD3Dcamera* g_camera;

// The camera of a battle: an orthographic view along +z that frames the
// fighters (or what the view option asks for) in a 4:3 window inside the
// stage's limits, opens from far out at each round start and follows the
// winner of a round.
#pragma once

#include "platform/camera.h"

class CChara;

enum CameraMode {
    CAMERA_TRACK = 0,    // frame by the view option
    CAMERA_FOLLOW = 1,   // frame one fighter closely
    CAMERA_OPENING = 2,  // close in on all fighters at a round start
};

class CD3Dcamera_battle : public CD3Dcamera {
public:
    CD3Dcamera_battle();

    const D3DMATRIX* MakeProjection() override;
    // Reached through Update once per drawn battle frame.
    void OnUpdate() override;

    // Stores the mode and, for the known modes, its limits.
    void SetMode(int mode);
    // Round start: the window jumps out to 12800 units around the centre.
    void StartOpening();
    // A won round: frame this fighter alone.
    void Follow(CChara* fighter);

    int GetMode() const { return mode; }
    float GetViewWidth() const { return viewWidth; }

    float viewWidth;          // world units; the height is width / 1.333
    CChara* followTarget;     // borrowed; null when none
    int mode;                 // CameraMode
    float smoothing;          // divisor of the easing step outside the opening
    float limitRight, limitLeft, limitTop, limitBottom;
};

extern CD3Dcamera_battle* g_battleCamera;

// The battle camera (see battle_camera.h).
#include "battle/battle_camera.h"

#include <algorithm>

#include "app/match_settings.h"
#include "platform/direct_sound.h"
#include "world/chara.h"
#include "world/world_registry.h"

CD3Dcamera_battle* g_battleCamera = nullptr;

namespace {

// Every fitted position is grown by this much on each side.
constexpr float FIT_MARGIN = 128;
// The opening starts this far out around the centre.
constexpr float OPENING_HALF_WIDTH = 6400;
constexpr float OPENING_HALF_HEIGHT = 4800;
constexpr float OPENING_DIVISOR = 20;
// Width of the projection while the view width is still 0 (before the first
// opening): objects made then project their screen positions through it.
constexpr float FALLBACK_VIEW_WIDTH = 640;

struct Window {
    float left, right, bottom, top;
};

// Widens (or starts) a window to hold a position grown by the margin.
void Include(Window& w, bool& started, float x, float y) {
    Window grown{x - FIT_MARGIN, x + FIT_MARGIN, y - FIT_MARGIN, y + FIT_MARGIN};
    if (!started) {
        w = grown;
        started = true;
        return;
    }
    w.left = std::min(w.left, grown.left);
    w.right = std::max(w.right, grown.right);
    w.bottom = std::min(w.bottom, grown.bottom);
    w.top = std::max(w.top, grown.top);
}

// The live fighters, or only the live human-controlled ones; false when
// none qualifies.
bool FitFighters(Window& w, bool humansOnly) {
    bool found = false;
    for (CChara* fighter : g_fighters) {
        if (!fighter || fighter->knockedOut) continue;
        if (humansOnly && fighter->IsCom()) continue;
        Include(w, found, fighter->GetX(), fighter->GetY());
    }
    return found;
}

void AddItems(Window& w, bool& found) {
    for (CGameObject* item : g_items) {
        if (item) Include(w, found, item->GetX(), item->GetY());
    }
}

// Moves a window's two edges and its centre along one axis.
void Shift(float& low, float& high, float& centre, float d) {
    low += d;
    high += d;
    centre += d;
}

float Ease(float current, float target, float divisor) {
    return current + (target - current) / divisor;
}

}  // namespace

CD3Dcamera_battle::CD3Dcamera_battle()
    : viewWidth(0), followTarget(nullptr), mode(CAMERA_TRACK), smoothing(1),
      limitRight(0), limitLeft(0), limitTop(0), limitBottom(0) {
    // Looking along +z from the start: objects made before the first update
    // project through this view, which must not be degenerate.
    lookAt = {eye.x, eye.y, eye.z + 1};
    SetMode(CAMERA_TRACK);
}

void CD3Dcamera_battle::SetMode(int newMode) {
    mode = newMode;
    if (mode == CAMERA_TRACK || mode == CAMERA_OPENING) {
        limitLeft = 128;
        limitRight = 2111;
    } else if (mode == CAMERA_FOLLOW) {
        limitLeft = 0;
        limitRight = 2239;
    } else {
        return;
    }
    limitBottom = 192;
    limitTop = 1599;
}

void CD3Dcamera_battle::StartOpening() {
    SetMode(CAMERA_OPENING);
    windowLeft = centerX - OPENING_HALF_WIDTH;
    windowRight = centerX + OPENING_HALF_WIDTH;
    windowBottom = centerY - OPENING_HALF_HEIGHT;
    windowTop = centerY + OPENING_HALF_HEIGHT;
    viewWidth = 2 * OPENING_HALF_WIDTH;
}

void CD3Dcamera_battle::Follow(CChara* fighter) {
    SetMode(CAMERA_FOLLOW);
    followTarget = fighter;
}

const D3DMATRIX* CD3Dcamera_battle::MakeProjection() {
    // The left-handed orthographic projection of a width x width/1.333
    // window between the planes -2000 and 2000.
    const float zn = -2000, zf = 2000;
    float w = viewWidth > 0 ? viewWidth : FALLBACK_VIEW_WIDTH;
    float h = w / 1.333f;
    projection = D3DMATRIX{};
    projection.m[0][0] = 2 / w;
    projection.m[1][1] = 2 / h;
    projection.m[2][2] = 1 / (zf - zn);
    projection.m[3][2] = zn / (zn - zf);
    projection.m[3][3] = 1;
    return &projection;
}

void CD3Dcamera_battle::OnUpdate() {
    float divisor = smoothing;
    Window target{};
    bool haveTarget = false;
    if (mode == CAMERA_OPENING) {
        divisor = OPENING_DIVISOR;
        haveTarget = FitFighters(target, false);
    } else if (mode == CAMERA_FOLLOW && followTarget) {
        float x = followTarget->GetX(), y = followTarget->GetY();
        target = {x - 128, x + 128, y - 96, y + 160};
        haveTarget = true;
    } else {
        switch (g_optView) {
            case 1:
            case 3:
                haveTarget = FitFighters(target, true) || FitFighters(target, false);
                if (g_optView == 3) AddItems(target, haveTarget);
                break;
            case 2:
                haveTarget = FitFighters(target, false);
                AddItems(target, haveTarget);
                break;
            case 4:
                target = {128, 2111, 192, 1599};
                haveTarget = true;
                break;
            default:
                haveTarget = FitFighters(target, false);
                break;
        }
    }

    // Without a target (every fighter knocked out) the camera keeps its window.
    if (haveTarget) {
        Window& t = target;
        t.left = std::max(t.left, limitLeft);
        t.right = std::min(t.right, limitRight);
        t.bottom = std::max(t.bottom, limitBottom);
        t.top = std::min(t.top, limitTop);
        float cx = (t.left + t.right) / 2, cy = (t.bottom + t.top) / 2;
        float w = t.right - t.left, h = t.top - t.bottom;
        if (mode != CAMERA_FOLLOW) {
            if (w < 640) {
                w = 640;
                t.left = cx - 320;
                t.right = cx + 320;
            }
            if (h < 480) {
                h = 480;
                t.bottom = cy - 240;
                t.top = cy + 240;
            }
        }
        // 4:3, with the framing's own constants 1.333 and 2.6666, which
        // do not quite agree with each other.
        float targetWidth;
        float b = h * 1.333f;
        if (w > b) {
            float d = w / 2.6666f;
            t.bottom = cy - d;
            t.top = cy + d;
            targetWidth = w;
        } else {
            t.left = cx - b / 2;
            t.right = cx + b / 2;
            targetWidth = b;
        }
        // Push inside the limits; a window larger than them ends flush with
        // the right and top limits.
        if (t.left < limitLeft) Shift(t.left, t.right, cx, limitLeft - t.left);
        if (t.right > limitRight) Shift(t.left, t.right, cx, limitRight - t.right);
        if (t.bottom < limitBottom) Shift(t.bottom, t.top, cy, limitBottom - t.bottom);
        if (t.top > limitTop) Shift(t.bottom, t.top, cy, limitTop - t.top);
        windowLeft = Ease(windowLeft, t.left, divisor);
        windowRight = Ease(windowRight, t.right, divisor);
        windowBottom = Ease(windowBottom, t.bottom, divisor);
        windowTop = Ease(windowTop, t.top, divisor);
        centerX = Ease(centerX, cx, divisor);
        centerY = Ease(centerY, cy, divisor);
        viewWidth = Ease(viewWidth, targetWidth, divisor);
    }

    eye = {centerX, centerY, -200};
    lookAt = {eye.x, eye.y, eye.z + 1};
    if (g_directSound) g_directSound->SetListenerPosition(centerX, centerY, 0);
}

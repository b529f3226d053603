// Cameras (see camera.h).
#include "platform/camera.h"

#include <cmath>
#include <cstring>

#include "host/d3dx_math.h"
#include "platform/direct3d.h"

// Turns a camera's eye and look-at point into view and projection matrices, hands them to the
// device, and maps world points to the screen. Starting a shake only stores its settings; the
// movement happens in ShakeStep, one call per frame. Projecting a point asks the virtual matrix
// makers first, so a derived camera's own matrices are used. The camera constructors read the
// global screen size, which must be set before one is made.
const float g_shakeTable[SHAKE_OPTION_COUNT][3] = {
    {0, 0, 0}, {4, 8, 16}, {8, 16, 32}, {16, 32, 64}, {32, 64, 128},
};

CD3Dcamera_2D* g_screenCamera = nullptr;
CD3Dcamera* g_camera = nullptr;

namespace {

// Constant-initialised, so an installer running at start-up is never undone.
constinit const int* g_shakeOption = nullptr;
constinit ShakeRandomRange g_shakeRandom = nullptr;

}  // namespace

// Keeps the pointer, not the value: the option must outlive its use here, and a changed setting
// counts from the next preset shake.
void SetCameraShakeOption(const int* option) { g_shakeOption = option; }
void SetCameraShakeRandom(ShakeRandomRange randomRange) { g_shakeRandom = randomRange; }

CD3Dcamera::CD3Dcamera()
    : eye{0, 0, 0},
      lookAt{0, 0, 0},
      windowRight(0), windowLeft(0), windowTop(0), windowBottom(0),
      centerX(0), centerY(0), centerZ(0),
      viewport{0, 0, g_screenWidth, g_screenHeight, 0.0f, 1.0f},
      shakeMode(SHAKE_NONE), shakeAmplitude(0), shakeLength(0), shakeCounter(0) {
    D3DXMatrixIdentity(&view);
    D3DXMatrixIdentity(&projection);
    D3DXMatrixIdentity(&world);
}

void CD3Dcamera::StartShake(int mode, float amplitude, int frames) {
    shakeMode = mode;
    shakeAmplitude = amplitude;
    shakeLength = frames;
    shakeCounter = 0;
}

// The cache is keyed on eye and lookAt alone. A caller that writes to view directly gets that
// matrix back until one of the two points changes.
const D3DMATRIX* CD3Dcamera::MakeView() {
    if (viewKnown_ && std::memcmp(&viewEye_, &eye, sizeof eye) == 0 &&
        std::memcmp(&viewLookAt_, &lookAt, sizeof lookAt) == 0)
        return &view;
    D3DXVECTOR3 up{0, 1, 0};
    D3DXMatrixLookAtLH(&view, &eye, &lookAt, &up);
    viewEye_ = eye;
    viewLookAt_ = lookAt;
    viewKnown_ = true;
    return &view;
}

void CD3Dcamera::ApplyView() {
    const D3DMATRIX* matrix = MakeView();
    if (g_direct3d && g_direct3d->device) g_direct3d->device->SetTransform(D3DTS_VIEW, *matrix);
}

void CD3Dcamera::ApplyProjection() {
    const D3DMATRIX* matrix = MakeProjection();
    if (g_direct3d && g_direct3d->device) g_direct3d->device->SetTransform(D3DTS_PROJECTION, *matrix);
}

void CD3Dcamera::ShakeStep() {
    if (shakeMode == SHAKE_NONE) return;
    // Counting before the length is computed makes the last push zero: amplitude 16 over 4 frames
    // gives 12, 8, 4, 0.
    ++shakeCounter;
    // A length of 0 or less would divide by zero: such a shake ends at once.
    float length = shakeLength > 0
                       ? shakeAmplitude * (1.0f - static_cast<float>(shakeCounter) / shakeLength)
                       : 0.0f;
    if (shakeCounter >= shakeLength) shakeMode = SHAKE_NONE;
    float angle = (g_shakeRandom ? g_shakeRandom(0, 360) : 0.0f) / 180.0f * 3.1415927f;
    float dx = std::cos(angle) * length;
    float dy = std::sin(angle) * length;
    // Eye and look-at move together, so the picture slides without turning. Nothing here takes a
    // push back: pushes add up unless the position is set afresh between steps.
    eye.x += dx;
    lookAt.x += dx;
    windowLeft += dx;
    windowRight += dx;
    centerX += dx;
    eye.y += dy;
    lookAt.y += dy;
    windowTop += dy;
    windowBottom += dy;
    centerY += dy;
}

void CD3Dcamera::PresetShake(int column, int frames) {
    // The option comes from the settings file; an unchecked value must not
    // read outside the table.
    int row = g_shakeOption ? *g_shakeOption : 0;
    // Row 0 holds only zeros, so a bad option still replaces the running shake but moves nothing.
    if (row < 0 || row >= SHAKE_OPTION_COUNT) row = 0;
    StartShake(SHAKE_DECAYING, g_shakeTable[row][column], frames);
}

void CD3Dcamera::ShakeSmall(int frames) { PresetShake(0, frames); }
void CD3Dcamera::ShakeMedium(int frames) { PresetShake(1, frames); }
void CD3Dcamera::ShakeLarge(int frames) { PresetShake(2, frames); }

void CD3Dcamera::Project(D3DXVECTOR3* out, float x, float y, float z) {
    D3DXVECTOR3 point{x, y, z};
    const D3DMATRIX* proj = MakeProjection();
    const D3DMATRIX* v = MakeView();
    // The matrices are compared by content, so one rebuilt with equal values keeps the product.
    // The viewport is left out because it is applied afresh on each call.
    if (!projectedKnown_ || std::memcmp(&projectedFrom_[0], &world, sizeof world) != 0 ||
        std::memcmp(&projectedFrom_[1], v, sizeof *v) != 0 || std::memcmp(&projectedFrom_[2], proj, sizeof *proj) != 0) {
        D3DXMatrixMultiply(&projected_, &world, v);
        D3DXMatrixMultiply(&projected_, &projected_, proj);
        projectedFrom_[0] = world;
        projectedFrom_[1] = *v;
        projectedFrom_[2] = *proj;
        projectedKnown_ = true;
    }
    ProjectThrough(out, &point, &viewport, projected_);
}

CD3Dcamera_2D::CD3Dcamera_2D() {
    windowLeft = 0;
    windowRight = static_cast<float>(g_screenWidth);
    windowBottom = 0;
    windowTop = static_cast<float>(g_screenHeight);
    // The centre is fixed here while MakeProjection reads the size on each call, so a new screen
    // size needs a new camera. At 640 x 480 the eye is (320, 240, 100).
    centerX = g_screenWidth / 2.0f;
    centerY = g_screenHeight / 2.0f;
    centerZ = 100;
    eye = {centerX, centerY, centerZ};
    lookAt = {eye.x, eye.y, eye.z - 1};
}

const D3DMATRIX* CD3Dcamera_2D::MakeView() {
    // Looking towards negative z with up pointing to negative y keeps x running right and makes y
    // run down the screen.
    D3DXVECTOR3 up{0, -1, 0};
    return D3DXMatrixLookAtLH(&view, &eye, &lookAt, &up);
}

const D3DMATRIX* CD3Dcamera_2D::MakeProjection() {
    return D3DXMatrixOrthoLH(&projection, static_cast<float>(g_screenWidth),
                             static_cast<float>(g_screenHeight), -2000, 2000);
}

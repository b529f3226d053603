// Cameras: shakes by preset and by hand, and projection of world points.
#include "platform/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/match_settings.h"
#include "app/random.h"
#include "platform/direct3d.h"

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetScreenSize(640, 480);
        savedOption_ = g_optCameraShake;
        SeedRandom(1234);
    }
    void TearDown() override { g_optCameraShake = savedOption_; }

    // How far one step moved the eye.
    static float StepLength(CD3Dcamera& camera) {
        float x = camera.eye.x, y = camera.eye.y;
        camera.ShakeStep();
        return std::hypot(camera.eye.x - x, camera.eye.y - y);
    }

    int savedOption_ = 0;
};

TEST_F(CameraTest, LargeShakeAtTheStrongestOptionDecaysToNothingOverItsLength) {
    g_optCameraShake = 4;
    CD3Dcamera_2D camera;
    camera.ShakeLarge(100);
    EXPECT_EQ(camera.shakeMode, SHAKE_DECAYING);
    EXPECT_FLOAT_EQ(camera.shakeAmplitude, 128);
    float lookAtX = camera.lookAt.x, left = camera.windowLeft, centre = camera.centerX;
    float eyeX = camera.eye.x;
    EXPECT_NEAR(StepLength(camera), 126.72f, 1e-3);
    // Every part of the camera moved by the same push.
    EXPECT_FLOAT_EQ(camera.lookAt.x - lookAtX, camera.eye.x - eyeX);
    EXPECT_FLOAT_EQ(camera.windowLeft - left, camera.eye.x - eyeX);
    EXPECT_FLOAT_EQ(camera.centerX - centre, camera.eye.x - eyeX);
    for (int i = 2; i < 100; ++i) camera.ShakeStep();
    EXPECT_EQ(camera.shakeMode, SHAKE_DECAYING);
    EXPECT_NEAR(StepLength(camera), 0, 1e-4);
    EXPECT_EQ(camera.shakeMode, SHAKE_NONE);
    float x = camera.eye.x;
    camera.ShakeStep();
    EXPECT_EQ(camera.eye.x, x);
}

TEST_F(CameraTest, PresetsFollowTheOptionRowAndNoneStillDrawsOneRandomPerStep) {
    // The first push of a 50-frame shake is 49/50 of its size: the weak
    // option's small shake is 4 units, each larger shake and each stronger
    // option doubles it, and the option "none" never moves the camera.
    CD3Dcamera_2D camera;
    for (int option = 0; option < 5; ++option) {
        SCOPED_TRACE(option);
        g_optCameraShake = option;
        const float small = option == 0 ? 0 : 4.0f * static_cast<float>(1 << (option - 1));
        camera.ShakeSmall(50);
        EXPECT_NEAR(StepLength(camera), small * 0.98f, 1e-3);
        camera.ShakeMedium(50);
        EXPECT_NEAR(StepLength(camera), 2 * small * 0.98f, 1e-3);
        camera.ShakeLarge(50);
        EXPECT_NEAR(StepLength(camera), 4 * small * 0.98f, 1e-3);
    }
    g_optCameraShake = 0;
    camera.ShakeLarge(3);
    D3DXVECTOR3 eye = camera.eye;
    SeedRandom(99);
    for (int i = 0; i < 3; ++i) camera.ShakeStep();
    EXPECT_EQ(camera.eye.x, eye.x);
    EXPECT_EQ(camera.eye.y, eye.y);
    int next = NextRandom();
    SeedRandom(99);
    for (int i = 0; i < 3; ++i) NextRandom();
    EXPECT_EQ(NextRandom(), next);
    // A value the settings file could hold but the table has no row for.
    g_optCameraShake = 9;
    camera.ShakeLarge(10);
    EXPECT_FLOAT_EQ(camera.shakeAmplitude, 0);
}

TEST_F(CameraTest, WithoutTheApplicationsHooksPresetsStayStillAndPushesPointAlongX) {
    SetCameraShakeOption(nullptr);
    SetCameraShakeRandom(nullptr);
    g_optCameraShake = 4;
    CD3Dcamera_2D camera;
    camera.ShakeLarge(10);
    EXPECT_FLOAT_EQ(camera.shakeAmplitude, 0);
    camera.StartShake(SHAKE_DECAYING, 10, 4);
    SeedRandom(99);
    const float y = camera.eye.y;
    EXPECT_NEAR(StepLength(camera), 7.5f, 1e-4);
    EXPECT_EQ(camera.eye.y, y);
    const int next = NextRandom();
    SeedRandom(99);
    EXPECT_EQ(NextRandom(), next);  // the generator was not drawn from
    SetCameraShakeOption(&g_optCameraShake);
    SetCameraShakeRandom(RandomRange);
}

TEST_F(CameraTest, NewShakeRestartsTheCounterWithItsOwnAmplitude) {
    CD3Dcamera_2D camera;
    camera.StartShake(SHAKE_DECAYING, 128, 50);
    for (int i = 0; i < 10; ++i) camera.ShakeStep();
    camera.StartShake(SHAKE_DECAYING, 10, 4);
    EXPECT_EQ(camera.shakeCounter, 0);
    EXPECT_NEAR(StepLength(camera), 7.5f, 1e-4);
}

TEST_F(CameraTest, ScreenCameraProjectsPointsToTheirPixels) {
    CD3Dcamera_2D camera;
    struct Case {
        float x, y, z, depth;
    } cases[] = {{10, 20, 0, 0.525f}, {0, 0, 100, 0.5f}, {640, 480, -1900, 1.0f}};
    for (const Case& c : cases) {
        D3DXVECTOR3 out;
        camera.Project(&out, c.x, c.y, c.z);
        EXPECT_NEAR(out.x, c.x, 1e-3);
        EXPECT_NEAR(out.y, c.y, 1e-3);
        EXPECT_NEAR(out.z, c.depth, 1e-5);
    }
}

}  // namespace

// The application root: owns the current scene, the player pads and the
// screen fader, paces frames by the pacing mode, and switches scenes by the
// exit codes they return.
#pragma once

#include <cstdint>

#include "app/frame_pacing.h"
#include "app/scene.h"
#include "platform/player_pads.h"

// Makes the scene of a SceneId; null when that scene does not exist.
using SceneFactory = CScene* (*)(int sceneId);

class CGameApp : public CScene {
public:
    // Needs the graphics, font, input and sound objects to exist (they may
    // have failed to initialise). Starts with the loading scene.
    explicit CGameApp(SceneFactory factory = nullptr);
    ~CGameApp() override;
    // Runs one frame when its period has passed; 0 once the program ends.
    int Update() override;
    // Empty: the root draws inside Update.
    void Draw() override {}
    void OnEscape() override;
    void OnF1() override;

    int GetSceneId() const { return sceneId; }
    CScene* GetScene() const { return scene; }
    // Milliseconds until the next frame is due (0 when it is due now).
    int TimeUntilNextFrame() const;
    // Sleeps until the next frame is due instead of polling the clock flat
    // out (events wait in the queue meanwhile). A frame with time to spare
    // reaches the window before the sleep; when the next frame is due at
    // once or within a few milliseconds, its work overlaps the last one's
    // way to the window, which its own present finishes.
    void IdleUntilFrameDue() const;

private:
    void RunFrame(std::uint32_t now);
    void SwitchScene(int code);
    void DrawFrameRate();

    SceneFactory createScene;
    int sceneId = SCENE_LOADING;
    CScene* scene = nullptr;
};

extern CGameApp* g_app;

// Frame timing the root keeps; the pacing mode is in app/frame_pacing.h.
extern std::uint32_t g_lastFrameTime;   // clock time of the last frame run
extern float g_frameCount;              // frames run in the current rate window
extern std::uint32_t g_fpsStartTime;    // clock time the rate window began
extern float g_fps;                     // last measured frames per second
extern std::uint32_t g_clearColor;      // ARGB the back buffer is cleared to

// The scene that follows sceneId when its scene returns a non-zero code.
int NextSceneId(int sceneId, int code);
// The game's own scenes by SceneId.
CScene* CreateGameScene(int sceneId);

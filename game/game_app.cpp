// The application root: frame pacing, the frame itself, scene switching.
#include "game/game_app.h"

#include <cstdio>

#include "app/data_file.h"
#include "app/fade.h"
#include "app/frame_interval.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "world/world_registry.h"
#include "host/clock.h"
#include "platform/camera.h"
#include "platform/direct3d.h"
#include "platform/direct_input.h"
#include "platform/font.h"
#include "platform/player_controller.h"

// Runs the game one frame at a time. The message loop calls Update, which starts RunFrame once the
// pacing period has passed; RunFrame reads input, updates the scene, switches it if it returned a
// code, then draws and presents. IdleUntilFrameDue sleeps between those calls. The globals carry
// the timing from frame to frame: g_lastFrameTime decides when the next frame is due, and
// g_frameCount feeds both the rate shown and the choice of period.
CGameApp* g_app = nullptr;
std::uint32_t g_lastFrameTime = 0;
float g_frameCount = 0.0f;
std::uint32_t g_fpsStartTime = 0;
float g_fps = 0.0f;
std::uint32_t g_clearColor = 0xFF000000u;

namespace {

constexpr int FPS_FONT = 5;  // the 16-pixel font
constexpr int FPS_LINE_HEIGHT = 16;
constexpr std::uint32_t WHITE = 0xFFFFFFFFu;
// A frame with less time to spare than this keeps its way to the window
// pending through the sleep: the renderer finishes it meanwhile and the
// next frame's work still overlaps it, at the cost of showing it this much
// later at most. Frames with more spare time show before the sleep.
constexpr int PENDING_SLEEP_MS = 3;

std::uint32_t Now() {
    host::Clock* clock = host::GetClock();
    return clock != nullptr ? clock->GetTicks() : 0;
}

host::GraphicsDevice* Device() {
    return g_direct3d != nullptr ? g_direct3d->device : nullptr;
}

// The wait before the next frame in the current pacing mode and rate window.
std::uint32_t CurrentFramePeriod() {
    return static_cast<std::uint32_t>(FramePeriod(g_speedMode, static_cast<int>(g_frameCount)));
}

}  // namespace

// A code the scene has no exit for gives the same id back, as do SCENE_END and unknown ids. A full
// round is menu, EXIT_NEXT, battle, EXIT_NEXT, winner, EXIT_FINISHED, menu.
int NextSceneId(int sceneId, int code) {
    switch (sceneId) {
    case SCENE_LOADING:
        return code == EXIT_FINISHED ? SCENE_MENU : sceneId;
    case SCENE_MENU:
        if (code == EXIT_NEXT) {
            return SCENE_BATTLE;
        }
        return code == EXIT_BACK ? SCENE_END : sceneId;
    case SCENE_BATTLE:
        if (code == EXIT_NEXT) {
            return SCENE_WINNER;
        }
        return code == EXIT_BACK ? SCENE_MENU : sceneId;
    case SCENE_WINNER:
        return code == EXIT_FINISHED || code == EXIT_BACK ? SCENE_MENU : sceneId;
    default:
        return sceneId;
    }
}

CGameApp::CGameApp(SceneFactory factory) : createScene(factory != nullptr ? factory : CreateGameScene) {
    if (host::GraphicsDevice* device = Device()) {
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device->SetRenderState(D3DRS_LIGHTING, 0);
        device->SetRenderState(D3DRS_ZENABLE, 1);
        device->SetRenderState(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);
    }
    g_clearColor = 0xFF000000u;
    CreatePlayerPads();
    g_fader = new CFade(0, 0, 0);
    g_frameCount = 0.0f;
    g_fps = 0.0f;
    g_lastFrameTime = g_fpsStartTime = Now();
    SetFrameInterval(0);
    g_teamMode = 0;
    g_winPointsNeeded = 1;
    sceneId = SCENE_LOADING;
    // Comes last: the loading scene's constructor sets g_clearColor to white, which the black set
    // above would otherwise undo.
    scene = createScene(SCENE_LOADING);
}

CGameApp::~CGameApp() {
    // The scene goes first, so its destructor runs while the pads, world, game data and banks
    // still exist.
    delete scene;
    scene = nullptr;
    DeletePlayerPads();
    ClearWorld();
    FreeGameData();
    FreeTextures();
    FreeSounds();
    FreeSounds3D();
    CloseDataFile();
    delete g_camera;
    g_camera = nullptr;
    delete g_fader;
    g_fader = nullptr;
}

int CGameApp::TimeUntilNextFrame() const {
    std::uint32_t since = Now() - g_lastFrameTime;
    std::uint32_t period = CurrentFramePeriod();
    // The values are unsigned, so the test must guard the subtraction: with a period of 16, 12 ms
    // gone leaves 4, but 20 gone would wrap around instead of giving 0.
    return since >= period ? 0 : static_cast<int>(period - since);
}

void CGameApp::IdleUntilFrameDue() const {
    host::Clock* clock = host::GetClock();
    if (clock == nullptr || TimeUntilNextFrame() <= 0) {
        return;
    }
    host::GraphicsDevice* device = Device();
    if (device != nullptr && TimeUntilNextFrame() >= PENDING_SLEEP_MS) {
        device->FinishPresent();
    }
    // Asked again because finishing the present can take time of its own: with 8 ms left and 5
    // spent there, 3 remain to sleep.
    int wait = TimeUntilNextFrame();
    if (wait > 0) {
        clock->SleepUntil(clock->GetTicks() + static_cast<std::uint32_t>(wait));
    }
}

int CGameApp::Update() {
    std::uint32_t now = Now();
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFFB to 5 is 10 ms.
    if (now - g_lastFrameTime >= CurrentFramePeriod()) {
        RunFrame(now);
    }
    std::uint32_t window = now - g_fpsStartTime;
    if (window >= 1000) {
        // The window can run past a second, so the count is scaled: 61 frames in 1016 ms give
        // 60.04.
        g_fps = 1000.0f / static_cast<float>(window) * g_frameCount;
        g_frameCount = 0.0f;
        g_fpsStartTime = now;
    }
    return sceneId != SCENE_END ? 1 : 0;
}

void CGameApp::RunFrame(std::uint32_t now) {
    // Must use g_lastFrameTime before the next line replaces it, or the interval would be 0.
    SetFrameInterval(static_cast<int>(now - g_lastFrameTime));
    g_lastFrameTime = now;
    g_frameCount += 1.0f;

    if (g_directInput != nullptr) {
        g_directInput->Poll();
    }
    for (int i = 0; i < g_padCount; ++i) {
        g_pads[i]->Update();
    }
    int code = scene != nullptr ? scene->Update() : EXIT_STAY;
    if (code != EXIT_STAY) {
        // Switching ahead of the drawing means a new scene is drawn in this same frame, before its
        // first Update.
        SwitchScene(code);
    }

    host::GraphicsDevice* device = Device();
    if (device != nullptr) {
        device->Clear(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, g_clearColor, 1.0f, 0);
        device->BeginScene();
    }
    if (scene != nullptr) {
        scene->Draw();
    }
    if (g_fader != nullptr) {
        g_fader->Draw();
        g_fader->Update();
    }
    DrawFrameRate();
    if (device != nullptr) {
        device->EndScene();
        device->Present();
    }
}

void CGameApp::SwitchScene(int code) {
    // Deleted before the next scene is built, so FreeTextures cannot take away textures the new
    // one has loaded. A code that NextSceneId does not map still comes through here and rebuilds
    // the same scene.
    delete scene;
    scene = nullptr;
    // Texture ids are scene-local: each scene loads its own.
    FreeTextures();
    sceneId = NextSceneId(sceneId, code);
    SetMenuSpeed();
    if (sceneId != SCENE_END) {
        scene = createScene(sceneId);
    }
    if (sceneId == SCENE_BATTLE) {
        // Set after the scene is built, so the battle's constructor still runs under the menu
        // speed.
        SetBattleSpeed();
    }
}

void CGameApp::DrawFrameRate() {
    if (g_font == nullptr) {
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "FPS %2.2f", static_cast<double>(g_fps));
    g_font->Begin();
    g_font->Select(FPS_FONT);
    g_font->DrawText(text, 0, g_screenHeight - FPS_LINE_HEIGHT, g_screenWidth, FPS_LINE_HEIGHT, DT_VCENTER, WHITE);
    g_font->End();
}

void CGameApp::OnEscape() {
    // Straight to the scene's hook: its own acceptsEscape does not gate this.
    if (scene != nullptr) {
        scene->OnEscape();
    }
}

void CGameApp::OnF1() {
    if (scene != nullptr) {
        scene->OnF1();
    }
}

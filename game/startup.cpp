// Start-up, the message loop and shut-down.
#include "game/startup.h"

#include <cstdio>

#include "game/game_app.h"
#include "app/game_log.h"
#include "app/random.h"
#include "host/image.h"
#include "host/resources.h"
#include "host/window.h"
#include "platform/direct3d.h"
#include "platform/direct_input.h"
#include "platform/direct_music.h"
#include "platform/direct_sound.h"
#include "platform/error_log.h"

const char* const GAME_TITLE = "クオルベニクス";

host::Window* g_hwnd = nullptr;
bool g_escapeLatch = false;
bool g_f1Latch = false;

namespace {

constexpr const char* NO_DISPLAY_LINE = "no display: the game window cannot be opened";
constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

// Set once the window is gone: the loop's quit message.
bool g_quitPosted = false;

host::Window* CreateMainWindow(bool fullScreen) {
    host::WindowSystem* windows = host::GetWindowSystem();
    if (windows == nullptr) {
        return nullptr;
    }
    host::WindowDesc desc{};
    desc.title = GAME_TITLE;
    desc.clientWidth = g_screenWidth;
    desc.clientHeight = g_screenHeight;
    desc.fullScreen = fullScreen;
    host::Image icon;
    const host::Resource* iconResource = host::FindResource(host::RESOURCE_ICON);
    if (iconResource != nullptr && host::DecodePng(iconResource->data, iconResource->size, &icon)) {
        desc.iconPixels = icon.pixels.data();
        desc.iconWidth = icon.width;
        desc.iconHeight = icon.height;
    }
    return windows->CreateWindow(desc);
}

// Forwards a key press to the root once; a latch stays set while the key
// auto-repeats and opens again with the next real press.
void ForwardKeyPress(bool repeat, bool& latch, void (CScene::*press)()) {
    if (!repeat) {
        latch = false;
    }
    if (!latch && g_app != nullptr) {
        (g_app->*press)();
        latch = true;
    }
}

}  // namespace

bool ReadFullScreenFlag() {
    std::FILE* file = std::fopen("fullflag.txt", "r");
    if (file == nullptr) {
        return false;
    }
    int flag = 0;
    if (std::fscanf(file, "%d", &flag) != 1) {
        flag = 0;
    }
    std::fclose(file);
    return flag != 0;
}

bool InitDirectX(host::Window* window, bool windowed) {
    bool graphicsOk = CreateGraphics(window, windowed);
    bool inputOk = CreateInput(window);
    bool soundOk = CreateSound(window);
    bool musicOk = CreateMusic(window);
    bool allOk = graphicsOk && inputOk && soundOk && musicOk;
    if (!allOk) {
        WriteErrorLog("DirectXの処理でエラーが発生しました。");
    }
    return allOk;
}

void ReleaseDirectX() {
    // The music stops before the sound halts its channels: nothing is left
    // playing on the audio thread while the objects are taken down.
    if (g_directMusic) g_directMusic->StopAll();
    ReleaseGraphics();
    ReleaseInput();
    ReleaseSound();
    ReleaseMusic();
}

void CloseMainWindow() {
    if (g_hwnd == nullptr) {
        return;
    }
    delete g_app;
    g_app = nullptr;
    ReleaseDirectX();
    delete g_hwnd;
    g_hwnd = nullptr;
    g_quitPosted = true;
}

void HandleWindowEvent(const host::WindowEvent& event) {
    switch (event.type) {
    case host::WINDOW_EVENT_CLOSE:
        CloseMainWindow();
        break;
    case host::WINDOW_EVENT_KEY_DOWN:
        if (event.key == host::WINDOW_KEY_ESCAPE) {
            ForwardKeyPress(event.repeat, g_escapeLatch, &CScene::PressEscape);
        } else if (event.key == host::WINDOW_KEY_F1) {
            ForwardKeyPress(event.repeat, g_f1Latch, &CScene::PressF1);
        }
        break;
    }
}

int GameMain() {
    g_quitPosted = false;
    SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    // Read before the window exists: the window is made full screen or not.
    bool fullScreen = ReadFullScreenFlag();
    g_hwnd = CreateMainWindow(fullScreen);
    if (g_hwnd == nullptr) {
        // Nothing to show the game on: said where the player and the
        // maintainer look, and the run counts as failed.
        WriteGameLog(NO_DISPLAY_LINE);
        WriteErrorLog(NO_DISPLAY_LINE);
        return 1;
    }
    SeedRandomFromTickCount();
    InitDirectX(g_hwnd, !fullScreen);
    g_app = new CGameApp();
    g_escapeLatch = false;
    g_f1Latch = false;

    while (!g_quitPosted) {
        host::WindowEvent event{};
        if (g_hwnd->PollEvent(&event)) {
            HandleWindowEvent(event);
            continue;
        }
        if (g_app->Update() == 0) {
            break;
        }
        g_app->IdleUntilFrameDue();
    }
    // When the root asked to end, this closes the window; after a close
    // request the window is already gone and this does nothing.
    CloseMainWindow();
    return 0;
}

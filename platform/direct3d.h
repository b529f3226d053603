// The graphics object: the drawing device of the game's window with a
// mirror of the states the drawables change all the time, so that only real
// changes reach the device; plus the start-up and shut-down of the whole
// graphics layer and its error reporter.
#pragma once

#include <cstddef>
#include <string>

#include "host/d3d_types.h"
#include "host/graphics.h"
#include "host/window.h"

class CD3Dtexture;

// Size of the window's client area and of the back buffer in pixels.
extern int g_screenWidth;
extern int g_screenHeight;

constexpr int TEXTURE_STAGE_COUNT = 8;

class CDirect3D {
public:
    CDirect3D() = default;
    virtual ~CDirect3D();
    CDirect3D(const CDirect3D&) = delete;
    CDirect3D& operator=(const CDirect3D&) = delete;

    // Opens the device for the window and sets the fixed states; false on
    // failure, with each failing step logged.
    bool Init(host::Window* window, bool windowed);

    void SetZEnable(bool on);
    void SetZFunc(D3DCMPFUNC function);
    void SetBlend(D3DBLEND source, D3DBLEND destination);
    void SetFilter(int stage, D3DTEXTUREFILTERTYPE filter);
    // A texture binds only when it differs from the stage's; null always unbinds.
    void SetTexture(int stage, CD3Dtexture* texture);
    void SetTexture(int stage, host::Texture* texture);
    void ClearTexture(int stage);
    // A device texture is going away: no cache entry may keep naming it, or
    // a new texture made at the same place would never be bound.
    void ForgetTexture(const host::Texture* texture);

    host::Graphics* direct3d = nullptr;      // the adapter, borrowed from the host
    host::GraphicsDevice* device = nullptr;  // owned; null while there is none
    host::DisplayMode displayMode{};

private:
    bool ValidStage(int stage) const { return stage >= 0 && stage < TEXTURE_STAGE_COUNT; }

    host::Window* window_ = nullptr;
    bool zEnable_ = false;
    D3DCMPFUNC zFunc_ = D3DCMP_LESSEQUAL;
    host::Texture* stageTextures_[TEXTURE_STAGE_COUNT] = {};
    D3DTEXTUREFILTERTYPE stageFilters_[TEXTURE_STAGE_COUNT] = {};
    D3DBLEND srcBlend_ = D3DBLEND_SRCALPHA;
    D3DBLEND destBlend_ = D3DBLEND_INVSRCALPHA;
    bool windowed_ = true;
};

extern CDirect3D* g_direct3d;

void SetScreenSize(int width, int height);
// Makes the graphics object, the font set and the screen camera; true when
// the device opened.
bool CreateGraphics(host::Window* window, bool windowed);
bool ReleaseGraphics();

// Logs "DirectX Graphics エラー : " and the text as one line of the error log.
void ReportGraphicsError(const char* text);

// The text cut to at most maxBytes bytes, never inside a UTF-8 sequence.
std::string CutUtf8(const std::string& text, std::size_t maxBytes);

// Deletes a device texture after clearing every cache entry that names it.
void ReleaseDeviceTexture(host::Texture* texture);

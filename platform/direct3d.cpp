// The graphics object and the graphics layer's start-up (see direct3d.h).
#include "platform/direct3d.h"

#include <cstdio>

#include "platform/camera.h"
#include "platform/error_log.h"
#include "platform/font.h"
#include "platform/texture.h"

// Opens the drawing device, sets its fixed states and filters later state changes through a mirror
// of what the device last received. Init fills device and mirror together, and from then on each
// setter compares before it forwards. The screen size must be set before CreateGraphics, because
// the back buffer and the screen camera are both built from it. ReleaseGraphics takes everything
// down and also runs at the start of each CreateGraphics.
int g_screenWidth = 0;
int g_screenHeight = 0;
CDirect3D* g_direct3d = nullptr;

namespace {

// Depth-stencil formats in the order they are tried.
constexpr D3DFORMAT DEPTH_FORMATS[] = {D3DFMT_D24S8, D3DFMT_D15S1, D3DFMT_D24X8,
                                       D3DFMT_D24X4S4, D3DFMT_D32, D3DFMT_D16};

// The graphics log line is formatted into 1024 bytes with its terminator.
constexpr std::size_t GRAPHICS_LINE_BYTES = 1023;

}  // namespace

std::string CutUtf8(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // The first byte left out decides the cut. Cutting "aé" (3 bytes) to 2 finds a continuation
    // byte at index 2, steps back to 1 and returns "a".
    std::size_t end = maxBytes;
    // Step back over continuation bytes to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void ReportGraphicsError(const char* text) {
    std::string line = std::string("DirectX Graphics エラー : ") + (text ? text : "");
    WriteErrorLog(CutUtf8(line, GRAPHICS_LINE_BYTES).c_str());
}

// The window must still exist here when full screen was used, since its cursor is turned back on.
// The adapter is borrowed, so its pointer is only dropped, while the device is deleted.
CDirect3D::~CDirect3D() {
    if (!windowed_ && window_) window_->ShowCursor(true);
    direct3d = nullptr;
    delete device;
    device = nullptr;
}

bool CDirect3D::Init(host::Window* window, bool windowed) {
    direct3d = host::GetGraphics();
    if (!direct3d) {
        ReportGraphicsError("CDirect3D::Init:Direct3Dインターフェイスへのポインタの割り当てに失敗しました。");
        return false;
    }
    if (!direct3d->GetAdapterDisplayMode(&displayMode)) {
        ReportGraphicsError("CDirect3D::Init:ディスプレイモードの検出に失敗しました。");
        return false;
    }
    host::PresentParameters params{};
    params.backBufferWidth = g_screenWidth;
    params.backBufferHeight = g_screenHeight;
    params.backBufferFormat = displayMode.format;
    params.windowed = windowed;
    window_ = window;
    if (!windowed) {
        if (window) window->ShowCursor(false);
        // Recorded before the device is tried, so the destructor brings the cursor back even if no
        // device can be made.
        windowed_ = false;
    } else {
        windowed_ = true;
    }
    // The first format that yields a device wins. Each refusal is logged with its position counted
    // from 1, so a log may hold such lines although start-up succeeded.
    for (std::size_t i = 0; i < std::size(DEPTH_FORMATS) && !device; ++i) {
        params.depthStencilFormat = DEPTH_FORMATS[i];
        device = direct3d->CreateDevice(window, params);
        if (!device) {
            char line[128];
            std::snprintf(line, sizeof line, " %1d 番目のフォーマットではデバイスが使用できません。",
                          static_cast<int>(i + 1));
            ReportGraphicsError(line);
        }
    }
    if (!device) {
        ReportGraphicsError("CDirect3D::Init:デバイスの作成に失敗しました。");
        return false;
    }

    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device->SetRenderState(D3DRS_LIGHTING, 0);
    device->SetRenderState(D3DRS_ZENABLE, 1);
    // The mirror starts out false, so without this line a first SetZEnable(false) would look like
    // no change and depth testing would stay on.
    zEnable_ = true;
    device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    zFunc_ = D3DCMP_LESSEQUAL;
    device->SetRenderState(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, 1);
    // With the comparison below, pixels with an alpha under 8 of 255 are dropped and write no
    // depth either.
    device->SetRenderState(D3DRS_ALPHAREF, 8);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 1);

    // Only stage 0 is active: it multiplies the texture by the vertex colour, and the alphas
    // likewise. The other stages are disabled but still get known values, so the mirrored textures
    // and filters match the device.
    for (int stage = 0; stage < TEXTURE_STAGE_COUNT; ++stage) {
        bool first = stage == 0;
        device->SetTexture(stage, nullptr);
        device->SetTextureStageState(stage, D3DTSS_COLOROP, first ? D3DTOP_MODULATE : D3DTOP_DISABLE);
        device->SetTextureStageState(stage, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(stage, D3DTSS_COLORARG2, D3DTA_CURRENT);
        device->SetTextureStageState(stage, D3DTSS_ALPHAOP, first ? D3DTOP_MODULATE : D3DTOP_DISABLE);
        device->SetTextureStageState(stage, D3DTSS_ALPHAARG1, first ? D3DTA_TEXTURE : D3DTA_DIFFUSE);
        device->SetTextureStageState(stage, D3DTSS_ALPHAARG2, first ? D3DTA_DIFFUSE : D3DTA_CURRENT);
        device->SetTextureStageState(stage, D3DTSS_MINFILTER, D3DTEXF_POINT);
        device->SetTextureStageState(stage, D3DTSS_MAGFILTER, D3DTEXF_POINT);
        stageTextures_[stage] = nullptr;
        stageFilters_[stage] = D3DTEXF_POINT;
    }

    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    srcBlend_ = D3DBLEND_SRCALPHA;
    destBlend_ = D3DBLEND_INVSRCALPHA;
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_POINT);
    return true;
}

void CDirect3D::SetZEnable(bool on) {
    if (!device || on == zEnable_) return;
    device->SetRenderState(D3DRS_ZENABLE, on ? 1 : 0);
    zEnable_ = on;
}

void CDirect3D::SetZFunc(D3DCMPFUNC function) {
    if (!device || function == zFunc_) return;
    device->SetRenderState(D3DRS_ZFUNC, function);
    zFunc_ = function;
}

// The two factors are compared separately, so going from alpha to additive blending and back sends
// only those that differ.
void CDirect3D::SetBlend(D3DBLEND source, D3DBLEND destination) {
    if (!device) return;
    if (source != srcBlend_) {
        device->SetRenderState(D3DRS_SRCBLEND, source);
        srcBlend_ = source;
    }
    if (destination != destBlend_) {
        device->SetRenderState(D3DRS_DESTBLEND, destination);
        destBlend_ = destination;
    }
}

void CDirect3D::SetFilter(int stage, D3DTEXTUREFILTERTYPE filter) {
    // The stage is checked before it indexes the mirror; the order of these conditions matters.
    if (!device || !ValidStage(stage) || filter == stageFilters_[stage]) return;
    device->SetTextureStageState(stage, D3DTSS_MINFILTER, filter);
    device->SetTextureStageState(stage, D3DTSS_MAGFILTER, filter);
    stageFilters_[stage] = filter;
}

void CDirect3D::SetTexture(int stage, CD3Dtexture* texture) {
    // Null is handled here because the texture is dereferenced below. This path skips the
    // comparison and unbinds even when the mirror already shows nothing bound.
    if (!texture) {
        if (!device || !ValidStage(stage)) return;
        device->SetTexture(stage, nullptr);
        stageTextures_[stage] = nullptr;
        return;
    }
    SetTexture(stage, texture->GetTexture());
}

void CDirect3D::SetTexture(int stage, host::Texture* texture) {
    if (!device || !ValidStage(stage) || texture == stageTextures_[stage]) return;
    device->SetTexture(stage, texture);
    stageTextures_[stage] = texture;
}

void CDirect3D::ClearTexture(int stage) {
    if (!device || !ValidStage(stage) || !stageTextures_[stage]) return;
    device->SetTexture(stage, nullptr);
    stageTextures_[stage] = nullptr;
}

// Searches all stages, as one texture may be bound to several. The mirror is cleared even without
// a device.
void CDirect3D::ForgetTexture(const host::Texture* texture) {
    for (int stage = 0; stage < TEXTURE_STAGE_COUNT; ++stage)
        if (texture && stageTextures_[stage] == texture) {
            if (device) device->SetTexture(stage, nullptr);
            stageTextures_[stage] = nullptr;
        }
}

void ReleaseDeviceTexture(host::Texture* texture) {
    if (!texture) return;
    // Must come before the delete: the device is told to let go while the texture still exists.
    // Once the graphics object is gone, only the delete remains.
    if (g_direct3d) g_direct3d->ForgetTexture(texture);
    delete texture;
}

void SetScreenSize(int width, int height) {
    g_screenWidth = width;
    g_screenHeight = height;
}

bool CreateGraphics(host::Window* window, bool windowed) {
    ReleaseGraphics();
    g_direct3d = new CDirect3D;
    bool deviceMade = g_direct3d->Init(window, windowed);
    // Fonts and camera are made even when the device failed, so callers get a false result
    // together with a partly built layer, which ReleaseGraphics clears.
    bool fontsMade = CreateFonts(window);
    g_screenCamera = new CD3Dcamera_2D;
    return deviceMade && fontsMade;
}

bool ReleaseGraphics() {
    // Fonts go first, while the graphics object and its device still exist.
    ReleaseFonts();
    if (g_direct3d) {
        delete g_direct3d;
        g_direct3d = nullptr;
    }
    if (g_screenCamera) {
        delete g_screenCamera;
        g_screenCamera = nullptr;
    }
    return true;
}

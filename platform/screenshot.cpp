// The screenshot (see screenshot.h).
#include "platform/screenshot.h"

#include "platform/direct3d.h"
#include "platform/sprite.h"
#include "platform/texture.h"

CD3D_ScreenShot::CD3D_ScreenShot() {
    int w = g_screenWidth, h = g_screenHeight;
    host::GraphicsDevice* device = g_direct3d ? g_direct3d->device : nullptr;
    D3DFORMAT format = g_direct3d ? g_direct3d->displayMode.format : D3DFMT_X8R8G8B8;
    // One level: only the top level can hold a copy of the frame.
    copy_ = device ? device->CreateTexture(w, h, 1, format) : nullptr;
    if (!copy_) {
        ReportGraphicsError("CD3D_ScreenShot::テクスチャが作れません");
    } else if (!device->CopyBackBuffer(copy_)) {
        ReportGraphicsError("CD3D_ScreenShot::コピーできません");
    }
    wrapper_ = new CD3Dtexture;
    wrapper_->Attach(copy_);
    sprite = new CD3Dsprite2D(0, 0, static_cast<float>(w), static_cast<float>(h));
    sprite->SetTexture(wrapper_);
    sprite->SetUV(0, 0, static_cast<float>(w), static_cast<float>(h));
}

CD3D_ScreenShot::~CD3D_ScreenShot() {
    // The sprite borrows the wrapper, which names the copy: both go first.
    delete sprite;
    sprite = nullptr;
    delete wrapper_;
    wrapper_ = nullptr;
    ReleaseDeviceTexture(copy_);
    copy_ = nullptr;
}

void CD3D_ScreenShot::Draw() {
    if (sprite) sprite->Draw(0, 0, 0);
}

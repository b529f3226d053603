// A copy of the last frame drawn, shown through a screen-size 2D sprite
// (the battle's frozen pause background).
#pragma once

#include "host/graphics.h"

class CD3Dsprite2D;
class CD3Dtexture;

class CD3D_ScreenShot {
public:
    // Takes the copy at once; each failing step logs and construction goes on.
    CD3D_ScreenShot();
    virtual ~CD3D_ScreenShot();
    CD3D_ScreenShot(const CD3D_ScreenShot&) = delete;
    CD3D_ScreenShot& operator=(const CD3D_ScreenShot&) = delete;

    void Draw();

    CD3Dsprite2D* sprite = nullptr;  // owned; the owner sets its colour

private:
    host::Texture* copy_ = nullptr;      // owned
    CD3Dtexture* wrapper_ = nullptr;     // owned, wraps copy_ without owning it
};

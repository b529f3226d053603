// Drawables: a vertex buffer in the game's one vertex layout with its own
// world transform and depth and blend settings. CD3Dobj_unlit draws in world
// units under the camera in force, CD3Dobj_translit in screen pixels.
#pragma once

#include <cstdint>

#include "host/d3d_types.h"
#include "host/graphics.h"

// The vertex of every drawable: the devices' one layout.
using D3Dvertex = host::GameVertex;

constexpr std::uint32_t D3DFVF_D3DVERTEX = host::GAME_VERTEX_FORMAT;  // 0x1D2

class CD3Dobject {
public:
    virtual ~CD3Dobject();
    CD3Dobject(const CD3Dobject&) = delete;
    CD3Dobject& operator=(const CD3Dobject&) = delete;

    // Turns and scales act on the vertices in the order they are called and
    // last for the next draw only.
    virtual void RotateX(float degrees);
    virtual void RotateY(float degrees);
    virtual void RotateZ(float degrees);
    virtual void RotateXRad(float radians);
    virtual void RotateYRad(float radians);
    virtual void RotateZRad(float radians);
    virtual void ScaleX(float factor);
    virtual void ScaleY(float factor);
    // Moves to the position (last of the transform) and draws.
    virtual bool DrawAt(float x, float y, float z);
    // Sets world x translation as the device's world transform, then resets
    // the object's world to identity.
    virtual void Translate(float x, float y, float z);
    // Pushes the depth and blend settings, then draws the primitives.
    virtual void Render();

    // The vertices for writing; true with the pointer in out. Pairs with vb_unlock.
    bool vb_lock(D3Dvertex** out);
    bool vb_unlock();

    void SetZEnable(bool on) { zEnable_ = on; }
    void SetZFunc(D3DCMPFUNC function) { zFunc_ = function; }
    void SetPrimitiveType(D3DPRIMITIVETYPE type) { primitiveType_ = type; }
    void SetPrimitiveCount(int count) { primitiveCount_ = count; }
    void SetBlendAlpha();
    void SetBlendAdd();
    void SetSrcBlend(D3DBLEND factor) { srcBlend_ = factor; }
    void SetDestBlend(D3DBLEND factor) { destBlend_ = factor; }
    int GetVertexCount() const { return vertexCount_; }

protected:
    CD3Dobject();
    // Makes the buffer; on failure logs the message and keeps the count 0.
    void CreateBuffer(int count, std::uint32_t format, int stride, const char* failureMessage);
    bool HasBuffer() const { return buffer_ != nullptr; }

private:
    // Primitives that fit the buffer: a larger count would read past its end.
    int DrawablePrimitives() const;

    D3DMATRIX world_;
    host::VertexBuffer* buffer_ = nullptr;
    std::uint32_t format_ = 0;
    int stride_ = 0;
    int vertexCount_ = 0;
    D3DPRIMITIVETYPE primitiveType_ = D3DPT_TRIANGLESTRIP;
    int primitiveCount_ = 0;
    D3DBLEND srcBlend_ = D3DBLEND_SRCALPHA;
    D3DBLEND destBlend_ = D3DBLEND_INVSRCALPHA;
    bool zEnable_ = true;
    D3DCMPFUNC zFunc_ = D3DCMP_LESSEQUAL;
    bool locked_ = false;
    D3Dvertex* lockedVertices_ = nullptr;
};

// Draws in world units under the view and projection set on the device.
class CD3Dobj_unlit : public CD3Dobject {
public:
    CD3Dobj_unlit(int count, std::uint32_t format, int stride);

protected:
    CD3Dobj_unlit() = default;
};

// Draws in screen pixels (origin top left, y down) under the screen camera,
// leaving the device's view and projection as it found them.
class CD3Dobj_translit : public CD3Dobj_unlit {
public:
    CD3Dobj_translit(int count, std::uint32_t format, int stride);
    void Render() override;
};

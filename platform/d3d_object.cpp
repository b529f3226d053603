// Drawables (see d3d_object.h).
#include "platform/d3d_object.h"

#include "host/d3dx_math.h"
#include "platform/camera.h"
#include "platform/direct3d.h"

namespace {

// Draws vertex buffers, each with its own transform, depth and blend settings. Turns and scales
// gather in the object's world matrix; DrawAt then adds the position, sends the matrix to the
// device, resets it and renders. Vertices are written between vb_lock and vb_unlock. The
// screen-pixel variant wraps the same rendering in a temporary switch to the screen camera's
// matrices.
float DegreesToRadians(float degrees) { return degrees / 180.0f * 3.1415927f; }

// The number of whole primitives the vertices make: 10 vertices give 3 listed triangles, with one
// vertex left over, or 8 in a strip. Other types count one primitive per vertex.
int PrimitivesFor(D3DPRIMITIVETYPE type, int vertices) {
    switch (type) {
    case D3DPT_TRIANGLELIST: return vertices / 3;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN: return vertices >= 3 ? vertices - 2 : 0;
    case D3DPT_LINELIST: return vertices / 2;
    case D3DPT_LINESTRIP: return vertices >= 2 ? vertices - 1 : 0;
    default: return vertices;
    }
}

}  // namespace

CD3Dobject::CD3Dobject() { D3DXMatrixIdentity(&world_); }

CD3Dobject::~CD3Dobject() { delete buffer_; }

// The vertex count is set only once a buffer exists. After a failure it stays 0, which also keeps
// the drawable count at 0.
void CD3Dobject::CreateBuffer(int count, std::uint32_t format, int stride, const char* failureMessage) {
    format_ = format;
    stride_ = stride;
    host::GraphicsDevice* device = g_direct3d ? g_direct3d->device : nullptr;
    if (device && count > 0 && stride > 0) buffer_ = device->CreateVertexBuffer(count * stride, format);
    if (!buffer_) {
        ReportGraphicsError(failureMessage);
        return;
    }
    vertexCount_ = count;
}

void CD3Dobject::RotateX(float degrees) { RotateXRad(DegreesToRadians(degrees)); }
void CD3Dobject::RotateY(float degrees) { RotateYRad(DegreesToRadians(degrees)); }
void CD3Dobject::RotateZ(float degrees) { RotateZRad(DegreesToRadians(degrees)); }

void CD3Dobject::RotateXRad(float radians) {
    D3DMATRIX turn;
    // The new turn goes on the right of the product, so it acts after the turns and scales already
    // gathered. Swapping the operands would reverse the order callers rely on.
    D3DXMatrixMultiply(&world_, &world_, D3DXMatrixRotationX(&turn, radians));
}

void CD3Dobject::RotateYRad(float radians) {
    D3DMATRIX turn;
    D3DXMatrixMultiply(&world_, &world_, D3DXMatrixRotationY(&turn, radians));
}

void CD3Dobject::RotateZRad(float radians) {
    D3DMATRIX turn;
    D3DXMatrixMultiply(&world_, &world_, D3DXMatrixRotationZ(&turn, radians));
}

void CD3Dobject::ScaleX(float factor) {
    D3DMATRIX scale;
    D3DXMatrixMultiply(&world_, &world_, D3DXMatrixScaling(&scale, factor, 1.0f, 1.0f));
}

void CD3Dobject::ScaleY(float factor) {
    D3DMATRIX scale;
    D3DXMatrixMultiply(&world_, &world_, D3DXMatrixScaling(&scale, 1.0f, factor, 1.0f));
}

bool CD3Dobject::DrawAt(float x, float y, float z) {
    Translate(x, y, z);
    Render();
    return true;
}

void CD3Dobject::Translate(float x, float y, float z) {
    D3DMATRIX move;
    D3DXMatrixMultiply(&world_, &world_, D3DXMatrixTranslation(&move, x, y, z));
    if (g_direct3d && g_direct3d->device) g_direct3d->device->SetTransform(D3DTS_WORLD, world_);
    // The reset happens even without a device, so turns gathered for a skipped draw do not leak
    // into the next one.
    D3DXMatrixIdentity(&world_);
}

// A negative count becomes 0, and a count the buffer cannot supply falls back to what fits. A
// strip of 4 vertices asked for 5 triangles would need 7 vertices, so it draws 2.
int CD3Dobject::DrawablePrimitives() const {
    int count = primitiveCount_ < 0 ? 0 : primitiveCount_;
    int fit = PrimitivesFor(primitiveType_, vertexCount_);
    return host::VerticesForPrimitives(primitiveType_, count) > vertexCount_ ? fit : count;
}

void CD3Dobject::Render() {
    if (!g_direct3d) return;
    // The settings go through the graphics object rather than straight to the device, which keeps
    // its state mirror correct.
    g_direct3d->SetZEnable(zEnable_);
    g_direct3d->SetZFunc(zFunc_);
    g_direct3d->SetBlend(srcBlend_, destBlend_);
    host::GraphicsDevice* device = g_direct3d->device;
    if (!buffer_ || !device) return;
    int primitives = DrawablePrimitives();
    device->SetStreamSource(buffer_, stride_);
    device->SetVertexShader(format_);
    if (primitives > 0) device->DrawPrimitive(primitiveType_, 0, primitives);
}

bool CD3Dobject::vb_lock(D3Dvertex** out) {
    // Locks do not nest: a second call returns the same pointer, and a single vb_unlock ends them
    // all. On failure the caller's pointer is left untouched.
    if (locked_) {
        *out = lockedVertices_;
        return true;
    }
    if (!buffer_) return false;
    void* memory = buffer_->Lock();
    if (!memory) {
        ReportGraphicsError("CD3Dobject::vb_lock:頂点バッファをロックできません。");
        return false;
    }
    locked_ = true;
    lockedVertices_ = static_cast<D3Dvertex*>(memory);
    *out = lockedVertices_;
    return true;
}

bool CD3Dobject::vb_unlock() {
    if (!locked_) return true;
    if (!buffer_) return false;
    buffer_->Unlock();
    locked_ = false;
    lockedVertices_ = nullptr;
    return true;
}

void CD3Dobject::SetBlendAlpha() {
    srcBlend_ = D3DBLEND_SRCALPHA;
    destBlend_ = D3DBLEND_INVSRCALPHA;
}

void CD3Dobject::SetBlendAdd() {
    srcBlend_ = D3DBLEND_ONE;
    destBlend_ = D3DBLEND_ONE;
}

CD3Dobj_unlit::CD3Dobj_unlit(int count, std::uint32_t format, int stride) {
    CreateBuffer(count, format, stride, "CD3Dobj_unlit::CD3Dobj_unlit:頂点バッファの作成に失敗しました。");
}

CD3Dobj_translit::CD3Dobj_translit(int count, std::uint32_t format, int stride) {
    CreateBuffer(count, format, stride,
                 "CD3Dobj_translit::CD3Dobj_translit:頂点バッファの作成に失敗しました。");
    // Screen drawables ignore depth by default, so their draw order decides what lies on top. A
    // caller can switch depth back on afterwards.
    if (HasBuffer()) SetZEnable(false);
}

void CD3Dobj_translit::Render() {
    host::GraphicsDevice* device = g_direct3d ? g_direct3d->device : nullptr;
    if (!device || !g_screenCamera) {
        // Without a screen camera the object is still drawn, under whatever view and projection
        // are set.
        CD3Dobject::Render();
        return;
    }
    D3DMATRIX savedView, savedProjection;
    // Both matrices are saved before the switch and put back after the draw; otherwise later world
    // drawables would be placed in screen pixels.
    device->GetTransform(D3DTS_VIEW, &savedView);
    device->GetTransform(D3DTS_PROJECTION, &savedProjection);
    device->SetTransform(D3DTS_VIEW, *g_screenCamera->MakeView());
    device->SetTransform(D3DTS_PROJECTION, *g_screenCamera->MakeProjection());
    CD3Dobject::Render();
    device->SetTransform(D3DTS_VIEW, savedView);
    device->SetTransform(D3DTS_PROJECTION, savedProjection);
}

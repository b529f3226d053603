// Drawables: transform order, state pushes, the screen drawable's camera,
// buffer failures and the primitive-count clamp.
#include "platform/d3d_object.h"

#include "host/d3dx_math.h"
#include "platform/graphics_fixture.h"

namespace {

// Start runs after the base set-up, so the device exists before a test constructs its first
// drawable; the constructors make their vertex buffers at once.
class DrawableTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Start();
    }

    // A strip quad of unit size around the origin.
    static void FillQuad(CD3Dobject* object) {
        // The corners are (0, 0), (1, 0), (0, 1) and (1, 1), in strip order, which makes two
        // triangles. A failed assertion leaves only this helper, not the test that called it.
        D3Dvertex* v;
        ASSERT_TRUE(object->vb_lock(&v));
        for (int i = 0; i < 4; ++i)
            v[i] = D3Dvertex{static_cast<float>(i % 2), static_cast<float>(i / 2), 0, 0, 1, 0,
                             0xFFFFFFFF, 0, 0, 0};
        ASSERT_TRUE(object->vb_unlock());
        object->SetPrimitiveCount(2);
    }

    // Multiplies the row vector (x, y, 0, 1) by the matrix, as Direct3D does, so the move is read
    // from the fourth row.
    static D3DXVECTOR3 Apply(const D3DMATRIX& m, float x, float y) {
        return {x * m.m[0][0] + y * m.m[1][0] + m.m[3][0], x * m.m[0][1] + y * m.m[1][1] + m.m[3][1],
                x * m.m[0][2] + y * m.m[1][2] + m.m[3][2]};
    }
};

TEST_F(DrawableTest, SecondDrawAtCarriesNoTraceOfTheFirstMove) {
    CD3Dobj_unlit object(4, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    FillQuad(&object);
    object.DrawAt(100, 50, 3);
    object.DrawAt(-7, 8, 9);
    ASSERT_EQ(Device().draws.size(), 2u);
    // The corner (1, 1) moved by (-7, 8, 9) is (-6, 9, 9). Had the first move stayed in the
    // matrix, it would be (94, 59, 12).
    D3DXVECTOR3 p = Apply(Device().draws[1].world, 1, 1);
    EXPECT_FLOAT_EQ(p.x, -6);
    EXPECT_FLOAT_EQ(p.y, 9);
    EXPECT_FLOAT_EQ(p.z, 9);
}

TEST_F(DrawableTest, TurnsAndScalesActInTheOrderCalled) {
    CD3Dobj_unlit object(4, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    FillQuad(&object);
    object.RotateZ(90);
    object.ScaleX(2);
    object.DrawAt(0, 0, 0);
    // The second half also relies on DrawAt dropping the earlier turn and stretch: if they were
    // carried over, (1, 0) would end at (-1, 0) instead of (0, 2).
    object.ScaleX(2);
    object.RotateZ(90);
    object.DrawAt(0, 0, 0);
    // Turned first, then stretched along x: (1, 0) -> (0, 1) -> (0, 1).
    D3DXVECTOR3 turnedThenScaled = Apply(Device().draws[0].world, 1, 0);
    EXPECT_NEAR(turnedThenScaled.x, 0, 1e-5);
    EXPECT_NEAR(turnedThenScaled.y, 1, 1e-5);
    // Stretched first, then turned: (1, 0) -> (2, 0) -> (0, 2).
    D3DXVECTOR3 scaledThenTurned = Apply(Device().draws[1].world, 1, 0);
    EXPECT_NEAR(scaledThenTurned.x, 0, 1e-5);
    EXPECT_NEAR(scaledThenTurned.y, 2, 1e-5);
}

TEST_F(DrawableTest, ScreenDrawableLeavesTheWorldCameraInPlace) {
    D3DMATRIX worldView, worldProjection;
    D3DXMatrixTranslation(&worldView, 1, 2, 3);
    D3DXMatrixScaling(&worldProjection, 4, 5, 6);
    // The matrices go straight to the device, as a world camera's would. Their unusual values make
    // any replacement show up in the recorded draws.
    Device().SetTransform(D3DTS_VIEW, worldView);
    Device().SetTransform(D3DTS_PROJECTION, worldProjection);
    CD3Dobj_unlit before(4, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    CD3Dobj_translit screen(4, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    CD3Dobj_unlit after(4, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    // The casts give the list one element type; the two classes' pointers would not deduce to a
    // common one.
    for (CD3Dobject* o : {static_cast<CD3Dobject*>(&before), static_cast<CD3Dobject*>(&screen),
                          static_cast<CD3Dobject*>(&after)}) {
        FillQuad(o);
        o->DrawAt(0, 0, 0);
    }
    ASSERT_EQ(Device().draws.size(), 3u);
    // The draw after the screen drawable is the one that matters: it must find the world's
    // matrices back, byte for byte.
    for (int i : {0, 2}) {
        EXPECT_EQ(std::memcmp(&Device().draws[i].view, &worldView, sizeof worldView), 0);
        EXPECT_EQ(std::memcmp(&Device().draws[i].projection, &worldProjection, sizeof worldProjection), 0);
    }
    // The screen drawable maps pixels: (10, 20) lands on pixel (10, 20).
    const host::FakeDraw& s = Device().draws[1];
    D3DXVECTOR3 point{10, 20, 0}, out;
    D3DVIEWPORT8 viewport{0, 0, 640, 480, 0, 1};
    D3DMATRIX identity;
    D3DXMatrixIdentity(&identity);
    // With an identity world matrix, only the view and projection recorded for the screen draw
    // decide where the point lands.
    D3DXVec3Project(&out, &point, &viewport, &s.projection, &s.view, &identity);
    EXPECT_NEAR(out.x, 10, 1e-3);
    EXPECT_NEAR(out.y, 20, 1e-3);
    EXPECT_EQ(s.zEnable, 0u);  // screen drawables draw without the depth test
}

TEST_F(DrawableTest, CountZeroDrawsNothingButPushesItsSettings) {
    CD3Dobj_unlit object(4, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    // SetPrimitiveCount is never called, so the count is still the zero it was constructed with.
    // Each setting differs from what start-up leaves on the device, so the checks below can only
    // pass if DrawAt pushed it.
    object.SetZFunc(D3DCMP_ALWAYS);
    object.SetBlendAdd();
    object.SetZEnable(false);
    object.DrawAt(0, 0, 0);
    EXPECT_TRUE(Device().draws.empty());
    EXPECT_EQ(Device().RenderState(D3DRS_ZFUNC), static_cast<std::uint32_t>(D3DCMP_ALWAYS));
    EXPECT_EQ(Device().RenderState(D3DRS_SRCBLEND), static_cast<std::uint32_t>(D3DBLEND_ONE));
    EXPECT_EQ(Device().RenderState(D3DRS_DESTBLEND), static_cast<std::uint32_t>(D3DBLEND_ONE));
    EXPECT_EQ(Device().RenderState(D3DRS_ZENABLE), 0u);
}

TEST_F(DrawableTest, PrimitiveCountIsClampedToTheBuffer) {
    struct Case {
        D3DPRIMITIVETYPE type;
        int vertices, count, drawn;
    } cases[] = {
        {D3DPT_TRIANGLESTRIP, 4, 10, 2}, {D3DPT_TRIANGLEFAN, 22, 20, 20},
        {D3DPT_TRIANGLELIST, 3, 5, 1},   {D3DPT_TRIANGLELIST, 2, 1, 0},
        {D3DPT_TRIANGLESTRIP, 4, -3, 0},
    };
    for (const Case& c : cases) {
        // Earlier cases' draws are removed so that draws[0] belongs to this case. A case clamped
        // to zero records no draw at all, which the line below reads as 0.
        Device().draws.clear();
        CD3Dobj_unlit object(c.vertices, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
        object.SetPrimitiveType(c.type);
        object.SetPrimitiveCount(c.count);
        object.DrawAt(0, 0, 0);
        int drawn = Device().draws.empty() ? 0 : Device().draws[0].primitiveCount;
        EXPECT_EQ(drawn, c.drawn) << "type " << c.type << " count " << c.count;
    }
}

TEST_F(DrawableTest, BufferThatCouldNotBeMadeLogsItsClassAndDrawsNothing) {
    // Two failures, one for each of the drawables constructed next.
    fake.fail.vertexBuffers = 2;
    CD3Dobj_unlit unlit(4, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    CD3Dobj_translit translit(4, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "DirectX Graphics エラー : CD3Dobj_unlit::CD3Dobj_unlit:頂点バッファの作成に失敗しました。",
                              "DirectX Graphics エラー : CD3Dobj_translit::CD3Dobj_translit:頂点バッファの作成に失敗しました。"}));
    for (CD3Dobject* o : {static_cast<CD3Dobject*>(&unlit), static_cast<CD3Dobject*>(&translit)}) {
        D3Dvertex* v = nullptr;
        EXPECT_EQ(o->GetVertexCount(), 0);
        EXPECT_FALSE(o->vb_lock(&v));
        // Asking for two primitives must not bring a draw back: the vertex count is zero, so there
        // is nothing to draw them from.
        o->SetPrimitiveCount(2);
        o->SetBlendAdd();
        o->DrawAt(0, 0, 0);
    }
    EXPECT_TRUE(Device().draws.empty());
    // Their settings still reached the state caches.
    EXPECT_EQ(Device().RenderState(D3DRS_SRCBLEND), static_cast<std::uint32_t>(D3DBLEND_ONE));
}

TEST_F(DrawableTest, LockHandsOutTheSamePointerUntilUnlockAndLogsAFailedLock) {
    CD3Dobj_unlit object(4, D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    D3Dvertex *first, *second;
    ASSERT_TRUE(object.vb_lock(&first));
    // A lock taken while one is held returns the pointer already handed out. The single recorded
    // "Lock" shows that the second call never reached the buffer, and the second unlock likewise
    // succeeds without reaching it.
    ASSERT_TRUE(object.vb_lock(&second));
    EXPECT_EQ(first, second);
    EXPECT_TRUE(object.vb_unlock());
    EXPECT_TRUE(object.vb_unlock());
    EXPECT_EQ(fake.CountCalls("Lock"), 1);
    EXPECT_EQ(fake.CountCalls("Unlock"), 1);
    // The object is unlocked at this point, so the next vb_lock has to ask the buffer and meets
    // the failure; while locked it would just return the held pointer.
    fake.fail.locks = 1;
    EXPECT_FALSE(object.vb_lock(&first));
    EXPECT_EQ(LogLines(), std::vector<std::string>{
                              "DirectX Graphics エラー : CD3Dobject::vb_lock:頂点バッファをロックできません。"});
}

}  // namespace

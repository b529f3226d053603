// A frame for a person to look at: the loading picture, a world sprite
// under a shaking camera, a ring and a line of text, written to
// graphics_demo.png in the test's working directory.
#include <cstring>

#include "app/match_settings.h"
#include "graphics_fixture.h"
#include "host/resources.h"
#include "platform/camera.h"
#include "platform/font.h"
#include "platform/sprite.h"
#include "platform/vertex_list.h"

namespace {

using DemoTest = RealGraphicsTest;

TEST_F(DemoTest, DrawsOneFrameOfEveryKindOfDrawableIntoAPicture) {
    CD3Dsprite2D loading(-160, -96, 160, 96);
    ASSERT_TRUE(loading.LoadTextureResource(host::RESOURCE_LOADING_PICTURE, 0xFF000000, D3DX_DEFAULT));
    loading.SetUV(0, 0, 320, 195);

    OrthoTestCamera camera(200);
    g_optCameraShake = 2;
    camera.ShakeMedium(50);
    for (int i = 0; i < 5; ++i) camera.ShakeStep();
    CD3Dsprite3D fighter(-40, 60, 40, -60);
    fighter.SetColor(255, 160, 40, 255);

    CVertexRing ring(50, 0.5f, 0, 1, 0, 360);
    CD3Dobj_unlit ringObject(ring.GetCount(), D3DFVF_D3DVERTEX, sizeof(D3Dvertex));
    D3Dvertex* v;
    ASSERT_TRUE(ringObject.vb_lock(&v));
    std::memcpy(v, ring.vertices, sizeof(D3Dvertex) * ring.GetCount());
    for (int i = 0; i < ring.GetCount(); ++i) v[i].diffuse = i % 2 ? 0x0000A0FF : 0xFF60C0FF;
    ringObject.vb_unlock();
    ringObject.SetPrimitiveType(D3DPT_TRIANGLESTRIP);
    ringObject.SetPrimitiveCount(50);
    ringObject.SetBlendAdd();

    BeginFrame(0xFF303040);
    camera.ApplyView();
    camera.ApplyProjection();
    g_direct3d->ClearTexture(0);
    fighter.Draw(-200, -120, 10);
    ringObject.ScaleX(90);
    ringObject.ScaleY(90);
    ringObject.DrawAt(200, -120, 0);
    loading.Draw(320, 200, 0);
    g_font->Begin();
    g_font->Select(7);
    g_font->DrawText("クオルベニクス 描画テスト 123", 20, 420, 600, 24, DT_VCENTER, 0xFFFFE060);
    g_font->End();
    std::vector<std::uint32_t> frame = EndFrame();
    Device()->Present();
    WritePng("graphics_demo.png", 640, 480, frame);

    // The loading picture's panel and the text both reached the frame.
    EXPECT_NE(At(frame, 320, 200), 0xFFFFFFFFu);
    EXPECT_EQ(At(frame, 320 - 159, 200 - 95), 0xFF303040u);  // keyed corner shows the clear colour
    int textPixels = 0;
    for (int y = 420; y < 444; ++y)
        for (int x = 20; x < 620; ++x) textPixels += At(frame, x, y) != 0xFF303040u;
    EXPECT_GT(textPixels, 100);
}

}  // namespace

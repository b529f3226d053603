// The graphics object: start-up with its depth-format fallback, the fixed
// states, the state caches and the error lines.
#include "platform/direct3d.h"

#include "platform/graphics_fixture.h"
#include "platform/texture.h"

namespace {

using DeviceStartTest = GraphicsTest;

// `n` counts from 1, so the format at index i is logged as i + 1.
std::string FormatLine(int n) {
    return "DirectX Graphics エラー :  " + std::to_string(n) + " 番目のフォーマットではデバイスが使用できません。";
}

TEST_F(DeviceStartTest, FallsBackThroughDepthFormatsToTheLastOne) {
    // Refusing five formats leaves only D16. Each refusal logs its own line, yet start-up as a
    // whole still succeeds.
    fake.fail.depthFormats = {D3DFMT_D24S8, D3DFMT_D15S1, D3DFMT_D24X8, D3DFMT_D24X4S4, D3DFMT_D32};
    EXPECT_TRUE(CreateGraphics(&window, true));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{FormatLine(1), FormatLine(2), FormatLine(3),
                                                     FormatLine(4), FormatLine(5)}));
    // Device() is used from here on, so a missing device has to end the test first.
    ASSERT_NE(fake.device, nullptr);
    EXPECT_EQ(Device().params.depthStencilFormat, D3DFMT_D16);
    EXPECT_EQ(Device().params.backBufferWidth, 640);
    EXPECT_EQ(Device().params.backBufferFormat, D3DFMT_X8R8G8B8);
    g_direct3d->SetBlend(D3DBLEND_ONE, D3DBLEND_ONE);
    EXPECT_EQ(Device().RenderState(D3DRS_SRCBLEND), static_cast<std::uint32_t>(D3DBLEND_ONE));
}

TEST_F(DeviceStartTest, EveryFormatRefusedLogsSixLinesAndTheFailureButKeepsTheOtherObjects) {
    fake.fail.depthFormats = {D3DFMT_D24S8, D3DFMT_D15S1, D3DFMT_D24X8,
                              D3DFMT_D24X4S4, D3DFMT_D32, D3DFMT_D16};
    EXPECT_FALSE(CreateGraphics(&window, true));
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 6u + 1u + 13u);  // formats, the failure, then one per font size
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[i], FormatLine(i + 1));
    EXPECT_EQ(lines[6], "DirectX Graphics エラー : CDirect3D::Init:デバイスの作成に失敗しました。");
    EXPECT_EQ(lines[7], "DirectX Graphics エラー : CDirect3D::Init:フォント機能は使用出来ません。");
    // CreateGraphics returns false but leaves its objects in place, so callers may still go
    // through g_direct3d, and each operation has to cope with having no device.
    EXPECT_NE(g_direct3d, nullptr);
    EXPECT_NE(g_font, nullptr);
    EXPECT_NE(g_screenCamera, nullptr);
    // Without a device the state operations reach nothing.
    const size_t calls = fake.calls.size();
    g_direct3d->SetZEnable(false);
    g_direct3d->SetBlend(D3DBLEND_ONE, D3DBLEND_ONE);
    g_direct3d->SetFilter(0, D3DTEXF_LINEAR);
    g_direct3d->SetTexture(0, static_cast<CD3Dtexture*>(nullptr));
    g_direct3d->ClearTexture(0);
    EXPECT_EQ(fake.calls.size(), calls);
}

TEST_F(DeviceStartTest, MissingAdapterOrDisplayModeFailsWithItsLine) {
    struct Case {
        bool adapter;
        const char* line;
    } cases[] = {
        {false, "DirectX Graphics エラー : CDirect3D::Init:Direct3Dインターフェイスへのポインタの割り当てに失敗しました。"},
        {true, "DirectX Graphics エラー : CDirect3D::Init:ディスプレイモードの検出に失敗しました。"},
    };
    for (const Case& c : cases) {
        // Starting the log afresh lets LogLines()[0] be this case's first line and not one left by
        // the case before.
        g_errorLogStarted = false;
        host::SetGraphics(c.adapter ? &fake : nullptr);
        // The flag is set in both cases, but without an adapter start-up fails before it asks for
        // the display mode, so the first case logs the interface line.
        fake.fail.displayMode = true;
        EXPECT_FALSE(CreateGraphics(&window, true));
        ASSERT_FALSE(LogLines().empty());
        EXPECT_EQ(LogLines()[0], c.line);
        EXPECT_EQ(fake.CountCalls("CreateDevice"), 0);
    }
}

TEST_F(DeviceStartTest, InitSetsTheFixedFunctionStates) {
    Start();
    host::FakeDevice& d = Device();
    EXPECT_EQ(d.RenderState(D3DRS_CULLMODE), static_cast<std::uint32_t>(D3DCULL_NONE));
    EXPECT_EQ(d.RenderState(D3DRS_LIGHTING), 0u);
    EXPECT_EQ(d.RenderState(D3DRS_ZENABLE), 1u);
    EXPECT_EQ(d.RenderState(D3DRS_ZFUNC), static_cast<std::uint32_t>(D3DCMP_LESSEQUAL));
    EXPECT_EQ(d.RenderState(D3DRS_ALPHATESTENABLE), 1u);
    // Together with GREATEREQUAL this keeps pixels whose alpha is 8 or more out of 255; fainter
    // ones are dropped and leave the depth buffer alone.
    EXPECT_EQ(d.RenderState(D3DRS_ALPHAREF), 8u);
    EXPECT_EQ(d.RenderState(D3DRS_ALPHAFUNC), static_cast<std::uint32_t>(D3DCMP_GREATEREQUAL));
    EXPECT_EQ(d.RenderState(D3DRS_ALPHABLENDENABLE), 1u);
    EXPECT_EQ(d.RenderState(D3DRS_SRCBLEND), static_cast<std::uint32_t>(D3DBLEND_SRCALPHA));
    EXPECT_EQ(d.RenderState(D3DRS_DESTBLEND), static_cast<std::uint32_t>(D3DBLEND_INVSRCALPHA));
    EXPECT_EQ(d.StageState(0, D3DTSS_COLOROP), static_cast<std::uint32_t>(D3DTOP_MODULATE));
    EXPECT_EQ(d.StageState(0, D3DTSS_ALPHAARG2), D3DTA_DIFFUSE);
    EXPECT_EQ(d.StageState(0, D3DTSS_MIPFILTER), static_cast<std::uint32_t>(D3DTEXF_POINT));
    // Stages 1 to 7 take no part in the blending, but their filters are set as well.
    for (int stage = 1; stage < 8; ++stage) {
        EXPECT_EQ(d.StageState(stage, D3DTSS_COLOROP), static_cast<std::uint32_t>(D3DTOP_DISABLE));
        EXPECT_EQ(d.StageState(stage, D3DTSS_MAGFILTER), static_cast<std::uint32_t>(D3DTEXF_POINT));
    }
}

TEST_F(DeviceStartTest, RepeatedStatesReachTheDeviceOnce) {
    Start();
    // The second pass repeats the same values, so the caches should swallow all of it.
    for (int i = 0; i < 2; ++i) {
        g_direct3d->SetFilter(0, D3DTEXF_LINEAR);
        g_direct3d->SetZFunc(D3DCMP_ALWAYS);
        g_direct3d->SetBlend(D3DBLEND_ONE, D3DBLEND_ONE);
        g_direct3d->SetZEnable(false);
    }
    EXPECT_EQ(fake.CountCalls("SetTextureStageState 0 17 2"), 1);  // min filter
    EXPECT_EQ(fake.CountCalls("SetTextureStageState 0 16 2"), 1);  // mag filter
    // State 23 is the depth function, 19 and 20 the source and destination blend factors and 7 the
    // depth test, each followed by the value set in the loop.
    EXPECT_EQ(fake.CountCalls("SetRenderState 23 8"), 1);
    EXPECT_EQ(fake.CountCalls("SetRenderState 19 2"), 1);
    EXPECT_EQ(fake.CountCalls("SetRenderState 20 2"), 1);
    EXPECT_EQ(fake.CountCalls("SetRenderState 7 0"), 1);
    // Only the factor that changed is sent; out-of-range stages reach nothing.
    g_direct3d->SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_ONE);
    // Valid stages are 0 to 7; these two lie just outside on either side.
    g_direct3d->SetFilter(8, D3DTEXF_POINT);
    g_direct3d->SetFilter(-1, D3DTEXF_POINT);
    // Six calls come from the loop and one from the changed source factor. The total also depends
    // on the call record being empty when Start returns.
    EXPECT_EQ(fake.calls.size(), 7u);
}

TEST_F(DeviceStartTest, NullTextureAlwaysUnbindsAndClearOfAnEmptyStageDoesNothing) {
    Start();
    g_direct3d->ClearTexture(0);
    EXPECT_TRUE(fake.calls.empty());
    g_direct3d->SetTexture(0, static_cast<CD3Dtexture*>(nullptr));
    g_direct3d->SetTexture(0, static_cast<CD3Dtexture*>(nullptr));
    // A null texture goes to the device each time, even when the stage is already empty, whereas
    // repeating a real texture below is sent once.
    EXPECT_EQ(fake.CountCalls("SetTexture 0 0"), 2);

    host::Texture* texture = Device().CreateTexture(4, 4, 1, D3DFMT_A8R8G8B8);
    g_direct3d->SetTexture(0, texture);
    g_direct3d->SetTexture(0, texture);
    EXPECT_EQ(fake.CountCalls("SetTexture 0 1"), 1);
    g_direct3d->ClearTexture(0);
    g_direct3d->ClearTexture(0);
    // The two null calls above count as two and the first ClearTexture adds the third. The second
    // finds the stage empty and sends nothing.
    EXPECT_EQ(fake.CountCalls("SetTexture 0 0"), 3);
    ReleaseDeviceTexture(texture);
}

TEST_F(DeviceStartTest, ReleasedTextureLeavesNoCacheEntryForANewTextureAtItsAddress) {
    Start();
    host::Texture* texture = Device().CreateTexture(4, 4, 1, D3DFMT_A8R8G8B8);
    g_direct3d->SetTexture(0, texture);
    // Releasing has to unbind the texture and forget its address in the cache. If the address
    // stayed, the later SetTexture would take the new texture for the one already bound and skip
    // it.
    ReleaseDeviceTexture(texture);
    EXPECT_EQ(Device().textures[0], nullptr);
    // A new texture may be made at the old one's address: it must still bind.
    host::Texture* sameAddress = texture;
    int before = fake.CountCalls("SetTexture 0 1");
    g_direct3d->SetTexture(0, sameAddress);
    EXPECT_EQ(fake.CountCalls("SetTexture 0 1"), before + 1);
    g_direct3d->ClearTexture(0);
}

TEST_F(DeviceStartTest, FullScreenHidesTheCursorUntilShutDownAndAWindowNeverTouchesIt) {
    struct Case {
        bool windowed;
        // Each entry is one cursor call on the window: false hides it, true shows it again. Full
        // screen expects exactly that pair, in that order.
        std::vector<bool> calls;
    } cases[] = {{false, {false, true}}, {true, {}}};
    for (const Case& c : cases) {
        // A fresh window for each case keeps the recorded cursor calls apart.
        host::FakeWindow w;
        CreateGraphics(&w, c.windowed);
        ReleaseGraphics();
        EXPECT_EQ(w.cursorCalls, c.calls) << "windowed " << c.windowed;
        EXPECT_EQ(fake.device, nullptr);
    }
}

TEST_F(DeviceStartTest, SecondCreateStartsAfresh) {
    Start();
    ASSERT_TRUE(CreateGraphics(&window, true));
    EXPECT_NE(fake.device, nullptr);
    // One and not two, because Start leaves the call record empty and only the second creation is
    // counted.
    EXPECT_EQ(fake.CountCalls("CreateDevice"), 1);
    // Thirteen live fonts and not 26 show that the first set was released before the second was
    // made.
    EXPECT_EQ(fake.liveFonts, 13);
}

TEST(GraphicsErrorTest, LongLinesAreCutOnACharacterBoundary) {
    // "あ" is three bytes: a cut at byte 1023 would split one.
    std::string text;
    for (int i = 0; i < 500; ++i) text += "あ";
    // The prefix takes 29 bytes, leaving 994 for the text. That holds 331 whole characters, 993
    // bytes, so the result is 1022 bytes and the last spare byte goes unused.
    std::string cut = CutUtf8("DirectX Graphics エラー : " + text, 1023);
    EXPECT_LE(cut.size(), 1023u);
    EXPECT_GT(cut.size(), 1019u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "あ");
    // Text that exactly fits is returned whole. The four bytes of the next case exceed the limit
    // of 3, and as only two bytes of its last character would fit, that character is dropped
    // entirely.
    EXPECT_EQ(CutUtf8("abc", 3), "abc");
    EXPECT_EQ(CutUtf8("aあ", 3), "a");
}

}  // namespace

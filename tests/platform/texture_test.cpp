// Textures from pictures: padding to powers of two, colour keys, mip
// chains, failures and their lines; the screenshot's copy and ownership.
#include "platform/texture.h"

#include "host/fake/fake_graphics.h"
#include "host/resources.h"
#include "platform/data_path_hooks.h"
#include "platform/graphics_fixture.h"
#include "platform/screenshot.h"
#include "platform/sprite.h"

#include "app/data_file.h"

namespace {

// Loads pictures into textures on a fake device and checks the texels, sizes, mip levels, log
// lines and count of live textures that result. SetUp starts the graphics; most tests write a
// small PNG, load it by name and look at the stored levels through Fake. Failures are provoked by
// bad files, by a missing resolver or by refusals switched on in the fake, and the log is then
// compared with the exact line expected. The last tests take a screenshot, whose sprite holds a
// texture copied from the back buffer.
class TextureTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Start();
    }
    // Gives null when the wrapper holds no texture, so the tests assert that the load worked
    // before they look through it.
    static host::FakeTexture* Fake(const CD3Dtexture& t) { return dynamic_cast<host::FakeTexture*>(t.GetTexture()); }
};

constexpr std::uint32_t MAGENTA = 0xFFFF00FF;

TEST_F(TextureTest, PictureSitsTopLeftInAPowerOfTwoTextureWithItsKeyTransparent) {
    std::vector<std::uint32_t> pixels(100 * 50, 0xFF102030);
    pixels[0] = MAGENTA;                  // opaque key: keyed
    pixels[1] = 0x80FF00FF;               // key colour but not opaque: kept
    pixels[99 + 49 * 100] = 0xFFFFFFFF;   // bottom right corner of the picture
    WritePng("pic.png", 100, 50, pixels);
    CD3Dtexture texture;
    ASSERT_TRUE(texture.Load("pic.png", MAGENTA, D3DX_DEFAULT));
    // Each side is rounded up by itself, 100 to 128 and 50 to 64. Texture coordinates divide by
    // the padded size: 100/128 = 0.78125.
    EXPECT_EQ(texture.GetWidth(), 128);
    EXPECT_EQ(texture.GetHeight(), 64);
    EXPECT_FLOAT_EQ(texture.GetU(100), 0.78125f);
    EXPECT_FLOAT_EQ(texture.GetV(25), 25.0f / 64);
    const std::vector<std::uint32_t>& level0 = Fake(texture)->levels[0];
    EXPECT_EQ(level0[0], 0u);
    EXPECT_EQ(level0[1], 0x80FF00FFu);
    EXPECT_EQ(level0[2], 0xFF102030u);
    // Same pixel as set above, but a row is now 128 texels long instead of 100, so its index moves
    // from 4999 to 6371.
    EXPECT_EQ(level0[99 + 49 * 128], 0xFFFFFFFFu);
    EXPECT_EQ(level0[100], 0u);          // padding to the right
    EXPECT_EQ(level0[50 * 128], 0u);     // padding below
    EXPECT_EQ(Fake(texture)->GetLevelCount(), 8);  // 128 x 64 down to 1 x 1
}

TEST_F(TextureTest, MipLevelsAreTheFullChainOrAtMostTheCountAsked) {
    WritePng("pic.png", 16, 8, std::vector<std::uint32_t>(16 * 8, 0xFF00FF00));
    struct Case {
        std::uint32_t asked;
        // The full chain of a 16 by 8 picture is 16x8, 8x4, 4x2, 2x1 and 1x1, five levels. Asking
        // for 10 therefore still gives 5.
        int levels;
    } cases[] = {{D3DX_DEFAULT, 5}, {10, 5}, {3, 3}, {1, 1}};
    for (const Case& c : cases) {
        CD3Dtexture texture;
        ASSERT_TRUE(texture.Load("pic.png", 0, c.asked));
        EXPECT_EQ(Fake(texture)->GetLevelCount(), c.levels) << c.asked;
        // Shrinking a picture of one colour must keep that colour, so the smallest level shows
        // that the chain was really filled.
        for (std::uint32_t pixel : Fake(texture)->levels.back()) EXPECT_EQ(pixel, 0xFF00FF00u);
    }
}

TEST_F(TextureTest, NullNameReleasesThePreviousTexture) {
    WritePng("pic.png", 4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFF));
    CD3Dtexture texture;
    ASSERT_TRUE(texture.Load("pic.png", 0, 1));
    EXPECT_EQ(fake.liveTextures, 1);
    // A null name counts as success: the call returns true and leaves the wrapper empty.
    EXPECT_TRUE(texture.Load(nullptr, 0, 1));
    EXPECT_EQ(texture.GetTexture(), nullptr);
    EXPECT_EQ(fake.liveTextures, 0);
}

TEST_F(TextureTest, FailedLoadsLogTheNameReleaseThePathAndLeaveNoSize) {
    WritePng("pic.png", 4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFF));
    // Begins with the PNG signature but has no valid chunk after it, so the file is found and then
    // fails to decode.
    WriteWholeFile("broken.png", "\x89PNG\r\n\x1a\nnot really");
    CD3Dtexture texture;
    // Gives the first failing load a texture to replace; the live count at the end shows that the
    // failure did not leave it behind.
    ASSERT_TRUE(texture.Load("pic.png", 0, 1));
    struct Case {
        const char* name;
        int refusedTextures;
    } cases[] = {{"graphic\\missing.png", 0}, {"broken.png", 0}, {"pic.png", 1}};
    for (const Case& c : cases) {
        // Makes the log start afresh, since each round expects exactly one line.
        g_errorLogStarted = false;
        fake.fail.textures = c.refusedTextures;
        EXPECT_FALSE(texture.Load(c.name, 0, 1));
        EXPECT_EQ(LogLines(), std::vector<std::string>{std::string("DirectX Graphics エラー : CD3Dtexture::Load:テクスチャ") +
                                                       c.name + "が作成できません。"});
        EXPECT_EQ(texture.GetTexture(), nullptr);
        EXPECT_EQ(texture.GetWidth(), 0);
        // With a width of 0 the coordinate is 0 rather than the result of a division by zero.
        EXPECT_EQ(texture.GetU(10), 0.0f);
        const char* path = ResolveDataPath("pic.png");  // the entry was handed back
        EXPECT_NE(path, nullptr);
        // Pairs with the resolve above, so the next round starts with no path held.
        ReleaseDataPath();
    }
    EXPECT_EQ(fake.liveTextures, 0);
}

TEST_F(TextureTest, WithoutADataPathResolverEveryLoadFailsAsAMissingFile) {
    WritePng("pic.png", 4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFF));
    const DataPathHooks installed = GetDataPathHooks();
    InstallDataPathHooks({});
    CD3Dtexture texture;
    EXPECT_FALSE(texture.Load("pic.png", 0, 1));
    // Put back before the checks because the final load needs the resolver. That load succeeds,
    // which shows the file itself was never the cause.
    InstallDataPathHooks(installed);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"DirectX Graphics エラー : CD3Dtexture::Load:テクスチャpic.pngが作成できません。"});
    EXPECT_EQ(fake.liveTextures, 0);
    EXPECT_TRUE(texture.Load("pic.png", 0, 1));
}

TEST_F(TextureTest, LongNameIsCutWithinTheLineLimitOnACharacterBoundary) {
    std::string name = "graphic\\";
    // Each of these characters takes three bytes, so the name is 8 + 180 = 188 bytes long, more
    // than a whole message may hold.
    for (int i = 0; i < 60; ++i) name += "絵";
    CD3Dtexture texture;
    EXPECT_FALSE(texture.Load(name.c_str(), 0, 1));
    std::string line = LogLines().at(0);
    std::string message = line.substr(std::string("DirectX Graphics エラー : ").size());
    EXPECT_LE(message.size(), 127u);
    const std::string start = "CD3Dtexture::Load:テクスチャgraphic\\";
    EXPECT_EQ(message.compare(0, start.size(), start), 0);
    // The fixed start takes 41 bytes, leaving 86 of the 127, room for at most 28 whole characters.
    // A cut at the byte limit would split one and leave a broken tail.
    EXPECT_EQ(message.substr(message.size() - 3), "絵");
}

TEST_F(TextureTest, LoadingPictureComesFromTheProgramAndItsBlackIsKeyed) {
    CD3Dtexture texture;
    ASSERT_TRUE(texture.CreateFromResource(host::RESOURCE_LOADING_PICTURE, 0xFF000000, D3DX_DEFAULT));
    EXPECT_EQ(texture.GetWidth(), 512);
    EXPECT_EQ(texture.GetHeight(), 256);
    const std::vector<std::uint32_t>& level0 = Fake(texture)->levels[0];
    EXPECT_EQ(level0[0], 0u);                       // black corner keyed
    EXPECT_EQ(level0[160 + 96 * 512] >> 24, 0xFFu);  // the panel is opaque
    EXPECT_EQ(level0[100 + 193 * 512], 0u);          // rows 192 on are padding

    // Resource 0 acts like a null file name: it succeeds and empties the texture. It logs nothing,
    // so the single line expected below belongs to resource 999.
    EXPECT_TRUE(texture.CreateFromResource(0, 0, 1));
    EXPECT_EQ(texture.GetTexture(), nullptr);
    EXPECT_FALSE(texture.CreateFromResource(999, 0, 1));
    EXPECT_EQ(LogLines(), std::vector<std::string>{
                              "DirectX Graphics エラー : CD3Dtexture::CreateFromResource:リソースからテクスチャが作成できません。"});
}

TEST_F(TextureTest, AttachedTextureIsNotReleasedByItsWrapper) {
    host::Texture* raw = Device().CreateTexture(64, 32, 1, D3DFMT_A8R8G8B8);
    {
        CD3Dtexture wrapper;
        wrapper.Attach(raw);
        EXPECT_EQ(wrapper.GetWidth(), 64);
        EXPECT_EQ(wrapper.GetHeight(), 32);
        // Letting go of it leaves the wrapper empty, not naming a texture it
        // no longer holds.
        wrapper.Attach(nullptr);
        EXPECT_EQ(wrapper.GetTexture(), nullptr);
        wrapper.Attach(raw);
        // Load lets go of the attached texture without releasing it, and the count after the block
        // is still 1. The test made the texture and has to release it.
        EXPECT_TRUE(wrapper.Load(nullptr, 0, 1));
        EXPECT_EQ(wrapper.GetTexture(), nullptr);
    }
    EXPECT_EQ(fake.liveTextures, 1);
    ReleaseDeviceTexture(raw);
}

TEST_F(TextureTest, ScreenshotCopiesTheFrameShowsItPixelForPixelAndReleasesItOnce) {
    Device().backBuffer.assign(640 * 480, 0xFF336699);
    {
        CD3D_ScreenShot shot;
        EXPECT_EQ(fake.liveTextures, 1);
        auto* copy = dynamic_cast<host::FakeTexture*>(shot.sprite->GetTexture()->GetTexture());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetLevelCount(), 1);
        EXPECT_EQ(copy->levels[0][1234], 0xFF336699u);
        shot.Draw();
        ASSERT_EQ(Device().draws.size(), 1u);
        const host::FakeDraw& d = Device().draws[0];
        EXPECT_EQ(d.texture, copy);
        // The copy keeps its true width of 640, with no padding. Texels 0.5 to 640.5 over 640
        // pixels step one texel per pixel.
        EXPECT_FLOAT_EQ(d.vertices[0].u, 0.5f / 640);
        EXPECT_FLOAT_EQ(d.vertices[3].u, 640.5f / 640);
        EXPECT_FLOAT_EQ(d.vertices[3].x, 640);
        EXPECT_FLOAT_EQ(d.vertices[3].y, 480);
    }
    EXPECT_EQ(fake.liveTextures, 0);
    // The live count alone might not reveal a second release, so the calls are counted as well.
    EXPECT_EQ(fake.CountCalls("ReleaseTexture"), 1);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(TextureTest, ScreenshotWhoseStepsFailLogsAndStillDraws) {
    struct Case {
        bool refuseTexture;
        const char* line;
    } cases[] = {{true, "DirectX Graphics エラー : CD3D_ScreenShot::テクスチャが作れません"},
                 {false, "DirectX Graphics エラー : CD3D_ScreenShot::コピーできません"}};
    for (const Case& c : cases) {
        g_errorLogStarted = false;
        // One step fails per round: first the texture cannot be made, then it exists but the frame
        // cannot be copied into it.
        fake.fail.textures = c.refuseTexture ? 1 : 0;
        fake.fail.copyBackBuffer = !c.refuseTexture;
        CD3D_ScreenShot shot;
        shot.Draw();
        EXPECT_EQ(LogLines(), std::vector<std::string>{c.line});
    }
    // One draw per round, so neither failure keeps the screenshot from drawing.
    EXPECT_EQ(Device().draws.size(), 2u);
}

}  // namespace

// Small pictures in layers of shared array textures: tiles of different
// pictures go to GL in one call and show what pictures of their own show.
#include <memory>
#include <set>
#include <utility>

#include "graphics_fixture.h"
#include "platform/sprite.h"
#include "platform/texture.h"

namespace {

host::GlDevice* Gl() { return static_cast<host::GlDevice*>(g_direct3d->device); }

// A device texture and the game's handle on it.
struct Picture {
    std::unique_ptr<host::Texture> texture;
    CD3Dtexture handle;
    host::GlTexture* Gl() const { return static_cast<host::GlTexture*>(texture.get()); }
};

// The flat colour of a picture's smaller levels.
constexpr std::uint32_t LevelColour(int picture, int level) {
    return 0xFF000000u | (picture * 70 + 20) << 16 | (level * 40) << 8 | 0x33;
}

// A 32 x 32 picture with all its mips: level 0 a pattern of its own, each
// smaller level flat.
std::unique_ptr<Picture> TilePicture(int index) {
    auto picture = std::make_unique<Picture>();
    picture->texture.reset(Gl()->CreateTexture(32, 32, 6, D3DFMT_A8R8G8B8));
    for (int level = 0; level < 6; ++level) {
        const int side = 32 >> level;
        std::vector<std::uint32_t> texels(side * side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                texels[y * side + x] =
                    level ? LevelColour(index, level) : 0xFF000000u | (x * 8) << 16 | ((x ^ y) * 8) << 8 | index * 80;
        picture->texture->WriteLevel(level, texels.data());
    }
    picture->handle.Attach(picture->texture.get());
    return picture;
}

class TexturePoolTest : public RealGraphicsTest {
protected:
    static std::vector<std::uint32_t> DrawTiles(bool pooled, long* drawCalls);
};

// Tiles of three pictures taking turns, as a stage's map draws them: a row
// minified to the second level with the picture twice over, and a row
// magnified and filtered across the picture's repeating edges.
std::vector<std::uint32_t> TexturePoolTest::DrawTiles(bool pooled, long* drawCalls) {
    Gl()->SetTexturePooling(pooled);
    std::unique_ptr<Picture> pictures[3] = {TilePicture(0), TilePicture(1), TilePicture(2)};
    Gl()->SetTexturePooling(true);
    for (const auto& picture : pictures) EXPECT_EQ(picture->Gl()->IsLayer(), pooled);
    CD3Dsprite2D small(0, 0, 32, 32), large(0, 0, 48, 48);
    large.SetSmooth(true);
    Gl()->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_POINT);
    g_direct3d->SetZEnable(false);
    BeginFrame(0xFF000000);
    Gl()->ResetCounts();
    for (int i = 0; i < 9; ++i) {
        CD3Dtexture* picture = &pictures[i % 3]->handle;
        small.SetTexture(picture);
        small.SetUV(0, 0, 64, 64);
        small.Draw(i * 40.0f, 20, 0);
        large.SetTexture(picture);
        large.SetUV(0, 0, 32, 32);
        large.Draw(i * 56.0f, 100, 0);
    }
    const std::vector<std::uint32_t> frame = EndFrame();
    *drawCalls = Gl()->GetCounts().drawCalls;
    g_direct3d->SetZEnable(true);
    return frame;
}

TEST_F(TexturePoolTest, TilesOfDifferentPicturesShareOneCallAndDrawAsPicturesOfTheirOwn) {
    long ownCalls = 0, pooledCalls = 0;
    const std::vector<std::uint32_t> own = DrawTiles(false, &ownCalls), pooled = DrawTiles(true, &pooledCalls);
    EXPECT_EQ(pooledCalls, 2);  // one per row: the rows' filters differ
    EXPECT_GT(ownCalls, pooledCalls);
    EXPECT_TRUE(pooled == own);
    // Each small tile shows its own picture's second level.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(At(pooled, i * 40 + 16, 36), LevelColour(i % 3, 1)) << i;
}

TEST_F(TexturePoolTest, ReleasedLayersAreReusedAndAFullArrayGetsASibling) {
    constexpr int LAYERS = host::GlTexturePool::LAYERS;
    // Flat pictures of a size no other test makes.
    auto make = [](std::uint32_t colour) {
        auto picture = std::make_unique<Picture>();
        picture->texture.reset(Gl()->CreateTexture(5, 3, 1, D3DFMT_X8R8G8B8));
        const std::vector<std::uint32_t> texels(15, colour);
        picture->texture->WriteLevel(0, texels.data());
        picture->handle.Attach(picture->texture.get());
        return picture;
    };
    std::vector<std::unique_ptr<Picture>> pictures;
    for (int i = 0; i <= LAYERS; ++i) pictures.push_back(make(0xFF000000u | i * 3));
    std::set<int> layers;
    for (int i = 0; i < LAYERS; ++i) {
        ASSERT_TRUE(pictures[i]->Gl()->IsLayer());
        EXPECT_EQ(pictures[i]->Gl()->name(), pictures[0]->Gl()->name());
        layers.insert(pictures[i]->Gl()->GetLayer());
    }
    EXPECT_EQ(layers.size(), std::size_t(LAYERS));
    const GLuint full = pictures[0]->Gl()->name();
    EXPECT_NE(pictures[LAYERS]->Gl()->name(), full);

    const int freed = pictures[10]->Gl()->GetLayer();
    pictures[10].reset();
    pictures[10] = make(0xFF40C080u);
    EXPECT_EQ(pictures[10]->Gl()->name(), full);
    EXPECT_EQ(pictures[10]->Gl()->GetLayer(), freed);

    // The new picture, its neighbour and the sibling's show their texels.
    CD3Dsprite2D sprite(0, 0, 20, 12);
    g_direct3d->SetZEnable(false);
    BeginFrame(0xFF000000);
    const int shown[3] = {9, 10, LAYERS};
    for (int k = 0; k < 3; ++k) {
        sprite.SetTexture(&pictures[shown[k]]->handle);
        sprite.SetUV(0, 0, 5, 3);
        sprite.Draw(k * 30.0f, 0, 0);
    }
    const std::vector<std::uint32_t> frame = EndFrame();
    g_direct3d->SetZEnable(true);
    EXPECT_EQ(At(frame, 10, 6), 0xFF000000u | 9 * 3);
    EXPECT_EQ(At(frame, 40, 6), 0xFF40C080u);
    EXPECT_EQ(At(frame, 70, 6), 0xFF000000u | LAYERS * 3);
}

}  // namespace

// Sprites: cell grids, mirroring, texel rules of the two kinds, colours,
// filters and texture ownership.
#include "platform/sprite.h"

#include "platform/graphics_fixture.h"
#include "platform/texture.h"

namespace {

// Tests draw sprites on a fake device and then read what it recorded: the vertices, states and
// texture of a draw, the number of calls, the textures still alive. Sheet makes a device texture
// and wraps it in sheet_, while raw_ keeps the pointer for release. It holds one pair at a time,
// so a test calls it once at most; a second call would lose the first raw_. The sprites are locals
// of the test bodies and are gone before TearDown drops the sheet they point at.
class SpriteTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Start();
    }
    void TearDown() override {
        // The wrapper goes before the device texture it points at, and the base fixture last. In a
        // test without a sheet both are still null here.
        sheet_.reset();
        ReleaseDeviceTexture(raw_);
        GraphicsTest::TearDown();
    }
    // A borrowed texture of the given size.
    CD3Dtexture* Sheet(int w, int h) {
        raw_ = Device().CreateTexture(w, h, 1, D3DFMT_A8R8G8B8);
        sheet_ = std::make_unique<CD3Dtexture>();
        sheet_->Attach(raw_);
        return sheet_.get();
    }
    // Needs at least one recorded draw, since back() of an empty list is undefined. The reference
    // points into the device's list, so read it before drawing again.
    const host::FakeDraw& LastDraw() { return Device().draws.back(); }

    host::Texture* raw_ = nullptr;
    std::unique_ptr<CD3Dtexture> sheet_;
};

TEST_F(SpriteTest, CellFiveOfA64GridShowsItsRectangleAndMirrorsWithinIt) {
    CD3Dsprite3D sprite(-32, 32, 32, -32);
    sprite.SetTexture(Sheet(256, 128));
    sprite.SetCellSize(64, 64);
    EXPECT_EQ(sprite.GetCellsPerRow(), 4);
    // 256 / 64 gives 4 cells a row, so cell 5 is column 1, row 1: texels 64 to 128 both ways. That
    // is u 64/256 = 0.25 to 0.5 and v 64/128 = 0.5 to 1. Vertices run top left, top right, bottom
    // left, bottom right.
    sprite.SetCell(5);
    sprite.DrawCell(0, 0, 0, false);
    const host::FakeDraw& plain = LastDraw();
    EXPECT_FLOAT_EQ(plain.vertices[0].u, 0.25f);
    EXPECT_FLOAT_EQ(plain.vertices[0].v, 0.5f);
    EXPECT_FLOAT_EQ(plain.vertices[3].u, 0.5f);
    EXPECT_FLOAT_EQ(plain.vertices[3].v, 1.0f);
    sprite.DrawCell(0, 0, 0, true);
    const host::FakeDraw& mirrored = LastDraw();
    EXPECT_FLOAT_EQ(mirrored.vertices[0].u, 0.5f);   // left corner takes the 128 edge
    EXPECT_FLOAT_EQ(mirrored.vertices[1].u, 0.25f);  // right corner the 64 edge
    EXPECT_FLOAT_EQ(mirrored.vertices[2].v, 1.0f);
}

TEST_F(SpriteTest, CoordinatesAreRewrittenOnlyWhenCellOrMirrorChange) {
    CD3Dsprite2D sprite(0, 0, 64, 64);
    sprite.SetTexture(Sheet(256, 128));
    sprite.SetCellSize(64, 64);
    sprite.SetCell(2);
    // Counted after the setters, so that only locks made by drawing are compared.
    int locks = fake.CountCalls("Lock");
    sprite.DrawCell(0, 0, 0, false);
    // Only the position differs, and that travels in the world matrix, so the vertices need no new
    // lock.
    sprite.DrawCell(5, 5, 0, false);
    EXPECT_EQ(fake.CountCalls("Lock"), locks + 1);
    sprite.DrawCell(5, 5, 0, true);
    EXPECT_EQ(fake.CountCalls("Lock"), locks + 2);
}

TEST_F(SpriteTest, ScreenSpritesSampleTexelCentresAndWorldSpritesTexelEdges) {
    CD3Dtexture* sheet = Sheet(256, 256);
    CD3Dsprite2D flat(0, 0, 32, 32);
    CD3Dsprite3D world(0, 0, 32, 32);
    // The casts give the braced list one element type; two different pointer types would not
    // compile.
    for (CD3Dsprite* s : {static_cast<CD3Dsprite*>(&flat), static_cast<CD3Dsprite*>(&world)}) {
        s->SetTexture(sheet);
        s->SetCellSize(32, 32);
        s->Draw(0, 0, 0);
    }
    ASSERT_EQ(Device().draws.size(), 2u);
    // A 32-texel cell of a 256-texel sheet spans 0 to 32/256 = 0.125. The screen sprite's
    // coordinates are moved by half a texel, to 0.5/256 and 32.5/256.
    EXPECT_FLOAT_EQ(Device().draws[0].vertices[0].u, 0.5f / 256);
    EXPECT_FLOAT_EQ(Device().draws[0].vertices[1].u, 32.5f / 256);
    EXPECT_FLOAT_EQ(Device().draws[1].vertices[0].u, 0.0f);
    EXPECT_FLOAT_EQ(Device().draws[1].vertices[1].u, 0.125f);
}

TEST_F(SpriteTest, ScreenSpriteCoversItsCornersAroundTheDrawPositionWithoutDepthTest) {
    CD3Dsprite2D sprite(-16, -8, 16, 8);
    sprite.Draw(100, 50, 0);
    const host::FakeDraw& d = LastDraw();
    EXPECT_EQ(d.type, D3DPT_TRIANGLESTRIP);
    EXPECT_EQ(d.primitiveCount, 2);
    EXPECT_EQ(d.zEnable, 0u);
    EXPECT_EQ(d.zFunc, static_cast<std::uint32_t>(D3DCMP_ALWAYS));
    EXPECT_EQ(d.texture, nullptr);
    // The vertices keep the corners given to the constructor; the draw position is in the
    // translation row of the world matrix.
    EXPECT_FLOAT_EQ(d.vertices[1].x, 16);
    EXPECT_FLOAT_EQ(d.vertices[2].y, 8);
    EXPECT_FLOAT_EQ(d.world.m[3][0], 100);
    EXPECT_FLOAT_EQ(d.world.m[3][1], 50);
    EXPECT_EQ(d.vertices[0].diffuse, 0xFFFFFFFFu);

    CD3Dsprite3D world(-1, 1, 1, -1);
    world.Draw(0, 0, 0);
    EXPECT_EQ(LastDraw().zEnable, 1u);
    EXPECT_EQ(LastDraw().zFunc, static_cast<std::uint32_t>(D3DCMP_LESSEQUAL));
}

TEST_F(SpriteTest, ColourSettersReplaceTheirBitsOnEveryVertex) {
    struct Case {
        void (*apply)(CD3Dsprite2D&);
        // Packed as alpha, red, green, blue from the top byte down. Components are cut to their
        // low 8 bits, not clamped: 300 is 0x12C and leaves 0x2C. SetRGB keeps the alpha of 64
        // (0x40), and SetAlpha keeps the colour.
        std::uint32_t diffuse;
    } cases[] = {
        {[](CD3Dsprite2D& s) { s.SetColor(255, 0, 0, 255); s.SetAlpha(128); }, 0x80FF0000},
        {[](CD3Dsprite2D& s) { s.SetColor(300, 0, 0, 255); }, 0xFF2C0000},
        {[](CD3Dsprite2D& s) { s.SetColor(1, 2, 3, 64); s.SetRGB(10, 20, 30); }, 0x400A141E},
    };
    for (const Case& c : cases) {
        // A new sprite for each case, so no colour carries over from the one before.
        CD3Dsprite2D sprite(0, 0, 1, 1);
        c.apply(sprite);
        sprite.Draw(0, 0, 0);
        for (const host::GameVertex& v : LastDraw().vertices) EXPECT_EQ(v.diffuse, c.diffuse);
    }
    CD3Dsprite3D world(0, 0, 1, 1);
    world.SetColor(1, 2, 3, 4);
    world.SetAlpha(255);
    world.SetNormal(0, 0, -1);
    world.Draw(0, 0, 0);
    EXPECT_EQ(LastDraw().vertices[3].diffuse, 0xFF010203u);
    EXPECT_FLOAT_EQ(LastDraw().vertices[3].nz, -1);
}

TEST_F(SpriteTest, SmoothWorldSpriteFiltersLinearlyAgainAfterAPointSprite) {
    CD3Dtexture* sheet = Sheet(64, 64);
    CD3Dsprite3D smooth(0, 0, 1, 1);
    CD3Dsprite2D sharp(0, 0, 1, 1);
    smooth.SetTexture(sheet);
    sharp.SetTexture(sheet);
    smooth.SetSmooth(true);
    smooth.Draw(0, 0, 0);
    sharp.Draw(0, 0, 0);
    // The smooth sprite itself has not changed since its first draw, but the point sprite has left
    // its own filter on the device. A sprite that set its filter only when SetSmooth is called
    // would fail here.
    smooth.Draw(0, 0, 0);
    ASSERT_EQ(Device().draws.size(), 3u);
    EXPECT_EQ(Device().draws[0].minFilter, static_cast<std::uint32_t>(D3DTEXF_LINEAR));
    EXPECT_EQ(Device().draws[1].magFilter, static_cast<std::uint32_t>(D3DTEXF_POINT));
    EXPECT_EQ(Device().draws[2].magFilter, static_cast<std::uint32_t>(D3DTEXF_LINEAR));
    // Same texture every time: bound once.
    EXPECT_EQ(fake.CountCalls("SetTexture 0 1"), 1);
}

TEST_F(SpriteTest, BorrowedTextureOutlivesTheSpriteAndAnOwnedOneDoesNot) {
    CD3Dtexture* sheet = Sheet(64, 64);
    {
        CD3Dsprite2D sprite(0, 0, 1, 1);
        sprite.SetTexture(sheet);
    }
    EXPECT_EQ(fake.liveTextures, 1);
    EXPECT_EQ(sheet->GetTexture(), raw_);

    WritePng("owned.png", 8, 8, std::vector<std::uint32_t>(64, 0xFFFFFFFF));
    {
        CD3Dsprite2D sprite(0, 0, 1, 1);
        ASSERT_TRUE(sprite.LoadTexture("owned.png", 0, 1));
        EXPECT_EQ(fake.liveTextures, 2);
        sprite.SetTexture(sheet);  // replacing an owned texture deletes it
        EXPECT_EQ(fake.liveTextures, 1);
        // Loaded again so that the sprite owns a texture when it is destroyed, which tests the
        // destructor as well as the replacement.
        ASSERT_TRUE(sprite.LoadTexture("owned.png", 0, 1));
    }
    EXPECT_EQ(fake.liveTextures, 1);
}

TEST_F(SpriteTest, TextureWithoutSizeOrCellsOfNoSizeGiveNoGridAndDrawUntextured) {
    CD3Dtexture failed;
    EXPECT_FALSE(failed.Load("missing.png", 0, 1));
    CD3Dsprite2D sprite(0, 0, 8, 8);
    sprite.SetTexture(&failed);
    sprite.SetUV(0, 0, 8, 8);
    sprite.SetCellSize(8, 8);
    // No width to divide by, so the count is 0 and later cell calls must not use it as a divisor.
    EXPECT_EQ(sprite.GetCellsPerRow(), 0);
    sprite.SetCell(3);
    sprite.DrawCell(0, 0, 0, true);
    EXPECT_EQ(LastDraw().texture, nullptr);
    EXPECT_FLOAT_EQ(LastDraw().vertices[3].u, 1.0f);  // coordinates left alone

    CD3Dsprite2D zeroCells(0, 0, 8, 8);
    zeroCells.SetTexture(Sheet(64, 64));
    // Zero width, zero height and negative width in turn; the cell is then set and drawn to show
    // that none of them leads to a division by zero.
    for (auto [w, h] : {std::pair{0, 8}, std::pair{8, 0}, std::pair{-4, 8}}) {
        zeroCells.SetCellSize(w, h);
        EXPECT_EQ(zeroCells.GetCellsPerRow(), 0);
        zeroCells.SetCell(1);
        zeroCells.DrawCell(0, 0, 0, false);
    }
    // A texture narrower than one cell has no cells in a row either.
    zeroCells.SetCellSize(128, 8);
    EXPECT_EQ(zeroCells.GetCellsPerRow(), 0);
}

TEST_F(SpriteTest, SpriteWhoseQuadCouldNotBeMadeAcceptsEveryCall) {
    // Set before the sprite is made, so that its vertex buffer is the one refused.
    fake.fail.vertexBuffers = 1;
    CD3Dsprite3D sprite(0, 0, 4, 4);
    sprite.SetTexture(Sheet(64, 64));
    sprite.SetCellSize(16, 16);
    sprite.SetColor(1, 2, 3, 4);
    sprite.SetCell(3);
    sprite.DrawCell(0, 0, 0, true);
    // DrawCell must return without reaching the device, as there are no vertices to draw.
    EXPECT_TRUE(Device().draws.empty());
}

}  // namespace

// What a fighter looks like on the recording device: its sheets, the body
// cell and its mirroring and rotation, the overlay poses, the overhead
// gauge and the player marker.
#include <filesystem>

#include "app/match_settings.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/chara_test.h"

namespace {

// Base fixture for the drawing tests. Each test notes DrawCount(), calls one drawing method
// directly and then inspects only the draws recorded after that count, so whatever was drawn
// earlier does not matter.
class FighterDrawTest : public BattleTest {
protected:
    // Each id serves twice: as the number handed to BankTexture and as the index into textures, so
    // a new id must stay below 40, the size of that array.
    static constexpr int TEX_GAUGE = 27, TEX_FRAME = 28, TEX_MARKER = 30, TEX_TEAM = 33;

    void SetUp() override {
        BattleTest::SetUp();
        // DrawsWith dereferences these entries, so an id has to be registered here before a test
        // may ask for its draws.
        for (int id : {TEX_GAUGE, TEX_FRAME, TEX_MARKER, TEX_TEAM}) textures[id] = BankTexture(id, 64, 128);
        g_teamMode = 0;
        fighter = new testsupport::CCharaTest;
        SetFighter(2, fighter);
        // The qualified name calls CChara's own loader directly, with no virtual dispatch to a
        // CCharaTest override.
        fighter->CChara::LoadGraphics();
        fighter->hpMax = fighter->hp = 1000;
        fighter->mpMax = 100;
    }
    void TearDown() override {
        // The team mode is a global that the marker test switches on; left at 1 it would carry
        // over into later tests.
        g_teamMode = 0;
        BattleTest::TearDown();
    }

    // The draws that used one bank texture since the given draw count.
    std::vector<host::FakeDraw> DrawsWith(int id, size_t since) {
        // Draws are matched by the device texture pointer and copied out, so the result keeps its
        // contents when the device records more draws.
        std::vector<host::FakeDraw> out;
        for (size_t i = since; i < DrawCount(); ++i) {
            if (Device().draws[i].texture == textures[id]->GetTexture()) out.push_back(Device().draws[i]);
        }
        return out;
    }

    // Horizontal extent in the draw's own vertex coordinates; the world matrix is not applied. It
    // starts from the first vertex instead of 0, so a quad from 10 to 40 measures 30 and not 40.
    // The draw must have at least one vertex.
    static float Width(const host::FakeDraw& d) {
        float lo = d.vertices[0].x, hi = lo;
        for (const host::GameVertex& v : d.vertices) {
            lo = std::min(lo, v.x);
            hi = std::max(hi, v.x);
        }
        return hi - lo;
    }

    // Indexed by texture id; ids that SetUp does not register stay null.
    CD3Dtexture* textures[40] = {};
    testsupport::CCharaTest* fighter = nullptr;
};

TEST_F(FighterDrawTest, MarkerStaysOnScreenAndHidesWhenKnockedOut) {
    fighter->headScreenPos[0] = 700;
    fighter->headScreenPos[1] = 40;
    size_t before = DrawCount();
    fighter->DrawMarker();
    std::vector<host::FakeDraw> marker = DrawsWith(TEX_MARKER, before);
    ASSERT_EQ(marker.size(), 1u);
    // Row 3 of the world matrix holds the translation, so these two values are where the marker is
    // placed: x 615 for a head at 700.
    EXPECT_FLOAT_EQ(marker[0].world.m[3][0], 615);
    EXPECT_FLOAT_EQ(marker[0].world.m[3][1], 88);
    EXPECT_TRUE(DrawsWith(TEX_TEAM, before).empty());  // team icons only in team mode

    g_teamMode = 1;
    before = DrawCount();
    fighter->DrawMarker();
    std::vector<host::FakeDraw> icon = DrawsWith(TEX_TEAM, before);
    ASSERT_EQ(icon.size(), 1u);
    // The icon sits 12 to the right of the marker's 615.
    EXPECT_FLOAT_EQ(icon[0].world.m[3][0], 627);

    // Team mode is still on here, so the unchanged draw count covers the marker and the team icon
    // together.
    fighter->knockedOut = 1;
    before = DrawCount();
    fighter->DrawMarker();
    EXPECT_EQ(DrawCount(), before);
}

TEST_F(FighterDrawTest, GaugeFillsByWhatTheFighterDoesAndTheFrameShowsAtZero) {
    struct Case {
        const char* what;
        // Captureless lambdas convert to plain function pointers, which lets each row carry its
        // own setup. A row sets only the fields it needs and relies on the loop to clear the
        // previous row's choice.
        void (*set)(CChara&);
        bool shown;
        float fill;  // width of the fill; 0 draws only the frame
    };
    const Case cases[] = {
        {"nothing", [](CChara&) {}, false, 0},
        {"special charge", [](CChara& c) { c.actionState = ACT_SPECIAL_CHARGE; c.specialCharge = 25; },
         true, 30},
        {"super charge at 0", [](CChara& c) { c.actionState = ACT_SUPER_CHARGE; c.superCharge = 0; },
         true, 0},
        {"recovery", [](CChara& c) {
             c.recoverPresses = 1;
             c.reactionTimer = 30;
             c.reactionDuration = 20;
         }, true, 60},
        {"guard spent", [](CChara& c) { c.guarding = 1; c.guardGauge = 0; c.guardGaugeMax = 200; },
         true, 0},
    };
    for (const Case& c : cases) {
        // These three fields select the gauge. Without clearing them, "guard spent" would still
        // carry the recoverPresses of 1 set by "recovery".
        fighter->actionState = ACT_NONE;
        fighter->recoverPresses = 0;
        fighter->guarding = 0;
        c.set(*fighter);
        size_t before = DrawCount();
        fighter->DrawGauges();
        std::vector<host::FakeDraw> frame = DrawsWith(TEX_FRAME, before);
        std::vector<host::FakeDraw> fill = DrawsWith(TEX_GAUGE, before);
        EXPECT_EQ(frame.size(), c.shown ? 1u : 0u) << c.what;
        // This one must stop the test on failure, because fill[0] is read below; the frame list is
        // never indexed, so an EXPECT is enough for it.
        ASSERT_EQ(fill.size(), c.fill > 0 ? 1u : 0u) << c.what;
        if (c.fill > 0) {
            EXPECT_NEAR(Width(fill[0]), c.fill, 0.01f) << c.what;
        }
    }
}

// The fighter's three sheets as loose files, 2048 texels wide so that the ten
// mip levels asked for the body and overlay sheets stop short of the full
// chain of twelve that the face gets. Texel 0 is magenta (keyed), texel 1
// black (kept), texel 2 tells the files apart.
class FighterLookTest : public FighterDrawTest {
protected:
    // The height holds two rows of 80 texel cells. Texture rows are measured against 256, the next
    // power of two above 160, so the sheet's last row ends at v = 160 / 256 = 0.625.
    static constexpr int SHEET_W = 2048, SHEET_H = 160, PADDED_H = 256;

    void SetUp() override {
        // The base SetUp has already loaded graphics once, before these files were written. The
        // sheets reach the slots only through the second LoadGraphics below, which must follow
        // both the writing and the charaId: id 0 reads folder 01.
        FighterDrawTest::SetUp();
        std::filesystem::create_directories("graphic/chara/01");
        WriteSheet("graphic/chara/01/1.png", SHEET_H, BODY_MARK);
        WriteSheet("graphic/chara/01/2.png", SHEET_H, OVERLAY_MARK);
        WriteSheet("graphic/chara/01/face.png", 1, FACE_MARK);
        fighter->charaId = 0;
        fighter->CChara::LoadGraphics();
        // Three different coordinates, so that a mixed-up axis shows in the world matrix.
        fighter->SetPos(1000, 500, 5);
    }

    static void WriteSheet(const std::string& path, int h, std::uint32_t mark) {
        // Opaque grey everywhere else. The three special texels lie in the first row, so a sheet
        // one texel high, like the face, still has them.
        std::vector<std::uint32_t> pixels(static_cast<size_t>(SHEET_W) * h, 0xFF808080u);
        pixels[0] = 0xFFFF00FFu;
        pixels[1] = 0xFF000000u;
        pixels[2] = mark;
        WritePng(path, SHEET_W, h, pixels);
    }

    // Gives null for a missing texture, for one without a device texture and for a device texture
    // of another type, so callers check the result before using it.
    static host::FakeTexture* Fake(const CD3Dtexture* t) {
        return t ? dynamic_cast<host::FakeTexture*>(t->GetTexture()) : nullptr;
    }

    // Extents of a draw's vertices, and its texels on a sheet of the given size.
    struct Extent {
        float left, top, right, bottom;  // corners, y up
        float uAtLeft, uAtRight;         // texel x at the leftmost and rightmost corner
        float y0, y1;                    // texel rows
    };
    // Works on the vertices before the world matrix. The u values are kept with the corner they
    // belong to, not sorted, so a mirrored quad shows as uAtLeft greater than uAtRight. The rows
    // are reduced to their lowest and highest value.
    static Extent Measure(const host::FakeDraw& d, float texW, float texH) {
        Extent e = {d.vertices[0].x, d.vertices[0].y, d.vertices[0].x, d.vertices[0].y,
                    d.vertices[0].u, d.vertices[0].u, d.vertices[0].v, d.vertices[0].v};
        for (const host::GameVertex& v : d.vertices) {
            // The comma keeps both assignments under the if, so the edge and its u always come
            // from the same vertex.
            if (v.x < e.left) e.left = v.x, e.uAtLeft = v.u;
            if (v.x > e.right) e.right = v.x, e.uAtRight = v.u;
            e.top = std::max(e.top, v.y);
            e.bottom = std::min(e.bottom, v.y);
            e.y0 = std::min(e.y0, v.v);
            e.y1 = std::max(e.y1, v.v);
        }
        // From the 0 to 1 range to texels: a v of 0.3125 on a height of 256 is row 80.
        e.uAtLeft *= texW;
        e.uAtRight *= texW;
        e.y0 *= texH;
        e.y1 *= texH;
        return e;
    }

    // Neither magenta nor black, so the colour key leaves them alone, and they differ from each
    // other only in the lowest byte.
    static constexpr std::uint32_t BODY_MARK = 0xFF000010u, OVERLAY_MARK = 0xFF000020u,
                                   FACE_MARK = 0xFF000030u;
};

TEST_F(FighterLookTest, SheetsComeFromTheCharactersFolderWithMagentaKeyedAndTheirMipLevels) {
    struct Case {
        int slot;
        std::uint32_t mark;
        int levels;
    };
    const Case cases[] = {
        {CHARA_TEXTURE_BODY, BODY_MARK, 10},
        {CHARA_TEXTURE_OVERLAY, OVERLAY_MARK, 10},
        {CHARA_TEXTURE_FACE, FACE_MARK, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        host::FakeTexture* texture = Fake(fighter->GetTexture(c.slot));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->GetWidth(), SHEET_W);
        EXPECT_EQ(texture->GetLevelCount(), c.levels);
        // A keyed texel loses its colour as well as its alpha, while the opaque black beside it
        // stays untouched.
        EXPECT_EQ(texture->levels[0][0], 0u);
        EXPECT_EQ(texture->levels[0][1], 0xFF000000u);
        EXPECT_EQ(texture->levels[0][2], c.mark);
    }
    // The three sheets take slots 0 to 2; the rest must stay null, not hold empty textures.
    for (int slot = 3; slot < CHARA_TEXTURE_SLOTS; ++slot) EXPECT_EQ(fighter->GetTexture(slot), nullptr) << slot;
}

TEST_F(FighterLookTest, BodyShowsItsSixtyFourByEightyCellMirroredWhenFacingLeft) {
    const CD3Dtexture* body = fighter->GetTexture(CHARA_TEXTURE_BODY);
    // 33 / 32 gives row 1 and 33 % 32 column 1, hence texels 64 to 128 across and 80 to 160 down.
    fighter->bodyCell = 33;  // row 1, column 1 of a sheet 32 cells wide
    for (int facing : {DIR_RIGHT, DIR_LEFT}) {
        SCOPED_TRACE(facing);
        fighter->facing = facing;
        // Draw leaves z at 0, so the second pass has to set the depth of 5 again.
        fighter->SetPos(1000, 500, 5);
        const size_t before = DrawCount();
        fighter->Draw();
        ASSERT_EQ(DrawCount(), before + 1);
        const host::FakeDraw& d = LastDraw();
        EXPECT_EQ(d.texture, body->GetTexture());
        EXPECT_FLOAT_EQ(d.world.m[3][0], 1000);
        EXPECT_FLOAT_EQ(d.world.m[3][1], 500);
        EXPECT_FLOAT_EQ(d.world.m[3][2], 5);
        const Extent e = Measure(d, SHEET_W, PADDED_H);
        // The quad is 128 by 160, twice the cell's size, and centred on the position. Facing left
        // keeps these corners and swaps only the u values below.
        EXPECT_FLOAT_EQ(e.left, -64);
        EXPECT_FLOAT_EQ(e.right, 64);
        EXPECT_FLOAT_EQ(e.top, 80);
        EXPECT_FLOAT_EQ(e.bottom, -80);
        EXPECT_FLOAT_EQ(e.uAtLeft, facing == DIR_RIGHT ? 64 : 128);
        EXPECT_FLOAT_EQ(e.uAtRight, facing == DIR_RIGHT ? 128 : 64);
        EXPECT_FLOAT_EQ(e.y0, 80);
        EXPECT_FLOAT_EQ(e.y1, 160);
        EXPECT_FLOAT_EQ(fighter->GetZ(), 0);  // drawn at its depth, then back to 0
    }
    fighter->bodyCell = -1;
    const size_t before = DrawCount();
    fighter->Draw();
    EXPECT_EQ(DrawCount(), before);  // hidden body, no overlay when idle
}

TEST_F(FighterLookTest, OverlayPosesByActionStateAtTwiceTheirTexelSize) {
    // Corners relative to the fighter's position, then texels: x0 belongs to the left corner and
    // x1 to the right, so x0 > x1 means mirrored. z is the depth in the world matrix, which does
    // not include the 5 given to SetPos.
    struct Quad {
        float left, top, right, bottom, x0, y0, x1, y1, z;
    };
    struct Case {
        const char* what;
        int state;
        int facing;
        std::vector<Quad> quads;
    };
    // Holding poses take two quads, one at depth 0.01 and one at -0.01, cut from the lower and
    // upper cell of the same column. 128 by 80 texels become 256 by 160 units.
    const Quad grabFront = {-64, 80, 192, -80, 128, 80, 256, 160, 0.01f};
    const Quad grabBack = {-64, 80, 192, -80, 128, 0, 256, 80, -0.01f};
    // The carry reaches to the other side: -192 to 64 where the grab spans -64 to 192.
    const Quad carryFront = {-192, 80, 64, -80, 256, 80, 384, 160, 0.01f};
    const Quad carryBack = {-192, 80, 64, -80, 256, 0, 384, 80, -0.01f};
    const Case cases[] = {
        {"grab", ACT_GRAB, DIR_RIGHT, {grabFront, grabBack}},
        {"power grab", ACT_POWER_GRAB, DIR_RIGHT, {grabFront, grabBack}},
        {"carry", ACT_CARRY, DIR_RIGHT, {carryFront, carryBack}},
        {"power carry", ACT_POWER_CARRY, DIR_RIGHT, {carryFront, carryBack}},
        {"upward light", ACT_UP_LIGHT, DIR_RIGHT, {{-64, 240, 64, -80, 384, 0, 448, 160, 0}}},
        {"upward strong", ACT_UP_STRONG, DIR_RIGHT, {{-64, 240, 64, -80, 448, 0, 512, 160, 0}}},
        {"light", ACT_LIGHT, DIR_RIGHT, {{-64, 80, 192, -80, 0, 0, 128, 80, -0.01f}}},
        {"strong", ACT_STRONG, DIR_RIGHT, {{-64, 80, 192, -80, 0, 80, 128, 160, -0.01f}}},
        // Facing left the corners and the texels are mirrored.
        {"light facing left", ACT_LIGHT, DIR_LEFT, {{-192, 80, 64, -80, 128, 0, 0, 80, -0.01f}}},
        {"throw", ACT_THROW, DIR_RIGHT, {}},
        {"strong build-up", ACT_STRONG_HELD, DIR_RIGHT, {}},
        {"special", ACT_SPECIAL, DIR_RIGHT, {}},
    };
    const CD3Dtexture* overlay = fighter->GetTexture(CHARA_TEXTURE_OVERLAY);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fighter->actionState = c.state;
        fighter->facing = c.facing;
        const size_t before = DrawCount();
        // Called directly, without Draw, so the body adds nothing to the count. An empty quad list
        // therefore means no draw at all.
        fighter->DrawOverlay();
        ASSERT_EQ(DrawCount(), before + c.quads.size());
        for (size_t i = 0; i < c.quads.size(); ++i) {
            const Quad& q = c.quads[i];
            // Quads are compared by position, so the order in which they are drawn is part of what
            // is tested.
            const host::FakeDraw& d = Device().draws[before + i];
            EXPECT_EQ(d.texture, overlay->GetTexture());
            EXPECT_FLOAT_EQ(d.world.m[3][0], 1000);
            EXPECT_FLOAT_EQ(d.world.m[3][2], q.z);
            const Extent e = Measure(d, SHEET_W, PADDED_H);
            EXPECT_FLOAT_EQ(e.left, q.left);
            EXPECT_FLOAT_EQ(e.top, q.top);
            EXPECT_FLOAT_EQ(e.right, q.right);
            EXPECT_FLOAT_EQ(e.bottom, q.bottom);
            EXPECT_FLOAT_EQ(e.uAtLeft, q.x0);
            EXPECT_FLOAT_EQ(e.uAtRight, q.x1);
            EXPECT_FLOAT_EQ(e.y0, q.y0);
            EXPECT_FLOAT_EQ(e.y1, q.y1);
        }
    }
}

TEST_F(FighterLookTest, BodyTakesTheActorsAngleOnlyInARotatedPose) {
    struct Case {
        const char* what;
        int reaction;
        bool rotated;
    };
    const Case cases[] = {
        {"blown", REACT_BLOWN, true},
        {"carried upside down", 11, true},
        {"stunned", REACT_HIT, false},
        {"free", REACT_NORMAL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fighter->introPose = 0;
        fighter->reaction = c.reaction;
        fighter->angle = 90;
        // PrepareDraw has to come first: it turns the reaction into the rotateBody flag that Draw
        // uses, and the flag is back at 0 afterwards.
        fighter->PrepareDraw();
        fighter->Draw();
        const host::FakeDraw& d = LastDraw();
        // A turn of 90 degrees puts cosine 0 and sine 1 in the first row; without it the row reads
        // 1, 0. The tolerance is there because the cosine of a float right angle is not exactly 0.
        EXPECT_NEAR(d.world.m[0][0], c.rotated ? 0 : 1, 1e-5);
        EXPECT_NEAR(d.world.m[0][1], c.rotated ? 1 : 0, 1e-5);
        EXPECT_EQ(fighter->rotateBody, 0);  // taken for this frame only
    }
}

TEST_F(FighterLookTest, IntroPoseShowsItsCellOnceItsTickReachesZero) {
    fighter->introPose = 1;
    fighter->airborne = 0;
    // Set by hand, as no frames are stepped here; a round reset starts this tick at -60.
    fighter->animTick = -1;
    fighter->PrepareDraw();
    EXPECT_EQ(fighter->bodyCell, 0);  // standing until the pose begins
    fighter->animTick = 0;
    fighter->PrepareDraw();
    EXPECT_EQ(fighter->bodyCell, testsupport::CCharaTest::INTRO_CELL);
}

}  // namespace

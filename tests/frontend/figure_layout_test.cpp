// The character select and the match winner screens with one, two, four and
// eight players, from the draws they make and the pictures of the built
// pack: every name's lettering stays on the screen and apart from the
// others, and no figure or name covers the screen's title.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app_fixture.h"
#include "app/bank_ids.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "battle/winner_scene.h"
#include "frontend/menu_chara.h"
#include "frontend/menu_host.h"
#include "tests/frontend/menu_pack.h"
#include "tests/frontend/figure_players.h"
#include "platform/texture.h"

namespace {

// The screen pixels a draw's visible texels reach.
struct Extent {
    // Right and bottom are the outer edges of the last texels reached, so an extent ending at 10
    // covers nothing from 10 on. While empty is true the four numbers mean nothing.
    float left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;

    // The comparisons are strict, so extents that only touch do not overlap: 0 to 10 beside 10 to
    // 20 fails at 10 < 10. An empty extent overlaps nothing, which is why ExpectLaidOut insists
    // that the title and the names are not empty before it compares them.
    bool Overlaps(const Extent& o) const {
        return !empty && !o.empty && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

std::string Describe(const Extent& e) {
    return "(" + std::to_string(e.left) + ", " + std::to_string(e.top) + ")-(" + std::to_string(e.right) +
           ", " + std::to_string(e.bottom) + ")";
}

// The extent of the texels with any alpha under an axis-aligned quad.
Extent VisibleExtent(const host::FakeDraw& draw) {
    // A draw without a fake texture, pixels or vertices comes back with empty still set.
    Extent e;
    const auto* texture = dynamic_cast<const host::FakeTexture*>(draw.texture);
    if (!texture || texture->levels.empty() || draw.vertices.empty()) return e;
    // The corners are picked by their place on the screen and bring their own texture coordinates
    // along. A mirrored quad therefore gives u1 < u0 or v1 < v0, and the code below has to work in
    // both directions.
    auto byX = std::minmax_element(draw.vertices.begin(), draw.vertices.end(),
                                   [](const host::GameVertex& a, const host::GameVertex& b) { return a.x < b.x; });
    auto byY = std::minmax_element(draw.vertices.begin(), draw.vertices.end(),
                                   [](const host::GameVertex& a, const host::GameVertex& b) { return a.y < b.y; });
    const host::GameVertex& x0 = *byX.first;
    const host::GameVertex& x1 = *byX.second;
    const host::GameVertex& y0 = *byY.first;
    const host::GameVertex& y1 = *byY.second;
    const int w = texture->width;
    const int h = texture->height;
    // From here on texture coordinates are counted in texels of the full-size level, no longer in
    // 0 to 1.
    const float u0 = x0.u * w, u1 = x1.u * w, v0 = y0.v * h, v1 = y1.v * h;
    const std::vector<std::uint32_t>& texels = texture->levels[0];
    // Local position of a texel edge, for either direction of the mapping.
    auto localX = [&](float tu) { return x0.x + (tu - u0) / (u1 - u0) * (x1.x - x0.x); };
    // The same straight-line mapping for rows; it divides by v1 - v0, so the quad must span some
    // height of its picture.
    auto localY = [&](float tv) { return y0.y + (tv - v0) / (v1 - v0) * (y1.y - y0.y); };
    // The cast drops the half texel the figures' coordinates carry: rows 0.5 to 188.5 become 0 and
    // 188, and the loop then visits rows 0 to 187.
    const int firstU = static_cast<int>(std::min(u0, u1));
    const int lastU = static_cast<int>(std::max(u0, u1));
    const int firstV = static_cast<int>(std::min(v0, v1));
    const int lastV = static_cast<int>(std::max(v0, v1));
    // Clamping to the picture keeps the index below inside the level's texels when a quad's
    // coordinates run past its edges.
    for (int tv = std::max(firstV, 0); tv < std::min(lastV, h); ++tv) {
        for (int tu = std::max(firstU, 0); tu < std::min(lastU, w); ++tu) {
            // Alpha is the top byte, and even an alpha of 1 counts as visible. The vertices' own
            // alpha is not looked at, so a figure's faded part still belongs to its extent.
            if ((texels[static_cast<size_t>(tv) * w + tu] >> 24) == 0) continue;
            const float ax = localX(static_cast<float>(tu)), bx = localX(static_cast<float>(tu + 1));
            const float ay = localY(static_cast<float>(tv)), by = localY(static_cast<float>(tv + 1));
            // On a mirrored quad the texel's far edge lands before its near one, so the edges are
            // sorted before they are merged.
            const float l = std::min(ax, bx), r = std::max(ax, bx), t = std::min(ay, by), b = std::max(ay, by);
            if (e.empty) {
                // The first visible texel replaces the zeros outright; merging with them would
                // stretch every extent to the quad's local origin.
                e = {l, t, r, b, false};
            } else {
                e.left = std::min(e.left, l);
                e.right = std::max(e.right, r);
                e.top = std::min(e.top, t);
                e.bottom = std::max(e.bottom, b);
            }
        }
    }
    // A screen sprite is placed by the world matrix's translation.
    const float dx = draw.world.m[3][0], dy = draw.world.m[3][1];
    // Only the translation is applied, so the result is right for a world matrix that neither
    // turns nor scales. An empty extent is moved too but stays empty.
    e.left += dx;
    e.right += dx;
    e.top += dy;
    e.bottom += dy;
    return e;
}

class FigureLayoutTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A fatal failure inside OpenMenuPack returns only from that helper; the macro carries it
        // on so that SetUp stops as well.
        ASSERT_NO_FATAL_FAILURE(OpenMenuPack());
    }
    void TearDown() override {
        // The pack is closed before the base fixture it was opened on is taken down.
        CloseMenuPack();
        AppTest::TearDown();
    }

    // Gives the pointer that a draw records, so that a draw can be recognised by its picture; null
    // when the bank holds nothing under the id.
    const host::Texture* Bank(int id) { return GetTexture(id) ? GetTexture(id)->GetTexture() : nullptr; }

    // The names apart from each other and on the screen, and the title clear
    // of every figure and name.
    static void ExpectLaidOut(const Extent& title, const std::vector<Extent>& figures,
                              const std::vector<Extent>& names) {
        // With an empty title every overlap check below would pass without testing anything.
        ASSERT_FALSE(title.empty);
        for (size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE("name " + std::to_string(i) + " " + Describe(names[i]));
            ASSERT_FALSE(names[i].empty);
            // The screen is 640 by 480, and lettering may touch its edges.
            EXPECT_GE(names[i].left, 0);
            EXPECT_LE(names[i].right, 640);
            EXPECT_GE(names[i].top, 0);
            EXPECT_LE(names[i].bottom, 480);
            EXPECT_FALSE(names[i].Overlaps(title)) << "title " << Describe(title);
            // Starting at i + 1 checks each pair once. Figures may overlap each other and the
            // names; they are held only against the title.
            for (size_t j = i + 1; j < names.size(); ++j)
                EXPECT_FALSE(names[i].Overlaps(names[j])) << "name " << j << " " << Describe(names[j]);
        }
        for (size_t i = 0; i < figures.size(); ++i)
            EXPECT_FALSE(figures[i].Overlaps(title)) << "figure " << i << " " << Describe(figures[i]) << " title "
                                                     << Describe(title);
    }
};

TEST_F(FigureLayoutTest, SelectScreenKeepsTheNamesApartAndTheTitleClear) {
    for (int players : {1, 2, 4, 8}) {
        SCOPED_TRACE(std::to_string(players) + " players");
        SetFigurePlayers(players);
        CMenuChara screen;
        for (int f = 0; f < 60; ++f) screen.Update();  // the title has slid in
        // Leaves only the draws of the one Draw call below to be searched.
        Device().draws.clear();
        screen.Draw();
        Extent title;
        std::vector<Extent> figures, names;
        for (const host::FakeDraw& draw : Device().draws) {
            // Draws are told apart by their texture, so this test does not depend on the order in
            // which the screen draws.
            if (draw.texture == Bank(TEX_MENU_CHARA_CAPTION)) title = VisibleExtent(draw);
            // Figures and names have consecutive ids by character. SetFigurePlayers gives each
            // player a different character, so there should be one figure and one name for each
            // player.
            for (int c = 0; c < CHARA_COUNT; ++c) {
                if (draw.texture == Bank(TEX_MENU_FIGURE_FIRST + c)) figures.push_back(VisibleExtent(draw));
                if (draw.texture == Bank(TEX_MENU_NAME_FIRST + c)) names.push_back(VisibleExtent(draw));
            }
        }
        ASSERT_EQ(names.size(), static_cast<size_t>(players));
        ASSERT_EQ(figures.size(), static_cast<size_t>(players));
        ExpectLaidOut(title, figures, names);
    }
}

TEST_F(FigureLayoutTest, WinnerScreenKeepsTheNamesApartAndTheMessageClear) {
    for (int players : {1, 2, 4, 8}) {
        SCOPED_TRACE(std::to_string(players) + " players");
        SetFigurePlayers(players);
        CSceneWinner scene;
        Device().draws.clear();
        scene.Draw();
        // Background, message, then figure, name, marker and a computer's
        // badge for each winner, all of them people here.
        const int winners = std::min(players, 7);
        // The draws are found by position below, so their number has to be exact: eight players
        // give seven winners and 2 + 3 * 7 = 23 draws.
        ASSERT_EQ(Device().draws.size(), 2u + 3u * winners);
        const Extent message = VisibleExtent(Device().draws[1]);
        std::vector<Extent> figures, names;
        for (int q = 0; q < winners; ++q) {
            // Each winner takes three draws from index 2 on. For the last of seven, q = 6, the
            // figure is draw 20, the name 21 and the marker 22.
            figures.push_back(VisibleExtent(Device().draws[2 + 3 * q]));
            names.push_back(VisibleExtent(Device().draws[3 + 3 * q]));
        }
        ExpectLaidOut(message, figures, names);
    }
}

// Figures shown only to the waist (two rows of them) fade out toward their
// cut, whole figures do not; either way the figure keeps its place and the
// part of its picture the screen shows.
struct FigureCut {
    // Top and bottom are the quad's own y values before the world translation; vTop and vBottom
    // are picture rows without the half texel the draw adds.
    float top, bottom, vTop, vBottom;
    bool fades;
};

// Checks one figure's quad against its cut: height, rows shown and the alpha at each vertex. The
// place on the screen is left out, since the tests use one cut for figures in different places.
void ExpectFigureCut(const host::FakeDraw& draw, const FigureCut& cut) {
    ASSERT_FALSE(draw.vertices.empty());
    const auto* texture = dynamic_cast<const host::FakeTexture*>(draw.texture);
    ASSERT_NE(texture, nullptr);
    float top = 1e9f, bottom = -1e9f, vTop = 1e9f, vBottom = -1e9f;
    for (const host::GameVertex& v : draw.vertices) {
        top = std::min(top, v.y), bottom = std::max(bottom, v.y);
        vTop = std::min(vTop, v.v * texture->height), vBottom = std::max(vBottom, v.v * texture->height);
    }
    // Used only to report a bad vertex at its height on the screen.
    const float dy = draw.world.m[3][1];
    EXPECT_FLOAT_EQ(top, cut.top);
    EXPECT_FLOAT_EQ(bottom, cut.bottom);
    // The half texel is part of the expected mapping: a cut of rows 0 to 188 must be drawn with
    // 0.5 to 188.5.
    EXPECT_NEAR(vTop, cut.vTop + 0.5f, 0.01f);
    EXPECT_NEAR(vBottom, cut.vBottom + 0.5f, 0.01f);
    for (const host::GameVertex& v : draw.vertices) {
        const unsigned alpha = v.diffuse >> 24;
        // Comparing floats exactly works here because bottom was copied from one of these
        // vertices. Every vertex above the bottom edge must be fully opaque, so the fade lies
        // between the bottom edge and the vertices next above it.
        const bool fadedOut = cut.fades && v.y == bottom;
        EXPECT_EQ(alpha, fadedOut ? 0u : 255u) << "vertex at " << v.y + dy;
    }
}

TEST_F(FigureLayoutTest, FiguresShownToTheWaistFadeOutAtTheCut) {
    for (int players : {1, 4, 8}) {
        SCOPED_TRACE(std::to_string(players) + " players");
        SetFigurePlayers(players);
        // Eight players get the waist cut, the upper 188 rows on a quad from -94 to 93; one and
        // four players get all 256 rows with no fade. The winner screen uses the same cut,
        // although eight players give it only seven figures.
        const FigureCut cut = players == 8 ? FigureCut{-94, 93, 0, 188, true} : FigureCut{-128, 128, 0, 256, false};
        {
            CMenuChara screen;
            Device().draws.clear();
            // Drawn without any update first, so the figures must have these alphas from the very
            // first frame.
            screen.Draw();
            int figures = 0;
            for (const host::FakeDraw& draw : Device().draws)
                for (int c = 0; c < CHARA_COUNT; ++c)
                    if (draw.texture == Bank(TEX_MENU_FIGURE_FIRST + c)) {
                        // Counted because the loop would pass without a single check if no draw
                        // matched a figure.
                        ++figures;
                        ExpectFigureCut(draw, cut);
                    }
            EXPECT_EQ(figures, players);
        }
        {
            CSceneWinner scene;
            Device().draws.clear();
            scene.Draw();
            const int winners = std::min(players, 7);
            ASSERT_EQ(Device().draws.size(), 2u + 3u * winners);
            for (int q = 0; q < winners; ++q) ExpectFigureCut(Device().draws[2 + 3 * q], cut);
        }
    }
}

}  // namespace

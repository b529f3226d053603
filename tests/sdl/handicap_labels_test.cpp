// The handicap screen drawn with the game's own font on the real backend:
// on every player's rows the item's name ends before its value begins, and
// the value ends before the next player's column.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/match_settings.h"
#include "frontend/menu_handicap.h"
#include "frontend/menu_host.h"
#include "tests/frontend/menu_pack.h"
#include "graphics_fixture.h"
#include "platform/font.h"

namespace {

// The 16-pixel size the menus draw in.
constexpr int MENU_FONT = 5;

// The screen's columns: where each player's names start, by layout.
int ColumnX(int players, int i) {
    if (players <= 2) return 176 + 288 * i;
    return 16 + 152 * (i % 4);
}
int ColumnY(int players, int i) { return players <= 4 ? 140 : 80 + 200 * (i / 4); }
int ColumnStep(int players) { return players <= 2 ? 288 : 152; }

// Names are drawn grey, values teal, both over black.
bool IsNamePixel(std::uint32_t p) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r >= 24 && std::abs(r - g) < 12 && std::abs(g - b) < 12;
}
bool IsValuePixel(std::uint32_t p) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r < 12 && g >= 24 && std::abs(g - b) < 12;
}

class HandicapLabelsTest : public RealGraphicsTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenMenuPack());
        ASSERT_NE(g_font, nullptr);
        keptFont = g_font->GetCurrent();
        g_font->Select(MENU_FONT);
    }
    void TearDown() override {
        g_font->Select(keptFont);
        CloseMenuPack();
        ResetHandicaps();
    }
    int keptFont = 0;
};

TEST_F(HandicapLabelsTest, NamesAndValuesStandApartInEveryLayoutAndHpMode) {
    struct Case {
        int players, hpMode;
    } cases[] = {{8, 0}, {8, 1}, {4, 1}, {2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, HP mode " + std::to_string(c.hpMode));
        SetDefaultPlayerSetups(c.players);
        for (int i = 0; i < PLAYER_SLOT_COUNT; ++i) {
            g_players[i].control = i >= c.players ? CONTROL_EMPTY : i % 2 ? CONTROL_COM_LOWEST : CONTROL_HUMAN;
            g_players[i].chara = i;
        }
        g_lastPlayerSlot = c.players - 1;
        ResetHandicaps();
        g_hpMode = c.hpMode;
        CMenuHandicap screen;
        for (int f = 0; f < 20; ++f) screen.Update();
        BeginFrame(0xFF000000);
        screen.Draw();
        const std::vector<std::uint32_t> frame = EndFrame();
        Device()->Present();
        WritePng("handicap_" + std::to_string(c.players) + "_" + std::to_string(c.hpMode) + ".png", 640, 480, frame);

        for (int i = 0; i < c.players; ++i) {
            const int left = ColumnX(c.players, i);
            const bool lastInRow = c.players <= 2 ? i == c.players - 1 : i % 4 == 3 || i == c.players - 1;
            const int right = lastInRow ? 640 : left + ColumnStep(c.players);
            for (int j = 0; j < HANDICAP_ITEM_COUNT; ++j) {
                SCOPED_TRACE("player " + std::to_string(i) + ", row " + std::to_string(j));
                // The first row starts below the player's marker and badge.
                const int top = ColumnY(c.players, i) + 16 + 16 * j + (j == 0 ? 5 : 0);
                int nameRight = -1, valueLeft = 640, valueRight = -1;
                for (int y = top; y < ColumnY(c.players, i) + 32 + 16 * j; ++y) {
                    // A value running on would show past the column, short of
                    // the next player's values.
                    for (int x = left; x < std::min(640, right + 60); ++x) {
                        const std::uint32_t p = At(frame, x, y);
                        if (IsNamePixel(p) && x < right) nameRight = std::max(nameRight, x);
                        if (IsValuePixel(p)) {
                            valueLeft = std::min(valueLeft, x);
                            valueRight = std::max(valueRight, x);
                        }
                    }
                }
                ASSERT_GE(nameRight, 0);
                ASSERT_GE(valueRight, 0);
                EXPECT_GT(valueLeft - nameRight, 2) << "name to " << nameRight << ", value from " << valueLeft;
                EXPECT_LT(valueRight, right - 2) << "value to " << valueRight;
            }
        }
    }
}

}  // namespace

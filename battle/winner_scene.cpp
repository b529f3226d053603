// The match winner screen.
#include "battle/winner_scene.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/bank_ids.h"
#include "app/fade.h"
#include "app/game_data.h"
#include "app/match_settings.h"
#include "app/resource_banks.h"
#include "platform/direct_music.h"
#include "platform/fading_sprite.h"
#include "platform/player_controller.h"
#include "platform/player_pads.h"
#include "platform/sprite.h"

namespace {

constexpr std::uint32_t FULL_CHAIN = D3DX_DEFAULT;
constexpr int WINNER_MUSIC_SLOT = 1;
constexpr int FADE_STEP = 20;
// Layouts exist for one to seven winners.
constexpr int MOST_LAID_OUT = 7;
// The figure picture's rows.
constexpr float FIGURE_FULL_HEIGHT = 256;

// The corners are offsets from the point later passed to Draw, so a quad built around 0,0 is
// placed by its centre. The part of the picture to show is left to the caller's SetUV.
std::unique_ptr<CD3Dsprite2D> PictureQuad(float x1, float y1, float x2, float y2, const char* file) {
    auto quad = std::make_unique<CD3Dsprite2D>(x1, y1, x2, y2);
    quad->LoadTexture(file, KEY_MAGENTA, FULL_CHAIN);
    return quad;
}

}  // namespace

WinnerPlace PlaceWinner(int count, int q, int figureOffsetX) {
    const float f = static_cast<float>(figureOffsetX);
    WinnerPlace p{};
    p.y = 240;
    p.nameOffsetY = 160;
    p.markerOffsetX = -64;
    p.messageY = 64;
    // One or two winners show the whole figure; from three on a narrower cut.
    p.figureLeft = -80;
    p.figureRight = 80;
    p.figureTop = -128;
    p.figureBottom = 128;
    // The 160 texels from here to texRight match the quad's width, so the cut is not stretched. An
    // offset of 10 shows texels 58 to 218; one or two winners ignore the offset.
    p.texLeft = f + 48;
    p.texTop = 0;
    p.texRight = f + 208;
    p.texBottom = 256;
    // A count below one is laid out like a single winner.
    switch (std::clamp(count, 1, MOST_LAID_OUT)) {
    case 1:
    case 2:
        p.figureLeft = -128;
        p.figureRight = 128;
        p.texLeft = 0;
        p.texRight = 256;
        p.markerOffsetX = -80;
        // Two winners stand at 176 and 464, each 144 from the middle of the 640 wide screen.
        p.x = count <= 1 ? 320 : 288 * q + 176;
        return p;
    case 3:
        p.x = 192 * q + 128;
        return p;
    case 4:
        // Centres 80, 240, 400 and 560 set the 160 wide figures edge to edge across the screen.
        p.x = 160 * q + 80;
        return p;
    default:
        break;
    }
    // Five to seven stand in two rows, two or three above.
    p.figureTop = -94;
    p.figureBottom = 93;
    // A value below the full 256 rows also makes the constructor build a fading sprite instead of
    // a plain one.
    p.texBottom = 188;
    p.nameOffsetY = 62;
    p.messageY = 40;
    const int upper = count == 5 ? 2 : 3;
    // The rows are 188 apart, so the upper figures end at 259 and the lower ones begin at 260.
    p.y = q < upper ? 166 : 354;
    if (count == 5) {
        // q runs on into the lower row, so each lower formula subtracts the places already used
        // above. Here q 2, 3 and 4 give 128, 320 and 512.
        p.x = q < upper ? 288 * q + 176 : 192 * q - 256;
    } else if (count == 6) {
        p.x = q < upper ? 192 * q + 128 : 192 * q - 448;
    } else {
        // The lower four, q 3 to 6, stand at 80, 240, 400 and 560.
        p.x = q < upper ? 192 * q + 128 : 160 * q - 400;
    }
    return p;
}

// The matchWinner flags must be set before construction: the winners are collected here once, in
// slot order, and Draw only reads the stored places.
CSceneWinner::CSceneWinner() {
    LoadTexture(TEX_WINNER_MARKERS, "graphic\\navi_pl.png", KEY_BLACK, FULL_CHAIN, true);
    LoadTexture(TEX_WINNER_COM, "graphic\\com.png", KEY_BLACK, FULL_CHAIN, true);

    background = PictureQuad(0, 0, 640, 480, "graphic\\intro_back.png");
    background->SetUV(0, 0, 320, 240);
    message = PictureQuad(-160, -32, 160, 32, "graphic\\win_message.png");
    message->SetUV(0, 0, 320, 64);

    int winnerSlots[WINNER_SLOTS];
    for (int s = 0; s < PLAYER_SLOT_COUNT; ++s) {
        // winnerCount is also the next free index, so PLAYER_SLOT_COUNT must not exceed
        // WINNER_SLOTS.
        if (g_players[s].matchWinner) winnerSlots[winnerCount++] = s;
    }
    // A second pass is needed because each place depends on the final number of winners.
    for (int q = 0; q < winnerCount; ++q) {
        const int s = winnerSlots[q];
        const PlayerSetup& player = g_players[s];
        // The clamp keeps both the table index and the folder number in range; folders count from
        // one, so character 0 reads from 01.
        const int c = std::clamp(player.chara, 0, CHARA_COUNT - 1);
        const CCharaData* data = g_charaData[c];
        const WinnerPlace place = PlaceWinner(winnerCount, q, data ? data->figureOffsetX : 0);
        messageY = place.messageY;
        figureX[q] = place.x;
        figureY[q] = place.y;
        nameOffsetY[q] = place.nameOffsetY;
        markerOffsetX[q] = place.markerOffsetX;

        char file[64];
        std::snprintf(file, sizeof file, "graphic\\chara\\%02d\\figure.png", c + 1);
        if (place.texBottom < FIGURE_FULL_HEIGHT) {
            // A figure shown to the waist fades out at the cut.
            figures[q] = std::make_unique<CD3DfadingSprite2D>(place.figureLeft, place.figureTop, place.figureRight,
                                                             place.figureBottom, FIGURE_WAIST_FADE);
            figures[q]->LoadTexture(file, KEY_MAGENTA, FULL_CHAIN);
        } else {
            figures[q] = PictureQuad(place.figureLeft, place.figureTop, place.figureRight, place.figureBottom, file);
        }
        figures[q]->SetSmooth(true);
        figures[q]->SetUV(place.texLeft, place.texTop, place.texRight, place.texBottom);

        std::snprintf(file, sizeof file, "graphic\\chara\\%02d\\name.png", c + 1);
        names[q] = PictureQuad(-80, -32, 80, 32, file);
        names[q]->SetUV(0, 0, 160, 64);

        markers[q] = std::make_unique<CD3Dsprite2D>(-20, -20, 20, 20);
        markers[q]->SetTexture(GetTexture(TEX_WINNER_MARKERS));
        markers[q]->SetCellSize(20, 20);
        // The cell follows the player slot, not the place on screen: slot 5 shows cell 5 even as
        // the first winner.
        markers[q]->SetCell(s);
        markers[q]->SetRGB(player.colorR, player.colorG, player.colorB);

        // Other winners keep a null badge, which Draw tests for.
        if (player.control >= CONTROL_COM_LOWEST && player.control < CONTROL_EMPTY) {
            comBadges[q] = std::make_unique<CD3Dsprite2D>(-16, -6, 16, 6);
            comBadges[q]->SetTexture(GetTexture(TEX_WINNER_COM));
            comBadges[q]->SetCellSize(32, 12);
            comBadges[q]->SetCell(0);
        }
    }

    // Played once, not looped, because Update takes the end of the music as its cue to leave.
    if (g_directMusic) g_directMusic->PlaySlot(WINNER_MUSIC_SLOT, false);
    leaving = false;
    if (g_fader) g_fader->FadeIn(FADE_STEP);
}

CSceneWinner::~CSceneWinner() = default;

// The leaving test keeps ended music from restarting the fade every frame. With no music object
// the scene starts leaving on its first update.
int CSceneWinner::Update() {
    if (!leaving) {
        if (g_padCount > 0 && g_pads[0] && g_pads[0]->Triggered(PAD_ATTACK)) {
            PlaySound(SOUND_CONFIRM, false);
            Leave();
        } else if (!g_directMusic || !g_directMusic->IsPlaying()) {
            Leave();
        }
    }
    return g_fader && g_fader->IsFadedOut() ? EXIT_FINISHED : EXIT_STAY;
}

void CSceneWinner::Draw() {
    background->Draw(0, 0, 0);
    message->Draw(320, static_cast<float>(messageY), 0);
    for (int q = 0; q < winnerCount; ++q) {
        const float x = static_cast<float>(figureX[q]);
        const float y = static_cast<float>(figureY[q]);
        const float nameY = y + static_cast<float>(nameOffsetY[q]);
        const float markerX = x + static_cast<float>(markerOffsetX[q]);
        figures[q]->Draw(x, y, 0);
        names[q]->Draw(x, nameY, 0);
        markers[q]->DrawCell(markerX, nameY - 16, 0, false);
        // The badge overlaps the lower part of the marker, so it is drawn after it. For a single
        // winner the name is at y 400, the marker at 384 and the badge at 396.
        if (comBadges[q]) comBadges[q]->DrawCell(markerX, nameY - 4, 0, false);
    }
}

void CSceneWinner::OnEscape() {
    PlaySound(SOUND_CONFIRM, false);
    Leave();
}

void CSceneWinner::Leave() {
    if (g_fader) g_fader->FadeOut(FADE_STEP);
    leaving = true;
}

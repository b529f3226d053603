// The round banners (see round_banners.h).
#include "battle/round_banners.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/bank_ids.h"
#include "app/resource_banks.h"
#include "battle/shatter_effect.h"
#include "platform/sprite.h"
#include "platform/texture.h"

// Animates large screen texts by keeping a scale per copy of each picture. Behave moves the
// scales, Draw shows the solid copy, and DrawLate adds the faint echoes that trail it. The round
// text is split into glyph objects that share the two globals here: each reads the round number
// when built and stores the common starting x. A glyph can later swap its quads for a shatter
// effect, which then takes over its updates and drawing. The winner banner is driven by age
// instead of scales.
int g_roundNumber = 0;
float g_roundTextX = 0;

namespace {

constexpr float CENTER_X = 320;
constexpr float CENTER_Y = 240;
constexpr float BANNER_Y = 128;
// A glyph copy is shown from this scale down.
constexpr float SHOWN_SCALE = 20;

// The glowing after-image colour: faint grey added onto the screen.
void MakeEcho(CD3Dsprite2D* sprite) {
    sprite->SetRGB(32, 32, 32);
    sprite->SetBlendAdd();
}

std::unique_ptr<CD3Dsprite2D> NewBanner(float x1, float y1, float x2, float y2, int texture) {
    auto sprite = std::make_unique<CD3Dsprite2D>(x1, y1, x2, y2);
    sprite->SetTexture(GetTexture(texture));
    return sprite;
}

// The six copies of a glyph, cells of width x 64 texels: the first white,
// the others after-images.
void MakeGlyphCopies(std::unique_ptr<CD3Dsprite2D> (&copies)[BANNER_COPIES], int width, int texture,
                     int cell) {
    const float half = width / 2.0f;
    for (int j = 0; j < BANNER_COPIES; ++j) {
        copies[j] = NewBanner(-half, -32, half, 32, texture);
        copies[j]->SetCellSize(width, 64);
        copies[j]->SetCell(cell);
        if (j > 0) MakeEcho(copies[j].get());
    }
}

void DrawScaled(CD3Dsprite2D* sprite, float scale, float degrees, float x, float y) {
    sprite->drawable->ScaleX(scale);
    sprite->drawable->ScaleY(scale);
    // An angle of 0 skips the rotation call altogether.
    if (degrees != 0) sprite->drawable->RotateZ(degrees);
    sprite->Draw(x, y, 0);
}

void DrawCellScaled(CD3Dsprite2D* sprite, float scale, float x, float y) {
    sprite->drawable->ScaleX(scale);
    sprite->drawable->ScaleY(scale);
    sprite->DrawCell(x, y, 0, false);
}

// Zero and negative numbers count as one digit; 10 gives 2.
int DigitCount(int n) {
    int count = 1;
    for (n = std::max(0, n); n >= 10; n /= 10) ++count;
    return count;
}

// The k-th digit from the left of n, which has count digits.
int DigitAt(int n, int count, int k) {
    // For 123 with count 3, k 0 divides twice and gives 1, while k 2 divides not at all and gives
    // 3. n must not be negative, and k must be below count.
    for (int i = 0; i < count - 1 - k; ++i) n /= 10;
    return n % 10;
}

}  // namespace

CFightBanner::CFightBanner() {
    for (int i = 0; i < BANNER_COPIES; ++i) {
        copies[i] = NewBanner(-128, -32, 128, 32, TEX_FIGHT);
        if (i > 0) MakeEcho(copies[i].get());
        // Shrinking by 1 per Behave, copy i comes into view after 3 * i calls and settles at 2
        // after 18 + 3 * i, so the echoes trail the word.
        scales[i] = 20.0f + 3 * i;
    }
    PlaySound(SOUND_FIGHT_CALL, false);
    PlaySound(SOUND_FIGHT_CALL_2, false);
}

CFightBanner::~CFightBanner() = default;

void CFightBanner::ZoomOut() {
    // A repeated call would set the scales back to 2 and start the zoom again.
    if (zoomingOut) return;
    std::fill(std::begin(scales), std::end(scales), 2.0f);
    zoomingOut = true;
}

void CFightBanner::Behave() {
    for (int i = 0; i < BANNER_COPIES; ++i) {
        if (zoomingOut) {
            // Higher copies grow faster: copy 0 takes 18 calls to reach scale 20, copy 5 only
            // three.
            scales[i] += i + 1;
        } else {
            scales[i] = std::max(2.0f, scales[i] - 1);
        }
    }
}

void CFightBanner::Draw() {
    if (zoomingOut || scales[0] > SHOWN_SCALE) return;
    // The angle falls with the scale, from 360 degrees at 20 to 0 at 2, so the word makes one full
    // turn and settles upright.
    DrawScaled(copies[0].get(), scales[0], (scales[0] - 2) * 20, CENTER_X, CENTER_Y);
}

void CFightBanner::DrawLate() {
    if (!zoomingOut) {
        for (int i = 1; i < BANNER_COPIES; ++i) {
            if (scales[i] > 2 && scales[i] <= SHOWN_SCALE)
                DrawScaled(copies[i].get(), scales[i], (scales[i] - 2) * 20, CENTER_X, CENTER_Y);
        }
        return;
    }
    // Copy 0 loses 15 of its opacity per step of scale: 240 at 3 and 0 at 19. The max guards the
    // last step, where the sum is -15.
    copies[0]->SetAlpha(std::max(0, 255 - 15 * static_cast<int>(scales[0] - 2)));
    for (int i = 0; i < BANNER_COPIES; ++i) {
        if (scales[i] > 2 && scales[i] <= SHOWN_SCALE)
            DrawScaled(copies[i].get(), scales[i], 0, CENTER_X, CENTER_Y);
    }
}

CPauseBanner::CPauseBanner() {
    sprite = NewBanner(-128, -32, 127, 31, TEX_PAUSE);
    sprite->SetSmooth(true);
}

CPauseBanner::~CPauseBanner() = default;

void CPauseBanner::Behave() {
    // The scale swings between 1 and 1.5. At 4 degrees per call one swing takes 90 calls.
    scale = 1.25f + 0.25f * std::sin(angle * std::numbers::pi_v<float> / 180.0f);
    angle += 4;
    if (angle >= 360) angle -= 360;
}

void CPauseBanner::Draw() { DrawScaled(sprite.get(), scale, 0, CENTER_X, CENTER_Y); }

// Indices 0 to 5 are the glyphs of the word, 6 to 10 the places for digits from the left. The text
// counts as six steps of 56 plus 32 per digit, so one digit gives a start of 320 - 368 / 2 = 136.
CRoundGlyph::CRoundGlyph(int indexArg) : index(std::clamp(indexArg, 0, 10)) {
    const int digits = DigitCount(g_roundNumber);
    g_roundTextX = CENTER_X - (32.0f * digits + 336) / 2;
    if (index < 6) {
        cell = index;
        MakeGlyphCopies(copies, 64, TEX_ROUND, cell);
        // Glyph 0 starts at 29 and each later one 15 higher, so at 2 per call they come into view
        // one after another, about 7.5 calls apart.
        for (int j = 0; j < BANNER_COPIES; ++j) scales[j] = 5.0f * j + 20 + 15 * index + 9;
        x = 56.0f * index + g_roundTextX;
        return;
    }
    const int k = index - 6;
    x = g_roundTextX + 336 + 32.0f * k;
    if (k >= digits) return;  // an empty place: cell 10, no quads
    cell = DigitAt(std::max(0, g_roundNumber), digits, k);
    MakeGlyphCopies(copies, 32, TEX_ROUND_NUM, cell);
    // The same start as the last glyph of the word, so all digits arrive together with it.
    for (int j = 0; j < BANNER_COPIES; ++j) scales[j] = 5.0f * j + 104;
}

CRoundGlyph::~CRoundGlyph() = default;

void CRoundGlyph::Shatter() {
    if (shattered) return;
    for (auto& copy : copies) copy.reset();
    if (index < 6) {
        // The word's picture holds four cells per row: cell 5 starts at left 64, top 64. The
        // digits lie in a single row.
        const float left = (cell % 4) * 64.0f, top = (cell / 4) * 64.0f;
        shatter = std::make_unique<CEffectShatter>(true, 2, GetTexture(TEX_ROUND), left, top, left + 64,
                                                   top + 64, x, CENTER_Y, 0, 64, 64, 5, 5, 100, 8.0f,
                                                   10.0f, 10.0f);
    } else {
        const float left = cell * 32.0f;
        shatter = std::make_unique<CEffectShatter>(true, 2, GetTexture(TEX_ROUND_NUM), left, 0, left + 32,
                                                   64, x, CENTER_Y, 0, 32, 64, 2, 5, 100, 8.0f, 10.0f,
                                                   10.0f);
    }
    // Set once shatter exists, because Behave and DrawLate use that pointer without a check when
    // the flag is on.
    shattered = true;
}

void CRoundGlyph::Behave() {
    if (shattered) {
        shatter->Update();
        return;
    }
    for (int j = 0; j < BANNER_COPIES; ++j) {
        scales[j] = std::max(1.0f, scales[j] - 2);
        // The sound plays once, when the first copy comes into view. Digit places after the first
        // stay silent.
        if (copies[j] && scales[j] <= SHOWN_SCALE && !soundPlayed && index <= 6) {
            PlaySound(SOUND_GLYPH, false);
            soundPlayed = true;
        }
    }
}

void CRoundGlyph::Draw() {
    if (shattered || !copies[0] || scales[0] > SHOWN_SCALE) return;
    DrawCellScaled(copies[0].get(), scales[0], x, CENTER_Y);
}

void CRoundGlyph::DrawLate() {
    if (shattered) {
        shatter->DrawLate();
        return;
    }
    for (int j = 1; j < BANNER_COPIES; ++j) {
        // An echo that has reached scale 1 is dropped, leaving just the solid copy from Draw.
        if (copies[j] && scales[j] > 1 && scales[j] <= SHOWN_SCALE)
            DrawCellScaled(copies[j].get(), scales[j], x, CENTER_Y);
    }
}

CWinnerBanner::CWinnerBanner(bool isDraw) {
    const int texture = isDraw ? TEX_DRAW : TEX_WINNER;
    word = NewBanner(-128, -32, 128, 32, texture);
    echo = NewBanner(-128, -32, 128, 32, texture);
    MakeEcho(echo.get());
}

CWinnerBanner::~CWinnerBanner() = default;

void CWinnerBanner::Draw() {
    // The word appears just after the two echo trains cross at the centre, at age 15.
    if (age > 15) DrawScaled(word.get(), 2, 0, CENTER_X, BANNER_Y);
}

void CWinnerBanner::DrawLate() {
    if (age > 30) return;
    // The trains run between x -512 and 1152 in opposite directions. At age 15, s is 832 and both
    // leaders are at 320; the four followers trail by 32 pixels each.
    const float s = age / 30.0f * 1664;
    for (int i = 0; i < 5; ++i) {
        DrawScaled(echo.get(), 2, 0, s - 512 - 32 * i, BANNER_Y);
        DrawScaled(echo.get(), 2, 0, 1152 - s + 32 * i, BANNER_Y);
    }
}

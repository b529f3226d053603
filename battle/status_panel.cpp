// The status panel (see status_panel.h).
#include "battle/status_panel.h"

#include <algorithm>

#include "app/bank_ids.h"
#include "app/match_settings.h"
#include "app/random.h"
#include "app/resource_banks.h"
#include "battle/damage_popups.h"
#include "battle/fighter_info.h"
#include "battle/number_sprite.h"
#include "platform/sprite.h"
#include "world/chara.h"

namespace {

// Shows one fighter's state on screen and animates every change of it. The fighter's events only
// add to counters here: gains to a growth amount, losses to a trail, hits to the combo figures.
// Draw reads the owner's current HP and MP, subtracts the growth not yet shown, paints the parts
// and ends with Animate, which moves the counters one frame on. Time therefore passes per drawn
// frame, and a panel that isn't drawn stands still. Reset must have run before the layout is
// valid, so the first Draw calls it if needed.
constexpr int MARK_TEXELS = 12;
constexpr int MAX_MARKS = 5;
constexpr int COMBO_FRAMES = 20;
constexpr int TRAIL_EXTRA_WAIT = 50;
constexpr int STAMP_LAND_FRAMES = 10;
constexpr int STAMP_SETTLE_FRAMES = 60;

std::unique_ptr<CD3Dsprite2D> NewQuad(float x1, float y1, float x2, float y2, int texture) {
    auto quad = std::make_unique<CD3Dsprite2D>(x1, y1, x2, y2);
    quad->SetTexture(GetTexture(texture));
    return quad;
}

// The shown part of a gauge, at most 1: the value less what is still to
// grow in, over the maximum.
float FillFraction(float value, float growth, float max) {
    return max > 0 ? std::min(1.0f, (value - growth) / max) : 0;
}

// A slot outside the player table gets a blank setup instead of reading past the array.
const PlayerSetup& SetupOf(const CChara* owner) {
    static const PlayerSetup none{};
    if (owner->slot < 0 || owner->slot >= PLAYER_SLOT_COUNT) return none;
    return g_players[owner->slot];
}

}  // namespace

CStatusPanel::CStatusPanel(CChara* ownerArg)
    : owner(ownerArg), initialised(false), x(0), y(0), width(320),
      halfWidth(160), barLength(256), barOffset(56), hpFraction(0), hpTrailFraction(0),
      hpGrowth(0), hpStep(0), hpTrail(0), hpTrailWait(0), damageTotal(0), hitCount(0),
      comboTimer(0), mpFraction(0), mpTrailFraction(0), mpGrowth(0), mpTrail(0),
      mpTrailWait(0), secondMpPicture(false), greyed(false), stampState(0), stampTimer(0),
      stampRotation{0, 0}, stampLeftX(0), stampRightX(0), stampLeftY(0), stampRightY(0),
      winBlink(-1), marksShown(0), stampScale{1, 1} {
    numberQuad = NewQuad(-8, -16, 7, 15, TEX_NUM);
    numberQuad->SetCellSize(16, 32);
    faceQuad = std::make_unique<CD3Dsprite2D>(0, 0, 64, 64);
    faceQuad->SetTexture(FighterFace(owner));
    faceQuad->SetUV(0, 0, 64, 64);
    faceQuad->SetAlpha(128);
    // The bars, trails and win marks start with no size; DrawBar and Reset give them their corners
    // later.
    hpBar = NewQuad(0, 0, 0, 0, TEX_HP_BAR);
    mpBar = NewQuad(0, 0, 0, 0, TEX_MP_BAR);
    hpTrailQuad = NewQuad(0, 0, 0, 0, TEX_HP_TRAIL);
    mpTrailQuad = NewQuad(0, 0, 0, 0, TEX_MP_TRAIL);
    winPointQuad = NewQuad(0, 0, 0, 0, TEX_WIN_POINT);
    comBadge = NewQuad(-16, -6, 16, 6, TEX_COM);
    comBadge->SetUV(0, 0, 32, 12);
    // The icon exists only if team mode was on at construction, hence the null checks wherever it
    // is used.
    if (g_teamMode) {
        teamIcon = NewQuad(-8, -8, 8, 8, TEX_TEAM_ICON);
        teamIcon->SetCellSize(16, 16);
    }
    damageCaption = NewQuad(-32, -8, 32, 8, TEX_DAMAGE_CAPTION);
    damageCaption->SetUV(0, 0, 64, 16);
    hitCaption = NewQuad(-32, -16, 32, 16, TEX_HIT_CAPTION);
    hitCaption->SetUV(0, 0, 64, 32);
    stampLeft = NewQuad(-32, -32, 32, 32, TEX_STAMP);
    stampLeft->SetUV(0, 0, 32, 32);
    stampRight = NewQuad(-32, -32, 32, 32, TEX_STAMP);
    stampRight->SetUV(32, 0, 64, 32);
    damageNumber = std::make_unique<CNumberSprite>();
    damageNumber->Init(0, GetTexture(TEX_DAMAGE_DIGITS), NUMBER_YELLOW, ALIGN_RIGHT, 10, 16, 16);
    hitNumber = std::make_unique<CNumberSprite>();
    hitNumber->Init(0, GetTexture(TEX_HIT_DIGITS), NUMBER_RED, ALIGN_RIGHT, 12, 16, 24);
}

CStatusPanel::~CStatusPanel() = default;

// Needs marksShown to be set. The picture has five filled marks in texels 0 to 60 and the missing
// ones after them, and start slides a window over it. With 2 rounds won of 3 needed, start is 60 -
// 24 = 36 and the window 36 to 72 shows two filled marks and a missing one.
void CStatusPanel::SetWinPointTexels(int start) {
    // More won rounds than marks (six needed, five marks) start at 0.
    start = std::max(0, start);
    winPointQuad->SetUV(static_cast<float>(start), 0,
                        static_cast<float>(start + MARK_TEXELS * marksShown), MARK_TEXELS);
}

// Leaves out the player number, whose own colour the callers set separately.
void CStatusPanel::TintAll(int r, int g, int b) {
    for (CD3Dsprite2D* quad :
         {faceQuad.get(), teamIcon.get(), comBadge.get(), hpBar.get(), mpBar.get(), hpTrailQuad.get(),
          mpTrailQuad.get()}) {
        if (quad) quad->SetRGB(r, g, b);
    }
}

void CStatusPanel::Reset() {
    const PlayerSetup& setup = SetupOf(owner);
    const int slot = owner->slot;
    marksShown = std::min(g_winPointsNeeded, MAX_MARKS);
    numberQuad->SetCell(slot + 1);
    if (teamIcon) teamIcon->SetCell(setup.team);
    winPointQuad->SetCorners(0, 0, static_cast<float>(MARK_TEXELS * marksShown), MARK_TEXELS);
    // Won marks come first in the picture's left half, so the window shows
    // them followed by the missing ones.
    SetWinPointTexels(60 - MARK_TEXELS * setup.winPoints);

    // Cleared before the change calls below, because those add to the growth instead of replacing
    // it.
    hpFraction = hpTrailFraction = hpGrowth = hpTrail = 0;
    mpFraction = mpTrailFraction = mpGrowth = mpTrail = 0;
    hpTrailWait = mpTrailWait = 0;
    damageTotal = hitCount = comboTimer = 0;
    // One hundredth of the maximum per frame fills an empty bar in 100 frames, whatever the
    // fighter's HP. MP moves by one point a frame instead.
    hpStep = owner->hpMax / 100.0f;
    secondMpPicture = false;
    mpBar->SetTexture(GetTexture(TEX_MP_BAR));
    // Both bars grow in from empty at the round start.
    OnHPChange(owner->hp, 0);
    OnMPChange(owner->mp);

    stampState = stampTimer = 0;
    stampScale[0] = stampScale[1] = 1;
    // The two tilts are drawn once per round, so the stamp keeps its angle while it is shown.
    stampRotation[0] = RandomRange(-30, 10);
    stampRotation[1] = RandomRange(-10, 30);

    // Up to four slots take two half-width panels per row, more take four quarter-width ones. Slot
    // 3 sits at (320, 416) in the first layout, slot 5 at (160, 416) in the second.
    if (g_lastPlayerSlot < 4) {
        width = 320;
        x = static_cast<float>(slot % 2 * 320);
        y = static_cast<float>(slot / 2 * 416);
        barLength = 256;
        barOffset = 56;
    } else {
        width = 160;
        x = static_cast<float>(slot % 4 * 160);
        y = static_cast<float>(slot / 4 * 416);
        barLength = 128;
        barOffset = 32;
    }
    halfWidth = width / 2;
    stampLeftX = x + halfWidth - 28;
    stampLeftY = y + 28;
    stampRightX = x + halfWidth + 28;
    stampRightY = y + 36;

    winBlink = -1;
    initialised = true;
    greyed = false;
    TintAll(255, 255, 255);
    numberQuad->SetRGB(setup.colorR, setup.colorG, setup.colorB);
}

// Only records the change; the bar follows the owner's own HP when drawn. Further losses add to
// the trail and set its wait anew, so a run of hits leaves one long trail that shrinks after the
// last.
void CStatusPanel::OnHPChange(int amount, int duration) {
    if (amount > 0) {
        hpGrowth += amount;
    } else if (amount < 0) {
        hpTrail += -amount;
        hpTrailWait = duration + TRAIL_EXTRA_WAIT;
    }
}

void CStatusPanel::OnMPChange(int amount) {
    if (amount > 0) {
        mpGrowth += amount;
    } else if (amount < 0) {
        mpTrail += -amount;
        mpTrailWait = TRAIL_EXTRA_WAIT;
    }
}

// The total is cleared when hpTrailWait runs out, so the same loss must also reach OnHPChange or
// the figures stay until Reset. The hit count has its own, shorter timer: a hit more than 20
// frames after the last one counts from 1 again while the total may still grow.
void CStatusPanel::AddCombo(int amount) {
    if (amount >= 0) return;
    damageTotal += ExaggerateDamage(-amount);
    ++hitCount;
    damageNumber->SetValue(damageTotal);
    hitNumber->SetValue(hitCount);
    comboTimer = COMBO_FRAMES;
}

void CStatusPanel::OnWinPoint(int status) {
    // 19, so the first change comes with the next draw.
    if (status == 1) winBlink = 19;
}

float CStatusPanel::DrawBar(CD3Dsprite2D* quad, float fraction, float height, float left,
                            float top) {
    float w = fraction * barLength;
    quad->SetCorners(0, 0, w, height);
    // Texels match pixels, so a shorter bar is cut off rather than squeezed.
    quad->SetUV(0, 0, w, height);
    quad->Draw(static_cast<float>(static_cast<int>(left)), top, 0);
    return w;
}

void CStatusPanel::DrawGauge(CD3Dsprite2D* bar, CD3Dsprite2D* trailQuad, float fill,
                             float trail, float max, float height, float top, float& fraction,
                             float& trailFraction) {
    // A negative fill (more growth still to show than there is) draws no bar.
    bool shown = fill >= 0;
    fraction = shown ? fill : 0;
    float barWidth = shown ? DrawBar(bar, fraction, height, x + barOffset, top) : 0;
    // The trail may not reach past the full bar. With 300 of 500 HP after losing 100, a 256 pixel
    // gauge has 153.6 pixels of bar and then 51.2 of trail.
    trailFraction = max > 0 ? std::min(trail / max, 1 - fraction) : 0;
    DrawBar(trailQuad, trailFraction, height, x + barOffset + barWidth, top);
}

void CStatusPanel::DrawStampHalf(int half) {
    CD3Dsprite2D* quad = half == 0 ? stampLeft.get() : stampRight.get();
    quad->drawable->ScaleX(stampScale[half]);
    quad->drawable->ScaleY(stampScale[half]);
    quad->drawable->RotateZ(stampRotation[half]);
    if (half == 0) quad->Draw(stampLeftX, stampLeftY, 0);
    else quad->Draw(stampRightX, stampRightY, 0);
}

void CStatusPanel::Draw() {
    if (!initialised) Reset();
    const PlayerSetup& setup = SetupOf(owner);
    // greyed lets this run once per knock-out; Reset alone takes the grey and the stamp away
    // again.
    if (owner->knockedOut && !greyed) {
        greyed = true;
        TintAll(128, 128, 128);
        numberQuad->SetRGB(setup.colorR / 2, setup.colorG / 2, setup.colorB / 2);
        stampState = 1;
        stampTimer = STAMP_LAND_FRAMES;
        stampScale[0] = stampScale[1] = 4;
    }

    // The knock-out stamp lands half by half from four times its size.
    if (stampState == 1 || stampState == 2) {
        int half = stampState - 1;
        if (stampTimer > 0) {
            // Timer 10 gives 4 and timer 1 gives 1.3, where the half stays, since the step to the
            // next state leaves the scale alone.
            stampScale[half] = stampTimer / static_cast<float>(STAMP_LAND_FRAMES) * 3 + 1;
            --stampTimer;
        } else if (stampState == 1) {
            stampState = 2;
            stampTimer = STAMP_LAND_FRAMES;
        } else {
            stampState = 3;
            stampTimer = 0;
        }
    } else if (stampState == 3) {
        if (++stampTimer >= STAMP_SETTLE_FRAMES) stampState = 4;
    }

    if (faceQuad->GetTexture()) faceQuad->Draw(x, y, 0);
    numberQuad->DrawCell(x + 8, y + 16, 0, false);
    if (teamIcon) teamIcon->DrawCell(x + 8, y + 56, 0, false);

    float hpMax = static_cast<float>(owner->hpMax);
    float hp = static_cast<float>(owner->hp);
    DrawGauge(hpBar.get(), hpTrailQuad.get(), FillFraction(hp, hpGrowth, hpMax), hpTrail, hpMax, 32, y,
              hpFraction, hpTrailFraction);

    float mpMax = static_cast<float>(owner->mpMax);
    float mp = static_cast<float>(owner->mp);
    float mpFill = FillFraction(mp, mpGrowth, mpMax);
    // Tests the shown fill, not the real MP, so the picture changes as the growing bar passes
    // half. The flag limits the texture change to the crossing itself.
    if (mpFill >= 0.5f && !secondMpPicture) {
        secondMpPicture = true;
        mpBar->SetTexture(GetTexture(TEX_MP_BAR_HIGH));
    } else if (mpFill < 0.5f && secondMpPicture) {
        secondMpPicture = false;
        mpBar->SetTexture(GetTexture(TEX_MP_BAR));
    }
    DrawGauge(mpBar.get(), mpTrailQuad.get(), mpFill, mpTrail, mpMax, 20, y + 32, mpFraction,
              mpTrailFraction);

    // The newest won mark blinks: filled at 20, empty again at 40.
    if (winBlink != -1) {
        ++winBlink;
        if (winBlink == 20) {
            SetWinPointTexels(60 - MARK_TEXELS * setup.winPoints);
        } else if (winBlink == 40) {
            // Starting 12 texels further right shows one filled mark fewer. Going back to 0
            // repeats the blink every 40 frames until Reset.
            SetWinPointTexels(72 - MARK_TEXELS * setup.winPoints);
            winBlink = 0;
        }
    }
    winPointQuad->Draw(x + 72, y + 52, 0);
    if (owner->IsCom()) comBadge->Draw(x + 48, y + 58, 0);

    // The settled stamp is drawn before the combo figures, while a landing one is drawn after them
    // further down.
    if (stampState == 4) {
        DrawStampHalf(0);
        DrawStampHalf(1);
    }
    if (damageTotal > 0) {
        if (g_optTotalDamage != 1) {
            damageCaption->Draw(x + width - 84, y + 8, 0);
            damageNumber->SetPosition(x + width - 16, y + 8, 0);
            damageNumber->Draw();
        }
        if (g_optHitCount != 1) {
            // A new hit shows the number at scale 6, and it shrinks to 2 as the timer runs down.
            // It then stays at 2 with its last value until the total is cleared, although hitCount
            // is already 0.
            hitNumber->SetScale(comboTimer / static_cast<float>(COMBO_FRAMES) * 4 + 2);
            hitNumber->SetPosition(x + width - 80, y + 40, 0);
            hitNumber->Draw();
            hitCaption->Draw(x + width - 40, y + 48, 0);
        }
    }
    if (stampState >= 1 && stampState <= 3) {
        DrawStampHalf(0);
        if (stampState >= 2) DrawStampHalf(1);
    }
    Animate();
}

// Growth shrinks at once, but a trail stands still until its wait has run out. The lower limit of
// 0 absorbs a last step larger than the rest.
void CStatusPanel::Animate() {
    hpGrowth = std::max(0.0f, hpGrowth - hpStep);
    mpGrowth = std::max(0.0f, mpGrowth - 1);
    if (hpTrailWait > 0) {
        // The combo display ends the frame the trail starts to shrink.
        if (--hpTrailWait == 0) damageTotal = 0;
    } else {
        hpTrail = std::max(0.0f, hpTrail - hpStep);
    }
    if (comboTimer > 0 && --comboTimer == 0) hitCount = 0;
    if (mpTrailWait > 0) --mpTrailWait;
    else mpTrail = std::max(0.0f, mpTrail - 1);
}

std::unique_ptr<CFighterPanel> MakeStatusPanel(CChara* owner) {
    return std::make_unique<CStatusPanel>(owner);
}

// Drawing a fighter: the body cell by state, the overlay poses, the overhead
// gauge and the player marker.
#include "world/chara.h"

#include <algorithm>

#include "app/match_settings.h"
#include "platform/d3d_object.h"
#include "platform/sprite.h"
#include "world/fighter_panel.h"

namespace {

// Top texel rows of the overhead gauge picture.
constexpr float ROW_SPECIAL = 4;
constexpr float ROW_SUPER = 20;
constexpr float ROW_SUPER_MAX = 36;
constexpr float ROW_RECOVER = 52;
constexpr float ROW_GUARD = 68;
constexpr float GAUGE_WIDTH = 60;
constexpr float GAUGE_HEIGHT = 8;

// Screen area the marker keeps to.
constexpr float MARKER_LEFT = 24, MARKER_RIGHT = 615;
constexpr float MARKER_TOP = 88, MARKER_BOTTOM = 391;

// One overlay rectangle: corners, texels and depth.
struct OverlayRect {
    // Offsets from the fighter's position when facing right, with y upwards, so top is the larger
    // number.
    float left, top, right, bottom;
    float x0, y0, x1, y1;
    float z;
};

}  // namespace

// animTick grows in Update, so ticks are frames. The states share animFrame, and the wrap stands
// outside the first test because a longer cycle may have left it too high: the walk can leave 3,
// and a two-cell cycle must turn that into 0 before using it.
void CChara::CycleFrame(int ticks, int frames) {
    if (animTick >= ticks) {
        ++animFrame;
        animTick = 0;
    }
    if (animFrame >= frames) animFrame = 0;
}

// The cell is chosen first because the choice sets rotateBody. The flag is cleared again after
// use, so each frame has to ask for rotation anew.
void CChara::PrepareDraw() {
    if (introPose && animTick >= 0) SelectIntroCell();
    else SelectCell();
    if (rotateBody && angle != 0 && bodySprite && bodySprite->drawable)
        bodySprite->drawable->RotateZ(angle);
    rotateBody = 0;
}

// The first match wins, in this order: reaction, knockout, action, win pose, guard, mp gain, air,
// ground movement. Cell -1 means the body isn't drawn, and for those actions DrawOverlay draws the
// pose instead.
void CChara::SelectCell() {
    auto cell = [this](int c, bool rot = false) {
        bodyCell = c;
        if (rot) rotateBody = 1;
    };
    const bool acting = actionState != ACT_NONE;
    switch (reaction) {
    case REACT_HELD:
        if (!acting) return cell(15);
        break;
    case REACT_HELD_UPSIDE_DOWN: case REACT_HELD_TILTED: case REACT_HELD_TILTED_BACK:
        if (!acting) return cell(15, true);
        break;
    case REACT_CARRIED: return cell(15);
    case REACT_CARRIED_UPSIDE_DOWN: case REACT_CARRIED_TILTED: case REACT_CARRIED_TILTED_BACK:
        return cell(15, true);
    case REACT_CARRIED_LIMP: return cell(14);
    case REACT_CARRIED_LIMP_UPSIDE_DOWN: case REACT_CARRIED_LIMP_TILTED: case REACT_CARRIED_LIMP_TILTED_BACK:
        return cell(14, true);
    case REACT_HIT: return cell(13);
    case REACT_BLOWN: case REACT_SPIN: return cell(14, true);
    default: break;
    }
    if (knockedOut) return cell(14, true);

    switch (actionState) {
    case ACT_SUPER_CHARGE: CycleFrame(10, 2); return cell(27 + animFrame);
    case ACT_SPECIAL: CycleFrame(10, 2); return cell(25 + animFrame);
    case ACT_SPECIAL_CHARGE: CycleFrame(10, 2); return cell(23 + animFrame);
    case ACT_THROW: case ACT_POWER_THROW: return cell(22);
    case ACT_GRAB: case ACT_CARRY: case ACT_POWER_GRAB: case ACT_POWER_CARRY: return cell(-1);
    // The combo end changes cell at strongHoldFrames, using the same pair as the held attack
    // followed by the held strong attack.
    case ACT_UP_COMBO_END: return cell(actionTimer < strongHoldFrames ? 19 : 21);
    case ACT_UP_STRONG_HELD: return cell(21);
    case ACT_UP_ATTACK_HELD: return cell(19);
    case ACT_COMBO_END: return cell(actionTimer < strongHoldFrames ? 18 : 20);
    case ACT_STRONG_HELD: return cell(20);
    case ACT_ATTACK_HELD: return cell(18);
    case ACT_LIGHT: case ACT_STRONG: case ACT_UP_LIGHT: case ACT_UP_STRONG: return cell(-1);
    default: break;
    }

    if (wonRound) {
        // The flag resets animTick once, so the win pose starts from tick 0 and then runs on.
        if (!winPoseStarted) {
            winPoseStarted = 1;
            animTick = 0;
        }
        return SelectWinCell();
    }
    if (guarding) return cell(11);
    if (mpGainPose > 0) return cell(12);
    if (airborne) {
        if (somersault) return cell(10, true);
        CycleFrame(10, 2);
        return cell(8 + animFrame);
    }
    switch (moveState) {
    case MOVE_DASH: CycleFrame(5, 2); return cell(5 + animFrame);
    case MOVE_SKID: return cell(7);
    case MOVE_WALK: {
        // Cell 3 comes twice, so the four steps swing between 2 and 4 through it.
        static constexpr int WALK_CELLS[4] = {3, 2, 3, 4};
        CycleFrame(10, 4);
        return cell(WALK_CELLS[animFrame]);
    }
    default: CycleFrame(30, 2); return cell(animFrame);
    }
}

void CChara::Draw() {
    if (bodySprite && bodyCell >= 0) {
        bodySprite->SetCell(bodyCell);
        bodySprite->DrawCell(GetX(), GetY(), GetZ(), facing == DIR_LEFT);
    }
    pos[2] = 0;
    DrawOverlay();
}

void CChara::DrawLate() { DrawExtra(); }
void CChara::DrawExtra() {}
// With this empty body, bodyCell keeps its last value during the intro pose.
void CChara::SelectIntroCell() {}
void CChara::SelectWinCell() {}

void CChara::DrawSpriteRect(CD3Dsprite3D* quad, float z, float left, float top, float right,
                            float bottom, float x0, float y0, float x1, float y1, float scaleX,
                            float scaleY, float rotation, bool mirror) {
    if (!quad) return;
    // Mirroring negates and swaps left and right, and swaps the texel columns to match. A
    // rectangle from -64 to 192 with texels 128 to 256 becomes -192 to 64 with 256 to 128.
    if (mirror && facing == DIR_LEFT) {
        quad->SetCorners(-right, top, -left, bottom);
        quad->SetUV(x1, y0, x0, y1);
    } else {
        quad->SetCorners(left, top, right, bottom);
        quad->SetUV(x0, y0, x1, y1);
    }
    if (quad->drawable) {
        quad->drawable->ScaleX(scaleX);
        quad->drawable->ScaleY(scaleY);
        quad->drawable->RotateZ(rotation);
    }
    quad->Draw(GetX(), GetY(), z);
}

void CChara::DrawOverlay() {
    // Grab and carry use two rectangles, one on either side of depth 0, which leaves that depth
    // free between them. Each rectangle here is twice its texel size, such as 256 by 160 from 128
    // by 80.
    static constexpr OverlayRect GRAB_FRONT = {-64, 80, 192, -80, 128, 80, 256, 160, 0.01f};
    static constexpr OverlayRect GRAB_BACK = {-64, 80, 192, -80, 128, 0, 256, 80, -0.01f};
    static constexpr OverlayRect CARRY_FRONT = {-192, 80, 64, -80, 256, 80, 384, 160, 0.01f};
    static constexpr OverlayRect CARRY_BACK = {-192, 80, 64, -80, 256, 0, 384, 80, -0.01f};
    static constexpr OverlayRect UP_LIGHT = {-64, 240, 64, -80, 384, 0, 448, 160, 0};
    static constexpr OverlayRect UP_STRONG = {-64, 240, 64, -80, 448, 0, 512, 160, 0};
    static constexpr OverlayRect LIGHT = {-64, 80, 192, -80, 0, 0, 128, 80, -0.01f};
    static constexpr OverlayRect STRONG = {-64, 80, 192, -80, 0, 80, 128, 160, -0.01f};

    auto draw = [this](const OverlayRect& r) {
        DrawSpriteRect(overlaySprite.get(), r.z, r.left, r.top, r.right, r.bottom, r.x0, r.y0,
                       r.x1, r.y1, 1, 1, 0, true);
    };
    switch (actionState) {
    case ACT_GRAB: case ACT_POWER_GRAB: draw(GRAB_FRONT); draw(GRAB_BACK); break;
    case ACT_CARRY: case ACT_POWER_CARRY: draw(CARRY_FRONT); draw(CARRY_BACK); break;
    case ACT_UP_LIGHT: draw(UP_LIGHT); break;
    case ACT_UP_STRONG: draw(UP_STRONG); break;
    case ACT_LIGHT: draw(LIGHT); break;
    case ACT_STRONG: draw(STRONG); break;
    default: break;
    }
}

// One gauge shows at a time, the first that applies; row stays -1 when none does, and then only
// the panel is drawn.
void CChara::DrawGauges() {
    if (hudPanel) hudPanel->Draw();
    float fraction = 0;
    float row = -1;
    if (actionState == ACT_SPECIAL_CHARGE) {
        fraction = static_cast<float>(specialCharge) / CHARA_CHARGE_MAX;
        row = ROW_SPECIAL;
    } else if (actionState == ACT_SUPER_CHARGE) {
        fraction = static_cast<float>(superCharge) / CHARA_CHARGE_MAX;
        row = superMax ? ROW_SUPER_MAX : ROW_SUPER;
    } else if (recoverPresses > 0) {
        fraction = reactionDuration != 0
                       ? static_cast<float>(reactionTimer) / static_cast<float>(reactionDuration)
                       : 1.0f;
        row = ROW_RECOVER;
    } else if (guarding) {
        fraction = guardGaugeMax != 0 ? guardGauge / guardGaugeMax : 0.0f;
        row = ROW_GUARD;
    }
    if (row < 0) return;

    const float x = headScreenPos[0];
    const float y = headScreenPos[1];
    if (fraction > 0 && gaugeSprite) {
        // The same width is used for corners and texels, so the bar is cut off, not squeezed: a
        // fraction of 0.5 shows 30 wide from the first 30 texels. Above 1 it stays at 60.
        const float w = GAUGE_WIDTH * std::min(fraction, 1.0f);
        gaugeSprite->SetCorners(0, 0, w, GAUGE_HEIGHT);
        gaugeSprite->SetUV(0, row, w, row + GAUGE_HEIGHT);
        gaugeSprite->Draw(x - 30, y - 14, 0);
    }
    // Drawn with an empty gauge too, as when the super charge stands at 0.
    if (gaugeFrameSprite) gaugeFrameSprite->Draw(x, y - 10, 0);
}

void CChara::DrawMarker() {
    if (knockedOut || !markerSprite) return;
    // Clamping keeps the marker in its area when the fighter leaves it: a head at x = -50 puts the
    // marker at 24. It aims 32 above the head, so a head at y = 100 gives 68, which becomes 88.
    const float x = std::clamp(headScreenPos[0], MARKER_LEFT, MARKER_RIGHT);
    const float y = std::clamp(headScreenPos[1] - 32, MARKER_TOP, MARKER_BOTTOM);
    markerSprite->DrawCell(x, y, 0, false);
    if (g_teamMode && teamIconSprite) {
        teamIconSprite->SetCell(team);
        teamIconSprite->DrawCell(x + 12, y + 10, 0, false);
    }
}

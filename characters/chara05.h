// Character 05: a single-hit strong attack, a special that raises a row of
// ground blasts marching away, and a super whose grab catches the nearest
// enemy, leaps, slams it down and then raises columns from below the stage
// while the fighter soars.
#pragma once

#include "world/chara.h"

// Phases of the super (superPhase).
enum Chara05SuperPhase {
    CHARA05_REACH = 0,     // the grab flies at the target
    CHARA05_RISE = 1,      // a fighter is caught and carried up
    CHARA05_FALL = 2,      // carried down until solid ground
    CHARA05_COLUMNS = 3,   // columns rise while the fighter soars
    CHARA05_RECOVERY = 4,  // turning body under gravity, then the action ends
};

// Texture slots of the character's own sheets.
constexpr int C05_TEXTURE_BLAST = 5;   // 3.png
constexpr int C05_TEXTURE_COLUMN = 6;  // 4.png

class CChara05 : public CChara {
public:
    CChara05();
    ~CChara05() override;

    // Carried victims follow the fighter after it has moved.
    void PostUpdate() override;
    bool UsesGravity() const override;
    bool IsSolid() const override;
    bool CanPickUp() const override;
    bool UsesFloor() const override;
    void LoadGraphics() override;
    void DrawOverlay() override;
    void SelectCell() override;
    bool CanWalk() const override;
    bool CanJump() const override;
    void StrongAttackStart() override;
    void SpecialStart() override;
    void SpecialUpdate() override;
    void SuperStart() override;
    void SuperUpdate() override;
    void SuperMaxStart() override;
    void SuperMaxUpdate() override;
    // Presses during the carry make the held fighters' hold last longer.
    void OnThrowButton() override;
    void SelectIntroCell() override;
    void SelectWinCell() override;

    // The catch failed or was lost: the grab goes and the recovery begins.
    void GiveUpGrab();

    int superPhase = CHARA05_REACH;
    int blastCount = 0;  // blasts of the running special

private:
    // Super phases 1 and 2 with a grab object.
    bool CarryingInSuper() const;
    void Reach();
    void Rise();
    void Fall();
    // The shock hit and its red smoke, rings, sound and shake.
    void Slam();
    void RaiseColumns();
    // A rectangle of 2.png beside the body: the corners flip with the facing,
    // the texels do not.
    void DrawBeside(float z, float left, float top, float right, float bottom, float x0, float y0,
                    float x1, float y1);
    void DrawPoses();
    // The state's own rectangles; false when the state has none.
    bool DrawStateRects();
};

// Character 04: a slow two-hit strong attack, a beam that grows forward for
// the special, and a super that closes in on the nearest enemy with a rhythm
// of hits that quickens, then rises away (or, at full charge, dives, comes
// back up and raises a pillar).
#pragma once

#include <memory>

#include "world/chara.h"

class CD3Dsprite3D;

// Phases of the super (superPhase).
enum Chara04SuperPhase {
    C04_RHYTHM = 0,
    C04_RISE = 1,      // normal super
    C04_DIVE = 2,      // full charge
    C04_RISE_MAX = 3,  // full charge
    C04_PILLAR = 4,    // full charge: the pause while the pillar goes up
    C04_RECOVERY = 5,
};

// Texture slots of the character's own sheets.
constexpr int C04_TEXTURE_BEAM = 5;    // 3.png
constexpr int C04_TEXTURE_MUZZLE = 6;  // 4.png
constexpr int C04_TEXTURE_TIP = 7;     // 5.png
constexpr int C04_TEXTURE_PILLAR = 8;  // 6.png

class CChara04 : public CChara {
public:
    CChara04();
    ~CChara04() override;

    bool UsesGravity() const override;
    bool IsSolid() const override;
    bool CanPickUp() const override;
    bool UsesFloor() const override;

    void LoadGraphics() override;
    void DrawOverlay() override;
    void DrawExtra() override;
    void SelectCell() override;
    bool CanWalk() const override;
    bool CanJump() const override;
    void StrongAttackStart() override;
    void StrongAttackUpdate() override;
    void SpecialStart() override;
    void SpecialUpdate() override;
    void SuperStart() override;
    void SuperUpdate() override;
    void SuperMaxStart() override;
    void SuperMaxUpdate() override;
    void SelectIntroCell() override;
    void SelectWinCell() override;

    // Forces the locked facing and takes the next beat when it is due; true
    // when a beat was taken this frame.
    bool RhythmStep();

    std::unique_ptr<CD3Dsprite3D> beamQuad;
    std::unique_ptr<CD3Dsprite3D> muzzleQuad;
    std::unique_ptr<CD3Dsprite3D> tipQuad;
    float beamTarget = 0;
    float beamLength = 0;
    int superPhase = C04_RHYTHM;
    int lockedFacing = DIR_RIGHT;
    int rhythmPhase = 0;     // 0 and 1 hit beats, 2 and 3 rest beats
    int rhythmInterval = 0;  // frames from one beat to the next
    int stepTarget = 0;      // rest beats after which the rhythm ends
    bool winPoseShown = false;  // the body shows the victory pose this frame

private:
    float Forward(float distance) const;
    void Recover(int extraFrames);
    void RaisePillar();
};

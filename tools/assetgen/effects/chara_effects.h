// The cell painters of the characters' own effect sheets, one file per
// character (character 07's chain pictures in a file of their own).
#pragma once

#include "tools/assetgen/effects/effect_sheet.h"
#include "tools/assetgen/fighter/fighter_render.h"

namespace art {

// 01: the falling star shard of the special; the diving figure of the
// super (full: of the full-charge super) drawn in the character's design.
void PaintStarDrop(const CellCanvas& c);
void PaintDiveFigure(const CellCanvas& c, const fighter::Character& who, bool full);

// 02: the gale streak ahead of a dash, the light shots, the rush trail and
// the great wave.
void PaintDashStreak(const CellCanvas& c);
void PaintLightShot(const CellCanvas& c);
void PaintGaleWave(const CellCanvas& c);

// 03: the flame aura of the charge (a loop), the trail of the roll.
void PaintChargeAura(const CellCanvas& c);
void PaintRollTrail(const CellCanvas& c);

// 04: the beam band, its muzzle flash and tip, the pillar of light.
void PaintBeam(const CellCanvas& c);
void PaintMuzzleFlash(const CellCanvas& c);
void PaintBeamTip(const CellCanvas& c);
void PaintLightPillar(const CellCanvas& c);

// 05: the ground blast's four steps, the rock column.
void PaintGroundBlast(const CellCanvas& c);
void PaintRockColumn(const CellCanvas& c);

// 06: confetti, the firework blast's steps, the bomb.
void PaintConfetti(const CellCanvas& c);
void PaintFireworkBlast(const CellCanvas& c);
void PaintFireworkBomb(const CellCanvas& c);

// 07: sparkles, fireballs and their trailing glows, sparks by colour row.
void PaintSparkle(const CellCanvas& c);
void PaintFireball(const CellCanvas& c);
void PaintFireballGlow(const CellCanvas& c);
void PaintSpark(const CellCanvas& c);
// 07's chain: links, the hold over a caught body, the burst steps.
void PaintChainLink(const CellCanvas& c);
void PaintChainHold(const CellCanvas& c);
void PaintChainBurst(const CellCanvas& c);

// 08: small and big rocks, the tall and the wide stone punch.
void PaintSmallRock(const CellCanvas& c);
void PaintBigRock(const CellCanvas& c);
void PaintTallPunch(const CellCanvas& c);
void PaintWidePunch(const CellCanvas& c);

}  // namespace art

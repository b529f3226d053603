// What the character classes share: the strong hit built from the character
// record, body hits from the attack table, the turning body of a super's
// recovery, landing on solid ground, quads on the fighter's texture slots,
// and the effects, sounds and shakes the moves make.
#pragma once

#include <memory>

#include "app/bank_ids.h"
#include "world/chara.h"

class CAttackObject;
class CD3Dsprite3D;
class CGameObject;

// How a character's strong hit scales the record's values and what it does.
struct StrongHitForm {
    float damageScale;    // damage and reaction time are truncated after scaling
    float forceScale;
    float reactionScale;
    int guardDamage;
    int knockMode;        // KnockbackMode
    int reaction;         // ReactionState given to the victim
};

// The strong hit from the fighter's character record, guardable and attached,
// made the current attack. Null when there is no record or the registry
// refused it.
CAttackObject* MakeStrongHit(CChara* fighter, const StrongHitForm& form);

// A body hit of attack record index with one box, made the current attack;
// null when the registry refused it.
CAttackObject* MakeBodyHit(CChara* fighter, float left, float top, float right, float bottom,
                           int attackIndex);

// Action state 22 or 23.
bool InSuper(const CChara* fighter);

// Body cell 10 spinning 40 degrees a frame of actionTimer, against the facing.
void ShowTurningBody(CChara* fighter);

// A falling fighter whose foot is in a solid cell is put on top of that cell;
// platforms do not stop it. False when it did not land (or without a stage).
bool LandOnSolidGround(CChara* fighter);

// The body box kept between the walls and margin short of the wall the
// fighter faces: first pushed off the left limit, then pulled back from the
// right one.
void ClampShortOfWallAhead(CChara* fighter, float margin);

// A new quad with corners relative to its draw position on the fighter's
// texture slot, cells of cellW x cellH texels, cell 0; the old quad goes.
void MakeCharaQuad(std::unique_ptr<CD3Dsprite3D>& quad, const CChara* fighter, int textureSlot,
                   float x1, float y1, float x2, float y2, int cellW, int cellH);
// A smooth quad without depth test centred on its draw position: one cell of
// 2 halfW x 2 halfH texels on the fighter's texture slot, cell 0.
std::unique_ptr<CD3Dsprite3D> MakeSmoothCellQuad(const CChara* fighter, int textureSlot, float halfW,
                                                 float halfH);
// Glowing pictures: no depth test and additive blending.
void SetGlowing(CD3Dsprite3D* quad);

// Cell a and a + 1 alternating every k ticks.
int AlternatingCell(int a, int k, int tick);

// Effects registered in the world; a full pool drops them.
// A ring of wave.png: tilt mode 0 takes the tilts, mode 1 draws random ones.
void SpawnRing(int tiltMode, float tiltX, float tiltY, float x, float y, float z, int lifetime,
               float maxScale, int r, int g, int b);
void SpawnSmoke(int spread, float angle, float startScale, float endScale, float speed,
                int lifetime, float x, float y, float z, int r, int g, int b);
void SpawnStar(int spread, float angle, float startScale, float endScale, float speed,
               int lifetime, float x, float y, float z, float radius, int rimR, int rimG,
               int rimB, int centerR, int centerG, int centerB);

// A 3D sound at the object's position and velocity, not looped.
void PlaySoundAt(int id, const CGameObject* at);

// Shakes of the world camera; nothing without one.
void ShakeCameraSmall(int frames);
void ShakeCameraMedium(int frames);
void ShakeCameraLarge(int frames);

// Shared building blocks of the characters' moves.
#include "characters/chara_pattern.h"

#include "app/game_data.h"
#include "app/resource_banks.h"
#include "battle/particles.h"
#include "battle/rings.h"
#include "platform/camera.h"
#include "platform/sprite.h"
#include "world/attack_object.h"
#include "world/stage_map.h"
#include "world/world_registry.h"

namespace {

// Star flashes and sparks of every strong hit.
constexpr int STRONG_STARS = 2;
constexpr int TURN_DEGREES_PER_FRAME = 40;
constexpr int TURNING_CELL = 10;

// Gives null both for an id outside the table and for a table entry that is itself null, so a
// caller needs only one test before reading the record.
const CCharaData* RecordOf(const CChara* fighter) {
    if (fighter->charaId < 0 || fighter->charaId >= CHARA_COUNT) return nullptr;
    return g_charaData[fighter->charaId];
}

}  // namespace

CAttackObject* MakeStrongHit(CChara* fighter, const StrongHitForm& form) {
    const CCharaData* record = RecordOf(fighter);
    // Without a record there is no new hit, but the previous one still ends,
    // as it would have on being replaced.
    if (!record) {
        // Passing null drops the fighter's current attack, so an old hit cannot stay active under
        // a move that failed to make its own.
        fighter->SetAttackObj(nullptr);
        return nullptr;
    }
    const DataBox& box = record->strongBox;
    // Damage and reaction time pass through float and back, which cuts the fraction: a
    // strongDamage of 25 with a damageScale of 1.5 gives 37.5 and is stored as 37. The force stays
    // a float, and strongDamageMin goes in unscaled whatever the form says.
    auto* hit = new CAttackObject(
        fighter, static_cast<float>(box.left), static_cast<float>(box.top),
        static_cast<float>(box.right), static_cast<float>(box.bottom),
        static_cast<int>(static_cast<float>(record->strongDamage) * form.damageScale),
        record->strongDamageMin, static_cast<float>(record->strongForce) * form.forceScale,
        static_cast<int>(static_cast<float>(record->strongReactionTime) * form.reactionScale),
        form.guardDamage, true, true, false, form.knockMode, form.reaction, 0, -1,
        record->strongHitSound, record->strongGuardSound, 0, 0, 0, 0, STRONG_STARS, 255, 255, 0,
        255, 255, 255, 255, 255, 0);
    fighter->SetAttackObj(hit);
    // The pointer is read back from the fighter instead of returning hit, because the new object
    // may have been refused. Callers must test the result before changing the attack further.
    return fighter->attackObj;
}

CAttackObject* MakeBodyHit(CChara* fighter, float left, float top, float right, float bottom,
                           int attackIndex) {
    fighter->SetAttackObj(new CAttackObject(fighter, left, top, right, bottom, attackIndex));
    return fighter->attackObj;
}

bool InSuper(const CChara* fighter) {
    return fighter->actionState == ACT_SUPER || fighter->actionState == ACT_SUPER_MAX;
}

void ShowTurningBody(CChara* fighter) {
    fighter->SetBodyCell(TURNING_CELL);
    // The angle is worked out from actionTimer and not added up, so a second call in the same
    // frame does not turn the body further. At timer 3 it is 120 degrees, used as -120 when facing
    // right; at timer 9 the turn is complete.
    float degrees = static_cast<float>(TURN_DEGREES_PER_FRAME * fighter->actionTimer);
    fighter->SetAngle(fighter->GetFacing() == DIR_RIGHT ? -degrees : degrees);
    fighter->rotateBody = 1;
}

// Vertical speed is not looked at here, so the caller decides when a landing may happen. Only the
// one cell under the fighter's x position is tested, not the full width of the box.
bool LandOnSolidGround(CChara* fighter) {
    if (!g_stageMap) return false;
    float foot = fighter->GetY() + fighter->GetBoxBottom();
    int column = static_cast<int>(fighter->GetX() / MAP_CELL_SIZE);
    // The conversion truncates towards zero, so a foot less than one cell below 0 still counts as
    // row 0.
    int row = static_cast<int>(foot / MAP_CELL_SIZE);
    if (g_stageMap->GetCell(column, row) != CELL_SOLID) return false;
    // Y grows upwards, so the top edge of a row is the start of the next one: a foot inside row 2
    // is set to 3 * MAP_CELL_SIZE. Subtracting the box bottom turns that foot height back into the
    // fighter's own position.
    fighter->pos[1] = static_cast<float>((row + 1) * MAP_CELL_SIZE) - fighter->GetBoxBottom();
    return true;
}

void ClampShortOfWallAhead(CChara* fighter, float margin) {
    const bool left = fighter->GetFacing() == DIR_LEFT;
    const float low = WALL_LEFT + (left ? margin : 0);
    const float high = WALL_RIGHT - (left ? 0 : margin);
    if (fighter->GetLeft() < low) fighter->pos[0] += low - fighter->GetLeft();
    // This runs after the push off the left limit, so the right limit has the last word if the box
    // cannot satisfy both.
    if (fighter->GetRight() > high) fighter->pos[0] -= fighter->GetRight() - high;
}

void MakeCharaQuad(std::unique_ptr<CD3Dsprite3D>& quad, const CChara* fighter, int textureSlot,
                   float x1, float y1, float x2, float y2, int cellW, int cellH) {
    // The old quad is destroyed before the new one is built. Assignment alone would keep both
    // alive for the length of the construction.
    quad.reset();
    quad = std::make_unique<CD3Dsprite3D>(x1, y1, x2, y2);
    quad->SetTexture(fighter->GetTexture(textureSlot));
    quad->SetCellSize(cellW, cellH);
    quad->SetCell(0);
}

std::unique_ptr<CD3Dsprite3D> MakeSmoothCellQuad(const CChara* fighter, int textureSlot, float halfW,
                                                 float halfH) {
    std::unique_ptr<CD3Dsprite3D> quad;
    // The sizes make one texel cover one unit: halves of 64 and 32 give corners (-64, 32) and (64,
    // -32) and a cell of 128 x 64. A fraction in the doubled size is cut off for the cell but kept
    // in the corners.
    MakeCharaQuad(quad, fighter, textureSlot, -halfW, halfH, halfW, -halfH, static_cast<int>(2 * halfW),
                  static_cast<int>(2 * halfH));
    quad->drawable->SetZEnable(false);
    quad->SetSmooth(true);
    return quad;
}

void SetGlowing(CD3Dsprite3D* quad) {
    quad->drawable->SetZEnable(false);
    quad->drawable->SetBlendAdd();
}

// With a = 4 and k = 3, ticks 0 to 2 give cell 4, ticks 3 to 5 give 5, and tick 6 is back at 4. k
// must not be zero, and tick must not be negative or the remainder could lead to a - 1.
int AlternatingCell(int a, int k, int tick) { return a + (tick / k) % 2; }

void SpawnRing(int tiltMode, float tiltX, float tiltY, float x, float y, float z, int lifetime,
               float maxScale, int r, int g, int b) {
    RegisterObject(std::make_unique<CEffectRing>(tiltMode, 0, tiltX, tiltY, x, y, z, lifetime, maxScale,
                                   nullptr, r, g, b, 255, GetTexture(TEX_RING), 0, 0, 0));
}

void SpawnSmoke(int spread, float angle, float startScale, float endScale, float speed,
                int lifetime, float x, float y, float z, int r, int g, int b) {
    RegisterObject(
        CreateSmoke(spread, angle, startScale, endScale, speed, lifetime, x, y, z, r, g, b));
}

void SpawnStar(int spread, float angle, float startScale, float endScale, float speed,
               int lifetime, float x, float y, float z, float radius, int rimR, int rimG,
               int rimB, int centerR, int centerG, int centerB) {
    RegisterObject(std::make_unique<CEffectStar>(spread, angle, startScale, endScale, speed, lifetime, x, y, z,
                                   radius, rimR, rimG, rimB, centerR, centerG, centerB));
}

void PlaySoundAt(int id, const CGameObject* at) {
    // Position and velocity are read once and passed as plain numbers, so the sound does not
    // follow the object afterwards. The object must not be null.
    PlaySound3D(id, at->GetX(), at->GetY(), at->GetZ(), at->GetVX(), at->GetVY(), 0, false);
}

void ShakeCameraSmall(int frames) {
    if (g_camera) g_camera->ShakeSmall(frames);
}

void ShakeCameraMedium(int frames) {
    if (g_camera) g_camera->ShakeMedium(frames);
}

void ShakeCameraLarge(int frames) {
    if (g_camera) g_camera->ShakeLarge(frames);
}

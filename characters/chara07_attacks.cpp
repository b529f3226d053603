// Character 07's fireball, chains with their links, and sparks.
#include "characters/chara07_attacks.h"

#include <algorithm>
#include <cmath>

#include "app/bank_ids.h"
#include "app/random.h"
#include "characters/chara07.h"
#include "characters/chara_pattern.h"
#include "platform/d3d_object.h"
#include "platform/sprite.h"
#include "app/resource_banks.h"
#include "world/actor.h"
#include "world/stage_map.h"
#include "world/world_registry.h"

namespace {

constexpr int FIREBALL_ATTACK = 22;  // + kind
constexpr int CHAIN_ATTACK = 26;
constexpr int DETONATION_ATTACK = 28;
constexpr int FIREBALL_RING_AGE = 20;
// The timer is raised before the test, so a pass comes on every tenth call: after a reset to 0 the
// count must reach 10. The link period works alike, giving one new link per five calls.
constexpr int CHAIN_DAMAGE_PERIOD = 9;   // a pass when the timer exceeds it
constexpr int CHAIN_LINK_PERIOD = 4;
constexpr int DAMAGE_SHOW_FRAMES = 120;
constexpr int DETONATION_SPARKS = 10;
constexpr int SPARK_ROW_DETONATION = 4;
constexpr float SPARK_HALF_SIZE = 16;
constexpr float PI = 3.14159265358979f;

float Cos(float degrees) { return std::cos(degrees * PI / 180); }
float Sin(float degrees) { return std::sin(degrees * PI / 180); }
float Side(const CGameObject* object) { return object->GetFacing() == DIR_LEFT ? -1.0f : 1.0f; }

}  // namespace

// ---- Fireball.

CChara07Fireball::CChara07Fireball(CChara07* newFighter) : fighter(newFighter) {
    // The generator's maximum gives kind 4, which reads the chain's record.
    kind = static_cast<int>(RandomRange(0, 4));
    LoadParams(fighter, FIREBALL_ATTACK + kind);
    MakeCharaQuad(sprite, fighter, C07_TEXTURE_FIREBALL, -32, 32, 32, -32, 32, 32);
    sprite->SetCell(kind);
    MakeCharaQuad(glowSprite, fighter, C07_TEXTURE_GLOW, -128, 128, 128, -128, 128, 128);
    // Glow cells go two to a kind, so kind 3 shows glow cell 6.
    glowSprite->SetCell(2 * kind);
    SetGlowing(glowSprite.get());
    glowSprite->SetSmooth(true);
    SetSingleBox(-32, 32, 32, -32);
    const float side = Side(fighter);
    // The left range mirrors the right one about the vertical (180 + 30 = 210, 180 + 60 = 240). At
    // -30 degrees the velocity is about (13.9, -8), and the speed is 16 at any angle.
    const float degrees = side > 0 ? RandomRange(-60, -30) : RandomRange(210, 240);
    SetVX(16 * Cos(degrees));
    SetVY(16 * Sin(degrees));
    // Copied at launch, so the ring and the glow stay on the side of the shot even if the fighter
    // turns round later.
    facing = fighter->GetFacing();
    SetPos(fighter->GetX() + 32 * side, fighter->GetY() - 10, 0);
}

CChara07Fireball::~CChara07Fireball() = default;

void CChara07Fireball::Behave() {
    // OnHitLanded kills the fireball, so this test keeps a spent one from bursting or ageing
    // again.
    if (IsDead()) return;
    if (g_stageMap && g_stageMap->GetCell(static_cast<int>(GetX() / MAP_CELL_SIZE),
                                          static_cast<int>(GetY() / MAP_CELL_SIZE)) == CELL_SOLID) {
        SmokeEffect(GetX(), GetY(), 0);
        OnHitLanded();
        return;
    }
    // The count stops at 20, so the ring appears once, on the twentieth call the fireball lives
    // through, and never again.
    if (age < FIREBALL_RING_AGE && ++age == FIREBALL_RING_AGE) {
        const float side = Side(this);
        SpawnRing(0, 45 * side, 45, GetX(), GetY(), GetZ(), 30, 800, 32, 32, 32);
    }
}

// Runs for a wall as well, called from Behave. The sparks need the fighter's texture and are
// skipped without one, but the shake and the kill still happen. The kind doubles as the spark row.
void CChara07Fireball::OnHitLanded() {
    if (fighter) SpawnChara07Sparks(fighter, 5, false, GetX(), GetY(), kind);
    ShakeCameraSmall(50);
    Kill();
}

void CChara07Fireball::DrawLate() {
    const float side = Side(this);
    // The glow sits 48 units behind and above the ball, opposite to its flight down and forward,
    // and is mirrored with the facing while the ball is not.
    if (glowSprite) glowSprite->DrawCell(GetX() - 48 * side, GetY() + 48, 0, side < 0);
    if (sprite) sprite->DrawCell(GetX(), GetY(), 0, false);
}

// ---- Spark.

CChara07Spark::CChara07Spark(CChara07* fighter, bool relative, float dx, float dy, int row,
                             float h) {
    quad = std::make_unique<CD3Dsprite3D>(-h, h, h, -h);
    quad->SetTexture(fighter->GetTexture(C07_TEXTURE_SPARK));
    quad->SetNormal(0, 1, 0);
    quad->SetRGB(255, 255, 255);
    quad->drawable->SetZEnable(false);
    quad->SetCellSize(32, 32);
    // Each row of the sheet holds 8 cells, so row 4 starts at cell 32.
    quad->SetCell(static_cast<int>(RandomRange(0, 8)) + 8 * row);
    // Only the horizontal offset is mirrored by the facing; dy is added as it stands.
    const float x = relative ? fighter->GetX() + dx * Side(fighter) : dx;
    const float y = relative ? fighter->GetY() + dy : dy;
    const float speed = RandomRange(2, 5);
    const int life = static_cast<int>(RandomRange(40, 70));
    Launch(0, 0, 1, 4, speed, life, x, y, 0);
}

void CChara07Spark::Behave() {
    CEffectParticle::Behave();
    // Any alpha of 0.25 or more shows as full and 0.1 shows as 0.4. The base must run first, since
    // it is the alpha it leaves that gets scaled.
    alpha = std::min(1.0f, 4 * alpha);
}

// The fighter must not be null: every spark takes its texture from it, even when the position is
// absolute.
void SpawnChara07Sparks(CChara07* fighter, int count, bool relative, float dx, float dy,
                        int row) {
    for (int i = 0; i < count; ++i) {
        RegisterObject(std::make_unique<CChara07Spark>(fighter, relative, dx, dy, row, SPARK_HALF_SIZE));
    }
}

// ---- Chain link.

CChara07ChainLink::CChara07ChainLink(CChara07* fighter, CChara07ChainLink* previous)
    : prev(previous) {
    // The first link starts 64 units from the fighter, within 45 degrees of straight ahead in
    // ACT_SUPER and in any direction otherwise.
    if (!previous) {
        if (fighter->actionState == ACT_SUPER) {
            angle = fighter->GetFacing() == DIR_LEFT ? RandomRange(135, 225) : RandomRange(-45, 45);
        } else {
            angle = RandomRange(0, 360);
        }
        x = fighter->GetX() + 64 * Cos(angle);
        y = fighter->GetY() + 64 * Sin(angle);
    } else {
        angle = previous->angle + RandomRange(-15, 15);
        // Half the step runs along the old link's angle and half along the new one, so the two
        // meet at a joint. From a link at (0, 0) with angle 0, a bend of 15 degrees puts the next
        // at about (31.5, 4.1).
        x = previous->x + 16 * Cos(previous->angle) + 16 * Cos(angle);
        y = previous->y + 16 * Sin(previous->angle) + 16 * Sin(angle);
    }
    // One turn is enough: a first angle lies between -45 and 360, and a later one is at most 15
    // degrees outside an already wrapped angle. So -10 becomes 350.
    if (angle < 0) {
        angle += 360;
    } else if (angle >= 360) {
        angle -= 360;
    }
    MakeCharaQuad(sprite, fighter, C07_TEXTURE_LINK, -32, 64, 32, -64, 32, 64);
    sprite->SetCell(static_cast<int>(RandomRange(0, 4)));
}

CChara07ChainLink::~CChara07ChainLink() = default;

void CChara07ChainLink::Draw() {
    if (!sprite) return;
    if (sprite->drawable) sprite->drawable->RotateZ(angle);
    sprite->DrawCell(x, y, 0, false);
}

// ---- Chain.

CChara07Chain::CChara07Chain(CChara07* newFighter) : fighter(newFighter) {
    owner = fighter;
    LoadParams(fighter, CHAIN_ATTACK);
    unlinkOnRelease = 0;
    releaseOnSeparate = 0;
    // WasMadeInSuper later compares this with 8, so changing the super's length also means
    // changing that test.
    maxLinks = fighter->actionState == ACT_SUPER ? 8 : 6;
    SetPos(fighter->GetX(), fighter->GetY(), fighter->GetZ());
    // Room for all the links is taken now, because Behave writes boxes by link index without
    // growing the array.
    AllocBoxes(maxLinks);
    boxCount = 0;  // a box joins the hits with its link
    MakeCharaQuad(holdSprite, fighter, C07_TEXTURE_HOLD, -90, 80, 90, -80, 90, 80);
    MakeCharaQuad(burstSprite, fighter, C07_TEXTURE_BURST, -64, 64, 64, -64, 64, 64);
    // Stays set for the chain's whole life unless Detonate clears it.
    releaseOnDestroy = 1;
}

// The chain owns its links through the raw next pointers, so each next is read before its link is
// deleted. The fighter is told last, and only if it still exists.
CChara07Chain::~CChara07Chain() {
    CChara07ChainLink* link = firstLink;
    while (link) {
        CChara07ChainLink* next = link->next;
        delete link;
        link = next;
    }
    if (fighter) fighter->ForgetChain(this);
}

bool CChara07Chain::IsActive() const { return phase == 0; }

// The offsets record where the body stood relative to the chain at the catch; FollowVictims and
// Draw rebuild its position from them. A body the base refuses is neither measured nor shared.
bool CChara07Chain::AddVictim(CActor* victim) {
    if (!CHoldAttack::AddVictim(victim)) return false;
    if (CObjectLink* link = FindLink(victims, victim)) {
        link->offsetX = victim->GetX() - GetX();
        link->offsetY = victim->GetY() - GetY();
    }
    if (fighter) fighter->ShareVictim(victim);
    return true;
}

void CChara07Chain::ShareVictim(CActor* body) {
    // A body already listed keeps its entry, so a chain told of its own catch neither adds it
    // twice nor turns it inactive.
    if (HasVictim(body)) return;
    CObjectLink* link = PushLink(victims, body);
    link->active = 0;
    link->offsetX = body->GetX() - GetX();
    link->offsetY = body->GetY() - GetY();
}

// The catch only puts the body into the carried reaction; the HP loss comes from the timed passes
// in Behave. An 8-link chain passes 110, a 6-link one 90.
void CChara07Chain::ApplyHit(CActor* victim) {
    const int away = GetFacing() == DIR_LEFT ? DIR_RIGHT : DIR_LEFT;
    victim->TakeHit(0, 0, 0, REACT_CARRIED, away, WasMadeInSuper() ? 110 : 90, false, 0);
}

void CChara07Chain::FollowVictims() {
    for (CObjectLink* link = victims; link; link = link->next) {
        if (!link->active) continue;
        // The cast holds because both ways into the list here, AddVictim and ShareVictim, take a
        // CActor.
        auto* victim = static_cast<CActor*>(link->object);
        victim->pos[0] = GetX() + link->offsetX;
        victim->pos[1] = GetY() + link->offsetY;
        victim->SetReaction(REACT_CARRIED);
    }
}

void CChara07Chain::Behave() {
    // Once released, the chain neither grows nor hurts. The timer now drives the burst: from 0,
    // the cell becomes 1, 2 and 3 at counts 10, 20 and 30 and then stays at 3.
    if (phase != 0) {
        ++linkTimer;
        if (linkTimer % 10 == 0 && burstCell < 3) ++burstCell;
        return;
    }
    // Both timers start at 9999, so the first call already adds a link and resets the damage
    // count.
    if (++linkTimer > CHAIN_LINK_PERIOD) {
        linkTimer = 0;
        if (linkCount < maxLinks && fighter) {
            auto* link = new CChara07ChainLink(fighter, lastLink);
            if (lastLink) {
                lastLink->next = link;
            } else {
                firstLink = link;
            }
            lastLink = link;
            // Boxes are stored relative to the chain, links in world coordinates. The box is
            // filled in before boxCount rises to include it.
            boxes[linkCount].Set(this, link->x - GetX(), link->y - GetY(), -32, 32, 32, -32,
                                 false);
            ++linkCount;
            boxCount = linkCount;
        }
    }
    if (++damageTimer > CHAIN_DAMAGE_PERIOD) {
        for (CObjectLink* link = victims; link; link = link->next) {
            if (!link->active) continue;
            auto* victim = static_cast<CActor*>(link->object);
            // Rolled inside the loop, so each held body gets its own damage.
            const int d = RollDamage();
            victim->AddHP(-d);
            victim->OnDamaged(-d, DAMAGE_SHOW_FRAMES);
            HitEffect(victim->GetX(), victim->GetY(), 0);
            PlaySound3D(SOUND3D_CHAIN, GetX(), GetY(), GetZ(), 0, 0, 0, false);
        }
        damageTimer = 0;
    }
}

// Frees and strikes each body this chain holds. The new record is loaded before the loop so that
// the blows use it in place of the chain's own.
void CChara07Chain::Detonate() {
    releaseOnDestroy = 0;
    if (fighter) LoadParams(fighter, DETONATION_ATTACK);
    for (CObjectLink* link = victims; link; link = link->next) {
        if (!link->active) continue;
        auto* victim = static_cast<CActor*>(link->object);
        // The hold is dropped before the blow. The call below names the base class on purpose:
        // this class's ApplyHit would only set the carried reaction again.
        victim->holder = nullptr;
        CAttackObject::ApplyHit(victim);
        if (fighter) {
            SpawnChara07Sparks(fighter, DETONATION_SPARKS, false, victim->GetX(), victim->GetY(),
                               SPARK_ROW_DETONATION);
        }
        SpawnRing(1, 0, 0, victim->GetX(), victim->GetY(), 0, 100, 1500, 192, 0, 0);
    }
}

void CChara07Chain::Message(int code) {
    switch (code) {
    case C07_MSG_RELEASE:
        phase = 2;
        linkTimer = 0;
        burstCell = 0;
        break;
    case C07_MSG_DETONATE: Detonate(); break;
    case ATKMSG_FOLLOW: FollowVictims(); break;
    default: break;
    }
}

void CChara07Chain::Draw() {
    for (CChara07ChainLink* link = firstLink; link; link = link->next) link->Draw();
    for (CObjectLink* link = victims; link; link = link->next) {
        if (!link->active) continue;
        const float x = GetX() + link->offsetX;
        const float y = GetY() + link->offsetY;
        if (holdSprite) holdSprite->DrawCell(x, y, -0.05f, false);
        // burstCell is -1 until the release message, so the burst shows only after it. One sprite
        // serves all the bodies, each drawn at its own offset.
        if (burstCell >= 0 && burstSprite) {
            burstSprite->SetCell(burstCell);
            burstSprite->DrawCell(x, y, -0.1f, false);
        }
    }
}

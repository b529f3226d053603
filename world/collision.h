// The per-frame passes that make objects meet: attacks hitting bodies, bodies
// crashing into or pushing against bodies, fighters picking up items.
#pragma once

class CActor;
class CAttackObject;
class CChara;
class CGameObject;

// Overlap of two bodies' world edges, touching edges included.
bool BoxOverlap(const CActor* a, const CActor* b);
// One of the attack's boxes overlaps the body's box.
bool HitTestAttack(const CActor* body, const CAttackObject* attack);
// Lists the body as the attack's victim and applies the hit if it is new;
// never hits the attack's owner. True when the hit was applied.
bool TryHit(CActor* body, CAttackObject* attack);

// Every live, active attack against the live bodies of a table, in slot order.
void CollideAttacksBodies(CChara* const* bodies, int n);
void CollideAttacksBodies(CGameObject* const* bodies, int n);

// The crash of a knocked-flying body into another; true when it hit.
bool TryExtraHit(CActor* flyer, CActor* other);
// Two overlapping bodies: an extra hit either way, else a push apart.
void ResolveContact(CActor* a, CActor* b);

// Every overlapping pair of live bodies of two tables (each pair once when
// both are the same table).
void CollideBodies(CChara* const* listA, CChara* const* listB, int n, int m);
void CollideBodies(CChara* const* listA, CGameObject* const* listB, int n, int m);
void CollideBodies(CGameObject* const* listA, CGameObject* const* listB, int n, int m);

// A bottle's MP for the fighter, the bottle's pickup and its sound.
void PickUpItem(CChara* fighter, CActor* item);
// Standing fighters pick up the solid items they touch.
void CollideItems();

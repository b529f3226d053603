// Box edges relative to the owner, mirrored while it faces left.
#include "world/collision_box.h"

#include <cmath>

#include "world/game_object.h"

// Turns a box stored relative to its owner into edges in the world. Set stores the edges, offset
// and sizes; the getters then build in layers, from mirrored edge to edge plus offset to edge plus
// owner position. Facing and position are read from the owner on each call, so the box follows it
// without being set again.
bool CCollisionBox::Mirrored() const {
    return mirror && owner && owner->GetFacing() == DIR_LEFT;
}

// Mirroring negates and swaps the sides, keeping left below right: 10..50 becomes -50..-10.
float CCollisionBox::GetLeft() const { return Mirrored() ? -right : left; }
float CCollisionBox::GetTop() const { return top; }
float CCollisionBox::GetRight() const { return Mirrored() ? -left : right; }
float CCollisionBox::GetBottom() const { return bottom; }
float CCollisionBox::GetWidth() const { return width; }
float CCollisionBox::GetHeight() const { return height; }
float CCollisionBox::GetHalfWidth() const { return halfWidth; }
float CCollisionBox::GetHalfHeight() const { return halfHeight; }
float CCollisionBox::GetOffsetX() const { return Mirrored() ? -offsetX : offsetX; }
float CCollisionBox::GetOffsetY() const { return offsetY; }
float CCollisionBox::GetLocalLeft() const { return GetLeft() + GetOffsetX(); }
float CCollisionBox::GetLocalTop() const { return GetTop() + GetOffsetY(); }
float CCollisionBox::GetLocalRight() const { return GetRight() + GetOffsetX(); }
float CCollisionBox::GetLocalBottom() const { return GetBottom() + GetOffsetY(); }
float CCollisionBox::GetLeftAt(float x) const { return GetLocalLeft() + x; }
float CCollisionBox::GetTopAt(float y) const { return GetLocalTop() + y; }
float CCollisionBox::GetRightAt(float x) const { return GetLocalRight() + x; }
float CCollisionBox::GetBottomAt(float y) const { return GetLocalBottom() + y; }
// Without an owner the world getters answer 0, not the local edge.
float CCollisionBox::GetWorldLeft() const { return owner ? GetLeftAt(owner->GetX()) : 0; }
float CCollisionBox::GetWorldTop() const { return owner ? GetTopAt(owner->GetY()) : 0; }
float CCollisionBox::GetWorldRight() const { return owner ? GetRightAt(owner->GetX()) : 0; }
float CCollisionBox::GetWorldBottom() const { return owner ? GetBottomAt(owner->GetY()) : 0; }
float CCollisionBox::GetWorldX() const { return owner ? owner->GetX() + GetOffsetX() : 0; }
float CCollisionBox::GetWorldY() const { return owner ? owner->GetY() + GetOffsetY() : 0; }

CCollisionBox::WorldEdges CCollisionBox::GetWorldEdges() const {
    // The order here is left, right, top, bottom, unlike the parameters of Set.
    if (!IsPlain()) return {GetWorldLeft(), GetWorldRight(), GetWorldTop(), GetWorldBottom()};
    if (!owner) return {0, 0, 0, 0};
    const bool mirrored = mirror && owner->GetFacing() == DIR_LEFT;
    const float offset = mirrored ? -offsetX : offsetX;
    const float x = owner->GetX(), y = owner->GetY();
    // Adds edge, offset, then position, in the getters' order, so rounding agrees. With edges
    // 10..50, offset 5 and owner x 100, the span is 115..155, or 45..85 mirrored.
    return {((mirrored ? -right : left) + offset) + x, ((mirrored ? -left : right) + offset) + x,
            (top + offsetY) + y, (bottom + offsetY) + y};
}

// Any edge number other than 0, 1 or 2 means the bottom.
float CCollisionBox::GetEdgeMagnitudeOfDerived(int edge) const {
    switch (edge) {
    case 0: return std::fabs(GetLeft());
    case 1: return std::fabs(GetTop());
    case 2: return std::fabs(GetRight());
    default: return std::fabs(GetBottom());
    }
}

void CCollisionBox::Set(const CGameObject* newOwner, float newOffsetX, float newOffsetY,
                        float newLeft, float newTop, float newRight, float newBottom,
                        bool newMirror) {
    // Only the pointer is kept, so the owner must outlive its use here.
    owner = newOwner;
    offsetX = newOffsetX;
    offsetY = newOffsetY;
    left = newLeft;
    top = newTop;
    right = newRight;
    bottom = newBottom;
    mirror = newMirror ? 1 : 0;
    // Sizes are derived from the fields just stored, so a later direct change to an edge would
    // leave them stale.
    width = std::fabs(right - left);
    height = std::fabs(top - bottom);
    halfWidth = width / 2;
    halfHeight = height / 2;
}

// An axis-aligned box attached to an owner object, mirrored with its facing.
#pragma once

#include <cmath>
#include <typeinfo>

class CGameObject;

// Corners are relative to an origin offset from the owner's position; y is up.
// Every getter reads the owner through its virtual GetX, GetY and GetFacing,
// so the box of an attached attack follows the attack's owner.
class CCollisionBox {
public:
    CCollisionBox() = default;
    virtual ~CCollisionBox() = default;

    virtual float GetLeft() const;
    virtual float GetTop() const;
    virtual float GetRight() const;
    virtual float GetBottom() const;
    virtual float GetWidth() const;
    virtual float GetHeight() const;
    virtual float GetHalfWidth() const;
    virtual float GetHalfHeight() const;
    virtual float GetOffsetX() const;
    virtual float GetOffsetY() const;
    virtual float GetLocalLeft() const;
    virtual float GetLocalTop() const;
    virtual float GetLocalRight() const;
    virtual float GetLocalBottom() const;
    virtual float GetLeftAt(float x) const;
    virtual float GetWorldLeft() const;
    virtual float GetTopAt(float y) const;
    virtual float GetWorldTop() const;
    virtual float GetRightAt(float x) const;
    virtual float GetWorldRight() const;
    virtual float GetBottomAt(float y) const;
    virtual float GetWorldBottom() const;
    virtual float GetWorldX() const;
    virtual float GetWorldY() const;

    // The four world edges, as GetWorldLeft, GetWorldRight, GetWorldTop and
    // GetWorldBottom answer them, with the owner asked once: the hit pass
    // takes every attack box's edges several times a frame.
    struct WorldEdges {
        float left, right, top, bottom;
    };
    WorldEdges GetWorldEdges() const;
    // |GetLeft()|, |GetTop()|, |GetRight()| or |GetBottom()| for edge 0 to 3
    // (the rotated body box blends them); only left and right ask the owner.
    float GetEdgeMagnitude(int edge) const {
        if (!IsPlain()) return GetEdgeMagnitudeOfDerived(edge);
        switch (edge) {
        case 0: return std::fabs(Mirrored() ? -right : left);
        case 1: return std::fabs(top);
        case 2: return std::fabs(Mirrored() ? -left : right);
        default: return std::fabs(bottom);
        }
    }

    // Stores the values and derives the sizes.
    void Set(const CGameObject* owner, float offsetX, float offsetY, float left, float top,
             float right, float bottom, bool mirror);

    const CGameObject* owner = nullptr;  // not owned; may be absent
    float offsetX = 0;
    float offsetY = 0;
    unsigned char mirror = 0;  // flip x while the owner faces left
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    float width = 0;
    float height = 0;
    float halfWidth = 0;
    float halfHeight = 0;

private:
    bool Mirrored() const;
    // A box of a derived type may answer its getters its own way; it is asked
    // through them. A plain box computes the same values in the same order.
    bool IsPlain() const { return typeid(*this) == typeid(CCollisionBox); }
    float GetEdgeMagnitudeOfDerived(int edge) const;
};

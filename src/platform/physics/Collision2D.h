#pragma once
// What a solid contact hands to OnCollisionEnter2D: seen from the receiving object, `collider` and
// `gameObject` are the OTHER side and `otherCollider` is the receiver's own collider.

#include <array>

#include "platform/core/Math.h"

class Collider2D;
class GameObject;

struct Collision2D {
    /// Most touching shape pairs have one or two points.
    static constexpr int kMaxContacts = 2;

    Collider2D* collider = nullptr;                ///< the collider that was touched
    Collider2D* otherCollider = nullptr;           ///< the receiver's own collider
    GameObject* gameObject = nullptr;              ///< the object that was touched
    std::array<Vector2, kMaxContacts> contacts{};  ///< world points where the shapes meet
    int contactCount = 0;
    Vector2 normal{0.0f};  ///< world direction from the receiver towards the touched collider

    /// The i-th contact point; the first one (or the zero vector) when i is out of range.
    Vector2 GetContact(int i) const { return i >= 0 && i < contactCount ? contacts[size_t(i)] : contacts[0]; }
};

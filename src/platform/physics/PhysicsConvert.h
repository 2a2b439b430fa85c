#pragma once
// Conversions between the engine's vectors and Box2D's, the z angle of a rotation, and the
// collider a fixture belongs to.

#include <cmath>

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "platform/core/Math.h"

class Collider2D;

inline b2Vec2 ToB2(const Vector2& v) { return b2Vec2(v.x, v.y); }
inline Vector2 FromB2(const b2Vec2& v) { return Vector2(v.x, v.y); }

/// Angle in radians of the rotation's image of the x axis, seen in the xy plane.
inline float PlanarAngle(const Quaternion& q) {
    Vector3 r = q * Vector3(1.0f, 0.0f, 0.0f);
    return std::atan2(r.y, r.x);
}

/// The collider a fixture was made for (kept in the fixture's user data).
inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

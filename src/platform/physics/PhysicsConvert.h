#pragma once
// Conversions between the engine's vectors and Box2D's, and the z angle of a rotation.

#include <cmath>

#include <box2d/b2_math.h>

#include "platform/core/Math.h"

inline b2Vec2 ToB2(const Vector2& v) { return b2Vec2(v.x, v.y); }
inline Vector2 FromB2(const b2Vec2& v) { return Vector2(v.x, v.y); }

/// Angle in radians of the rotation's image of the x axis, seen in the xy plane.
inline float PlanarAngle(const Quaternion& q) {
    Vector3 r = q * Vector3(1.0f, 0.0f, 0.0f);
    return std::atan2(r.y, r.x);
}

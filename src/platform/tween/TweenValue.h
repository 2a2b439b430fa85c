/*
 * Converts typed values to and from the Vector4 a tween slot stores, filling unused components
 * with zero.
 */
#pragma once
// Every value type a tween animates, packed into and out of the pool's Vector4.

#include "platform/core/Math.h"

namespace TweenValue {

inline Vector4 Pack(float v) { return Vector4(v, 0.0f, 0.0f, 0.0f); }
inline Vector4 Pack(const Vector2& v) { return Vector4(v, 0.0f, 0.0f); }
inline Vector4 Pack(const Vector3& v) { return Vector4(v, 0.0f); }
inline Vector4 Pack(const Vector4& v) { return v; }
inline Vector4 Pack(const Quaternion& q) { return Vector4(q.x, q.y, q.z, q.w); }

// Has no general body, so a type without a specialization below fails to link.
template <typename T>
T Unpack(const Vector4& v);
template <>
inline float Unpack<float>(const Vector4& v) {
    return v.x;
}
template <>
inline Vector2 Unpack<Vector2>(const Vector4& v) {
    return Vector2(v);
}
template <>
inline Vector3 Unpack<Vector3>(const Vector4& v) {
    return Vector3(v);
}
template <>
inline Vector4 Unpack<Vector4>(const Vector4& v) {
    return v;
}
template <>
inline Quaternion Unpack<Quaternion>(const Vector4& v) {
    // The constructor takes w first, unlike the packed order x, y, z, w.
    return Quaternion(v.w, v.x, v.y, v.z);
}

}  // namespace TweenValue

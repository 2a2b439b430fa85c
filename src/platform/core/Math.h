#pragma once
// Vector, colour and rotation types of the engine, and the few helpers the game needs on them.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
/// RGBA, each channel 0..1.
using Color = glm::vec4;
using Quaternion = glm::quat;

namespace Math {
inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

/// Rotation from Euler angles in degrees, applied Z, then X, then Y (the usual game-engine order).
Quaternion Euler(float xDeg, float yDeg, float zDeg);
inline Quaternion Euler(const Vector3& deg) { return Euler(deg.x, deg.y, deg.z); }
/// Euler angles in degrees, each in [0, 360), inverse of Euler().
Vector3 EulerAngles(const Quaternion& q);
/// Rotation of `deg` degrees about `axis` (need not be normalised).
Quaternion AngleAxis(float deg, const Vector3& axis);
/// Step from `from` towards `to` by at most `maxDeg` degrees.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDeg);
float Angle(const Quaternion& a, const Quaternion& b);

inline float Lerp(float a, float b, float t) { return a + (b - a) * glm::clamp(t, 0.0f, 1.0f); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return glm::clamp(v, 0.0f, 1.0f); }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
/// A colour from 0..255 channels.
inline Color Rgba(int r, int g, int b, int a = 255) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }
/// Parses "#RRGGBB" or "#RRGGBBAA"; returns false on anything else.
bool ParseHexColor(const char* text, Color& out);
}  // namespace Math

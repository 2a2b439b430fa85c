/*
 * Converts rotations between quaternions and degrees, measures and limits the turn between two of
 * them, and reads hex colours.
 */
#include "platform/core/Math.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace Math {

Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    Quaternion qx = glm::angleAxis(xDeg * Deg2Rad, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(yDeg * Deg2Rad, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(zDeg * Deg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    // Rounding noise just below a full turn becomes 0: -0.0001 wraps to 359.9999 and then reads 0.
    if (d >= 359.9995f) d = 0;
    return d;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // Inverse of qy * qx * qz: the rotation matrix's third column and second row give the angles.
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis, so the whole turn goes
        // to y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion AngleAxis(float deg, const Vector3& axis) { return glm::angleAxis(deg * Deg2Rad, glm::normalize(axis)); }

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDeg) {
    float angle = Angle(from, to);
    // This also keeps the division below from dividing by zero.
    if (angle <= 0.0f) return to;
    float t = std::fmin(1.0f, maxDeg / angle);
    return glm::slerp(from, to, t);
}

bool ParseHexColor(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    // The length is checked because sscanf alone would accept trailing characters. `out` is
    // written only on success.
    size_t n = std::strlen(text + 1);
    unsigned r, g, b, a = 255;
    if (n == 6 && std::sscanf(text + 1, "%2x%2x%2x", &r, &g, &b) == 3) {
    } else if (n == 8 && std::sscanf(text + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4) {
    } else {
        return false;
    }
    out = Rgba(int(r), int(g), int(b), int(a));
    return true;
}

}  // namespace Math

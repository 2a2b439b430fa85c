#include "platform/tween/ShakeMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Random.h"
#include "platform/tween/Ease.h"

void ShakeMotion::Begin(const Vector3& strength, float duration, int vibrato, float randomness, bool fadeOut) {
    strength_ = strength;
    randomness_ = std::clamp(randomness, 0.0f, 180.0f);
    fadeOut_ = fadeOut;
    swings_ = std::max(2, Random::RoundToInt(double(std::max(0, vibrato)) * double(std::max(0.0f, duration))));
    swing_ = -1;
    from_ = to_ = direction_ = Vector3(0.0f);
}

Vector3 ShakeMotion::Sample(float t) {
    t = Math::Clamp01(t);
    int k = std::min(swings_ - 1, int(t * float(swings_)));
    while (swing_ < k) {
        ++swing_;
        from_ = to_;
        to_ = NextTarget();
    }
    float local = swing_ > k ? 0.0f : t * float(swings_) - float(k);
    // Each swing eases in and out so the direction changes without a jolt.
    return glm::mix(from_, to_, Easing::Evaluate(Ease::InOutQuad, local));
}

Vector3 ShakeMotion::NextTarget() {
    if (swing_ >= swings_ - 1) return Vector3(0.0f);  // the last swing comes home
    float amplitude = fadeOut_ ? 1.0f - float(swing_) / float(swings_ - 1) : 1.0f;
    return NextDirection() * strength_ * amplitude;
}

Vector3 ShakeMotion::NextDirection() {
    const float turn = Random::Range(-randomness_, randomness_) * Math::Deg2Rad;
    // A shake with a flat axis stays in the plane of the other two, so every swing shows.
    int flat = strength_.z == 0.0f ? 2 : strength_.y == 0.0f ? 1 : strength_.x == 0.0f ? 0 : -1;
    if (flat >= 0) {
        int a = flat == 0 ? 1 : 0, b = flat == 2 ? 1 : 2;
        float angle;
        if (swing_ == 0) {
            angle = Random::Range(0.0f, 2.0f * Math::Pi);
        } else {
            angle = std::atan2(direction_[b], direction_[a]) + Math::Pi + turn;
        }
        direction_ = Vector3(0.0f);
        direction_[a] = std::cos(angle);
        direction_[b] = std::sin(angle);
        return direction_;
    }
    // All three axes: a random direction first, then each swing turns back through a random
    // axis at right angles to the way back.
    Vector3 random(0.0f);
    float len = 0.0f;
    do {
        random = Vector3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        len = glm::length(random);
    } while (len < 0.01f || len > 1.0f);
    random /= len;
    if (swing_ == 0) return direction_ = random;
    Vector3 back = -direction_;
    Vector3 axis = glm::cross(back, random);
    if (glm::length(axis) < 1e-4f)
        axis = glm::cross(back, std::fabs(back.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0));
    direction_ = glm::normalize(glm::angleAxis(turn, glm::normalize(axis)) * back);
    return direction_;
}

/*
 * SetKeys sorts the keys and fills an empty list, so Evaluate can read both ends unchecked.
 */
#include "platform/render/Curve.h"

#include <algorithm>

Curve::Curve(std::initializer_list<Key> keys) { SetKeys(std::vector<Key>(keys)); }

void Curve::SetKeys(std::vector<Key> keys) {
    if (keys.empty()) keys.push_back({0.0f, 1.0f});
    // Stable, so keys sharing a time keep their given order and make a step; Evaluate at that time
    // returns the first one's value.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

float Curve::Evaluate(float time) const {
    if (time <= keys_.front().time) return keys_.front().value;
    for (size_t i = 1; i < keys_.size(); ++i) {
        const Key &a = keys_[i - 1], &b = keys_[i];
        if (time <= b.time) return Math::LerpUnclamped(a.value, b.value, Math::InverseLerp(a.time, b.time, time));
    }
    return keys_.back().value;
}

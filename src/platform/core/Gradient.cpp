/*
 * Samples colour ramps in which colour and alpha have separate keys, relying on the time order set
 * up in the constructor to find the two keys around a given time.
 */
#include "platform/core/Gradient.h"

#include <algorithm>

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)) {
    // The sort is stable, so keys that share a time keep the caller's order. Two inner keys at 0.5
    // make a hard step: earlier times blend towards the first, and 0.5 itself already gives the
    // second.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

Gradient Gradient::TwoColor(const Color& start, const Color& end, float alphaStart, float alphaEnd) {
    return Gradient({{0.0f, start}, {1.0f, end}}, {{0.0f, alphaStart}, {1.0f, alphaEnd}});
}

namespace {
// Linear blend between the two keys around t; `get` reads the blended quantity of a key.
template <class Key, class Value, class Get>
Value Blend(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // The returns above leave t strictly between the first and last times, so `next` is neither
    // begin nor end and `next - 1` is valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    float s = span <= 0.0f ? 1.0f : (t - a.time) / span;
    return get(a) + (get(b) - get(a)) * s;
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    Vector3 rgb = Blend(colorKeys_, t, Vector3(1.0f), [](const GradientColorKey& k) { return Vector3(k.color); });
    float alpha = Blend(alphaKeys_, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return Color(rgb, alpha);
}

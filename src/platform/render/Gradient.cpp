/*
 * Colour and alpha are sampled from separate key lists, so their keys need not share times.
 * SetKeys sorts both and fills empty ones, which Sample relies on, and Evaluate joins the two
 * results.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

namespace {

template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float time, Get get) {
    if (time <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            float t = Math::InverseLerp(keys[i - 1].time, keys[i].time, time);
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * t;
        }
    }
    return get(keys.back());
}

}  // namespace

Gradient::Gradient(std::initializer_list<ColorKey> colors, std::initializer_list<AlphaKey> alphas) {
    SetKeys(std::vector<ColorKey>(colors), std::vector<AlphaKey>(alphas));
}

void Gradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
    if (colors.empty()) colors.push_back({0.0f, Color(1.0f)});
    if (alphas.empty()) alphas.push_back({0.0f, 1.0f});
    std::stable_sort(colors.begin(), colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

Color Gradient::Evaluate(float time) const {
    Vector3 rgb = Sample<ColorKey, Vector3>(colors_, time, [](const ColorKey& k) { return Vector3(k.color); });
    float a = Sample<AlphaKey, float>(alphas_, time, [](const AlphaKey& k) { return k.alpha; });
    return Color(rgb, a);
}

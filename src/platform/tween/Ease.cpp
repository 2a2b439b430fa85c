#include "platform/tween/Ease.h"

#include <array>
#include <cmath>

namespace {
// Overshoot of the Back curves: about 10 % past the end value.
constexpr float kBack = 1.70158f;
// One elastic wobble every 0.3 of the duration, amplitude halving every 0.1.
constexpr float kElasticPeriod = 0.3f;

constexpr std::array<std::string_view, 9> kNames{"Linear",   "InQuad", "OutQuad", "InOutQuad", "InCubic",
                                                 "OutCubic", "InBack", "OutBack", "OutElastic"};
}  // namespace

namespace Easing {

float Evaluate(Ease ease, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float u = 1.0f - t;  // time left
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        // Back: a cubic that dips below 0 (In) or rises above 1 (Out) before settling.
        case Ease::InBack:
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack:
            return 1.0f - u * u * ((kBack + 1.0f) * u - kBack);
        case Ease::OutElastic: {
            if (t <= 0.0f || t >= 1.0f) return t;
            // A sine wave under an exponentially shrinking envelope, phased so it starts at 0.
            const float w = 2.0f * 3.14159265358979f / kElasticPeriod;
            return std::pow(2.0f, -10.0f * t) * std::sin((t - kElasticPeriod / 4.0f) * w) + 1.0f;
        }
    }
    return t;
}

std::optional<Ease> Parse(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return Ease(i);
    return std::nullopt;
}

std::string_view Name(Ease ease) {
    size_t i = size_t(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

}  // namespace Easing

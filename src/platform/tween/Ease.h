#pragma once
// Easing curves: each maps the normalised time t in [0, 1] to the animated fraction, 0 at t = 0
// and 1 at t = 1. The Back and Elastic curves leave [0, 1] in between (overshoot).

#include <optional>
#include <string_view>

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InBack, OutBack, OutElastic };

namespace Easing {
/// The curve's value at t (t is clamped to [0, 1]).
float Evaluate(Ease ease, float t);
/// The curve named exactly like the enumerator ("OutElastic"); empty for any other text.
std::optional<Ease> Parse(std::string_view name);
std::string_view Name(Ease ease);
}  // namespace Easing

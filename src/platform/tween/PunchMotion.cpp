/*
 * Computes a punch's offset fraction by easing between neighbouring turning points, with no stored
 * state.
 */
#include "platform/tween/PunchMotion.h"

#include <algorithm>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace {
// Turning point k of n swings: 0 at both ends, then +1, -e (n-1)/n, +(n-2)/n ... shrinking.
float Peak(int k, int swings, float elasticity) {
    if (k <= 0 || k > swings) return 0.0f;
    // With 4 swings and elasticity 0.5 the peaks are 1, -0.375, 0.5 and -0.125.
    float size = float(swings + 1 - k) / float(swings);
    return (k % 2 == 1) ? size : -size * elasticity;
}
}  // namespace

float PunchMotion::Factor(float t, int vibrato, float elasticity) {
    const int swings = std::max(1, vibrato);
    const int segments = swings + 1;
    elasticity = Math::Clamp01(elasticity);
    float x = Math::Clamp01(t) * float(segments);
    // At t = 1 the cap keeps the last segment, whose end is 0.
    int k = std::min(segments - 1, int(x));
    float a = Peak(k, swings, elasticity), b = Peak(k + 1, swings, elasticity);
    return a + (b - a) * Easing::Evaluate(Ease::InOutQuad, x - float(k));
}

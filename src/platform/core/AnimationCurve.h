#pragma once
// A float-to-float curve made of keyframes with tangents (cubic Hermite between keys), used for
// trail widths, tower spacing and gap curves. Outside the first and last key the curve is clamped.

#include <vector>

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   ///< slope arriving at the key (value units per time unit)
    float outTangent = 0.0f;  ///< slope leaving the key
    bool operator==(const CurveKey&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys are sorted by time on construction.
    explicit AnimationCurve(std::vector<CurveKey> keys);
    /// A curve through (time, value) points with flat (zero) tangents.
    static AnimationCurve Flat(std::initializer_list<std::pair<float, float>> points);
    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    /// Value at `t`; an empty curve gives 0, a one-key curve its value everywhere.
    float Evaluate(float t) const;

    const std::vector<CurveKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<CurveKey> keys_;
};

#pragma once
// A colour gradient over 0..1: colour keys and alpha keys blended linearly, clamped at the ends
// (trail colours, ghost trails).

#include <vector>

#include "platform/core/Math.h"

struct GradientColorKey {
    float time = 0.0f;
    Color color{1, 1, 1, 1};  ///< alpha of the colour keys is ignored; alpha keys give it
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float time = 0.0f;
    float alpha = 1.0f;
    bool operator==(const GradientAlphaKey&) const = default;
};

class Gradient {
public:
    Gradient() = default;
    /// Keys are sorted by time on construction.
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    /// Two colours from start to end, alpha from `alphaStart` to `alphaEnd`.
    static Gradient TwoColor(const Color& start, const Color& end, float alphaStart, float alphaEnd);

    /// RGBA at `t`; without colour keys white, without alpha keys opaque.
    Color Evaluate(float t) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

#pragma once
// A colour over a normalised time 0..1: colour keys give red, green and blue, alpha keys give
// the opacity, each joined by straight lines and held beyond their ends.

#include <initializer_list>
#include <vector>

#include "platform/core/Math.h"

class Gradient {
public:
    struct ColorKey {
        float time;
        Color color;  // its alpha is ignored
    };
    struct AlphaKey {
        float time;
        float alpha;
    };

    /// Opaque white.
    Gradient() : Gradient({{0.0f, Color(1.0f)}}, {{0.0f, 1.0f}}) {}
    Gradient(std::initializer_list<ColorKey> colors, std::initializer_list<AlphaKey> alphas);
    /// From `from` to `to`, alpha included.
    static Gradient Between(const Color& from, const Color& to) {
        return Gradient({{0.0f, from}, {1.0f, to}}, {{0.0f, from.a}, {1.0f, to.a}});
    }

    Color Evaluate(float time) const;
    void SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);

private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
};

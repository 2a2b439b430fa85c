#pragma once
// A value over a normalised time 0..1 given by keys and joined by straight lines; before the first
// key and after the last the end values hold. Used for trail widths and particle sizes.

#include <initializer_list>
#include <vector>

#include "platform/core/Math.h"

class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() : Curve({{0.0f, 1.0f}}) {}
    Curve(std::initializer_list<Key> keys);
    static Curve Constant(float value) { return Curve({{0.0f, value}}); }
    static Curve Linear(float from, float to) { return Curve({{0.0f, from}, {1.0f, to}}); }

    float Evaluate(float time) const;
    /// Keys in time order.
    const std::vector<Key>& keys() const { return keys_; }
    void SetKeys(std::vector<Key> keys);

private:
    std::vector<Key> keys_;
};

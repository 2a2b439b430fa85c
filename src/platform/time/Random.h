#pragma once
// The game's one random source (seedable with --seed) and the shared helpers built on it.

#include <cstdint>
#include <random>
#include <span>

class Random {
public:
    static void InitState(uint64_t seed);
    /// Uniform integer in [a, b): never yields b. When b <= a, yields a.
    static int Range(int a, int b);
    /// Uniform float in [a, b]: either end may come out.
    static float Range(float a, float b);
    /// Uniform float in [0, 1].
    static float value() { return Range(0.0f, 1.0f); }
    /// A point uniformly inside the unit circle.
    static void InsideUnitCircle(float& x, float& y);

    /// Weighted choice: draws an integer in [0, sum] (both ends), walks the weights in order and
    /// takes the first whose weight is at least the remaining draw, subtracting each weight passed.
    /// A draw of 0 takes the first entry. Returns -1 for an empty list.
    static int WeightedIndex(std::span<const int> weights);
    /// Chance test: passes when `value` >= a uniform integer in 0..99.
    static bool Chance(int value);
    /// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static int RoundToInt(double v);

    static std::mt19937_64& Engine();
};

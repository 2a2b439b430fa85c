#pragma once
// The game's one random source (seedable with --seed) and the shared helpers built on it.

#include <cstdint>
#include <random>
#include <span>

class Random {
public:
    /// The seed the source starts from when no --seed is given.
    static constexpr uint64_t kDefaultSeed = 0x6b6f7276616c656eULL;

    static void InitState(uint64_t seed);
    /// Uniform integer in [a, b): never yields b. When b <= a, yields a.
    static int Range(int a, int b);
    /// Uniform float in [a, b]: either end may come out.
    static float Range(float a, float b);
    /// Uniform float in [0, 1].
    static float value() { return Range(0.0f, 1.0f); }
    /// A point uniformly inside the unit circle.
    static void InsideUnitCircle(float& x, float& y);

    /// One weighted draw and what it was made of: the total weight and the number drawn.
    struct WeightedRoll {
        int index = -1;
        int64_t total = 0;
        int64_t draw = 0;
    };
    /// The game's one weighted choice: draws an integer in [0, total] (both ends) and takes
    /// WeightedPick of it. Negative weights count as 0. An empty list draws nothing (index -1).
    static WeightedRoll RollWeighted(std::span<const int> weights);
    /// RollWeighted's index alone.
    static int WeightedIndex(std::span<const int> weights) { return RollWeighted(weights).index; }
    /// The walk of a weighted choice: the first entry whose weight is at least what remains of
    /// `draw`, subtracting each weight passed (negative weights count as 0). A draw of 0 takes the
    /// first entry; a draw past the total takes the last.
    static int WeightedPick(std::span<const int> weights, int64_t draw);
    /// Chance test: passes when `value` >= a uniform integer in 0..99.
    static bool Chance(int value);
    /// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static int RoundToInt(double v);

    /// Uniform integer in [a, b) from a stream of its own, for the variant of a sound. Whether a
    /// sound is played can hang on the sound device's clock (a sound still playing is not started
    /// again), so its draws must never move the game's stream, or a run would not come out the
    /// same twice. InitState seeds it too.
    static int SoundRange(int a, int b);

    static std::mt19937_64& Engine();

private:
    static std::mt19937_64& SoundEngine();
};

/*
 * Keeps two generators, one for the game and one for sounds, and shapes their raw output into
 * ranges, points and weighted choices. Apart from SoundRange, the draws come from Engine, so
 * adding, dropping or reordering one changes all that follow under the same seed.
 */
#include "platform/time/Random.h"

#include <cmath>

std::mt19937_64& Random::Engine() {
    // Made on first use, so drawing before InitState works from the default seed.
    static std::mt19937_64 engine{kDefaultSeed};
    return engine;
}

namespace {
// Keeps the sound stream apart from the game's under one seed.
constexpr uint64_t kSoundStream = 0x736f756e64ULL;
}  // namespace

std::mt19937_64& Random::SoundEngine() {
    static std::mt19937_64 engine{kDefaultSeed ^ kSoundStream};
    return engine;
}

void Random::InitState(uint64_t seed) {
    Engine().seed(seed);
    SoundEngine().seed(seed ^ kSoundStream);
}

int Random::SoundRange(int a, int b) {
    if (b <= a) return a;
    std::uniform_int_distribution<int64_t> d(a, int64_t(b) - 1);
    return int(d(SoundEngine()));
}

int Random::Range(int a, int b) {
    // An empty range returns without drawing, so the stream does not move.
    if (b <= a) return a;
    std::uniform_int_distribution<int64_t> d(a, int64_t(b) - 1);
    return int(d(Engine()));
}

float Random::Range(float a, float b) {
    // 24 bits of uniform draw mapped onto [0, 1] with both ends reachable.
    uint64_t bits = Engine()() >> 40;
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    float u = float(bits) / float((1u << 24) - 1);
    return a + (b - a) * u;
}

void Random::InsideUnitCircle(float& x, float& y) {
    // Points in the square's corners are drawn again, so the number of draws varies.
    do {
        x = Range(-1.0f, 1.0f);
        y = Range(-1.0f, 1.0f);
    } while (x * x + y * y > 1.0f);
}

Random::WeightedRoll Random::RollWeighted(std::span<const int> weights) {
    WeightedRoll roll;
    if (weights.empty()) return roll;
    for (int w : weights) roll.total += w > 0 ? w : 0;
    std::uniform_int_distribution<int64_t> d(0, roll.total);
    roll.draw = d(Engine());
    roll.index = WeightedPick(weights, roll.draw);
    return roll;
}

int Random::WeightedPick(std::span<const int> weights, int64_t draw) {
    for (size_t i = 0; i < weights.size(); ++i) {
        const int w = weights[i] > 0 ? weights[i] : 0;
        // With weights {2, 3}, draws 0 to 2 take entry 0 and 3 to 5 take entry 1.
        if (w >= draw) return int(i);
        draw -= w;
    }
    return int(weights.size()) - 1;
}

bool Random::Chance(int value) { return value >= Range(0, 100); }

int Random::RoundToInt(double v) { return int(std::nearbyint(v)); }

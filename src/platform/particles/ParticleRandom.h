#pragma once
// Each particle system draws from its own small generator, so effects never shift the game's
// random draws (runs stay reproducible from their seed whatever is on screen).

#include <cstdint>

class ParticleRandom {
public:
    explicit ParticleRandom(uint64_t seed = 1) : state_(seed) {}
    void Seed(uint64_t seed) { state_ = seed; }

    /// Uniform in [0, 1).
    float Value() {
        state_ += 0x9e3779b97f4a7c15ULL;  // splitmix64
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return float(z >> 40) / float(1u << 24);
    }
    float Range(float a, float b) { return a + (b - a) * Value(); }

private:
    uint64_t state_;
};

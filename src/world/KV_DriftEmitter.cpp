#include "world/KV_DriftEmitter.h"

#include <algorithm>

#include "platform/time/Random.h"
#include "platform/time/Time.h"

void KV_DriftEmitter::Awake() { particles_.resize(size_t(std::max(0, maxParticles))); }

void KV_DriftEmitter::Update() { Simulate(Time::deltaTime()); }

void KV_DriftEmitter::Play() {
    if (particles_.size() != size_t(std::max(0, maxParticles))) particles_.resize(size_t(std::max(0, maxParticles)));
    playing_ = true;
    if (!prewarm || particleCount() > 0) return;
    // A few large steps are enough for pictures this slow.
    const float span = lifetime / std::max(simulationSpeed, 0.01f);
    for (int i = 0; i < 24; ++i) Simulate(span / 24.0f);
}

void KV_DriftEmitter::Stop(bool clear) {
    playing_ = false;
    emitDebt_ = 0.0f;
    if (clear) Clear();
}

void KV_DriftEmitter::Clear() {
    for (Particle& p : particles_) p.alive = false;
}

int KV_DriftEmitter::particleCount() const {
    return int(std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

void KV_DriftEmitter::Simulate(float seconds) {
    const float dt = seconds * simulationSpeed;
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        if (!p.alive) continue;
        p.age += dt;
        p.position += p.velocity * dt;
        if (p.age >= p.lifetime) p.alive = false;
    }
    if (!playing_) return;
    emitDebt_ += dt * std::max(emissionRate, 0.0f);
    while (emitDebt_ >= 1.0f) {
        emitDebt_ -= 1.0f;
        Emit();
    }
}

void KV_DriftEmitter::Emit() {
    auto free = std::find_if(particles_.begin(), particles_.end(), [](const Particle& p) { return !p.alive; });
    if (free == particles_.end()) return;  // pool full: this particle is skipped
    Particle& p = *free;
    p.alive = true;
    p.age = 0.0f;
    p.lifetime = lifetime * Random::Range(0.8f, 1.0f);
    p.position = {Random::Range(-spawnHalfExtents.x, spawnHalfExtents.x),
                  Random::Range(-spawnHalfExtents.y, spawnHalfExtents.y)};
    p.velocity = velocity + Vector2(Random::Range(-velocityJitter.x, velocityJitter.x),
                                    Random::Range(-velocityJitter.y, velocityJitter.y));
    p.size = startSize * Random::Range(1.0f - sizeVariation, 1.0f + sizeVariation);
    p.sprite = sprites.empty() ? 0 : Random::Range(0, int(sprites.size()));
}

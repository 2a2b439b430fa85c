/*
 * Keeps a fixed pool of drifting pictures and draws the live ones through a view drawer. Update
 * passes frame time to Simulate, which ages and moves the particles and, while playing, turns the
 * emission rate into calls to Emit. Play may run Simulate ahead so the layer starts populated.
 * Awake or Play must size the pool before anything can be emitted, and Draw runs only between
 * OnEnable and OnDisable.
 */
#include "world/KV_DriftEmitter.h"

#include <algorithm>

#include "platform/render/Sprites.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

void KV_DriftEmitter::Awake() { particles_.resize(size_t(std::max(0, maxParticles))); }

void KV_DriftEmitter::Update() { Simulate(Time::deltaTime()); }

// Resizing here picks up a maxParticles changed since Awake. Prewarming is skipped if a particle
// is still alive, so calling Play again doesn't add a second filling.
void KV_DriftEmitter::Play() {
    if (particles_.size() != size_t(std::max(0, maxParticles))) particles_.resize(size_t(std::max(0, maxParticles)));
    playing_ = true;
    if (!prewarm || particleCount() > 0) return;
    // A few large steps are enough for pictures this slow.
    const float span = lifetime / std::max(simulationSpeed, 0.01f);
    // Simulate multiplies by simulationSpeed again, so the steps add up to one lifetime at any
    // speed from 0.01 up. With lifetime 12 and speed 2, span is 6 and each step simulates 0.25 * 2
    // = 0.5 s.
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

// Ageing comes before emission, so a slot freed in this step can be reused at once. After Stop
// without clear, live particles still drift and expire here.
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
        // The debt is paid even if Emit finds no free slot, so a full pool builds no backlog. The
        // fraction left over carries into the next step.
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

void KV_DriftEmitter::OnEnable() {
    drawer_.Attach(sortingOrder, [this](SDL_Renderer* r) { Draw(r); });
}

void KV_DriftEmitter::OnDisable() { drawer_.Detach(); }

void KV_DriftEmitter::Draw(SDL_Renderer* renderer) const {
    if (sprites.empty()) return;
    const glm::mat4 m = transform().LocalToWorldMatrix();
    const bool mirrored = m[0][0] < 0.0f;
    const float pixels = KV_ViewDrawer::RenderScale(renderer);
    for (const Particle& p : particles_) {
        if (!p.alive) continue;
        // The index was drawn at birth; the modulo keeps it in range if the list has since become
        // shorter.
        const std::string& path = sprites[size_t(p.sprite) % sprites.size()];
        const Vector2 art = Sprites::ArtSize(path);
        if (art.x <= 0) continue;
        const float w = p.size * KV_ViewDrawer::kPixelsPerUnit, h = w * art.y / art.x;
        const glm::vec4 world = m * glm::vec4(p.position, 0.0f, 1.0f);
        const Vector2 c = KV_ViewDrawer::ToCanvas({world.x, world.y});
        // Fade in over the first part of the life and out over the last.
        const float life = std::max(p.lifetime, 0.01f);
        // With a life of 10 s the fade in takes 1.5 s and the fade out 2.5 s: at age 9 the result
        // is 1 / 2.5 = 0.4.
        const float fade = std::min({1.0f, p.age / (life * 0.15f), (life - p.age) / (life * 0.25f)});
        Color tint = startColor;
        tint.a *= opacity * std::max(fade, 0.0f);
        SDL_Texture* texture = Sprites::Get(renderer, path, int(std::ceil(w * pixels)), int(std::ceil(h * pixels)));
        KV_ViewDrawer::Blit(renderer, texture, {c.x - w * 0.5f, c.y - h * 0.5f, w, h}, tint, mirrored);
    }
}

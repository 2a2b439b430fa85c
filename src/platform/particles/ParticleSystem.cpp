/*
 * Runs a fixed-capacity pool whose live particles fill the first count_ slots. Update scales the
 * frame time for Simulate, which moves the existing particles, emits new ones and then reports
 * collisions. Drawing is separate: OnEnable registers Draw with the renderer, and Draw rebuilds
 * the mesh from the pool without changing the particles. Both paths, and Emit, refresh the cached
 * emitter frame before they use it.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/particles/ParticleTextures.h"
#include "platform/render/Camera.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

namespace {
constexpr float kGravity = 9.81f;
}

ParticleSystem::ParticleSystem(const ParticleSystemDef& def)
    : duration(def.duration),
      looping(def.looping),
      playOnStart(def.playOnStart),
      startLifetime(def.startLifetime),
      startSpeed(def.startSpeed),
      startSize(def.startSize),
      startRotation(def.startRotation),
      angularVelocity(def.angularVelocity),
      startColor(def.startColor),
      gravityModifier(def.gravityModifier),
      simulationSpeed(def.simulationSpeed),
      useUnscaledTime(def.useUnscaledTime),
      simulationSpace(def.simulationSpace),
      rateOverTime(def.rateOverTime),
      bursts(def.bursts),
      shape(def.shape),
      shapeRadius(def.shapeRadius),
      coneAngle(def.coneAngle),
      colorOverLifetime(def.colorOverLifetime),
      endColor(def.endColor),
      endSizeMultiplier(def.endSizeMultiplier),
      look(def.look),
      spriteSource(def.spriteSource),
      collision(def.collision),
      killOnCollision(def.killOnCollision),
      collideWithTriggers(def.collideWithTriggers),
      collisionTags(def.collisionTags),
      onParticleCollision(def.onParticleCollision),
      sortingOrder_(def.sortingOrder) {
    SetMaxParticles(def.maxParticles);
    // The odd multiplier keeps the seeds of different instance ids different, so copies of one
    // effect do not play in step.
    random_.Seed(InstanceId() * 0x2545f4914f6cdd1dULL);
}

ParticleSystem::ParticleSystem(int maxParticles) : ParticleSystem(ParticleSystemDef{.maxParticles = maxParticles}) {}

void ParticleSystem::SetMaxParticles(int capacity) {
    capacity = std::max(0, capacity);
    // Replacing the pool discards all live particles, so a capacity change also clears the effect.
    pool_.assign(size_t(capacity), Particle{});
    count_ = 0;
    collisions_.Reserve(capacity);
    mesh_.Reserve(capacity);
}

void ParticleSystem::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    // The order is handed over only at registration, so a registered drawer is removed and added
    // again; otherwise the next OnEnable picks the new order up.
    if (drawerId_) {
        OnDisable();
        OnEnable();
    }
}

// ---- control ---------------------------------------------------------------------------------------

void ParticleSystem::Play() {
    // Calling this while playing does not restart the cycle. Particles left from an earlier run
    // stay alive.
    if (playing_) return;
    playing_ = true;
    time_ = 0.0;
}

void ParticleSystem::Stop(ParticleStop behaviour) {
    playing_ = false;
    if (behaviour == ParticleStop::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() { count_ = 0; }

void ParticleSystem::Emit(int count) {
    // The emitter may have moved since the last step, and Spawn places world-space particles
    // through this frame.
    RefreshFrame();
    for (int i = 0; i < count && count_ < maxParticles(); ++i) Spawn(0.0f);
}

// ---- simulation ------------------------------------------------------------------------------------

Vector2 ParticleSystem::Frame2D::Turn(const Vector2& d) const {
    // Dividing by the axis lengths keeps the emitter's scale out of directions and speeds: with an
    // x axis of (2, 0), the vector (3, 0) stays (3, 0). A zero-length axis falls back to the world
    // axis instead of dividing by zero.
    float lx = glm::length(x), ly = glm::length(y);
    Vector2 ux = lx > 0.0f ? x / lx : Vector2(1, 0), uy = ly > 0.0f ? y / ly : Vector2(0, 1);
    return ux * d.x + uy * d.y;
}

void ParticleSystem::RefreshFrame() {
    glm::mat4 m = transform().LocalToWorldMatrix();
    // glm matrices are stored by column: column 3 is the translation, columns 0 and 1 the x and y
    // axes including scale.
    frame_.origin = Vector2(m[3].x, m[3].y);
    frame_.x = Vector2(m[0].x, m[0].y);
    frame_.y = Vector2(m[1].x, m[1].y);
}

Vector2 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSpace::World ? p.position : frame_.Point(p.position);
}

void ParticleSystem::Spawn(float preAge) {
    if (count_ >= maxParticles()) return;  // full: the newest is dropped, nothing grows
    float lifetime = Pick(startLifetime);
    if (!(lifetime > 0.0f) || preAge >= lifetime) return;
    Vector2 pos, dir;
    if (shape == ParticleShape::Circle) {
        float a = random_.Value() * 2.0f * Math::Pi;
        dir = Vector2(std::cos(a), std::sin(a));
        // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
        // radius, and that inner disc holds a quarter of the area.
        pos = dir * (shapeRadius * std::sqrt(random_.Value()));
    } else {
        float u = random_.Range(-1.0f, 1.0f);
        // With a radius, the direction fans out with the position: u = 0.5 and a cone angle of 30
        // give a spread of 15, a heading of 75 degrees. Without one, all start at the same point
        // and the angle needs its own draw.
        float spread = shapeRadius > 0.0f ? u * coneAngle : random_.Range(-coneAngle, coneAngle);
        float a = (90.0f - spread) * Math::Deg2Rad;
        dir = Vector2(std::cos(a), std::sin(a));
        pos = Vector2(u * shapeRadius, 0.0f);
    }
    // The slot may still hold a dead particle's values, so a field added to Particle has to be set
    // here too.
    Particle& p = pool_[size_t(count_++)];
    p.velocity = dir * Pick(startSpeed);
    p.position = pos;
    if (simulationSpace == ParticleSpace::World) {
        p.position = frame_.Point(pos);
        p.velocity = frame_.Turn(p.velocity);
    }
    p.age = 0.0f;
    p.lifetime = lifetime;
    p.size = Pick(startSize);
    p.rotation = Pick(startRotation);
    p.angularVelocity = Pick(angularVelocity);
    p.color = startColor.randomBetween ? glm::mix(startColor.a, startColor.b, random_.Value()) : startColor.a;
    // Unknown makes the first collision test also check whether the particle was born inside a
    // collider.
    p.inside = ParticleInside::Unknown;
    if (preAge > 0.0f) {
        // Emitted part-way through the step: it has already flown for a while.
        p.age = preAge;
        // This head start is a straight line; gravity and collision tests begin with the next
        // Integrate.
        p.position += p.velocity * preAge;
        p.rotation += p.angularVelocity * preAge;
    }
}

// Both times lie within one cycle, and `lag` is the part of the step that follows `to`. A
// particle's head start is therefore `lag` plus the time from its due moment to `to`.
void ParticleSystem::EmitOver(double from, double to, float lag) {
    if (rateOverTime > 0.0f && to > from) {
        // Particle k of the cycle is due at k / rate; the small slack absorbs float round-off in
        // the summed frame times, so 0.1 s steps at 30 per second make exactly 3 each.
        constexpr double kSlack = 1e-4;
        const double rate = rateOverTime;
        auto first = int64_t(std::floor(rate * from + kSlack));
        auto last = int64_t(std::floor(rate * to + kSlack));
        // The slack can admit a particle due just after `to`, hence the clamp to zero.
        for (int64_t k = first + 1; k <= last; ++k) Spawn(lag + float(std::max(0.0, to - double(k) / rate)));
    }
    // The interval includes its start and excludes its end, so a burst on the border of two steps
    // fires once.
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to)
            for (int k = 0; k < b.count; ++k) Spawn(lag + float(to - b.time));
}

// The last live particle fills the gap, so removal is constant-time but changes the order, and a
// loop must visit the same index again.
void ParticleSystem::RemoveAt(int index) {
    pool_[size_t(index)] = pool_[size_t(count_ - 1)];
    --count_;
}

void ParticleSystem::Integrate(float seconds) {
    Vector2 g(0.0f, -kGravity * gravityModifier);
    if (simulationSpace == ParticleSpace::Local) {
        // Gravity pulls down the screen whatever the emitter's turn.
        Vector2 ux = frame_.Turn(Vector2(1, 0)), uy = frame_.Turn(Vector2(0, 1));
        // Local velocities are turned when shown, so gravity is expressed in the emitter's axes.
        // Turned 90 degrees counter-clockwise, a pull of (0, -9.81) becomes (-9.81, 0) locally.
        g = Vector2(glm::dot(g, ux), glm::dot(g, uy));
    }
    const PhysicsWorld* world = collision ? &PhysicsWorld::Get() : nullptr;
    const ColliderFilter filter{collideWithTriggers, collisionTags};
    for (int i = 0; i < count_;) {
        Particle& p = pool_[size_t(i)];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            RemoveAt(i);
            continue;
        }
        Vector2 before = p.position;
        p.velocity += g * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
        if (world) {
            bool local = simulationSpace == ParticleSpace::Local;
            Vector2 from = local ? frame_.Point(before) : before;
            Vector2 to = local ? frame_.Point(p.position) : p.position;
            Vector2 velocity = local ? frame_.Turn(p.velocity) : p.velocity;
            // The test stands first because it must record the event and update `inside` even for
            // particles that survive the hit.
            if (collisions_.Test(*world, filter, from, to, velocity, p.inside) && killOnCollision) {
                RemoveAt(i);
                continue;
            }
        }
        ++i;
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0.0f)) return;
    RefreshFrame();
    collisions_.Clear();
    // Existing particles move before emission, since new ones already get their share of the step
    // as a head start and would otherwise age twice.
    Integrate(seconds);
    double remaining = seconds;
    // Each pass covers at most the rest of one cycle. With a 1 s cycle at 0.9, a 0.3 s step emits
    // over 0.9 to 1.0 with lag 0.2, then over 0 to 0.2 with lag 0.
    while (remaining > 0.0 && isEmitting()) {
        double end = std::min(time_ + remaining, double(CycleLength()));
        remaining -= end - time_;
        EmitOver(time_, end, float(std::max(0.0, remaining)));
        time_ = end;
        if (time_ < CycleLength() || !looping) break;
        time_ = 0.0;
    }
    // A one-shot system counts as playing until its last particle has died.
    if (playing_ && !looping && time_ >= CycleLength() && count_ == 0) playing_ = false;
    // Handlers run after all pool work, so one that emits or clears here cannot disturb the
    // particle loop.
    if (collisions_.eventCount() > 0) collisions_.Report(onParticleCollision);
}

// ---- component ---------------------------------------------------------------------------------------

void ParticleSystem::Start() {
    if (playOnStart) Play();
}

void ParticleSystem::Update() {
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Simulate(dt * simulationSpeed);
}

void ParticleSystem::OnEnable() {
    // The callback captures `this`, so it must be removed before the component goes away.
    drawerId_ = Renderer::Get().AddDrawer(DrawLayer::World, sortingOrder_, [this](SDL_Renderer* r) { Draw(r); });
}

void ParticleSystem::OnDisable() {
    if (!drawerId_) return;
    // At shutdown the runtime or renderer may already be gone; then only the id is reset.
    if (auto* renderer = Runtime::Exists() ? Runtime::Current().FindModule<Renderer>() : nullptr)
        renderer->RemoveDrawer(drawerId_);
    drawerId_ = 0;
}

void ParticleSystem::Draw(SDL_Renderer* renderer) {
    if (count_ == 0 || !renderer) return;
    RefreshFrame();
    const CameraView view = Camera::CurrentView();
    const float pixelsPerUnit = view.PixelsPerUnit();
    mesh_.Clear();
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[size_t(i)];
        // Spawn refuses non-positive lifetimes and Integrate removes particles at the end of
        // theirs, so t stays below 1.
        float t = p.age / p.lifetime;
        Color c = p.color;
        if (colorOverLifetime) c *= glm::mix(Color(1.0f), endColor, t);
        float size = p.size * Math::LerpUnclamped(1.0f, endSizeMultiplier, t);
        // Sizes are full widths in world units while the mesh takes half-widths in pixels: 0.5 at
        // 100 pixels per unit gives 25.
        mesh_.AddQuad(WorldToCanvas(view, WorldPosition(p)), size * 0.5f * pixelsPerUnit, p.rotation, c);
    }
    SDL_Texture* texture = look == ParticleLook::Sprite && spriteSource ? spriteSource(renderer) : nullptr;
    // The disc also stands in when the sprite source returns null.
    if (!texture) texture = ParticleTextures::Get().Disc(renderer);
    mesh_.Draw(renderer, texture);
}

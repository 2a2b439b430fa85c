#pragma once
// Collision of particles with the physics world's colliders: a particle's move during one step is
// a segment; the first accepted collider it enters (or the one it is found inside without having
// been inside before) makes one event. After the step the events are handed out grouped by the
// object hit, once per object, so several particles striking one royal in one step pay once.

#include <functional>
#include <span>
#include <vector>

#include "platform/particles/ParticleTypes.h"
#include "platform/physics/ColliderFilter.h"

class GameObject;
class PhysicsWorld;

class ParticleCollisions {
public:
    using Handler = std::function<void(GameObject& hit, std::span<const ParticleCollisionEvent> events)>;

    /// Sizes the event buffers for `capacity` particles (no growth while playing).
    void Reserve(int capacity);
    void Clear() { events_.clear(); }
    /// Tests one particle's move (world points) and updates its `inside` state. Returns true when
    /// the particle entered a collider during the move.
    bool Test(const PhysicsWorld& world, const ColliderFilter& filter, const Vector2& from, const Vector2& to,
              const Vector2& velocity, ParticleInside& inside);
    /// Calls `handler` once per object hit since Clear, in first-hit order, with that object's
    /// events; objects switched off or destroyed meanwhile (by an earlier handler) are skipped.
    void Report(const Handler& handler);
    int eventCount() const { return int(events_.size()); }

private:
    std::vector<ParticleCollisionEvent> events_;
    std::vector<ParticleCollisionEvent> group_;
};

#include "platform/particles/ParticleCollisions.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

void ParticleCollisions::Reserve(int capacity) {
    events_.reserve(size_t(capacity));
    group_.reserve(size_t(capacity));
}

bool ParticleCollisions::Test(const PhysicsWorld& world, const ColliderFilter& filter, const Vector2& from,
                              const Vector2& to, const Vector2& velocity, ParticleInside& inside) {
    RaycastHit2D hit;
    if (world.Linecast(from, to, hit, filter)) {
        events_.push_back({hit.collider, hit.point, velocity});
        inside = ParticleInside::Yes;
        return true;
    }
    // A particle known to be outside that crossed no outline is still outside: one ray is enough
    // for most particles. The others may have been born inside a collider, or be leaving one.
    if (inside == ParticleInside::No) return false;
    Collider2D* found = nullptr;
    bool isInside = world.OverlapPoint(to, std::span(&found, 1), filter) > 0;
    bool entered = isInside && inside == ParticleInside::Unknown;
    if (entered) events_.push_back({found, to, velocity});
    inside = isInside ? ParticleInside::Yes : ParticleInside::No;
    return entered;
}

void ParticleCollisions::Report(const Handler& handler) {
    for (size_t i = 0; i < events_.size(); ++i) {
        if (!events_[i].collider) continue;  // already handed out with its object
        GameObject* object = &events_[i].collider->gameObject();
        group_.clear();
        for (size_t j = i; j < events_.size(); ++j) {
            if (!events_[j].collider || &events_[j].collider->gameObject() != object) continue;
            if (events_[j].collider->isActiveAndEnabled()) group_.push_back(events_[j]);
            events_[j].collider = nullptr;
        }
        if (group_.empty() || object->IsDestroying() || !handler) continue;
        handler(*object, group_);
    }
    events_.clear();
}

#pragma once
// Box2D's contact listener for the one world. It only RECORDS what begins during a step (the world
// is locked then, and game code must not run inside it); PhysicsWorld dispatches the records after
// the step. It also keeps bodies that do not respond to contacts from being pushed.

#include <array>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collision2D.h"

class Collider2D;

/// One contact that began during the last step, seen from fixture A.
struct PendingContact {
    Ref<Collider2D> a, b;
    bool trigger = false;
    std::array<Vector2, Collision2D::kMaxContacts> points{};
    int pointCount = 0;
    Vector2 normal{0.0f};  ///< from a towards b
};

class ContactRecorder : public b2ContactListener {
public:
    ContactRecorder() { pending_.reserve(64); }

    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    std::vector<PendingContact>& pending() { return pending_; }

private:
    std::vector<PendingContact> pending_;
};

#pragma once
// The one 2D physics world (Box2D), an engine module: PhysicsWorld::Get().
//
// Each frame, in the physics phase: bodies are placed where their transforms are, the world steps
// by the frame's game time (nothing happens while that is 0, so a paused game takes no contacts),
// moving bodies write their poses back, and only then are the contacts that began during the step
// dispatched: OnCollisionEnter2D for solid pairs, OnTriggerEnter2D when either side is a trigger,
// on every enabled component of both objects, fixture A's object first, in the order the contacts
// began. A pair is skipped once either collider is disabled, deactivated or being destroyed, so a
// contact handled earlier in the same dispatch (a death that switches the dragon's collider off) can
// silence the ones after it.
//
// Queries read the bodies as of the last step or SyncTransforms(); colliders enabled since are
// placed where their object was at that moment. See Rigidbody2D.h for which pairs make contacts.

#include <memory>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/physics/ColliderFilter.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/PoseSource.h"

class b2Body;
class b2World;
class Collider2D;
class GameObject;
class Rigidbody2D;

/// The Box2D body of one object and what is attached to it.
struct PhysicsBody {
    b2Body* body = nullptr;
    Ref<GameObject> object;
    Ref<Rigidbody2D> rigidbody;
    std::vector<Collider2D*> colliders;  // attached ones; each detaches itself before it goes away
    Vector2 scale{1.0f};                 // world scale the shapes were built for
    Vector2 lastPosition{0.0f};          // pose last placed or written back
    float lastAngle = 0.0f;
    PoseSource source;  // the transforms lastPosition and lastAngle were last worked out from
    bool respondsToContacts = true;
};

/// The nearest collider a segment crosses.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{0.0f};
    Vector2 normal{0.0f};
    float fraction = 0.0f;  ///< 0 at the segment's start, 1 at its end
};

class PhysicsWorld : public RuntimeModule {
public:
    /// The current Runtime's PhysicsWorld (made on first use).
    static PhysicsWorld& Get() { return Runtime::Current().Module<PhysicsWorld>(); }

    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;

    void RunPhase(FramePhase phase) override;
    /// Sync, step by `seconds` of game time and dispatch (what the physics phase does each frame).
    void Step(float seconds);
    /// Places every body where its transform is now (also rebuilding shapes after a scale change).
    void SyncTransforms();
    /// True only inside Box2D's step; contact handlers never see it true.
    bool isStepping() const { return stepping_; }

    /// Units per second squared; (0, -9.81) by default.
    Vector2 gravity() const;
    void SetGravity(const Vector2& gravity);

    // ---- queries ------------------------------------------------------------------------------
    /// Colliders overlapping the circle, written into `results` (never past its end); returns how
    /// many were written. Each collider appears once.
    int OverlapCircle(const Vector2& center, float radius, std::span<Collider2D*> results,
                      const ColliderFilter& filter = {}) const;
    /// Colliders containing the point, like OverlapCircle.
    int OverlapPoint(const Vector2& point, std::span<Collider2D*> results, const ColliderFilter& filter = {}) const;
    /// The point of `collider` nearest to `point`: the point itself when it is inside, or when the
    /// collider has no shapes in the world (disabled, inactive).
    Vector2 ClosestPoint(const Collider2D& collider, const Vector2& point) const;
    /// The first collider the segment from `from` to `to` enters. Shapes containing `from` are not
    /// reported (the segment does not enter them).
    bool Linecast(const Vector2& from, const Vector2& to, RaycastHit2D& hit, const ColliderFilter& filter = {}) const;

    int bodyCount() const { return int(bodies_.size()); }

    // ---- used by Collider2D and Rigidbody2D -----------------------------------------------------
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void Attach(Rigidbody2D& rigidbody);
    void Detach(Rigidbody2D& rigidbody);
    void RebuildFixtures(Collider2D& collider);

private:
    PhysicsBody& BodyFor(GameObject& object);
    void ReleaseIfUnused(PhysicsBody& body);
    void CreateFixtures(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    void SyncBody(PhysicsBody& body);
    void WriteBack();
    void DispatchContacts();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactRecorder> recorder_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    // Entries of released bodies, kept for the next object: objects switched off and on again (a
    // recycled tile) then cost no allocation.
    std::vector<std::unique_ptr<PhysicsBody>> spare_;
    static constexpr size_t kBodiesReserved = 256;
    std::vector<PendingContact> dispatching_;
    bool stepping_ = false;
};

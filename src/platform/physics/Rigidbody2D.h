#pragma once
// Makes its object's body move under the simulation. Without one, the object's colliders form a
// static body that follows the transform.
//
// The transform stays the truth the game sets, kept in step both ways:
//  - before every step the body is placed where the transform is, whenever the game moved or turned
//    the object since the last step (the body keeps its velocity);
//  - after the step, a dynamic or kinematic body that the step moved (velocity, gravity, pushes)
//    writes its new position and z rotation back into the transform.
//
// Box2D makes contacts only where one of the two bodies is dynamic. The rule this game follows:
// the dragon is a Dynamic body with gravity scale 0 whose transform its controller sets each frame,
// with respondsToContacts off so a tower never pushes it; towers, pickups and portals are static
// colliders (or Kinematic bodies when they move by velocity). Two static or kinematic objects never
// report a contact with each other.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

struct PhysicsBody;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic) : bodyType_(type) {}

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    /// Multiplies the world's gravity for this body (Dynamic only).
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// World units per second.
    Vector2 velocity() const;
    void SetVelocity(const Vector2& velocity);
    /// Degrees per second about the axis out of the screen.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    /// Off: contacts are still reported but never push this body or change its velocity.
    bool respondsToContacts() const { return respondsToContacts_; }
    void SetRespondsToContacts(bool respond);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    /// Copies the settings onto the attached body; the stored velocities only when attaching.
    void Apply(bool withVelocity = false);

    RigidbodyType2D bodyType_;
    float gravityScale_ = 1.0f;
    Vector2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;
    bool freezeRotation_ = false;
    bool respondsToContacts_ = true;
    PhysicsBody* body_ = nullptr;
};

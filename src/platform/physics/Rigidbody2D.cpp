/*
 * Holds an object's motion settings and copies them onto its Box2D body while one is attached.
 * Setters store the value first, so a change made while detached is not lost. Velocities are read
 * from the live body when there is one and from the stored fields otherwise. Angular velocity is
 * in degrees here and in radians in Box2D, so it is converted at each crossing.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}
}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    Apply();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    Apply();
}

Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->body->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(const Vector2& velocity) {
    velocity_ = velocity;
    if (body_ && bodyType_ != RigidbodyType2D::Static) body_->body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->body->GetAngularVelocity() * Math::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_ && bodyType_ != RigidbodyType2D::Static)
        body_->body->SetAngularVelocity(degreesPerSecond * Math::Deg2Rad);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    Apply();
}

void Rigidbody2D::SetRespondsToContacts(bool respond) {
    respondsToContacts_ = respond;
    Apply();
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().Attach(*this); }

void Rigidbody2D::OnDisable() {
    if (body_) {  // keep the motion for when it is enabled again
        // Has to run before Detach below, while velocity() and angularVelocity() can still read
        // the live body.
        velocity_ = velocity();
        angularVelocity_ = angularVelocity();
    }
    // Looks the world up without Get(), which would make one on first use, and allows for there
    // being no Runtime at all.
    if (auto* world = Runtime::Exists() ? Runtime::Current().FindModule<PhysicsWorld>() : nullptr) world->Detach(*this);
}

// The setters leave withVelocity false because velocity_ may be older than what the simulation has
// since given the body; copying it would undo that motion.
void Rigidbody2D::Apply(bool withVelocity) {
    if (!body_) return;
    b2Body* b = body_->body;
    if (b->GetType() != ToB2(bodyType_)) b->SetType(ToB2(bodyType_));
    b->SetGravityScale(gravityScale_);
    b->SetFixedRotation(freezeRotation_);
    b->SetSleepingAllowed(false);  // a body the game moves by its transform must keep finding contacts
    b->SetAwake(true);
    body_->respondsToContacts = respondsToContacts_;
    if (withVelocity && bodyType_ != RigidbodyType2D::Static) {
        b->SetLinearVelocity(ToB2(velocity_));
        b->SetAngularVelocity(angularVelocity_ * Math::Deg2Rad);
    }
}

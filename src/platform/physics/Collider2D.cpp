/*
 * Ties a collider's enabled state to the physics world: enabling attaches it to its object's body,
 * disabling detaches it. Setters that change the shape go through ShapeChanged, which has the
 * world rebuild the fixtures while the collider has a body. Derived classes supply the shapes.
 */
#include "platform/physics/Collider2D.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

Collider2D::~Collider2D() = default;

void Collider2D::SetOffset(const Vector2& offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

const std::string& Collider2D::tag() const { return gameObject().tag; }

Rigidbody2D* Collider2D::attachedRigidbody() const { return body_ ? body_->rigidbody.Get() : nullptr; }

void Collider2D::OnEnable() { PhysicsWorld::Get().Attach(*this); }

// Looks the world up without making one, since the runtime may already be gone.
void Collider2D::OnDisable() {
    if (auto* world = Runtime::Exists() ? Runtime::Current().FindModule<PhysicsWorld>() : nullptr) world->Detach(*this);
}

void Collider2D::ShapeChanged() {
    // A changed setting may be bad in a new way, so it may warn once more.
    warned_ = false;
    if (!body_) return;
    PhysicsWorld::Get().RebuildFixtures(*this);  // a body means the world that made it is still there
}

void Collider2D::WarnOnce(const std::string& message) const {
    if (warned_) return;
    warned_ = true;
    Log("<b><color=orange>PHYSICS ► </color></b>" + message + " on '" + gameObject().transform.Path() +
            "': it takes no part in contacts until fixed",
        LogLevel::Warning);
}

std::string Collider2D::Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(v));
    return text;
}

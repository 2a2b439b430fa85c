#pragma once
// Base of the 2D shapes that take part in contacts and queries. A collider attaches to the body of
// its own object: the Rigidbody2D there, or, when the object has none, a static body that follows
// the object's transform. Its shapes exist only while it is enabled and its object active, so
// disabling it (or deactivating the object) takes it out of contacts and queries at once.
//
// The collider carries its object's tag: tag() reads the object's tag each time, so a tag changed
// by the game applies to the next contact.
//
// Shape settings are in the object's local units and follow the object's world scale; changing one
// rebuilds the shapes immediately.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FunctionRef.h"
#include "platform/core/Math.h"

class b2Shape;
class b2Fixture;
class Rigidbody2D;
struct PhysicsBody;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(const Vector2& offset);
    /// A trigger reports OnTriggerEnter2D instead of a solid contact and never pushes anything.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const { return this->tag() == tag; }
    /// The Rigidbody2D this collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// True while the collider has shapes in the physics world.
    bool isInWorld() const { return !fixtures_.empty(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Shapes thinner than this (an object scaled to nothing) are left out without a warning.
    static constexpr float kMinExtent = 0.005f;
    using ShapeSink = FunctionRef<void(const b2Shape&)>;
    /// Emits this collider's shapes in body units for an object of world scale `scale` (>= 0).
    /// Emitting none (bad settings, already logged) leaves the collider out of the world.
    virtual void BuildShapes(const Vector2& scale, const ShapeSink& emit) const = 0;
    /// Call after any change of a shape setting.
    void ShapeChanged();
    /// Logs a bad setting once per collider so a broken record does not flood the log.
    void WarnOnce(const std::string& message) const;
    /// A number as a person would write it in a message ("0.5", not "0.500000").
    static std::string Num(float v);

private:
    friend class PhysicsWorld;
    friend class ContactRecorder;
    Vector2 offset_{0.0f};
    bool isTrigger_ = false;
    mutable bool warned_ = false;
    PhysicsBody* body_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
};

/*
 * Turns a radius and offset into one Box2D circle, scaled by the object.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>

#include <box2d/b2_circle_shape.h>

#include "platform/physics/PhysicsConvert.h"

void CircleCollider2D::SetRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Vector2& scale, const ShapeSink& emit) const {
    // Also catches NaN, which fails the comparison.
    if (!(radius_ > 0.0f)) {
        WarnOnce("A circle collider of radius " + Num(radius_) + " has no area");
        return;
    }
    // Radius 0.5 at scale (2, 3) becomes 1.5, while the offset scales per axis.
    float r = radius_ * std::max(scale.x, scale.y);
    if (!(r > kMinExtent)) return;  // scaled to nothing, for now
    b2CircleShape circle;
    circle.m_radius = r;
    circle.m_p = ToB2(offset() * scale);
    emit(circle);
}

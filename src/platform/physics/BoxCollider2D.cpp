/*
 * Turns a size and offset into one Box2D box, scaled by the object.
 */
#include "platform/physics/BoxCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include "platform/physics/PhysicsConvert.h"

void BoxCollider2D::SetSize(const Vector2& size) {
    if (size_ == size) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Vector2& scale, const ShapeSink& emit) const {
    // Written as a negated test so that NaN counts as no area too.
    if (!(size_.x > 0.0f && size_.y > 0.0f)) {
        WarnOnce("A box collider of size (" + Num(size_.x) + ", " + Num(size_.y) + ") has no area");
        return;
    }
    // Size (2, 1) at scale (3, 1) gives half extents (3, 0.5).
    Vector2 half = size_ * scale * 0.5f;
    if (!(half.x > kMinExtent && half.y > kMinExtent)) return;  // scaled to nothing, for now
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, ToB2(offset() * scale), 0.0f);
    emit(box);
}

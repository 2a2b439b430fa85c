#pragma once
// A circle around the collider's offset. Under non-uniform scale it takes the larger axis.

#include "platform/physics/Collider2D.h"

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}

    /// Radius in local units; must be positive.
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(const Vector2& scale, const ShapeSink& emit) const override;

private:
    float radius_;
};

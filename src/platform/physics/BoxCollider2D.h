#pragma once
// An axis-aligned box in the object's local frame (it turns with the object).

#include "platform/physics/Collider2D.h"

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(const Vector2& size = Vector2(1.0f)) : size_(size) {}

    /// Full width and height in local units; both must be positive.
    Vector2 size() const { return size_; }
    void SetSize(const Vector2& size);

protected:
    void BuildShapes(const Vector2& scale, const ShapeSink& emit) const override;

private:
    Vector2 size_;
};

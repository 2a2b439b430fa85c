#pragma once
// A closed outline of points in the object's local frame (offset added). Convex outlines of up to
// eight points become one shape; any other simple outline, convex or not, is cut into triangles.
// Outlines that cross themselves are not supported.

#include <vector>

#include "platform/physics/Collider2D.h"

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vector2> points) : points_(std::move(points)) {}

    const std::vector<Vector2>& points() const { return points_; }
    /// At least three points enclosing an area; either winding.
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(const Vector2& scale, const ShapeSink& emit) const override;

private:
    std::vector<Vector2> points_;
};

/*
 * Turns an outline of local points into Box2D polygon shapes. BuildShapes offsets and scales the
 * points, turns away outlines with too little area and makes the winding counter-clockwise. It
 * then emits the outline as one shape if Box2D can take it whole, or hands it to Triangulate to be
 * cut up. The winding has to be settled first, because the convexity and ear tests read a positive
 * cross product as a left turn.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_polygon_shape.h>

#include "platform/physics/PhysicsConvert.h"

namespace {

// Box2D merges points closer than half its linear slop; keep well clear of that.
constexpr float kMinPointDistance = 0.01f;
constexpr float kMinArea = 1e-5f;

// Twice the signed area of triangle o, a, b, positive when it runs counter-clockwise: (0,0),
// (1,0), (0,1) gives 1.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum. j starts at the last point so that the closing edge counts too; a unit square
// gives 1 counter-clockwise and -1 clockwise.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0.0f;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

bool PointsWellApart(const Vector2* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (glm::distance(p[i], p[j]) < kMinPointDistance) return false;
    return true;
}

// A cross product of zero passes, so points along a straight edge do not make an outline count as
// concave.
bool IsConvexCcw(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.0f) return false;
    return true;
}

bool InsideTriangle(const Vector2& q, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(a, b, q) >= 0.0f && Cross(b, c, q) >= 0.0f && Cross(c, a, q) >= 0.0f;
}

// n must not exceed b2_maxPolygonVertices, the size of v. The shape lives only until emit returns.
void EmitPolygon(const Vector2* p, size_t n, FunctionRef<void(const b2Shape&)> emit) {
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < n; ++i) v[i] = ToB2(p[i]);
    b2PolygonShape shape;
    shape.Set(v, int32(n));
    emit(shape);
}

// Ear clipping of a counter-clockwise simple outline. Returns false when no ear can be found
// (the outline crosses itself).
bool Triangulate(std::vector<Vector2> p, FunctionRef<void(const b2Shape&)> emit) {
    while (p.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < p.size() && !clipped; ++i) {
            const Vector2& a = p[(i + p.size() - 1) % p.size()];
            const Vector2& b = p[i];
            const Vector2& c = p[(i + 1) % p.size()];
            float area2 = Cross(a, b, c);
            if (area2 <= 0.0f) continue;  // reflex or flat corner
            bool empty = true;
            for (const Vector2& q : p)
                if (&q != &a && &q != &b && &q != &c && InsideTriangle(q, a, b, c)) empty = false;
            if (!empty) continue;
            // A sliver is still clipped off below, just not emitted, so the cutting can go on.
            if (area2 * 0.5f > kMinArea) {
                Vector2 tri[3] = {a, b, c};
                if (PointsWellApart(tri, 3)) EmitPolygon(tri, 3, emit);
            }
            // Must come after the last use of a, b and c, which refer into p.
            p.erase(p.begin() + long(i));
            clipped = true;
        }
        if (!clipped) return false;
    }
    if (std::abs(SignedArea(p)) > kMinArea && PointsWellApart(p.data(), 3)) EmitPolygon(p.data(), 3, emit);
    return true;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Vector2& scale, const ShapeSink& emit) const {
    if (points_.size() < 3) {
        WarnOnce("A polygon collider with " + std::to_string(points_.size()) + " points (at least 3 needed)");
        return;
    }
    // Written as a negated comparison so that a NaN area is refused as well.
    if (!(std::abs(SignedArea(points_)) > kMinArea)) {
        WarnOnce("A polygon collider whose points enclose no area");
        return;
    }
    std::vector<Vector2> p;
    p.reserve(points_.size());
    // The offset is scaled along with the point: 1 with offset 2 and scale 3 lands at 9.
    for (const Vector2& v : points_) p.push_back((v + offset()) * scale);
    float area = SignedArea(p);
    if (!(std::abs(area) > kMinArea)) return;  // scaled to nothing, for now
    // Measured after scaling, because a negative scale on one axis mirrors the outline and flips
    // its winding.
    if (area < 0.0f) std::reverse(p.begin(), p.end());
    if (p.size() <= size_t(b2_maxPolygonVertices) && IsConvexCcw(p) && PointsWellApart(p.data(), p.size())) {
        EmitPolygon(p.data(), p.size(), emit);
        return;
    }
    if (!Triangulate(std::move(p), emit)) WarnOnce("A polygon collider whose outline crosses itself");
}

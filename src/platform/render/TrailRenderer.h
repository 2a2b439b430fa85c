#pragma once
// A ribbon left behind a moving object. Each LateUpdate, while `emitting`, the object's position
// becomes a new point once it is at least `minVertexDistance` from the last one; points older than
// `time` seconds (game time) are dropped. The ribbon runs from the object (trail position 0) to the
// oldest point (1): its width is `widthCurve` at that position times `widthMultiplier` (world
// units), its colour `colorGradient` at that position. Drawn as one strip of triangles.
//
// Reads from its material (when set): "_Color" multiplies the gradient.

#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Gradient.h"
#include "platform/render/WorldRenderer.h"

class TrailRenderer : public WorldRenderer {
public:
    float time = 0.5f;
    float minVertexDistance = 0.1f;
    AnimationCurve widthCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    float widthMultiplier = 0.25f;
    Gradient colorGradient = Gradient::TwoColor(Color(1.0f), Color(1.0f), 1.0f, 0.0f);
    /// Off: no new points; the ribbon fades as its points expire.
    bool emitting = true;

    /// Forgets every point (after a teleport, so no ribbon crosses the jump).
    void Clear() { points_.clear(); }
    /// Stored points, oldest first (the object's own position is not one of them).
    int positionCount() const { return int(points_.size()); }
    Vector2 GetPosition(int index) const { return points_.at(size_t(index)).position; }

    /// Room for `points` stored points and for drawing them, for an owner that knows the longest
    /// its trail gets when the scene is built: a trail within that never allocates.
    void Reserve(size_t points);

    void LateUpdate() override;
    void Draw(SDL_Renderer* renderer, const CameraView& view) override;

private:
    struct Point {
        Vector2 position;
        double time;
    };
    std::vector<Point> points_;
    // Reused every frame so drawing allocates nothing once the trail has reached its length.
    std::vector<Vector2> path_;
    std::vector<float> along_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

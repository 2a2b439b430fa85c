/*
 * LateUpdate keeps the stored points in time order, dropping old ones from the front and adding
 * new ones at the back. Draw walks them backwards into a path that starts at the head, measures
 * it, then widens it into triangles in canvas pixels. The path, length, vertex and index vectors
 * are refilled on each draw, so only their capacity carries over.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/render/SdlColor.h"

void TrailRenderer::Reserve(size_t points) {
    points_.reserve(points);
    path_.reserve(points + 1);  // and the object's own position at the head
    along_.reserve(points + 1);
    // Ten stored points make at most 11 path points, so 22 vertices and 10 segments of 6 indices.
    vertices_.reserve(2 * (points + 1));
    indices_.reserve(6 * points);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    // Points are in time order, so the first one young enough ends the expired run; when none is,
    // the whole trail goes.
    auto expired = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time <= time; });
    points_.erase(points_.begin(), expired);
    if (!emitting) return;
    Vector3 p = transform().position();
    Vector2 here{p.x, p.y};
    if (points_.empty()) {
        points_.push_back({here, now});
        return;
    }
    // A trail that stands still keeps its last point, whatever the minimum distance.
    const float moved = glm::distance(points_.back().position, here);
    if (moved > 0.0f && moved >= minVertexDistance) points_.push_back({here, now});
}

void TrailRenderer::Draw(SDL_Renderer* renderer, const CameraView& view) {
    // The path from the head (the object, while emitting) to the oldest point.
    path_.clear();
    if (emitting) {
        Vector3 p = transform().position();
        Vector2 head{p.x, p.y};
        if (points_.empty() || glm::distance(points_.back().position, head) > 1e-4f) path_.push_back(head);
    }
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) path_.push_back(it->position);
    if (path_.size() < 2) return;

    along_.assign(path_.size(), 0.0f);
    for (size_t i = 1; i < path_.size(); ++i) along_[i] = along_[i - 1] + glm::distance(path_[i - 1], path_[i]);
    const float total = along_.back();
    // Also keeps the division by `total` below from dividing by zero.
    if (total <= 0.0f) return;

    const Color tint = material ? material->GetColor("_Color") : Color(1.0f);
    const float ppu = view.PixelsPerUnit();
    for (Vector2& p : path_) p = WorldToCanvas(view, p);

    vertices_.clear();
    indices_.clear();
    const size_t n = path_.size();
    for (size_t i = 0; i < n; ++i) {
        // An end point stands in for its own missing neighbour, so its direction comes from one
        // segment; inner points take theirs across both.
        const Vector2 ahead = path_[i == 0 ? 0 : i - 1], behind = path_[i + 1 < n ? i + 1 : n - 1];
        Vector2 dir = ahead - behind;
        float len = glm::length(dir);
        dir = len > 1e-6f ? dir / len : Vector2(1, 0);
        const Vector2 normal{-dir.y, dir.x};
        const float t = along_[i] / total;
        // A curve value of 0.5 with multiplier 0.25 at 100 pixels per unit gives 6.25 pixels to
        // each side.
        const float halfWidth = 0.5f * std::max(0.0f, widthCurve.Evaluate(t) * widthMultiplier) * ppu;
        const SDL_Color c = ToSdl(colorGradient.Evaluate(t) * tint);
        const Vector2 l = path_[i] + normal * halfWidth, r = path_[i] - normal * halfWidth;
        vertices_.push_back({{l.x, l.y}, c, {0, 0}});
        vertices_.push_back({{r.x, r.y}, c, {0, 0}});
        if (i + 1 < n) {
            const int k = int(2 * i);
            // Point 1 gives triangles 2, 3, 4 and 3, 5, 4, joining its vertex pair to the next
            // point's.
            indices_.insert(indices_.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
        }
    }
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

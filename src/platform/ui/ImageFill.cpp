/*
 * Builds the polygon that shows a given share of a rect. Horizontal and vertical fills move one
 * side of the rect and reuse FullRect. The radial fill works on a square from -1 to 1 around the
 * centre, then stretches the points to the rect, so its corners lie at fixed angles whatever the
 * rect's proportions.
 */
#include "platform/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace ImageFill {

void FullRect(std::vector<Vector2>& out, Vector2 min, Vector2 max) {
    out.clear();
    out.push_back(min);
    out.push_back({max.x, min.y});
    out.push_back(max);
    out.push_back({min.x, max.y});
}

namespace {

// Math angle (counter-clockwise from +x) of the middle of an edge.
float OriginAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return 0.5f * Math::Pi;
        case FillOrigin::Left:
            return Math::Pi;
        case FillOrigin::Bottom:
            break;
    }
    return 1.5f * Math::Pi;
}

// Where a ray from the centre at `angle` leaves the square [-1, 1]^2.
Vector2 SquareBorder(float angle) {
    Vector2 d{std::cos(angle), std::sin(angle)};
    // Dividing by the larger component pushes the unit vector out to the border: at 45 degrees
    // (0.707, 0.707) becomes (1, 1).
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    Vector2 p = d / m;
    // Snap values a rounding error away from the edge or the axis.
    for (float* v : {&p.x, &p.y}) {
        // In float, the cosine of half pi comes out near -4e-8 and not 0.
        if (std::fabs(*v) < 1e-6f) *v = 0.0f;
        if (std::fabs(std::fabs(*v) - 1.0f) < 1e-6f) *v = *v > 0 ? 1.0f : -1.0f;
    }
    return p;
}

void Radial(std::vector<Vector2>& out, Vector2 min, Vector2 max, FillOrigin origin, float amount, bool clockwise) {
    const Vector2 center = (min + max) * 0.5f, half = (max - min) * 0.5f;
    const float start = OriginAngle(origin), sweep = amount * 2.0f * Math::Pi, dir = clockwise ? -1.0f : 1.0f;
    auto toRect = [&](Vector2 square) { return center + square * half; };
    out.push_back(center);
    out.push_back(toRect(SquareBorder(start)));
    // Corners of the square lie at 45, 135, 225 and 315 degrees; add those the sweep passes.
    float passed[4];
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        float corner = (0.25f + 0.5f * float(k)) * Math::Pi;
        // How far the sweep turns before it meets this corner; adding two full turns keeps the
        // fmod argument positive. From Top (90 degrees) clockwise, the corner at 45 is met after
        // 45 degrees and the one at 315 after 135, so a half fill passes both.
        float s = std::fmod(dir * (corner - start) + 4.0f * Math::Pi, 2.0f * Math::Pi);
        // A corner exactly at the end of the sweep is left to the final point below, which avoids
        // a duplicate.
        if (s <= 1e-6f || s >= sweep - 1e-6f) continue;
        int i = n++;  // keep them in sweep order
        // Corners are tested by fixed angle, not in sweep order: counter-clockwise from Top, the
        // one at 45 degrees comes first here but is met last, after 315.
        for (; i > 0 && passed[i - 1] > s; --i) passed[i] = passed[i - 1];
        passed[i] = s;
    }
    for (int i = 0; i < n; ++i) out.push_back(toRect(SquareBorder(start + dir * passed[i])));
    out.push_back(toRect(SquareBorder(start + dir * sweep)));
}

}  // namespace

void Outline(std::vector<Vector2>& out, Vector2 min, Vector2 max, FillMethod method, FillOrigin origin, float amount,
             bool clockwise) {
    out.clear();
    amount = Math::Clamp01(amount);
    // The outline stays empty, and Image::Draw then draws nothing.
    if (amount <= 0.0f) return;
    Vector2 lo = min, hi = max;
    switch (method) {
        case FillMethod::Horizontal:
            // Any origin but Right fills from the left. For a rect from 0 to 200 and amount 0.25,
            // Left gives 0 to 50 and Right gives 150 to 200.
            if (origin == FillOrigin::Right)
                lo.x = max.x - (max.x - min.x) * amount;
            else
                hi.x = min.x + (max.x - min.x) * amount;
            FullRect(out, lo, hi);
            return;
        case FillMethod::Vertical:
            if (origin == FillOrigin::Top)
                lo.y = max.y - (max.y - min.y) * amount;
            else
                hi.y = min.y + (max.y - min.y) * amount;
            FullRect(out, lo, hi);
            return;
        case FillMethod::Radial360:
            // A full sweep would end on the point where it began, so the plain rect is used.
            if (amount >= 1.0f) {
                FullRect(out, min, max);
                return;
            }
            Radial(out, min, max, origin, amount, clockwise);
            return;
    }
}

}  // namespace ImageFill

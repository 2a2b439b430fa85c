/*
 * Maps between a rect's local units, with y up, and canvas pixels, with y down. A layout holds an
 * origin, two axes and local bounds; hit tests go from canvas to local, while masks use the
 * upright box from Bounds.
 */
#include "platform/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"

CanvasRect CanvasRect::Intersect(const CanvasRect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    // Rects that do not meet give a size of 0, never a negative one; Canvas::Draw skips such
    // clips.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

RectLayout RectLayout::FullCanvas() {
    RectLayout l;
    // Local y 0 is the bottom edge, which is the largest canvas y.
    l.origin = {0.0f, float(Renderer::kCanvasHeight)};
    l.min = {0.0f, 0.0f};
    l.max = {float(Renderer::kCanvasWidth), float(Renderer::kCanvasHeight)};
    return l;
}

Vector2 RectLayout::ToLocal(Vector2 canvas) const {
    float det = axisX.x * axisY.y - axisY.x * axisX.y;
    // Collapsed axes have no inverse; the far-off point makes Contains fail for rects of ordinary
    // size.
    if (std::fabs(det) < 1e-12f) return Vector2(1e30f);
    Vector2 d = canvas - origin;
    return {(d.x * axisY.y - axisY.x * d.y) / det, (axisX.x * d.y - d.x * axisX.y) / det};
}

bool RectLayout::Contains(Vector2 canvas) const {
    Vector2 p = ToLocal(canvas);
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

CanvasRect RectLayout::Bounds() const {
    // Under rotation any corner can be the outermost, so all four are measured.
    Vector2 c[4] = {ToCanvas(min), ToCanvas({max.x, min.y}), ToCanvas(max), ToCanvas({min.x, max.y})};
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Neither rotated nor mirrored; axisY.y is negative because local y points up the canvas.
bool RectLayout::IsUpright() const { return axisX.y == 0.0f && axisY.x == 0.0f && axisX.x > 0.0f && axisY.y < 0.0f; }

#pragma once
// The outline of a partly filled image, as a polygon in the image's local units (y up). The polygon
// is drawn as a fan from its first point: a rectangle for the horizontal and vertical fills, the
// centre followed by the swept border for the radial fill.

#include <vector>

#include "platform/core/Math.h"

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where a fill starts. Horizontal: Left or Right. Vertical: Bottom or Top. Radial360: the edge
/// whose middle the sweep starts from.
enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

namespace ImageFill {
/// Writes the outline of the filled part of the rect [min, max] into `out` (cleared first; empty
/// when nothing shows). `amount` is clamped to 0..1. The radial sweep covers equal angles of the
/// rect's own square-ised space, so a quarter fill is exactly one quadrant of any rect.
void Outline(std::vector<Vector2>& out, Vector2 min, Vector2 max, FillMethod method, FillOrigin origin, float amount,
             bool clockwise);
/// The whole rect, counter-clockwise from the bottom-left corner.
void FullRect(std::vector<Vector2>& out, Vector2 min, Vector2 max);
}  // namespace ImageFill

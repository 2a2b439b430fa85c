#pragma once
// Where an interface element sits on the canvas.
//
// Two coordinate systems meet here:
//  - CANVAS coordinates: 1080 x 1920 pixels, origin at the top-left corner, y pointing DOWN. The
//    pointer (Input), the renderer, hit tests and the driver all speak canvas coordinates.
//  - LOCAL layout units of an element: origin at its pivot, y pointing UP (as in the world, so a
//    positive z rotation turns an element counter-clockwise on screen). RectTransform fields
//    (anchors, pivot, anchoredPosition, sizeDelta) are written in this y-up sense: anchor y 0 is the
//    bottom edge of the parent, 1 the top edge.
// A RectLayout is the affine map from an element's local units to canvas pixels, plus its rect.

#include "platform/core/Math.h"

/// An axis-aligned rectangle in canvas pixels: (x, y) is its top-left corner, y grows downwards.
struct CanvasRect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    /// The overlap of two rects (zero-sized when they do not meet).
    CanvasRect Intersect(const CanvasRect& other) const;
};

struct RectLayout {
    Vector2 origin{0.0f, 1920.0f};  ///< canvas position of the local origin (the element's pivot)
    Vector2 axisX{1.0f, 0.0f};      ///< canvas vector of one local unit along +x
    Vector2 axisY{0.0f, -1.0f};     ///< canvas vector of one local unit along +y (up on screen)
    Vector2 min{0.0f};              ///< rect corners in local units, relative to the pivot
    Vector2 max{1080.0f, 1920.0f};

    /// The whole canvas: what a screen-space canvas lays its children out in.
    static RectLayout FullCanvas();

    Vector2 size() const { return max - min; }
    Vector2 ToCanvas(Vector2 local) const { return origin + axisX * local.x + axisY * local.y; }
    /// Canvas point to local units; a collapsed element (zero scale) maps everything far away.
    Vector2 ToLocal(Vector2 canvas) const;
    /// Whether a canvas point lies on the element's rect (rotation and scale included).
    bool Contains(Vector2 canvas) const;
    /// The canvas-aligned bounds of the (possibly rotated) rect.
    CanvasRect Bounds() const;
    /// True when local x maps to canvas +x and local y to canvas -y (no rotation, no mirroring).
    bool IsUpright() const;
};

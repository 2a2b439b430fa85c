#pragma once
// The mapping from world units to canvas pixels that particles are drawn with. Until the world
// camera is available this is its resting view: centred on (0, 0), orthographic size 5 (half the
// visible height), on the 1080 x 1920 canvas, so one unit is 192 pixels.

#include "platform/core/Math.h"

struct ParticleView {
    Vector2 center{0.0f};
    float pixelsPerUnit = 192.0f;

    /// The view of the current frame.
    static ParticleView Current();
    /// World point to canvas pixels (origin top-left, y down).
    Vector2 ToCanvas(const Vector2& world) const;
};

/*
 * Maps world points to canvas pixels around a fixed centre and scale.
 */
#include "platform/particles/ParticleView.h"

#include "platform/render/Renderer.h"

namespace {
constexpr float kOrthographicSize = 5.0f;
}

ParticleView ParticleView::Current() {
    ParticleView v;
    v.center = Vector2(0.0f);
    v.pixelsPerUnit = float(Renderer::kCanvasHeight) / (2.0f * kOrthographicSize);
    return v;
}

// With 192 pixels per unit on the 1080 x 1920 canvas, (1, 2) lands on (732, 576).
Vector2 ParticleView::ToCanvas(const Vector2& world) const {
    return {Renderer::kCanvasWidth * 0.5f + (world.x - center.x) * pixelsPerUnit,
            Renderer::kCanvasHeight * 0.5f - (world.y - center.y) * pixelsPerUnit};
}

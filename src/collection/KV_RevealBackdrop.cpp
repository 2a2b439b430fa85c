/*
 * Builds the backdrop as coloured triangles on the CPU each frame and hands them to
 * SDL_RenderGeometry. Update only advances the ray angle; Draw reads colours and strengths from
 * the material and paints rays, then vignette, then shadow. That order lets the vignette darken
 * the outer ends of the rays while the shadow stays on top of both. The three passes share one
 * pair of vertex and index buffers, so each clears them before filling.
 */
#include "collection/KV_RevealBackdrop.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "platform/render/SdlColor.h"

namespace {

constexpr float kCanvasW = float(Renderer::kCanvasWidth);
constexpr float kCanvasH = float(Renderer::kCanvasHeight);

}  // namespace

// Wrapping at a full turn keeps the angle small, so small steps are not lost to float rounding
// over a long stay: 359.95 plus 0.16 becomes 0.11.
void KV_RevealBackdrop::Update() { angle_ = std::fmod(angle_ + raysSpeed * Time::deltaTime(), 360.0f); }

void KV_RevealBackdrop::Draw(SDL_Renderer* renderer, const CameraView& view) {
    if (!material) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const float rays = material->GetFloat("_RaysAlpha", 0.0f);
    if (rays > 0.0f) {
        // The strength replaces the colour's own alpha, so the alpha stored in "_RaysColor" has no
        // effect.
        Color c = material->GetColor("_RaysColor");
        c.a = rays;
        DrawRays(renderer, view, c);
    }
    DrawVignette(renderer, material->GetColor("_OuterColor", Color(0, 0, 0, 1)));
    const float shadow = material->GetFloat("_ShadowAlpha", 0.0f);
    if (shadow > 0.0f) DrawShadow(renderer, view, shadow);
}

void KV_RevealBackdrop::DrawVignette(SDL_Renderer* renderer, const Color& outer) {
    // Rings from a clear middle to the full outer colour; the last ring lies past the corners.
    constexpr int kSegments = 48;
    constexpr float kRadii[] = {420.0f, 900.0f, 1300.0f};
    constexpr float kAlphas[] = {0.0f, 0.55f, 1.0f};
    const Vector2 centre{kCanvasW * 0.5f, kCanvasH * 0.48f};
    vertices_.clear();
    indices_.clear();
    // Each ring gets 49 points for 48 segments; the last repeats the first, so the ring closes
    // without wrapping an index.
    for (int ring = 0; ring < 3; ++ring)
        for (int i = 0; i <= kSegments; ++i) {
            const float a = 2.0f * Math::Pi * float(i) / kSegments;
            // Stretched to the portrait canvas.
            const Vector2 p = centre + Vector2(std::cos(a) * kRadii[ring] * 0.75f, std::sin(a) * kRadii[ring]);
            vertices_.push_back({{p.x, p.y}, ToSdl(outer, outer.a * kAlphas[ring]), {0, 0}});
        }
    const int row = kSegments + 1;
    for (int ring = 0; ring < 2; ++ring)
        for (int i = 0; i < kSegments; ++i) {
            // Two triangles fill the patch between neighbouring points of two rings. For ring 0
            // and i = 0 the corners are 0, 1, 49 and 50, giving triangles 0-49-1 and 1-49-50.
            const int a = ring * row + i, b = a + 1, c = a + row, d = c + 1;
            indices_.insert(indices_.end(), {a, c, b, b, c, d});
        }
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

void KV_RevealBackdrop::DrawRays(SDL_Renderer* renderer, const CameraView& view, const Color& color) {
    const Vector2 centre = WorldToCanvas(view, {focus.x, focus.y});
    const float length = 1500.0f;
    // Half a ray's angle: 14 rays stand about 25.7 degrees apart and each is about 11.6 wide, 45%
    // of its share. The max avoids a division by zero; with no rays the loop below adds nothing.
    const float half = Math::Pi / float(std::max(rayCount, 1)) * 0.45f;
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i < rayCount; ++i) {
        const float a = (angle_ * Math::Pi / 180.0f) + 2.0f * Math::Pi * float(i) / float(rayCount);
        const Vector2 l = centre + Vector2(std::cos(a - half), std::sin(a - half)) * length;
        const Vector2 r = centre + Vector2(std::cos(a + half), std::sin(a + half)) * length;
        const int k = int(vertices_.size());
        vertices_.push_back({{centre.x, centre.y}, ToSdl(color, color.a * 0.3f), {0, 0}});
        vertices_.push_back({{l.x, l.y}, ToSdl(color, 0.0f), {0, 0}});
        vertices_.push_back({{r.x, r.y}, ToSdl(color, 0.0f), {0, 0}});
        indices_.insert(indices_.end(), {k, k + 1, k + 2});
    }
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

void KV_RevealBackdrop::DrawShadow(SDL_Renderer* renderer, const CameraView& view, float alpha) {
    const Vector2 centre = WorldToCanvas(view, {shadowAt.x, shadowAt.y});
    const float rx = shadowRadius * view.PixelsPerUnit();
    if (rx > 4.0f * kCanvasW) return;  // zoomed far in: it lies off the canvas
    const float ry = rx * 0.22f;
    constexpr int kSegments = 40;
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({{centre.x, centre.y}, ToSdl(Color(0, 0, 0, 1), alpha * 0.45f), {0, 0}});
    for (int i = 0; i <= kSegments; ++i) {
        const float a = 2.0f * Math::Pi * float(i) / kSegments;
        vertices_.push_back(
            {{centre.x + std::cos(a) * rx, centre.y + std::sin(a) * ry}, ToSdl(Color(0, 0, 0, 1), 0.0f), {0, 0}});
        // Vertex 0 is the centre and the rim starts at 1. The last pass only adds the closing
        // point; a triangle there would ask for vertex 42, past the last one, 41.
        if (i < kSegments) indices_.insert(indices_.end(), {0, i + 1, i + 2});
    }
    SDL_RenderGeometry(renderer, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

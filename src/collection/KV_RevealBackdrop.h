#pragma once
// The backdrop of the hatching and reveal scenes, drawn as plain geometry so the camera's deep
// zooms cost nothing: a vignette fixed to the screen that darkens towards the edges in
// "_OuterColor", slowly turning light rays behind the egg ("_RaysColor", their strength
// "_RaysAlpha" 0..1) and a soft shadow under it ("_ShadowAlpha"). The rays and the shadow follow
// `focus` through the camera, so they zoom with the egg.

#include <vector>

#include <SDL.h>

#include "platform/render/WorldRenderer.h"

class KV_RevealBackdrop : public WorldRenderer {
public:
    /// World point the rays turn around.
    Vector3 focus{0, 0, 0};
    /// World point and half width of the shadow under the egg.
    Vector3 shadowAt{0, -1.8f, 0};
    float shadowRadius = 1.3f;
    /// Degrees per second the rays turn.
    float raysSpeed = 10.0f;
    int rayCount = 14;

    void Update() override;
    void Draw(SDL_Renderer* renderer, const CameraView& view) override;

private:
    void DrawVignette(SDL_Renderer* renderer, const Color& outer);
    void DrawRays(SDL_Renderer* renderer, const CameraView& view, const Color& color);
    void DrawShadow(SDL_Renderer* renderer, const CameraView& view, float alpha);

    float angle_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

#pragma once
// The full-screen circular wipe: the canvas covered in one colour except a round hole. The hole's
// radius follows the cutoff: 1 leaves the whole canvas open (the hole reaches the farthest
// corner), 0 covers it completely. Meant for an Overlay drawer:
//   renderer.AddDrawer(DrawLayer::Overlay, 1000, [m](SDL_Renderer* r) { CircleWipe::Draw(r, *m); });

#include <SDL.h>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

class CircleWipe {
public:
    static Vector2 CanvasCentre();
    /// Hole radius in canvas pixels for `cutoff` (clamped to 0..1) around `centre`.
    static float HoleRadius(float cutoff, Vector2 centre = CanvasCentre());
    static void Draw(SDL_Renderer* renderer, float cutoff, const Color& color, Vector2 centre = CanvasCentre());
    /// Reads "_Cutoff" (1 when unset) and "_Color" (black when unset).
    static void Draw(SDL_Renderer* renderer, const Material& material, Vector2 centre = CanvasCentre());
};

#pragma once
// The quads of one particle system for one frame, drawn with a single SDL_RenderGeometry call.
// Buffers are sized once for the system's capacity.

#include <vector>

#include <SDL.h>

#include "platform/core/Math.h"

class ParticleMesh {
public:
    void Reserve(int quads);
    void Clear() { quads_ = 0; }
    /// A square of half-width `halfSize` canvas pixels around `center`, turned by `rotationDeg`
    /// (counter-clockwise on screen). Squares wholly off the canvas are dropped.
    void AddQuad(const Vector2& center, float halfSize, float rotationDeg, const Color& color);
    int quadCount() const { return quads_; }
    /// Draws the quads with `texture` (null: flat colour squares).
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture) const;

private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int quads_ = 0;
};

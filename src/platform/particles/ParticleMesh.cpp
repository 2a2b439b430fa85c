/*
 * Collects squares into vertex and index arrays that Reserve sizes up front, so adding one only
 * overwrites slots. The indices stay fixed after Reserve because quad q owns vertices 4q to 4q+3.
 * AddQuad fills the next four vertices, and Draw submits just the part that quads_ covers.
 */
#include "platform/particles/ParticleMesh.h"

#include <cmath>

#include "platform/render/Renderer.h"

void ParticleMesh::Reserve(int quads) {
    vertices_.resize(size_t(quads) * 4);
    indices_.resize(size_t(quads) * 6);
    for (int q = 0; q < quads; ++q) {
        int* i = &indices_[size_t(q) * 6];
        int v = q * 4;
        // Two triangles share the diagonal from corner 0 to corner 2: quad 2 gets 8, 9, 10 and 8,
        // 10, 11.
        i[0] = v, i[1] = v + 1, i[2] = v + 2, i[3] = v, i[4] = v + 2, i[5] = v + 3;
    }
    quads_ = 0;
}

void ParticleMesh::AddQuad(const Vector2& c, float h, float rotationDeg, const Color& color) {
    // Quads beyond the reserved room are dropped; the negated test also rejects a NaN half-width.
    if (size_t(quads_) * 4 >= vertices_.size() || !(h > 0.0f)) return;
    // Generous bound (a turned square reaches h * sqrt 2).
    float reach = h * 1.5f;
    if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > Renderer::kCanvasWidth ||
        c.y - reach > Renderer::kCanvasHeight)
        return;
    // Clamping comes first because an out-of-range float has no defined Uint8 value; adding 0.5
    // rounds, so 0.5 becomes 128.
    SDL_Color sc{Uint8(Math::Clamp01(color.r) * 255.0f + 0.5f), Uint8(Math::Clamp01(color.g) * 255.0f + 0.5f),
                 Uint8(Math::Clamp01(color.b) * 255.0f + 0.5f), Uint8(Math::Clamp01(color.a) * 255.0f + 0.5f)};
    // Corner offsets; the screen's y points down, so a counter-clockwise turn negates the sine.
    float ax = h, ay = 0.0f, bx = 0.0f, by = h;
    if (rotationDeg != 0.0f) {
        float s = std::sin(rotationDeg * Math::Deg2Rad), co = std::cos(rotationDeg * Math::Deg2Rad);
        ax = h * co, ay = -h * s;
        bx = h * s, by = h * co;
    }
    SDL_Vertex* v = &vertices_[size_t(quads_) * 4];
    v[0] = {{c.x - ax - bx, c.y - ay - by}, sc, {0, 0}};
    v[1] = {{c.x + ax - bx, c.y + ay - by}, sc, {1, 0}};
    v[2] = {{c.x + ax + bx, c.y + ay + by}, sc, {1, 1}};
    v[3] = {{c.x - ax + bx, c.y - ay + by}, sc, {0, 1}};
    ++quads_;
}

void ParticleMesh::Draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
    if (quads_ == 0 || !renderer) return;
    SDL_RenderGeometry(renderer, texture, vertices_.data(), quads_ * 4, indices_.data(), quads_ * 6);
}

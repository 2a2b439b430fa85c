/*
 * Covers the canvas in one colour around a round hole, drawn as a ring of triangles because the
 * hole itself must stay untouched. HoleRadius turns the cutoff into pixels, and Draw also uses it
 * at cutoff 1 to find how far the ring must reach. The Material overload only reads the two
 * properties and passes them on.
 */
#include "platform/render/CircleWipe.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Renderer.h"

Vector2 CircleWipe::CanvasCentre() { return {Renderer::kCanvasWidth * 0.5f, Renderer::kCanvasHeight * 0.5f}; }

// Measuring to the farthest corner lets an off-centre hole still open fully. From the centre of a
// 1080 x 1920 canvas that is about 1101 pixels, so cutoff 0.5 gives about 551.
float CircleWipe::HoleRadius(float cutoff, Vector2 centre) {
    float farthest = 0;
    for (Vector2 corner : {Vector2(0, 0), Vector2(Renderer::kCanvasWidth, 0), Vector2(0, Renderer::kCanvasHeight),
                           Vector2(Renderer::kCanvasWidth, Renderer::kCanvasHeight)})
        farthest = std::max(farthest, glm::distance(corner, centre));
    return Math::Clamp01(cutoff) * farthest;
}

void CircleWipe::Draw(SDL_Renderer* renderer, float cutoff, const Color& color, Vector2 centre) {
    cutoff = Math::Clamp01(cutoff);
    if (cutoff >= 1.0f || color.a <= 0.0f) return;
    auto channel = [](float v) { return Uint8(std::lround(Math::Clamp01(v) * 255.0f)); };
    const SDL_Color c{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    const float inner = HoleRadius(cutoff, centre);
    // A hole of half a pixel or less is treated as closed, and one rectangle covers the canvas.
    if (inner <= 0.5f) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_FRect all{0, 0, float(Renderer::kCanvasWidth), float(Renderer::kCanvasHeight)};
        SDL_RenderFillRectF(renderer, &all);
        return;
    }
    // A ring from the hole's edge to well past the farthest corner; the canvas clips the rest.
    const float outer = HoleRadius(1.0f, centre) + inner + 64.0f;
    constexpr int kSegments = 96;
    // Static so the buffers keep their capacity between frames; calls must therefore not overlap
    // on different threads.
    static std::vector<SDL_Vertex> vertices;
    static std::vector<int> indices;
    vertices.clear();
    indices.clear();
    // The extra step repeats the first angle, closing the ring without wrapping indices.
    for (int i = 0; i <= kSegments; ++i) {
        const float a = 2.0f * Math::Pi * float(i) / kSegments;
        const Vector2 d{std::cos(a), std::sin(a)};
        const Vector2 p = centre + d * inner, q = centre + d * outer;
        vertices.push_back({{p.x, p.y}, c, {0, 0}});
        vertices.push_back({{q.x, q.y}, c, {0, 0}});
        if (i < kSegments) {
            // k and k + 1 are this step's inner and outer points, k + 2 and k + 3 the next step's.
            const int k = 2 * i;
            indices.insert(indices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
        }
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

void CircleWipe::Draw(SDL_Renderer* renderer, const Material& material, Vector2 centre) {
    Draw(renderer, material.GetFloat("_Cutoff", 1.0f), material.GetColor("_Color", Color(0, 0, 0, 1)), centre);
}

#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/SdlColor.h"

namespace {

/// Positive when a, b, c run clockwise as seen on the canvas (y down).
float Winding(Vector2 a, Vector2 b, Vector2 c) {
    Vector2 ab = b - a, ac = c - a;
    return ab.x * ac.y - ab.y * ac.x;
}

constexpr float kFadeBand = 0.12f;     // noise range over which a dissolving corner fades out
constexpr float kRimBand = 0.2f;       // noise range that glows along the dissolve edge
constexpr float kInsideShade = 0.35f;  // brightness of the shell's inside
constexpr float kCrackWidth = 0.014f;  // mesh units

}  // namespace

void MeshRenderer::Draw(SDL_Renderer* renderer, const CameraView& view) {
    drawnTriangles_ = drawnCracks_ = 0;
    if (!mesh || mesh->vertices().empty()) return;
    const float dissolve = material ? material->GetFloat("_Dissolve", 0.0f) : 0.0f;
    if (dissolve >= 1.0f) return;
    Color tint = color;
    if (material) tint *= material->GetColor("_Color");

    const glm::mat4 model = transform().LocalToWorldMatrix();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const Vector3 light = glm::normalize(lightDirection);
    const auto& verts = mesh->vertices();
    world_.resize(verts.size());
    light_.resize(verts.size());
    canvas_.resize(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        world_[i] = Vector3(model * glm::vec4(verts[i].position, 1.0f));
        canvas_[i] = WorldToCanvas(view, {world_[i].x, world_[i].y});
        const Vector3 n = glm::normalize(normalMatrix * verts[i].normal);
        light_[i] = std::min(1.0f, ambient + (1.0f - ambient) * std::max(0.0f, glm::dot(n, light)));
    }

    // Mirrored transforms turn the winding around.
    const float mirror = glm::determinant(glm::mat3(model)) < 0 ? -1.0f : 1.0f;
    const auto& idx = mesh->indices();
    const auto& triangleNoise = mesh->triangleNoise();
    order_.clear();
    for (int t = 0; t < mesh->triangleCount(); ++t) {
        if (triangleNoise[size_t(t)] <= dissolve) continue;  // all three corners dissolved
        const int a = idx[size_t(3 * t)], b = idx[size_t(3 * t + 1)], c = idx[size_t(3 * t + 2)];
        const bool front = mirror * Winding(canvas_[size_t(a)], canvas_[size_t(b)], canvas_[size_t(c)]) > 0;
        // Back faces only show through the holes of a dissolving shell.
        if (!front && dissolve <= 0) continue;
        const float depth = world_[size_t(a)].z + world_[size_t(b)].z + world_[size_t(c)].z;
        order_.push_back({front ? depth : depth + 1e6f, t});
    }
    // Farthest first (the viewer is at -z); the inside of the shell before all of its outside.
    std::sort(order_.begin(), order_.end(), [](const auto& x, const auto& y) { return x.first > y.first; });

    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_Texture* tex = nullptr;
    const SpriteRef* authored = material && texture.empty() ? material->GetTexture("_MainTex") : nullptr;
    if (!texture.empty() || (authored && !authored->empty())) {
        // About as many texels across the egg as it covers pixels: its height, twice around.
        const float height = glm::length(Vector3(model[1])) * view.PixelsPerUnit() * scaleY;
        const int h = std::clamp(int(height), 32, 1024);
        tex = authored ? Sprites::Get(renderer, *authored, 2 * h, h) : Sprites::Get(renderer, texture, 2 * h, h, keys);
    }
    const Color rimColor = material ? material->GetColor("_EggColor", Color(1.0f)) : Color(1.0f);
    const auto& vertexNoise = mesh->vertexNoise();
    shell_.clear();
    rim_.clear();
    for (const auto& [depth, t] : order_) {
        const bool inside = depth > 1e5f;
        bool rim = false;
        for (int k = 0; k < 3; ++k) {
            const size_t v = size_t(idx[size_t(3 * t + k)]);
            // Dissolve: corners fade out just above the threshold and glow a little above that.
            const float above = vertexNoise[v] - dissolve;
            const float alpha = dissolve > 0 ? Math::Clamp01(above / kFadeBand) : 1.0f;
            const float shade = inside ? kInsideShade : light_[v];
            const Color lit(Vector3(tint) * shade, tint.a * alpha);
            // Texture v runs bottom to top; texture rows run top to bottom.
            shell_.push_back({{canvas_[v].x, canvas_[v].y}, ToSdl(lit), {verts[v].uv.x, 1.0f - verts[v].uv.y}});
            const float glow = dissolve > 0 ? 1.0f - Math::Clamp01(above / kRimBand) : 0.0f;
            rim_.push_back({{canvas_[v].x, canvas_[v].y}, ToSdl(Color(Vector3(rimColor), rimColor.a * glow)), {0, 0}});
            rim = rim || glow > 0;
        }
        if (!rim || inside) rim_.resize(rim_.size() - 3);
        if (!inside) ++drawnTriangles_;
    }
    if (!shell_.empty()) SDL_RenderGeometry(renderer, tex, shell_.data(), int(shell_.size()), nullptr, 0);
    if (!rim_.empty()) SDL_RenderGeometry(renderer, nullptr, rim_.data(), int(rim_.size()), nullptr, 0);

    const float level = material ? material->GetFloat("BreakingLevel", 0.0f) : 0.0f;
    if (level > 0.0f && dissolve <= 0.0f) DrawCracks(renderer, view, model, normalMatrix, level);
}

void MeshRenderer::DrawCracks(SDL_Renderer* renderer, const CameraView& view, const glm::mat4& model,
                              const glm::mat3& normalMatrix, float level) {
    const Color crackColor = material->GetColor("EggBreakingColor", Color(0.12f, 0.08f, 0.05f, 0.9f));
    const SDL_Color c = ToSdl(crackColor);
    const float halfWidth = 0.5f * kCrackWidth * glm::length(Vector3(model[1])) * view.PixelsPerUnit();
    shell_.clear();
    for (const auto& seg : mesh->cracks()) {
        if (seg.appearAt > level) continue;
        const Vector3 na = glm::normalize(normalMatrix * mesh->SurfaceNormal(seg.from));
        const Vector3 nb = glm::normalize(normalMatrix * mesh->SurfaceNormal(seg.to));
        // Only where the shell faces the viewer, and not right at the outline.
        if (na.z > -0.15f || nb.z > -0.15f) continue;
        const Vector3 a = Vector3(model * glm::vec4(mesh->SurfacePoint(seg.from), 1.0f));
        const Vector3 b = Vector3(model * glm::vec4(mesh->SurfacePoint(seg.to), 1.0f));
        const Vector2 p = WorldToCanvas(view, {a.x, a.y}), q = WorldToCanvas(view, {b.x, b.y});
        Vector2 d = q - p;
        const float len = glm::length(d);
        if (len < 1e-3f) continue;
        d /= len;
        const Vector2 n = Vector2(-d.y, d.x) * halfWidth;
        const Vector2 e = d * halfWidth;  // overlap the joints
        const Vector2 quad[4] = {p - e + n, q + e + n, q + e - n, p - e - n};
        for (int k : {0, 1, 2, 2, 3, 0}) shell_.push_back({{quad[k].x, quad[k].y}, c, {0, 0}});
        ++drawnCracks_;
    }
    if (!shell_.empty()) SDL_RenderGeometry(renderer, nullptr, shell_.data(), int(shell_.size()), nullptr, 0);
}

#include "world/KV_SkyImage.h"

#include <array>
#include <cmath>

#include "platform/core/MaterialProperties.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlColor.h"

void KV_SkyImage::OnEnable() {
    drawer_.Attach(sortingOrder, [this](SDL_Renderer* r) { Draw(r); });
}

void KV_SkyImage::OnDisable() { drawer_.Detach(); }

void KV_SkyImage::Draw(SDL_Renderer* renderer) const {
    if (!material) return;
    const Color top = material->GetColor("_TopColor", Color(0.35f, 0.6f, 0.9f, 1.0f));
    const Color horizon = material->GetColor("_HorizonColor", top);
    const Color bottom = material->GetColor("_BottomColor", horizon);
    const float exponent = std::max(material->GetFloat("_Exponent", 1.0f), 0.05f);
    const float horizonHeight = material->GetFloat("_HorizonHeight", 0.35f);
    const float W = float(Renderer::kCanvasWidth), H = float(Renderer::kCanvasHeight);
    const float horizonY = H * (1.0f - horizonHeight);

    // Bands from the top to the horizon follow the exponent; the ground glow below is linear.
    constexpr int kBands = 12;
    std::array<SDL_Vertex, (kBands + 2) * 2> v{};
    std::array<int, (kBands + 1) * 6> idx{};
    auto row = [&](int i, float y, const Color& c) {
        const SDL_Color sc = ToSdl(c);
        v[size_t(i * 2)] = {{0.0f, y}, sc, {0, 0}};
        v[size_t(i * 2 + 1)] = {{W, y}, sc, {0, 0}};
    };
    for (int i = 0; i <= kBands; ++i) {
        const float t = float(i) / kBands;
        row(i, horizonY * t, top + (horizon - top) * std::pow(t, 1.0f / exponent));
    }
    row(kBands + 1, H, bottom);
    for (int i = 0; i <= kBands; ++i) {
        const int a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        const int k = i * 6;
        idx[size_t(k)] = a, idx[size_t(k + 1)] = b, idx[size_t(k + 2)] = d;
        idx[size_t(k + 3)] = a, idx[size_t(k + 4)] = d, idx[size_t(k + 5)] = c;
    }
    SDL_RenderGeometry(renderer, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

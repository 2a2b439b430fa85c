/*
 * Paints the sky gradient, alone or together with one backdrop picture. Draw first tries the
 * cached layer, whose content is identified by Key, and falls back to painting gradient and
 * picture directly when DrawCached returns false. The drawnWithSky flag on the picture is the
 * agreement between the two components: while it is set, the picture skips its own drawing, so the
 * flag has to follow changes of backdrop and the enabling and disabling of the sky.
 */
#include "world/KV_SkyImage.h"

#include <array>
#include <cmath>

#include "platform/core/MaterialProperties.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlColor.h"
#include "platform/render/Sprites.h"
#include "world/KV_SceneryImage.h"

void KV_SkyImage::OnEnable() {
    drawer_.Attach(sortingOrder, [this](SDL_Renderer* r) { Draw(r); });
    if (KV_SceneryImage* picture = backdrop_.Get()) picture->drawnWithSky = true;
}

void KV_SkyImage::OnDisable() {
    drawer_.Detach();
    // A hidden sky hands its backdrop back to be drawn on its own.
    if (KV_SceneryImage* picture = backdrop_.Get()) picture->drawnWithSky = false;
}

void KV_SkyImage::SetBackdrop(KV_SceneryImage* picture) {
    // Releases the previous backdrop first, or it would stay flagged and no longer be drawn by
    // either component. Setting the same picture again skips this step.
    if (KV_SceneryImage* old = backdrop_.Get(); old && old != picture) old->drawnWithSky = false;
    backdrop_ = picture;
    if (picture) picture->drawnWithSky = true;
}

void KV_SkyImage::Draw(SDL_Renderer* renderer) {
    if (!material) return;
    KV_SceneryImage* picture = backdrop_.Get();
    // A disabled backdrop is left out for this frame but stays assigned, so it returns once
    // enabled.
    if (picture && !picture->isActiveAndEnabled()) picture = nullptr;
    if (DrawCached(renderer, picture)) return;
    DrawGradient(renderer, float(Renderer::kCanvasWidth));
    if (picture) picture->DrawPicture(renderer);
}

bool KV_SkyImage::DrawCached(SDL_Renderer* renderer, KV_SceneryImage* picture) {
    const float W = float(Renderer::kCanvasWidth), H = float(Renderer::kCanvasHeight);
    const float pixels = KV_ViewDrawer::RenderScale(renderer);
    float w = W;
    if (picture) {
        // Only a picture that slides sideways keeps the pair one picture wide.
        const Vector2 art = Sprites::ArtSize(picture->sprite.path);
        // A vertical offset would move the picture against the fixed gradient, and without art
        // there is no width to tile by; both go to the direct path.
        if (picture->mainTextureOffset.y != 0.0f || picture->sprite.empty() || art.x <= 0 || art.y <= 0) return false;
        w = art.x * picture->scale;
    }
    // Whole pixels, so the copy lands pixel for pixel; the width in canvas units follows.
    const int pw = std::max(1, int(std::lround(w * pixels))), ph = std::max(1, int(std::lround(H * pixels)));
    // For w = 1080.5 at half scale, 540.25 rounds to 540 pixels and the tile becomes 1080 units
    // wide.
    const float tileW = float(pw) / pixels;
    if (layer_.Begin(renderer, pw, ph, Key(picture, tileW, pixels), pixels)) {
        DrawGradient(renderer, tileW);
        if (picture) picture->DrawTile(renderer, 0.0f, tileW);
        layer_.End(renderer);
    }
    SDL_Texture* texture = layer_.texture();
    if (!texture) return false;
    // The sky is opaque: copied without blending.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const float offset = picture ? picture->mainTextureOffset.x : 0.0f;
    const float shiftX = (offset - std::floor(offset)) * tileW;
    // The scroll is applied here and is not part of the key, so sliding costs copies and no
    // redraw. If rounding leaves tileW just under the canvas width, a second copy covers the
    // remaining sliver.
    for (float x = -shiftX; x < W; x += tileW) {
        const SDL_FRect dst{x, 0.0f, tileW, H};
        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
    }
    return true;
}

// Must include whatever changes the cached pixels, or the layer keeps showing an old look. The
// material defaults repeat those of DrawGradient and have to change together with them.
uint64_t KV_SkyImage::Key(const KV_SceneryImage* picture, float width, float pixels) const {
    const Color top = material->GetColor("_TopColor", Color(0.35f, 0.6f, 0.9f, 1.0f));
    const Color horizon = material->GetColor("_HorizonColor", top);
    const Color bottom = material->GetColor("_BottomColor", horizon);
    const float numbers[] = {top.r,
                             top.g,
                             top.b,
                             top.a,
                             horizon.r,
                             horizon.g,
                             horizon.b,
                             horizon.a,
                             bottom.r,
                             bottom.g,
                             bottom.b,
                             bottom.a,
                             material->GetFloat("_Exponent", 1.0f),
                             material->GetFloat("_HorizonHeight", 0.35f),
                             width,
                             pixels};
    uint64_t key = CachedLayer::Hash(CachedLayer::kHashStart, numbers, sizeof numbers);
    if (!picture) return key;
    const float look[] = {picture->color.r, picture->color.g, picture->color.b, picture->color.a,
                          picture->alpha,   picture->height,  picture->scale};
    key = CachedLayer::Hash(key, look, sizeof look);
    key = CachedLayer::Hash(key, picture->sprite.path.data(), picture->sprite.path.size());
    for (const ColorReplacement& r : picture->sprite.replacements) {
        key = CachedLayer::Hash(key, r.key.data(), r.key.size());
        key = CachedLayer::Hash(key, &r.color, sizeof r.color);
    }
    return key;
}

void KV_SkyImage::DrawGradient(SDL_Renderer* renderer, float width) const {
    const Color top = material->GetColor("_TopColor", Color(0.35f, 0.6f, 0.9f, 1.0f));
    const Color horizon = material->GetColor("_HorizonColor", top);
    const Color bottom = material->GetColor("_BottomColor", horizon);
    // The floor of 0.05 keeps 1 / exponent finite, at most 20.
    const float exponent = std::max(material->GetFloat("_Exponent", 1.0f), 0.05f);
    const float horizonHeight = material->GetFloat("_HorizonHeight", 0.35f);
    const float H = float(Renderer::kCanvasHeight);
    const float horizonY = H * (1.0f - horizonHeight);

    // Bands from the top to the horizon follow the exponent; the ground glow below is linear.
    constexpr int kBands = 12;
    // Thirteen rows for the gradient and one for the bottom edge make 28 vertices; the 13 strips
    // between them need 78 indices.
    std::array<SDL_Vertex, (kBands + 2) * 2> v{};
    std::array<int, (kBands + 1) * 6> idx{};
    auto row = [&](int i, float y, const Color& c) {
        const SDL_Color sc = ToSdl(c);
        v[size_t(i * 2)] = {{0.0f, y}, sc, {0, 0}};
        v[size_t(i * 2 + 1)] = {{width, y}, sc, {0, 0}};
    };
    for (int i = 0; i <= kBands; ++i) {
        const float t = float(i) / kBands;
        // An exponent above 1 reaches the horizon colour sooner: with 2, row 3 has t = 0.25 and is
        // already sqrt(0.25) = 0.5 of the way.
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

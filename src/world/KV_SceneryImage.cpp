/*
 * Paints a tinted picture over the canvas at an offset that other code moves. While enabled, the
 * component is attached to the view drawer, and Draw steps aside when the sky paints the picture
 * instead. DrawPicture chooses among a plain fill, one sideways row, a full grid and a scattered
 * pattern; DrawTile paints a single unscrolled copy, which KV_SkyImage uses to fill its cached
 * layer.
 */
#include "world/KV_SceneryImage.h"

#include <array>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/SdlColor.h"

void KV_SceneryImage::OnEnable() {
    drawer_.Attach(sortingOrder, [this](SDL_Renderer* r) { Draw(r); });
}

void KV_SceneryImage::OnDisable() { drawer_.Detach(); }

void KV_SceneryImage::Draw(SDL_Renderer* renderer) const {
    if (!drawnWithSky) DrawPicture(renderer);
}

void KV_SceneryImage::DrawTile(SDL_Renderer* renderer, float x, float width) const {
    Color tint = color;
    tint.a *= alpha;
    const Vector2 art = Sprites::ArtSize(sprite.path);
    if (tint.a <= 0.0f || art.x <= 0 || art.y <= 0) return;
    const float w = art.x * scale, h = art.y * scale;
    const float pixels = KV_ViewDrawer::RenderScale(renderer);
    SDL_Texture* texture = Sprites::Get(renderer, sprite, int(std::ceil(w * pixels)), int(std::ceil(h * pixels)));
    const float top = (float(Renderer::kCanvasHeight) - h) * (1.0f - height);
    // Uses the caller's width and not w, because KV_SkyImage rounds its tile to whole pixels and
    // the copy must fill it exactly.
    KV_ViewDrawer::Blit(renderer, texture, {x, top, width, h}, tint);
}

void KV_SceneryImage::DrawPicture(SDL_Renderer* renderer) const {
    Color tint = color;
    tint.a *= alpha;
    if (tint.a <= 0.0f) return;
    const float W = float(Renderer::kCanvasWidth), H = float(Renderer::kCanvasHeight);
    if (sprite.empty()) {  // a plain veil over the view
        const SDL_Color c = ToSdl(tint);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        const SDL_FRect all{0, 0, W, H};
        SDL_RenderFillRectF(renderer, &all);
        return;
    }
    const Vector2 art = Sprites::ArtSize(sprite.path);
    if (art.x <= 0 || art.y <= 0) return;
    const float w = art.x * scale, h = art.y * scale;
    const float pixels = KV_ViewDrawer::RenderScale(renderer);
    SDL_Texture* texture = Sprites::Get(renderer, sprite, int(std::ceil(w * pixels)), int(std::ceil(h * pixels)));
    // Subtracting the floor keeps the fraction between 0 and 1 for negative offsets too: -0.25
    // becomes 0.75. The first copy thus starts at or left of the edge. The loops advance by w, so
    // scale must be above zero.
    const float shiftX = (mainTextureOffset.x - std::floor(mainTextureOffset.x)) * w;
    if (mainTextureOffset.y == 0.0f) {
        // On a canvas 1000 high, a picture 400 high has its top at 600 for height 0, at 300 for
        // 0.5 and at 0 for 1.
        const float top = (H - h) * (1.0f - height);
        for (float x = -shiftX; x < W; x += w) KV_ViewDrawer::Blit(renderer, texture, {x, top, w, h}, tint);
        return;
    }
    if (w >= W * 0.5f) {  // a backdrop scrolling upwards repeats over the whole view
        const float shiftY = (mainTextureOffset.y - std::floor(mainTextureOffset.y)) * h;
        for (float y = -shiftY; y < H; y += h)
            for (float x = -shiftX; x < W; x += w) KV_ViewDrawer::Blit(renderer, texture, {x, y, w, h}, tint);
        return;
    }
    // A small picture (a bubble, a grain) is a scattered pattern one view high that rises and wraps.
    const float rise = (mainTextureOffset.y - std::floor(mainTextureOffset.y)) * H;
    for (const PatternSpot& spot : Pattern()) {
        const float size = w * spot.scale;
        float y = spot.y * H - rise;
        // A spot that has passed the top re-enters below: with H 1000 and size 40, y = -41 becomes
        // 999.
        if (y < -size) y += H + size;
        KV_ViewDrawer::Blit(renderer, texture, {spot.x * W - size * 0.5f, y, size, size * h / w}, tint);
    }
}

const std::array<KV_SceneryImage::PatternSpot, 18>& KV_SceneryImage::Pattern() {
    // Fixed spots (a small hash of the index), so every frame and every layer agrees.
    static const std::array<PatternSpot, 18> spots = [] {
        std::array<PatternSpot, 18> s{};
        for (size_t i = 0; i < s.size(); ++i) {
            const float a = std::fmod(float(i) * 0.618034f + 0.13f, 1.0f);
            const float b = std::fmod(float(i) * 0.381966f * 7.0f + 0.41f, 1.0f);
            // Keeps x within 0.04 to 0.96 and the scale within 0.6 to 1.4; index 0 gives x 0.16, y
            // 0.41 and scale 0.6.
            s[i] = {0.04f + 0.92f * a, b, 0.6f + 0.8f * std::fmod(float(i) * 0.2718f, 1.0f)};
        }
        return s;
    }();
    return spots;
}

#include "world/KV_ViewDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlColor.h"

void KV_ViewDrawer::Attach(int sortOrder, std::function<void(SDL_Renderer*)> draw) {
    Detach();
    id_ = Renderer::Get().AddDrawer(DrawLayer::World, sortOrder, std::move(draw));
}

void KV_ViewDrawer::Detach() {
    if (!id_) return;
    if (auto* renderer = Runtime::Exists() ? Runtime::Current().FindModule<Renderer>() : nullptr)
        renderer->RemoveDrawer(id_);
    id_ = 0;
}

Vector2 KV_ViewDrawer::ToCanvas(const Vector2& view) {
    return {Renderer::kCanvasWidth * 0.5f + view.x * kPixelsPerUnit,
            Renderer::kCanvasHeight * 0.5f - view.y * kPixelsPerUnit};
}

float KV_ViewDrawer::RenderScale(SDL_Renderer* renderer) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    return sx;
}

void KV_ViewDrawer::Blit(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst, const Color& tint,
                         bool flipX) {
    if (!texture || tint.a <= 0.0f) return;
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, 0.0, nullptr, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

/*
 * Keeps one draw callback registered in the renderer's World layer and offers the mapping and
 * texture drawing such a callback needs. id_ carries the registration from Attach to Detach, with
 * 0 meaning none. The static helpers use no instance state, so they work without an attached
 * drawer.
 */
#include "world/KV_ViewDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlColor.h"
#include "platform/render/Sprites.h"

void KV_ViewDrawer::Attach(int sortOrder, std::function<void(SDL_Renderer*)> draw) {
    // Drops an earlier registration first: overwriting id_ would leave the old callback with no
    // way to remove it.
    Detach();
    id_ = Renderer::Get().AddDrawer(DrawLayer::World, sortOrder, std::move(draw));
}

void KV_ViewDrawer::Detach() {
    if (!id_) return;
    // Detach also runs from the destructor, possibly after the runtime or its renderer is gone;
    // then only the id is cleared.
    if (auto* renderer = Runtime::Exists() ? Runtime::Current().FindModule<Renderer>() : nullptr)
        renderer->RemoveDrawer(id_);
    id_ = 0;
}

Vector2 KV_ViewDrawer::ToCanvas(const Vector2& view) {
    // The y axis flips: view point (1, 1) lands 192 pixels right of the canvas centre and 192
    // above it.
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
    // Only the part of the picture with something in it: the empty sky above a ridge, the corners
    // around a cloud cost as much to blend as what is seen.
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect src = Sprites::OpaqueRect(texture);
    if (src.w <= 0 || src.h <= 0 || tw <= 0 || th <= 0) return;
    const float sx = dst.w / float(tw), sy = dst.h / float(th);
    // Mirroring swaps the side margins: in a picture 100 wide, an opaque part at x 10 and 30 wide
    // starts at 100 - 10 - 30 = 60.
    const int left = flipX ? tw - src.x - src.w : src.x;
    const SDL_FRect part{dst.x + float(left) * sx, dst.y + float(src.y) * sy, float(src.w) * sx, float(src.h) * sy};
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const float pixels = RenderScale(renderer);
    const std::vector<SpriteBand>& bands = Sprites::Bands(texture);
    // The drawn area is measured in output pixels, hence the scale squared; small pictures and
    // those without bands take the plain copy.
    if (!bands.empty() && SpriteBands::Seamless(renderer) &&
        part.w * part.h * pixels * pixels >= float(SpriteBands::kMinDrawnPixels))
        SpriteBands::Draw(renderer, texture, bands, dst, flipX, c.a == 255);
    else
        SDL_RenderCopyExF(renderer, texture, &src, &part, 0.0, nullptr, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    // The tint is stored on the texture itself, so without this reset it would carry over to the
    // texture's next draw.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

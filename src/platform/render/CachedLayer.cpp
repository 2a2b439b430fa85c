/*
 * Keeps a drawn picture in a texture and decides, from the renderer, the size and the key, whether
 * it must be drawn again. Begin stores the current render target and scale, and End puts them
 * back, so End belongs only after a Begin that returned true.
 */
#include "platform/render/CachedLayer.h"

#include "platform/log/Log.h"
#include "platform/render/Sprites.h"

CachedLayer::~CachedLayer() { Drop(); }

void CachedLayer::Drop() {
    // A renderer that went took its textures with it; the sprite cache says when one goes. Art
    // let go by the cache is no reason: the layer holds its own copy of the picture.
    if (texture_ && Sprites::renderersForgotten() == generation_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    owner_ = nullptr;
    drawn_ = false;
}

// Feeding one call's result into the next gives the same hash as one call over the joined bytes,
// so a key can be built field by field.
uint64_t CachedLayer::Hash(uint64_t hash, const void* bytes, size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

bool CachedLayer::Begin(SDL_Renderer* renderer, int w, int h, uint64_t key, float scale) {
    if (!renderer || w <= 0 || h <= 0) return false;
    // This comes before the size query because a texture of a forgotten renderer must not be
    // touched; Drop sees the changed count and then only clears the pointer.
    if (renderer != owner_ || Sprites::renderersForgotten() != generation_) Drop();
    int tw = 0, th = 0;
    if (texture_) SDL_QueryTexture(texture_, nullptr, nullptr, &tw, &th);
    if (texture_ && (tw != w || th != h)) Drop();
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!texture_) {
            Log(std::string("Cannot make a cached layer: ") + SDL_GetError(), LogLevel::Warning);
            return false;
        }
        owner_ = renderer;
        generation_ = Sprites::renderersForgotten();
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    // Drop leaves key_ as it was, so drawn_ is what stops a new, empty texture from passing as
    // current when the keys match.
    if (drawn_ && key == key_) return false;
    previous_ = SDL_GetRenderTarget(renderer);
    SDL_RenderGetScale(renderer, &previousScaleX_, &previousScaleY_);
    if (SDL_SetRenderTarget(renderer, texture_) != 0) {
        Drop();
        return false;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_RenderSetScale(renderer, scale, scale);
    key_ = key;
    drawn_ = true;
    ++draws_;
    return true;
}

void CachedLayer::End(SDL_Renderer* renderer) {
    SDL_SetRenderTarget(renderer, previous_);
    SDL_RenderSetScale(renderer, previousScaleX_, previousScaleY_);
}

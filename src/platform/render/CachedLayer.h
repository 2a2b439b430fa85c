#pragma once
// A picture kept in a render-target texture of the renderer that draws it, so a layer that rarely
// changes is drawn once and then copied each frame. It is drawn again only when its key (a hash of
// what it shows), its pixel size or the renderer changes.
//
//     if (layer.Begin(renderer, w, h, key, scale)) { ...draw in canvas units...; layer.End(renderer); }
//     if (SDL_Texture* t = layer.texture()) SDL_RenderCopyF(renderer, t, nullptr, &dst);

#include <cstdint>

#include <SDL.h>

class CachedLayer {
public:
    CachedLayer() = default;
    CachedLayer(const CachedLayer&) = delete;
    CachedLayer& operator=(const CachedLayer&) = delete;
    ~CachedLayer();

    /// Makes the texture `w` x `h` pixels and, when it does not show `key` yet, aims the renderer
    /// at it, cleared to transparent, with `scale` pixels per unit, and returns true: draw it, then
    /// call End. False when the texture is current, or cannot be made (then texture() is null).
    bool Begin(SDL_Renderer* renderer, int w, int h, uint64_t key, float scale);
    /// Aims the renderer back where it drew before Begin.
    void End(SDL_Renderer* renderer);
    SDL_Texture* texture() const { return texture_; }
    /// How many times the picture was drawn.
    int draws() const { return draws_; }

    /// FNV-1a over `bytes`, continuing `hash` (start with kHashStart).
    static uint64_t Hash(uint64_t hash, const void* bytes, size_t size);
    static constexpr uint64_t kHashStart = 1469598103934665603ull;

private:
    void Drop();

    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    uint32_t generation_ = 0;  // the sprite cache's count of renderers forgotten
    uint64_t key_ = 0;
    bool drawn_ = false;
    int draws_ = 0;
    SDL_Texture* previous_ = nullptr;
    float previousScaleX_ = 1, previousScaleY_ = 1;
};

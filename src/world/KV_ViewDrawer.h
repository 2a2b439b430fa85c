#pragma once
// A World drawer that a view-fixed layer (sky, stars, scenery, clouds) holds while it is enabled.
// These layers draw straight in canvas coordinates: they belong to the view, not to the world the
// camera moves through.

#include <functional>

#include <SDL.h>

#include "platform/core/Math.h"

class KV_ViewDrawer {
public:
    /// Canvas pixels per world unit of the view at rest (orthographic size 5 on 1920 pixels).
    static constexpr float kPixelsPerUnit = 192.0f;

    KV_ViewDrawer() = default;
    KV_ViewDrawer(const KV_ViewDrawer&) = delete;
    KV_ViewDrawer& operator=(const KV_ViewDrawer&) = delete;
    ~KV_ViewDrawer() { Detach(); }

    void Attach(int sortOrder, std::function<void(SDL_Renderer*)> draw);
    void Detach();

    /// A view point (world units from the view's centre, y up) on the canvas.
    static Vector2 ToCanvas(const Vector2& view);
    /// The renderer's scale, to rasterise art at the pixels it covers.
    static float RenderScale(SDL_Renderer* renderer);
    /// Draws `texture` into `dst` tinted by `tint` (alpha included), optionally mirrored.
    static void Blit(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst, const Color& tint,
                     bool flipX = false);

private:
    int id_ = 0;
};

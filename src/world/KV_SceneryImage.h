#pragma once
// A full-width picture of the scenery drawn behind the towers, fixed to the screen. Its texture
// offset scrolls it (the picture repeats sideways and upwards), which is how the background moves
// without the layer itself moving.

#include <array>

#include <SDL.h>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SpriteRef.h"
#include "world/KV_ViewDrawer.h"

class KV_SceneryImage : public Component {
public:
    SpriteRef sprite;
    Vector2 mainTextureOffset{0.0f};  ///< in picture widths (x) and heights (y)
    Color color{1.0f};
    float alpha = 1.0f;   ///< the material's "_Alpha"
    float height = 0.0f;  ///< placement: 0 = picture's bottom on the screen's bottom, 1 = top on top
    float scale = 1.0f;   ///< canvas pixels per pixel of the art (art is drawn for the 1080-wide canvas)
    int sortingOrder = -80;
    bool drawnWithSky = false;  ///< the sky draws this picture with itself (see KV_SkyImage)

    void OnEnable() override;
    void OnDisable() override;
    /// The picture in its place, unless the sky draws it.
    void Draw(SDL_Renderer* renderer) const;
    /// The picture in its place, repeated and scrolled over the view.
    void DrawPicture(SDL_Renderer* renderer) const;
    /// One copy of the picture (not scrolled) at `x`, `width` canvas units wide, at its height.
    void DrawTile(SDL_Renderer* renderer, float x, float width) const;

private:
    struct PatternSpot {
        float x, y, scale;  ///< fractions of the view; scale of the art
    };
    static const std::array<PatternSpot, 18>& Pattern();
    KV_ViewDrawer drawer_;
};

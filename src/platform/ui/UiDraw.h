#pragma once
// Low-level drawing of interface shapes in canvas coordinates. Upright rectangles take SDL's plain
// rectangle and copy paths; anything rotated, mirrored or not rectangular goes through
// SDL_RenderGeometry. Vertex buffers are reused, so steady frames do not allocate.

#include <vector>

#include <SDL.h>

#include "platform/core/Math.h"
#include "platform/ui/RectLayout.h"

namespace UiDraw {
/// Fills a polygon given in `layout`'s local units (a fan from its first point). With a texture,
/// texture coordinates follow the position inside `uvMin`..`uvMax` (local units; the texture's
/// top edge at uvMax.y). `color` is straight RGBA 0..1.
void Polygon(SDL_Renderer* renderer, const RectLayout& layout, const std::vector<Vector2>& points, SDL_Texture* texture,
             Vector2 uvMin, Vector2 uvMax, Color color);
/// Draws the whole texture over the local rect [min, max].
void TexturedRect(SDL_Renderer* renderer, const RectLayout& layout, Vector2 min, Vector2 max, SDL_Texture* texture,
                  Color color);
/// SDL's 0..255 channel from 0..1.
Uint8 Channel(float v);
}  // namespace UiDraw

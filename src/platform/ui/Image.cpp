#include "platform/ui/Image.h"

#include <cmath>

#include "platform/ui/UiDraw.h"
#include "platform/ui/UiSprite.h"

const std::vector<Vector2>& Image::Outline(const RectLayout& layout) {
    if (type == ImageType::Filled)
        ImageFill::Outline(outline_, layout.min, layout.max, fillMethod, fillOrigin, fillAmount_, fillClockwise);
    else
        ImageFill::FullRect(outline_, layout.min, layout.max);
    return outline_;
}

void Image::Draw(SDL_Renderer* renderer, const RectLayout& layout, float alpha) {
    Color c = color * tint_;
    c.a *= alpha;
    if (c.a <= 0.0f) return;
    const auto& shape = Outline(layout);
    if (shape.empty()) return;
    SDL_Texture* texture = nullptr;
    if (!sprite.empty()) {
        // Rasterised at the size it covers in the drawn pixels (the canvas at its render scale),
        // rotation aside: a picture made larger would only be scaled down again when drawn.
        float scaleX = 1, scaleY = 1;
        SDL_RenderGetScale(renderer, &scaleX, &scaleY);
        Vector2 size = layout.size();
        int w = int(std::ceil(size.x * glm::length(layout.axisX) * scaleX)),
            h = int(std::ceil(size.y * glm::length(layout.axisY) * scaleY));
        texture = UiSpriteTexture(renderer, sprite, w, h);
    }
    UiDraw::Polygon(renderer, layout, shape, texture, layout.min, layout.max, c);
}

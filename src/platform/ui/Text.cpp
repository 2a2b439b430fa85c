/*
 * Draws a label as one texture taken from TextCache, placed in the element's rect by its
 * alignment. Colour reaches the screen either through the cache key or as a modulation at draw
 * time, depending on whether the text has colour tags.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RichText.h"
#include "platform/ui/UiDraw.h"

namespace {
uint32_t PackRgb(const Color& c) {
    return uint32_t(UiDraw::Channel(c.r)) << 16 | uint32_t(UiDraw::Channel(c.g)) << 8 | UiDraw::Channel(c.b);
}
}  // namespace

std::string Text::plainText() const { return RichText::Strip(text); }

Vector2 Text::PreferredSize() const {
    TextKey k;
    k.text = text;
    k.fontSize = fontSize;
    k.bold = bold;
    return TextCache::Measure(k);
}

void Text::Draw(SDL_Renderer* renderer, const RectLayout& layout, float alpha) {
    if (text.empty()) return;
    Color c = color * tint_;
    c.a *= alpha;
    if (c.a <= 0.0f) return;
    // Scans for tags again when the string has changed, not on every draw.
    if (checkedText_ != text) {
        checkedText_ = text;
        hasColorTags_ = RichText::HasColorTags(text);
    }
    const Vector2 size = layout.size();
    key_.text = text;
    key_.fontSize = std::clamp(fontSize, 1, 512);
    key_.bold = bold;
    // Untagged text is keyed as white, so changing its colour keeps the same key.
    key_.rgb = hasColorTags_ ? PackRgb(color) : 0xFFFFFFu;
    // The small addition keeps a width of 299.995 from being cut to 299.
    key_.wrapWidth = wordWrap ? std::max(1, int(size.x + 0.01f)) : 0;
    key_.align = int(alignment);
    const TextTexture* t = TextCache::Get().Get(renderer, key_);
    if (!t || !t->texture) return;

    // Place the texture's box in local units (y up) by the alignment.
    const float w = float(t->width), h = float(t->height);
    float x = layout.min.x;
    if (alignment == HorizontalAlignment::Center) x = (layout.min.x + layout.max.x - w) * 0.5f;
    if (alignment == HorizontalAlignment::Right) x = layout.max.x - w;
    float top = layout.max.y;
    // A box 40 high in a rect from 0 to 100 gets its top at 70.
    if (verticalAlignment == VerticalAlignment::Middle) top = (layout.min.y + layout.max.y + h) * 0.5f;
    if (verticalAlignment == VerticalAlignment::Bottom) top = layout.min.y + h;
    // Whole pixels keep upright glyphs sharp.
    if (layout.IsUpright()) {
        Vector2 canvasTopLeft = layout.ToCanvas({x, top});
        Vector2 snapped = glm::round(canvasTopLeft);
        // The shift is in canvas pixels, so dividing by the axis returns it to local units;
        // axisY.y is negative, which flips the sign.
        x += (snapped.x - canvasTopLeft.x) / layout.axisX.x;
        top += (snapped.y - canvasTopLeft.y) / layout.axisY.y;
    }
    // Tagged text has `color` in its key already, so multiplying by it again would apply it twice.
    Color mod = hasColorTags_ ? Color(tint_.r, tint_.g, tint_.b, c.a) : c;
    UiDraw::TexturedRect(renderer, layout, {x, top - h}, {x + w, top}, t->texture, mod);
}

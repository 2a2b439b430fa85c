#include "world/KV_WorldArt.h"

#include "platform/render/SpriteRenderer.h"

KeyColours KV_WorldArt::Keys(const SpriteRef& sprite) {
    KeyColours keys;
    for (const ColorReplacement& r : sprite.replacements) {
        if (r.key == "#ff00ff") keys.primary = r.color, keys.set = true;
        if (r.key == "#00ffff") keys.secondary = r.color, keys.set = true;
    }
    return keys;
}

void KV_WorldArt::Show(SpriteRenderer& renderer, const SpriteRef& sprite) {
    renderer.sprite = sprite.path;
    renderer.keys = Keys(sprite);
}

void KV_WorldArt::FitWidth(SpriteRenderer& renderer, float width) {
    const Vector2 art = Sprites::ArtSize(renderer.sprite);
    if (art.x > 0 && width > 0) renderer.pixelsPerUnit = art.x / width;
}

/*
 * Copies sprite references onto renderers, reserves their storage ahead of time and derives their
 * scale from the art's size.
 */
#include "world/KV_WorldArt.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"

void KV_WorldArt::Show(SpriteRenderer& renderer, const SpriteRef& sprite) {
    renderer.sprite = sprite.path;
    // Keys set for the previous picture must not carry over to the new one.
    renderer.keys = {};
    renderer.replacements = sprite.replacements;
}

void KV_WorldArt::MakeRoom(SpriteRenderer& renderer) {
    constexpr size_t kPathRoom = 96, kReplacementRoom = 4;  // content paths run to about 40 characters
    renderer.sprite.reserve(kPathRoom);
    renderer.replacements.reserve(kReplacementRoom);
}

void KV_WorldArt::FitWidth(SpriteRenderer& renderer, float width) {
    const Vector2 art = Sprites::ArtSize(renderer.sprite);
    // Art 320 wide fitted to 1.6 units gives 200 pixels per unit; a width of zero on either side
    // leaves the scale alone.
    if (art.x > 0 && width > 0) renderer.pixelsPerUnit = art.x / width;
}

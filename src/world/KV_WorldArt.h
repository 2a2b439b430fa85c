#pragma once
// Small helpers shared by the world's pictures: a record's sprite reference onto a sprite renderer,
// with its key colours.

#include "platform/core/SpriteRef.h"
#include "platform/render/Sprites.h"

class SpriteRenderer;

class KV_WorldArt {
public:
    /// The replacements of the key colours #ff00ff (primary) and #00ffff (secondary).
    static KeyColours Keys(const SpriteRef& sprite);
    /// Shows `sprite` (its path and key colours) on `renderer`; an empty reference shows nothing.
    static void Show(SpriteRenderer& renderer, const SpriteRef& sprite);
    /// Sizes the art of `renderer` so that its picture is `width` world units wide.
    static void FitWidth(SpriteRenderer& renderer, float width);
};

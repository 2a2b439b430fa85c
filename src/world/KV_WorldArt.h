#pragma once
// Small helpers shared by the world's pictures: a record's sprite reference onto a sprite renderer.

#include "platform/core/SpriteRef.h"

class SpriteRenderer;

class KV_WorldArt {
public:
    /// Shows `sprite` (its path and colour replacements) on `renderer`; an empty reference shows nothing.
    static void Show(SpriteRenderer& renderer, const SpriteRef& sprite);
    /// Gives `renderer` room for any record's sprite reference, so that showing one during a run
    /// allocates nothing (the slots whose picture changes with their content).
    static void MakeRoom(SpriteRenderer& renderer);
    /// Sizes the art of `renderer` so that its picture is `width` world units wide.
    static void FitWidth(SpriteRenderer& renderer, float width);
};

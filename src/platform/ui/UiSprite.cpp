/*
 * Hands each request on to Sprites::Get with its arguments unchanged.
 */
#include "platform/ui/UiSprite.h"

#include "platform/render/Sprites.h"

SDL_Texture* UiSpriteTexture(SDL_Renderer* renderer, const std::string& path, int w, int h) {
    return Sprites::Get(renderer, path, w, h);
}

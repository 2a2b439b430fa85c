#pragma once
// The one place where interface images get their pictures.

#include <string>

#include <SDL.h>

/// The texture of the sprite `path` (under assets/sprites) rasterised for `pixelW` x `pixelH` drawn
/// pixels, or null when there is none; an image without a texture draws as a plain colour
/// rectangle of its colour.
SDL_Texture* UiSpriteTexture(SDL_Renderer* renderer, const std::string& path, int pixelW, int pixelH);

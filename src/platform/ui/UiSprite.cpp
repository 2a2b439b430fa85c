#include "platform/ui/UiSprite.h"

// Sprites come from the render layer's sprite cache once it is available; until then interface
// images are flat colour rectangles.
SDL_Texture* UiSpriteTexture(SDL_Renderer*, const std::string&, int, int) { return nullptr; }

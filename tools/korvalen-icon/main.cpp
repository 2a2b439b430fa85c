// korvalen-icon SVG SIZE PNG: draws the SVG into a SIZE x SIZE picture with the game's own SVG
// rasteriser and writes it as PNG (the build makes the menu icon's fixed sizes with it).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: korvalen-icon SVG SIZE PNG\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 1 || size > 4096) {
        std::fprintf(stderr, "korvalen-icon: SIZE must be 1 to 4096, not %s\n", argv[2]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* picture = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
    if (in) SDL_RWclose(in);
    if (!picture) {
        std::fprintf(stderr, "korvalen-icon: cannot draw %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    const int saved = IMG_SavePNG(picture, argv[3]);
    SDL_FreeSurface(picture);
    if (saved != 0) {
        std::fprintf(stderr, "korvalen-icon: cannot write %s: %s\n", argv[3], SDL_GetError());
        return 1;
    }
    return 0;
}

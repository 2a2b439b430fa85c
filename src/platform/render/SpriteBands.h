#pragma once
// A large picture cut into bands of rows, each trimmed to the columns with something in them and
// with the columns that are fully opaque in all its rows marked, so drawing it blends only the
// pixels that need it: the empty corners of a cloud or above a ridge are skipped, and the solid
// middle of a band, drawn at full opacity, is copied without blending.

#include <vector>

#include <SDL.h>

struct SpriteBand {
    int y = 0, h = 0;              ///< rows of the texture
    int x0 = 0, x1 = 0;            ///< columns with something in them: [x0, x1)
    int solidX0 = 0, solidX1 = 0;  ///< fully opaque columns in every row: [solidX0, solidX1), may be empty
};

class SpriteBands {
public:
    /// Pictures smaller than this many pixels are drawn whole: cutting them saves nothing.
    static constexpr int kMinPixels = 96 * 48;
    static constexpr int kBands = 8;
    /// Below this many pixels drawn, a picture's bands cost more in copies than they save in
    /// pixels (clouds at half scale); drawn larger, they save more than they cost.
    static constexpr int kMinDrawnPixels = 40000;

    /// Whether `renderer` draws the bands of a scaled picture seamlessly: a GPU renderer samples
    /// each band where the whole picture would; the software one rounds each band's size on its
    /// own, which shows as lines between them.
    static bool Seamless(SDL_Renderer* renderer);
    /// The bands of `picture` inside `bounds`, its part with anything in it; empty for a small
    /// picture.
    static std::vector<SpriteBand> Of(SDL_Surface* picture, const SDL_Rect& bounds);
    /// Draws the texture that `bands` describe into `dst` (where the whole texture would go),
    /// mirrored when `flipX`, with its colour and alpha modulation as they are set. `solid`: the
    /// modulation leaves the opaque columns opaque, so they may be copied without blending.
    static void Draw(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SpriteBand>& bands,
                     const SDL_FRect& dst, bool flipX, bool solid);
};

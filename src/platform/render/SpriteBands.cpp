#include "platform/render/SpriteBands.h"

#include <algorithm>

namespace {

// Columns kept clear of the solid run's ends, so a picture drawn a little larger or smaller than
// its texture never samples a soft edge pixel into the part copied without blending.
constexpr int kSolidMargin = 2;
// A solid run narrower than this is drawn with its band: one more copy would cost more.
constexpr int kMinSolid = 16;

/// The longest run of fully opaque pixels of `row` in [x0, x1).
void LongestSolidRun(const Uint32* row, int x0, int x1, int& from, int& to) {
    from = to = x0;
    for (int x = x0; x < x1;) {
        if ((row[x] >> 24) != 0xff) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < x1 && (row[x] >> 24) == 0xff) ++x;
        if (x - start > to - from) from = start, to = x;
    }
}

}  // namespace

bool SpriteBands::Seamless(SDL_Renderer* renderer) {
    static SDL_Renderer* last = nullptr;
    static bool seamless = false;
    if (renderer != last) {
        SDL_RendererInfo info{};
        seamless = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
        last = renderer;
    }
    return seamless;
}

std::vector<SpriteBand> SpriteBands::Of(SDL_Surface* picture, const SDL_Rect& bounds) {
    std::vector<SpriteBand> bands;
    if (!picture || bounds.w * bounds.h < kMinPixels) return bands;
    SDL_Surface* argb = picture->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? picture
                            : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return bands;
    const int rows = std::max(4, (bounds.h + kBands - 1) / kBands);
    for (int top = bounds.y; top < bounds.y + bounds.h; top += rows) {
        SpriteBand band;
        band.y = top;
        band.h = std::min(rows, bounds.y + bounds.h - top);
        int x0 = bounds.x + bounds.w, x1 = bounds.x, solid0 = bounds.x, solid1 = bounds.x + bounds.w;
        for (int y = top; y < top + band.h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            int first = bounds.x + bounds.w, last = bounds.x - 1;
            for (int x = bounds.x; x < bounds.x + bounds.w; ++x)
                if (row[x] >> 24) first = std::min(first, x), last = x;
            x0 = std::min(x0, first), x1 = std::max(x1, last + 1);
            int from = 0, to = 0;
            LongestSolidRun(row, bounds.x, bounds.x + bounds.w, from, to);
            solid0 = std::max(solid0, from), solid1 = std::min(solid1, to);
        }
        if (x1 <= x0) continue;  // nothing in these rows
        // A pixel of margin, as the picture's bounds have, for the filter's reach.
        band.x0 = std::max(bounds.x, x0 - 1), band.x1 = std::min(bounds.x + bounds.w, x1 + 1);
        band.solidX0 = solid0 + kSolidMargin, band.solidX1 = solid1 - kSolidMargin;
        if (band.solidX1 - band.solidX0 < kMinSolid) band.solidX0 = band.solidX1 = band.x0;
        bands.push_back(band);
    }
    if (argb != picture) SDL_FreeSurface(argb);
    return bands;
}

void SpriteBands::Draw(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SpriteBand>& bands,
                       const SDL_FRect& dst, bool flipX, bool solid) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    const float sx = dst.w / float(tw), sy = dst.h / float(th);
    const SDL_RendererFlip flip = flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    // Columns [a, b) of the rows of `band`, at the place they take in `dst`.
    auto copy = [&](const SpriteBand& band, int a, int b, SDL_BlendMode mode) {
        if (b <= a) return;
        const SDL_Rect src{a, band.y, b - a, band.h};
        const int left = flipX ? tw - b : a;
        const SDL_FRect part{dst.x + float(left) * sx, dst.y + float(band.y) * sy, float(b - a) * sx,
                             float(band.h) * sy};
        SDL_SetTextureBlendMode(texture, mode);
        SDL_RenderCopyExF(renderer, texture, &src, &part, 0.0, nullptr, flip);
    };
    for (const SpriteBand& band : bands) {
        if (!solid || band.solidX1 <= band.solidX0) {
            copy(band, band.x0, band.x1, blend);
            continue;
        }
        copy(band, band.x0, band.solidX0, blend);
        copy(band, band.solidX0, band.solidX1, SDL_BLENDMODE_NONE);
        copy(band, band.solidX1, band.x1, blend);
    }
    SDL_SetTextureBlendMode(texture, blend);
}

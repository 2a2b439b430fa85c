// A large picture drawn in bands: the bands hold every pixel with something in it, their solid
// parts only fully opaque ones, and drawing them shows what the whole picture drawn at once does.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/SpriteBands.h"

namespace {

// Owns one 32-bit ARGB surface for as long as it is in scope. The pixel accessor steps down the
// rows in bytes by the pitch and only then counts in pixels, so it stays right when SDL pads the
// rows. It checks no bounds: x and y must lie inside the surface.
struct Surface {
    SDL_Surface* s;
    explicit Surface(int w, int h) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Surface() { SDL_FreeSurface(s); }
    Uint32& at(int x, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x]; }
};

// A cloud-like shape: a dome over a flat base, its rim soft, on a transparent ground.
void PaintCloud(Surface& p) {
    const int w = p.s->w, h = p.s->h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (float(x) - w * 0.5f) / (w * 0.4f), dy = (float(y) - h * 0.6f) / (h * 0.5f);
            // At 240 x 120 the base takes x 25 to 215 and y 73 to 107. Distance 0 makes it fully
            // opaque, which gives the shape wide rows with straight ends beneath the dome.
            const bool base = y > h * 0.6f && y < h * 0.9f && x > w * 0.1f && x < w * 0.9f;
            const float d = base ? 0.0f : dx * dx + dy * dy;
            // Alpha is full up to d = 5/6 and reaches 0 at d = 1, which makes the soft rim: d =
            // 0.9 gives 0.6, an alpha of 153. Farther out the value is negative and the clamp
            // holds it at 0.
            const float a = std::clamp((1.0f - d) * 6.0f, 0.0f, 1.0f);
            const Uint32 shade = y > h * 0.8f ? 0xdfe6f2 : 0xffffff;
            // Transparent pixels keep their colour bits (0x00ffffff outside the dome), so whether
            // a pixel shows anything must be read from its top byte, not by comparing the whole
            // value with 0.
            p.at(x, y) = (Uint32(std::lround(a * 255)) << 24) | shade;
        }
}

TEST(SpriteBands, CoverWhatIsDrawnAndMarkOnlyOpaquePixelsSolid) {
    struct Case {
        const char* name;
        int w, h;
        bool cloud;      // else a fully opaque rectangle
        bool expectCut;  // the bands leave out part of the picture's bounds
    };
    const Case cases[] = {{"cloud", 240, 120, true, true}, {"solid block", 200, 100, false, false}};
    for (const Case& c : cases) {
        Surface p(c.w, c.h);
        if (c.cloud)
            PaintCloud(p);
        else
            SDL_FillRect(p.s, nullptr, 0xff336699);
        const SDL_Rect bounds{0, 0, c.w, c.h};
        const std::vector<SpriteBand> bands = SpriteBands::Of(p.s, bounds);
        ASSERT_FALSE(bands.empty()) << c.name;
        // One counter per pixel lets the same pass find both a gap (0 where something is drawn)
        // and an overlap (2 or more).
        std::vector<int> coveredBy(size_t(c.w * c.h), 0);
        long area = 0, solid = 0;
        for (const SpriteBand& b : bands) {
            area += long(b.x1 - b.x0) * b.h;
            for (int y = b.y; y < b.y + b.h; ++y) {
                for (int x = b.x0; x < b.x1; ++x) ++coveredBy[size_t(y * c.w + x)];
                // Both column ranges leave out their right end, so a band with solidX0 equal to
                // solidX1 has no solid part and adds nothing here.
                for (int x = b.solidX0; x < b.solidX1; ++x, ++solid)
                    ASSERT_EQ(p.at(x, y) >> 24, 0xffu) << c.name << ": solid pixel " << x << "," << y;
            }
        }
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                // Only pixels with some alpha have to be covered; a band may also take in clear
                // ones. The upper limit below holds for clear pixels too, since a half-transparent
                // pixel in two bands would be blended twice.
                if (p.at(x, y) >> 24) {
                    ASSERT_GE(coveredBy[size_t(y * c.w + x)], 1) << c.name << " " << x << "," << y;
                }
                ASSERT_LE(coveredBy[size_t(y * c.w + x)], 1) << c.name << ": bands overlap at " << x << "," << y;
            }
        // Without overlaps the summed area can be compared with the bounds: the block must give
        // exactly 200 * 100 = 20000, the cloud less than 240 * 120 = 28800.
        EXPECT_EQ(area < long(c.w) * c.h, c.expectCut) << c.name;
        EXPECT_GT(solid, area / 2) << c.name << ": most of what is drawn is solid";
    }
}

// An empty list is the answer in two different cases: a picture full of opaque pixels but only 40
// x 20, and a large one with nothing in it, as SDL clears a new surface to zero.
TEST(SpriteBands, SmallOrEmptyPicturesAreNotCut) {
    Surface small(40, 20), empty(300, 200);
    SDL_FillRect(small.s, nullptr, 0xffffffff);
    EXPECT_TRUE(SpriteBands::Of(small.s, {0, 0, 40, 20}).empty());
    EXPECT_TRUE(SpriteBands::Of(empty.s, {0, 0, 300, 200}).empty());
}

TEST(SpriteBands, DrawnInBandsLooksAsDrawnWhole) {
    Surface art(240, 120);
    PaintCloud(art);
    const std::vector<SpriteBand> bands = SpriteBands::Of(art.s, {0, 0, 240, 120});
    struct Case {
        bool flip;
        SDL_Color tint;
    };
    // The cases cover plain drawing, mirrored bands with a colour tint, and a see-through tint
    // under which even the solid parts have to blend.
    const Case cases[] = {{false, {255, 255, 255, 255}}, {true, {250, 220, 200, 255}}, {false, {255, 255, 255, 140}}};
    for (const Case& c : cases) {
        // Pixel for pixel (the software renderer rounds each band's place on its own when scaled).
        auto draw = [&](bool banded) {
            Surface out(320, 200);
            SDL_Renderer* r = SDL_CreateSoftwareRenderer(out.s);
            SDL_SetRenderDrawColor(r, 40, 90, 160, 255);
            SDL_RenderClear(r);
            SDL_Texture* t = SDL_CreateTextureFromSurface(r, art.s);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(t, c.tint.a);
            const SDL_FRect dst{30, 40, 240, 120};
            if (banded)
                SpriteBands::Draw(r, t, bands, dst, c.flip, c.tint.a == 255);
            else
                SDL_RenderCopyExF(r, t, nullptr, &dst, 0, nullptr, c.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            // Starts at a mode other than the expected one, so a query that fails cannot pass for
            // a blend mode that was restored.
            SDL_BlendMode left = SDL_BLENDMODE_NONE;
            SDL_GetTextureBlendMode(t, &left);
            EXPECT_EQ(left, SDL_BLENDMODE_BLEND) << "the texture's blend mode is given back";
            SDL_DestroyTexture(t);
            SDL_DestroyRenderer(r);
            std::vector<Uint32> pixels(size_t(320 * 200));
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 320; ++x) pixels[size_t(y * 320 + x)] = out.at(x, y);
            return pixels;
        };
        const std::vector<Uint32> whole = draw(false), banded = draw(true);
        // The largest difference in blue, green or red over the whole target, background included.
        // One step of 255 is allowed for rounding; alpha is not compared.
        int worst = 0;
        for (size_t i = 0; i < whole.size(); ++i)
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int((whole[i] >> shift) & 0xff) - int((banded[i] >> shift) & 0xff)));
        EXPECT_LE(worst, 1) << "flip " << c.flip << ", alpha " << int(c.tint.a);
    }
}

}  // namespace

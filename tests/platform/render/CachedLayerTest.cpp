/*
 * Checks when a cached layer redraws: it keeps its texture while the key stays the same, and draws
 * again for a new key or after its renderer is forgotten. Drawing goes through a software renderer
 * into a small surface, so no window is needed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/render/CachedLayer.h"
#include "platform/render/Sprites.h"

namespace {

class CachedLayerTest : public ::testing::Test {
protected:
    CachedLayerTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~CachedLayerTest() override {
        // The sprite cache lets go of the renderer while it still exists, and the surface goes
        // last because the software renderer draws into it.
        Sprites::ForgetRenderer(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    /// Draws `layer` when it asks to be; returns whether it did.
    bool Draw(CachedLayer& layer, uint64_t key) {
        // End is paired only with a Begin that returned true.
        if (!layer.Begin(renderer, 32, 16, key, 1.0f)) return false;
        layer.End(renderer);
        return true;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(CachedLayerTest, KeepsItsPictureWhenTheSpriteCacheLetsArtGo) {
    CachedLayer layer;
    ASSERT_TRUE(Draw(layer, 1));
    SDL_Texture* texture = layer.texture();
    // Art replaced or let go changes the sprite cache's generation; the layer has its own copy.
    Sprites::RegisterText("test/layer.svg", "<svg width='4' height='4'/>");
    EXPECT_FALSE(Draw(layer, 1)) << "still current";
    EXPECT_EQ(layer.texture(), texture) << "the same texture, neither remade nor left behind";
    EXPECT_TRUE(Draw(layer, 2)) << "another picture is drawn again";
    // Keys 1, 1, 2 make two draws, since the repeated key adds none.
    EXPECT_EQ(layer.draws(), 2);
}

TEST_F(CachedLayerTest, IsMadeAgainWhenItsRendererIsForgotten) {
    CachedLayer layer;
    ASSERT_TRUE(Draw(layer, 1));
    Sprites::ForgetRenderer(renderer);
    EXPECT_TRUE(Draw(layer, 1)) << "the old texture went with the renderer";
    EXPECT_NE(layer.texture(), nullptr);
}

}  // namespace

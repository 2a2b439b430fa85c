/*
 * Draws particles through the real renderer without a window and reads single pixels back to check
 * place, size, shape and colour. A test emits one motionless particle, runs a frame to draw it,
 * then samples inside and outside its expected outline. The renderer belongs to the runtime, and
 * textures made from its SDL renderer are tied to that one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace {

// A headless canvas at full size on black, and one motionless particle system.
class ParticleDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(renderer.Open(true));
        renderer.clearColor = Color(0, 0, 0, 1);
        // At scale 1 the pixel positions in the tests are canvas positions; at 0.5 both
        // coordinates halve.
        renderer.SetRenderScale(1.0f);
    }
    ParticleSystem& Still(Vector2 at, float size) {
        GameObject& go = GameObject::Create("Effect");
        go.transform.localPosition = Vector3(at, 0.0f);
        auto& ps = go.AddComponent<ParticleSystem>(8);
        ps.rateOverTime = 0.0f;
        // Without speed or spread, the particle stays exactly on the emitter, so its centre pixel
        // is known.
        ps.startSpeed = 0.0f;
        ps.shapeRadius = 0.0f;
        ps.startSize = size;
        return ps;
    }
    Uint32 PixelAt(int x, int y) {
        SDL_Rect one{x, y, 1, 1};
        // If the read fails this stays 0, which matches none of the expected colours because they
        // all have full alpha. The last argument of the read is the row length: one pixel of 4
        // bytes.
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer.sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return pixel;
    }
    Runtime rt;
    // Has to stay below `rt`: members are initialised in the order they are declared, and this one
    // is fetched from the runtime.
    Renderer& renderer = rt.Module<Renderer>();
};

TEST_F(ParticleDrawTest, ParticlesAreDrawnWhereTheCameraSeesThem) {
    // One unit is 192 px and the origin is at (540, 960), with y pointing up: x = 540 + 192 and y
    // = 960 - 2 * 192.
    ParticleSystem& ps = Still({1, 2}, 0.5f);  // canvas (732, 576), 96 px across
    ps.startColor = Color(1, 0, 0, 1);
    ps.Emit(1);
    rt.Frame(1.0 / 60.0);
    EXPECT_EQ(PixelAt(732, 576), 0xffff0000u);
    // The radius is 48 px, so 40 px out is inside and 60 px is outside. The point 44 px out on
    // both axes lies about 62 px from the centre: outside the disc, though a square of the same
    // width would cover it.
    EXPECT_EQ(PixelAt(732 + 40, 576), 0xffff0000u);
    EXPECT_EQ(PixelAt(732 + 60, 576), 0xff000000u) << "outside the disc";
    EXPECT_EQ(PixelAt(732 + 44, 576 + 44), 0xff000000u) << "a disc, not a square";
    // The headless canvas makes a new SDL renderer when its size changes; drawing goes on safely.
    renderer.SetRenderScale(0.5f);
    rt.Frame(1.0 / 60.0);
    EXPECT_EQ(PixelAt(366, 288), 0xffff0000u);
    ps.gameObject().SetActive(false);
    rt.Frame(1.0 / 60.0);
    EXPECT_EQ(PixelAt(366, 288), 0xff000000u) << "an inactive system draws nothing";
}

TEST_F(ParticleDrawTest, TheSpriteLookDrawsTheSourcesTexture) {
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(green, nullptr, 0xff00ff00u);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.sdl(), green);
    // The texture has its own copy of the pixels, so the surface can go at once.
    SDL_FreeSurface(green);
    ParticleSystem& ps = Still({0, 0}, 0.5f);
    ps.look = ParticleLook::Sprite;
    ps.spriteSource = [&](SDL_Renderer*) { return texture; };
    ps.Emit(1);
    rt.Frame(1.0 / 60.0);
    EXPECT_EQ(PixelAt(540 + 44, 960 + 44), 0xff00ff00u) << "the square sprite fills the corners";
    // The source is asked again when drawing, so the particle already emitted changes its look in
    // the next frame.
    ps.spriteSource = [](SDL_Renderer*) -> SDL_Texture* { return nullptr; };
    rt.Frame(1.0 / 60.0);
    EXPECT_EQ(PixelAt(540, 960), 0xffffffffu) << "no sprite: the white circle";
    EXPECT_EQ(PixelAt(540 + 44, 960 + 44), 0xff000000u);
    SDL_DestroyTexture(texture);
}

}  // namespace

// What a window shows and what its screenshot holds, whether the canvas is drawn straight into the
// window (drawn at the size it is shown) or through the canvas texture (drawn smaller and scaled
// up). SDL's dummy video driver gives a real window renderer without a display.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <SDL_image.h>

#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"

namespace {

Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 p = 0;
    SDL_Rect one{x, y, 1, 1};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    p = static_cast<const Uint32*>(argb->pixels)[one.y * argb->pitch / 4 + one.x];
    SDL_FreeSurface(argb);
    return p & 0xffffff;
}

TEST(WindowDraw, StraightAndThroughTheCanvasShowTheSamePicture) {
    struct Case {
        float renderScale;
        int shotWidth;  // of the canvas drawn: the letterbox's width at full scale
    };
    const Case cases[] = {{1.0f, 540}, {0.5f, 270}};
    const char* previous = SDL_getenv("SDL_VIDEODRIVER");
    const std::string restore = previous ? previous : "";
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "korvalen-window-draw.png";
    {
        Runtime rt;
        Renderer& renderer = rt.Module<Renderer>();
        ASSERT_TRUE(renderer.Open(false, "test"));
        // 600 x 960: the canvas shows 540 wide, with 30-pixel bars left and right.
        SDL_SetWindowSize(renderer.window(), 600, 960);
        renderer.AddDrawer(DrawLayer::World, 0, [](SDL_Renderer* r) {
            const SDL_FRect left{0, 0, 540, 1920}, right{540, 0, 540, 1920};
            SDL_SetRenderDrawColor(r, 200, 0, 0, 255);
            SDL_RenderFillRectF(r, &left);
            SDL_SetRenderDrawColor(r, 0, 0, 200, 255);
            SDL_RenderFillRectF(r, &right);
        });
        for (const Case& c : cases) {
            renderer.SetRenderScale(c.renderScale);
            renderer.RunPhase(FramePhase::Draw);
            SDL_Surface* window = SDL_GetWindowSurface(renderer.window());
            ASSERT_TRUE(window);
            EXPECT_EQ(PixelAt(window, 10, 480), 0x000000u) << "bar, scale " << c.renderScale;
            EXPECT_EQ(PixelAt(window, 40, 480), 0xc80000u) << "left half, scale " << c.renderScale;
            EXPECT_EQ(PixelAt(window, 560, 480), 0x0000c8u) << "right half, scale " << c.renderScale;
            EXPECT_EQ(PixelAt(window, 590, 480), 0x000000u) << "bar, scale " << c.renderScale;
            // Half scale is shown at twice its size: each drawn pixel a sharp block, none blurred.
            EXPECT_EQ(PixelAt(window, 299, 480), 0xc80000u) << "edge, scale " << c.renderScale;
            EXPECT_EQ(PixelAt(window, 300, 480), 0x0000c8u) << "edge, scale " << c.renderScale;

            ASSERT_TRUE(renderer.SaveScreenshot(shot));
            SDL_Surface* picture = IMG_Load(shot.string().c_str());
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->w, c.shotWidth);
            EXPECT_EQ(PixelAt(picture, 2, picture->h / 2), 0xc80000u) << "scale " << c.renderScale;
            EXPECT_EQ(PixelAt(picture, picture->w - 3, picture->h / 2), 0x0000c8u) << "scale " << c.renderScale;
            SDL_FreeSurface(picture);
        }
    }
    std::filesystem::remove(shot);
    SDL_setenv("SDL_VIDEODRIVER", previous ? restore.c_str() : "", 1);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "platform/render/Renderer.h"

namespace {

struct FitCase {
    int outW, outH;
    SDL_Rect box;
};

TEST(Letterbox, CanvasFillsTheLargestCentredRectangleOfItsShape) {
    const FitCase cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},    // exact
        {540, 960, {0, 0, 540, 960}},        // half size, same shape
        {1920, 1080, {656, 0, 608, 1080}},   // landscape: bars left and right
        {1080, 2400, {0, 240, 1080, 1920}},  // taller phone: bars above and below
        {800, 1000, {118, 0, 563, 1000}},    // wider than portrait
        {2160, 3840, {0, 0, 2160, 3840}},    // high-density, double
    };
    for (const FitCase& c : cases) {
        SDL_Rect r = Renderer::FitCanvas(c.outW, c.outH);
        EXPECT_EQ(r.x, c.box.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.y, c.box.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.w, c.box.w) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.h, c.box.h) << c.outW << "x" << c.outH;
    }
}

TEST(Letterbox, OutputPixelsMapToCanvasPointsAndBack) {
    struct Case {
        int outW, outH;
        Vector2 output, canvas;
    };
    const Case cases[] = {
        {1080, 1920, {540, 960}, {540, 960}},
        {540, 960, {270, 480}, {540, 960}},
        {540, 960, {0, 0}, {0, 0}},
        {1920, 1080, {656, 0}, {0, 0}},                                // top-left corner of the canvas
        {1920, 1080, {960, 540}, {540, 960}},                          // centre stays centre
        {1920, 1080, {656 + 608, 1080}, {1080, 1920}},                 // bottom-right corner
        {1920, 1080, {100, 540}, {(100 - 656) * 1080.0f / 608, 960}},  // on the bar: outside the canvas
        {1080, 2400, {1080, 240}, {1080, 0}},
    };
    for (const Case& c : cases) {
        SDL_Rect box = Renderer::FitCanvas(c.outW, c.outH);
        Vector2 canvas = Renderer::OutputToCanvas(box, c.output);
        EXPECT_NEAR(canvas.x, c.canvas.x, 0.01f) << c.outW << "x" << c.outH;
        EXPECT_NEAR(canvas.y, c.canvas.y, 0.01f) << c.outW << "x" << c.outH;
        Vector2 back = Renderer::CanvasToOutput(box, canvas);
        EXPECT_NEAR(back.x, c.output.x, 0.01f);
        EXPECT_NEAR(back.y, c.output.y, 0.01f);
    }
}

}  // namespace

namespace {

// A window draws its canvas at the size it is shown at times the render scale, never larger than
// the canvas itself (SDL's dummy video driver gives a real window renderer without a display).
TEST(Letterbox, AWindowDrawsOnlyThePixelsItShows) {
    struct Case {
        int windowW, windowH;
        float renderScale, drawScale;
    };
    const Case cases[] = {
        {540, 960, 1.0f, 0.5f},       // half the canvas, drawn at half
        {540, 960, 0.5f, 0.25f},      // and the quality's scale on top
        {1920, 1080, 1.0f, 0.5625f},  // landscape: the letterbox's height decides
        {2160, 3840, 1.0f, 1.0f},     // larger than the canvas: capped at its own size
        {2160, 3840, 0.25f, 0.5f},    // twice the canvas at a quarter: half
    };
    const char* previous = SDL_getenv("SDL_VIDEODRIVER");
    const std::string restore = previous ? previous : "";
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    {
        Renderer renderer;
        ASSERT_TRUE(renderer.Open(false, "test"));
        for (const Case& c : cases) {
            SDL_SetWindowSize(renderer.window(), c.windowW, c.windowH);
            renderer.SetRenderScale(c.renderScale);
            EXPECT_NEAR(renderer.drawScale(), c.drawScale, 0.002f) << c.windowW << "x" << c.windowH;
            EXPECT_NEAR(renderer.renderScale(), c.renderScale, 1e-6f);
        }
    }
    if (previous)
        SDL_setenv("SDL_VIDEODRIVER", restore.c_str(), 1);
    else
        SDL_setenv("SDL_VIDEODRIVER", "", 1);
}

}  // namespace

// Draws a small interface headless and checks pixels of what a player would see.
#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

namespace {

struct Rgb {
    int r, g, b;
};

class UiDrawingTest : public UiFixture {
protected:
    Renderer& renderer = rt.Module<Renderer>();

    void SetUp() override {
        ASSERT_TRUE(renderer.Open(true));
        renderer.SetRenderScale(1.0f);
        renderer.clearColor = {0, 0, 0, 1};
    }
    Rgb Pixel(int x, int y) {
        Uint32 p = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(renderer.sdl(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    }
    // Pixels in a canvas rect that are brighter than `level` in each of the given channels.
    int CountBright(int x0, int y0, int w, int h, bool r, bool g, bool b, int level = 150) {
        int n = 0;
        for (int y = y0; y < y0 + h; y += 2)
            for (int x = x0; x < x0 + w; x += 2) {
                Rgb p = Pixel(x, y);
                if ((!r || p.r > level) && (!g || p.g > level) && (!b || p.b > level)) ++n;
            }
        return n;
    }
};

void ExpectRgb(Rgb got, Rgb want, int tolerance = 3) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST_F(UiDrawingTest, ImagesFillsGroupsMasksAndLabels) {
    Panel("Red", 100, 100, 200, 200).color = {1, 0, 0, 1};

    Image& ring = Panel("Timer", 400, 100, 200, 200);
    ring.color = {0, 1, 0, 1};
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Radial360;
    ring.fillOrigin = FillOrigin::Top;
    ring.SetFillAmount(0.5f);

    Image& faded = Panel("Faded", 700, 100, 200, 200);
    faded.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;

    Image& bar = Panel("Bar", 100, 400, 400, 40);
    bar.color = {0, 0, 1, 1};
    bar.type = ImageType::Filled;
    bar.SetFillAmount(0.25f);

    Image& tilted = Panel("Tilted", 0, 0, 300, 60);
    tilted.color = {1, 1, 0, 1};
    RectTransform& tiltedRect = *tilted.GetComponent<RectTransform>();
    tiltedRect.pivot = {0.5f, 0.5f};
    tiltedRect.SetAnchoredPosition({840, -530});
    tilted.transform().SetLocalEulerAngles({0, 0, 45});

    Image& viewport = Panel("Viewport", 100, 1500, 400, 200);
    viewport.color = {0, 0, 0, 0};
    viewport.gameObject().AddComponent<RectMask>();
    Panel("Spill", -100, -100, 1080, 500, &viewport.transform()).color = {1, 0, 1, 1};

    Text& label = Element("Score", 100, 800, 880, 200).gameObject().AddComponent<Text>();
    label.text = "<b>Score</b> <color=#FFCC00>42</color>";
    label.fontSize = 96;

    int clicks = 0;
    Button& pressed = MakeButton("Pressed", 100, 1100, 200, 100, clicks);
    Down({200, 1150});

    Frame();
    renderer.SaveScreenshot(std::filesystem::path(::testing::TempDir()) / "ui_canvas.png");

    ExpectRgb(Pixel(200, 200), {255, 0, 0});
    ExpectRgb(Pixel(550, 200), {0, 255, 0});  // right half of a clockwise half fill from the top
    ExpectRgb(Pixel(450, 200), {0, 0, 0});
    ExpectRgb(Pixel(800, 200), {128, 128, 128});  // white at half alpha over black
    ExpectRgb(Pixel(150, 420), {0, 0, 255});
    ExpectRgb(Pixel(300, 420), {0, 0, 0});
    // The bar turned 45 degrees about its centre (840, 530): along the diagonal, not at the ends.
    ExpectRgb(Pixel(840 + 80, 530 - 80), {255, 255, 0});
    ExpectRgb(Pixel(840 + 130, 530), {0, 0, 0});
    ExpectRgb(Pixel(300, 1600), {255, 0, 255});    // inside the mask
    ExpectRgb(Pixel(700, 1600), {0, 0, 0});        // the same image, cut by the mask
    ExpectRgb(Pixel(200, 1180), {199, 199, 199});  // a held button shows the pressed tint
    EXPECT_TRUE(pressed.isPressed());

    // The label: white bold "Score", then "42" in yellow, in the middle of its rect.
    int white = CountBright(100, 800, 880, 200, true, true, true);
    int yellow = CountBright(100, 800, 880, 200, true, true, false) - white;
    EXPECT_GT(white, 100);
    EXPECT_GT(yellow, 50);
    EXPECT_EQ(CountBright(100, 800, 880, 40, true, false, false), 0) << "vertically centred, nothing at the top";
}

TEST_F(UiDrawingTest, MasksCutAtTheSameCanvasPlaceAtEveryRenderScale) {
    renderer.SetRenderScale(0.5f);
    Image& viewport = Panel("Viewport", 200, 200, 400, 400);
    viewport.color = {0, 0, 0, 0};
    viewport.gameObject().AddComponent<RectMask>();
    Panel("Spill", -200, -200, 1080, 1080, &viewport.transform()).color = {0, 1, 1, 1};
    Frame();
    // Surface pixels are canvas pixels times 0.5.
    ExpectRgb(Pixel(150, 150), {0, 255, 255});  // canvas (300, 300): inside
    ExpectRgb(Pixel(350, 150), {0, 0, 0});      // canvas (700, 300): right of the mask
    ExpectRgb(Pixel(150, 350), {0, 0, 0});      // canvas (300, 700): below it
}

TEST_F(UiDrawingTest, StaticLabelsAreRenderedOnce) {
    Text& a = Element("A", 0, 0, 500, 100).gameObject().AddComponent<Text>("Tap to play");
    Element("B", 0, 200, 500, 100).gameObject().AddComponent<Text>("Tap to play");
    Frame();
    Frame();
    auto& cache = rt.Module<TextCache>();
    EXPECT_EQ(cache.size(), 1u) << "same text, size, colour and width share one texture";
    a.color = {1, 0, 0, 0.5f};  // untagged labels are tinted, not re-rendered
    Frame();
    EXPECT_EQ(cache.size(), 1u);
    a.text = "Tap to fly";
    Frame();
    EXPECT_EQ(cache.size(), 2u);
}

}  // namespace

// Draws a small known scene headless, photographs it, and checks what a player would see.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <SDL_image.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/CircleWipe.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace {

// 100 x 100 art (one unit): a key-coloured square; the half one is key colour on the left only.
const char* const kSquareSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <rect width="100" height="100" fill="#ff00ff"/></svg>)";
const char* const kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <rect width="50" height="100" fill="#ff00ff"/><rect x="50" width="50" height="100" fill="#00ffff"/></svg>)";

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

const Rgb kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kYellow{255, 255, 0}, kWhite{255, 255, 255},
    kBlack{0, 0, 0};

class Photo {
public:
    explicit Photo(const std::filesystem::path& png) {
        if (SDL_Surface* loaded = IMG_Load(png.string().c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Photo() { SDL_FreeSurface(surface_); }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    /// The pixel under a canvas point, whatever the render scale.
    Rgb At(Vector2 canvas) const {
        const float s = float(surface_->w) / Renderer::kCanvasWidth;
        const int x = int(canvas.x * s), y = int(canvas.y * s);
        const Uint32 p = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, surface_->format, &r, &g, &b);
        return {r, g, b};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

SpriteRenderer& AddSprite(const char* art, Vector2 at, const Color& key, int order) {
    GameObject& go = GameObject::Create(art);
    go.transform.localPosition = Vector3(at, 0);
    auto& s = go.AddComponent<SpriteRenderer>();
    s.sprite = art;
    s.keys = KeyColours::Of(key, Color(1, 1, 0, 1));
    s.SetSortingOrder(order);
    return s;
}

class RenderScreenshotTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        Sprites::RegisterText("test/square.svg", kSquareSvg);
        Sprites::RegisterText("test/halves.svg", kHalves);
        renderer.SetRenderScale(GetParam());
        ASSERT_TRUE(renderer.Open(true));
        camera.backgroundColor = Color(0, 0, 1, 1);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(shot, ec);
    }
    /// World point to canvas point under the test's camera (at the origin, size 5).
    static Vector2 C(float x, float y) { return WorldToCanvas(CameraView{}, {x, y}); }

    Runtime rt;
    Renderer& renderer = rt.Module<Renderer>();
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("korvalen-render-" + std::to_string(::getpid()) + ".png");
};

TEST_P(RenderScreenshotTest, KnownSceneShowsWhereItShould) {
    // A red unit square at (1, 2); a yellow one half overlapping it but sorted below it.
    SpriteRenderer& red = AddSprite("test/square.svg", {1, 2}, Color(1, 0, 0, 1), 1);
    SpriteRenderer& yellow = AddSprite("test/square.svg", {1.6f, 2}, Color(1, 1, 0, 1), 0);
    // A green square turned 45 degrees at (-1, 2): its corner reaches 0.7 units along x.
    SpriteRenderer& turned = AddSprite("test/square.svg", {-1, 2}, Color(0, 1, 0, 1), 0);
    turned.transform().SetLocalEulerAngles({0, 0, 45});
    // Halves (left red, right yellow), mirrored: red shows on the right.
    SpriteRenderer& mirrored = AddSprite("test/halves.svg", {1, -0.5f}, Color(1, 0, 0, 1), 0);
    mirrored.flipX = true;
    // A white trail dragged along y = -2 from x = -2 to 2, 0.5 units wide.
    GameObject& mover = GameObject::Create("Mover");
    auto& trail = mover.AddComponent<TrailRenderer>();
    trail.time = 10;
    trail.minVertexDistance = 0.05f;
    trail.widthCurve = AnimationCurve::Flat({{0.0f, 1.0f}});
    trail.widthMultiplier = 0.5f;
    trail.colorGradient = Gradient::TwoColor(Color(1), Color(1), 1, 1);
    // A black wipe, half closed around the canvas centre.
    Material wipe;
    wipe.SetFloat("_Cutoff", 0.5f);
    wipe.SetColor("_Color", Color(0, 0, 0, 1));
    renderer.AddDrawer(DrawLayer::Overlay, 0, [&wipe](SDL_Renderer* r) { CircleWipe::Draw(r, wipe); });

    for (int i = 0; i <= 40; ++i) {
        mover.transform.localPosition = {-2.0f + 0.1f * float(i), -2.0f, 0};
        rt.Frame(1.0 / 60);
    }
    ASSERT_TRUE(renderer.SaveScreenshot(shot));
    Photo photo(shot);
    ASSERT_TRUE(photo.ok());
    EXPECT_EQ(photo.width(), int(Renderer::kCanvasWidth * GetParam() + 0.5f));

    EXPECT_EQ(photo.At(C(1, 2)), kRed) << "sprite at its position, recoloured";
    EXPECT_EQ(photo.At(C(1.4f, 2)), kRed) << "higher sorting order on top";
    EXPECT_EQ(photo.At(C(1.9f, 2)), kYellow);
    EXPECT_EQ(photo.At(C(1, 2.6f)), kBlue) << "background beyond the sprite";
    EXPECT_EQ(photo.At(C(-0.4f, 2)), kGreen) << "the turned square's corner";
    EXPECT_EQ(photo.At(C(-1.45f, 2.45f)), kBlue) << "a corner the turn took away";
    EXPECT_EQ(photo.At(C(1.25f, -0.5f)), kRed) << "mirrored: the left half on the right";
    EXPECT_EQ(photo.At(C(0.75f, -0.5f)), kYellow);
    EXPECT_EQ(photo.At(C(0, -2)), kWhite) << "the trail's ribbon";
    EXPECT_EQ(photo.At(C(-1.5f, -2.1f)), kWhite);
    EXPECT_EQ(photo.At(C(0, -2.4f)), kBlue) << "outside the ribbon's width";
    EXPECT_EQ(photo.At({5, 5}), kBlack) << "the wipe covers the corners";
    EXPECT_EQ(photo.At({1075, 1915}), kBlack);
    EXPECT_EQ(photo.At(C(0, 0)), kBlue) << "and leaves its hole open";

    // Re-sorted, the yellow square comes on top; a destroyed sprite is drawn no more.
    yellow.SetSortingOrder(2);
    Object::Destroy(&red.gameObject());
    rt.Frame(1.0 / 60);
    ASSERT_TRUE(renderer.SaveScreenshot(shot));
    Photo after(shot);
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(after.At(C(1.4f, 2)), kYellow);
    EXPECT_EQ(after.At(C(0.8f, 2)), kBlue);
}

TEST_P(RenderScreenshotTest, TurnedArtReachingFarPastTheEdgeIsCutToTheCanvas) {
    // A tall turned column, like a tower during a camera roll: most of it lies below the canvas.
    // The software rasteriser read outside the texture on such triangles before they were cut.
    SpriteRenderer& column = AddSprite("test/square.svg", {0, -9}, Color(0, 1, 0, 1), 0);
    column.transform().localScale = {3.5f, 22.0f, 1.0f};
    column.transform().SetLocalEulerAngles({0, 0, 2});
    rt.Frame(1.0 / 60);
    ASSERT_TRUE(renderer.SaveScreenshot(shot));
    Photo photo(shot);
    ASSERT_TRUE(photo.ok());
    EXPECT_EQ(photo.At(C(0, 0)), kGreen) << "the part on screen is drawn";
    EXPECT_EQ(photo.At(C(0, -4.5f)), kGreen);
    EXPECT_EQ(photo.At(C(2.5f, 0)), kBlue) << "and nothing beside it";
}

INSTANTIATE_TEST_SUITE_P(RenderScales, RenderScreenshotTest, ::testing::Values(1.0f, 0.5f));

TEST(CircleWipeRadius, CutoffOneReachesTheFarthestCornerAndZeroCloses) {
    const float corner = std::hypot(540.0f, 960.0f);
    EXPECT_NEAR(CircleWipe::HoleRadius(1.0f), corner, 0.01f);
    EXPECT_NEAR(CircleWipe::HoleRadius(0.25f), corner * 0.25f, 0.01f);
    EXPECT_EQ(CircleWipe::HoleRadius(0.0f), 0.0f);
    EXPECT_EQ(CircleWipe::HoleRadius(-3.0f), 0.0f) << "clamped";
    EXPECT_NEAR(CircleWipe::HoleRadius(1.0f, {0, 0}), std::hypot(1080.0f, 1920.0f), 0.01f) << "from a corner";
}

}  // namespace

// The sky's cached layer: the sky with its backdrop copied from one cached picture looks as the two
// drawn on their own do, and the picture is drawn again only when what it shows changes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MaterialProperties.h"
#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprites.h"
#include "world/KV_SceneryImage.h"
#include "world/KV_SkyImage.h"

namespace {

// A ridge over a transparent top, with a hard edge and a soft one, and a colour key.
const char* const kRidge = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920">
  <path d="M0 1300 L200 1000 L420 1250 L640 900 L860 1200 L1080 1300 L1080 1920 L0 1920 Z" fill="#ff00ff"/>
  <rect x="300" y="1500" width="300" height="200" fill="#20304a" fill-opacity="0.5"/></svg>)svg";

// Sets up a sky and one backdrop picture that are still separate; a test joins them with
// SetBackdrop and parts them again with a null backdrop.
class SkyLayerTest : public ::testing::Test {
public:  // the cases below reach in to change one thing at a time
    void SetUp() override {
        renderer = &rt.Module<Renderer>();
        renderer->SetRenderScale(0.5f);
        ASSERT_TRUE(renderer->Open(true));
        // The picture below finds its sprite under this name, so the text has to be registered
        // before the first frame draws it.
        Sprites::RegisterText("test/ridge.svg", kRidge);
        material.colors = {{"_TopColor", Color(0.2f, 0.4f, 0.8f, 1)},
                           {"_HorizonColor", Color(0.9f, 0.8f, 0.6f, 1)},
                           {"_BottomColor", Color(0.3f, 0.2f, 0.1f, 1)}};
        sky = &GameObject::Create("Sky").AddComponent<KV_SkyImage>();
        // The sky points at the fixture's own material, so a case can change material.colors and
        // the sky sees it without being assigned again.
        sky->material = &material;
        picture = &GameObject::Create("Backdrop").AddComponent<KV_SceneryImage>();
        picture->sprite = {"test/ridge.svg", {{"#ff00ff", Color(0.4f, 0.5f, 0.6f, 1)}}};
        // Slightly see-through, so the sky behind the ridge has to be blended in, both in the
        // cached picture and when drawn apart.
        picture->alpha = 0.9f;
        picture->sortingOrder = -80;
    }

    // Runs one frame and returns the whole output, row after row without padding: each pixel is 4
    // bytes, hence the pitch of w * 4. The size is asked for on every call, so two results may
    // only be compared after checking that their sizes match.
    std::vector<Uint32> Frame() {
        rt.Frame(1.0 / 60.0);
        SDL_Renderer* sdl = renderer->sdl();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        std::vector<Uint32> pixels(size_t(w * h));
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
        return pixels;
    }

    Runtime rt;
    Renderer* renderer = nullptr;
    MaterialProperties material;
    KV_SkyImage* sky = nullptr;
    KV_SceneryImage* picture = nullptr;
};

TEST_F(SkyLayerTest, CachedSkyAndBackdropLookAsTheTwoDrawnApart) {
    for (float scroll : {0.0f, 0.37f, 1.8f}) {
        picture->mainTextureOffset.x = scroll;
        // The same scroll is drawn both ways, so the joining is the only difference between the
        // two frames.
        sky->SetBackdrop(nullptr);
        const std::vector<Uint32> apart = Frame();
        sky->SetBackdrop(picture);
        const std::vector<Uint32> cached = Frame();
        ASSERT_EQ(apart.size(), cached.size());
        // The cached pair is resampled once more at a fractional scroll: edges may soften by a
        // little, nothing else moves.
        double sum = 0;
        int worst = 0;
        for (size_t i = 0; i < apart.size(); ++i)
            for (int shift : {0, 8, 16}) {
                // Shifts 0, 8 and 16 pick blue, green and red; alpha is left out. The casts to int
                // come before the subtraction because unsigned values would wrap below zero. For
                // 0xff306699 against 0xff336699, shift 16 gives 0x30 - 0x33, a difference of 3.
                const int d = std::abs(int((apart[i] >> shift) & 0xff) - int((cached[i] >> shift) & 0xff));
                sum += d;
                worst = std::max(worst, d);
            }
        // The mean catches a small shift over the whole picture, while the bound on worst allows
        // single edge pixels to differ by up to a quarter of the range.
        EXPECT_LT(sum / double(apart.size() * 3), 0.5) << "scroll " << scroll;
        EXPECT_LE(worst, 64) << "scroll " << scroll;
    }
}

TEST_F(SkyLayerTest, TheLayerIsDrawnAgainOnlyWhenWhatItShowsChanges) {
    sky->SetBackdrop(picture);
    // Draws the layer once up front, so the first case, which changes nothing, has a finished
    // picture to keep.
    Frame();
    struct Case {
        const char* change;
        void (*apply)(SkyLayerTest&);
        bool redrawn;
    };
    // The cases run on one sky and their changes add up, so the order matters: removing the
    // backdrop comes last because the picture cases need it attached.
    const Case cases[] = {
        {"nothing", [](SkyLayerTest&) {}, false},
        {"the scroll", [](SkyLayerTest& t) { t.picture->mainTextureOffset.x += 0.21f; }, false},
        {"the sky's colour", [](SkyLayerTest& t) { t.material.colors["_TopColor"] = Color(0.1f, 0.1f, 0.3f, 1); },
         true},
        {"the picture's key colour",
         [](SkyLayerTest& t) { t.picture->sprite.replacements[0].color = Color(0.7f, 0.2f, 0.2f, 1); }, true},
        {"the render scale", [](SkyLayerTest& t) { t.renderer->SetRenderScale(1.0f); }, true},
        {"another backdrop", [](SkyLayerTest& t) { t.sky->SetBackdrop(nullptr); }, true},
    };
    for (const Case& c : cases) {
        const int before = sky->cachedDraws();
        c.apply(*this);
        Frame();
        // The second frame shows that a change costs one redraw and not one per frame.
        Frame();
        EXPECT_EQ(sky->cachedDraws() - before, c.redrawn ? 1 : 0) << c.change;
    }
}

TEST_F(SkyLayerTest, TheBackdropDrawsItselfAgainWhenTheSkyLetsGo) {
    picture->mainTextureOffset.x = 0.5f;
    const std::vector<Uint32> own = Frame();
    sky->SetBackdrop(picture);
    EXPECT_TRUE(picture->drawnWithSky);
    sky->gameObject().SetActive(false);
    EXPECT_FALSE(picture->drawnWithSky) << "a hidden sky hands the picture back";
    sky->gameObject().SetActive(true);
    sky->SetBackdrop(nullptr);
    EXPECT_FALSE(picture->drawnWithSky);
    // Exact equality is fair here, unlike with the cached pair: both frames draw the picture on
    // its own at the same scroll.
    EXPECT_EQ(Frame(), own);
}

}  // namespace

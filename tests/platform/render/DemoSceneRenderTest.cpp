// The engine demo scene, built and drawn headless the way the program starts it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <SDL_image.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneRegistry.h"
#include "scenes/demo/DemoWipe.h"

namespace {

// Loads the demo scene into a headless renderer at half scale, giving each test a fresh runtime.
// Input and the log are reached through static calls, so the fixture clears them itself to keep
// one test from affecting the next.
class DemoSceneTest : public ::testing::Test {
protected:
    DemoSceneTest() {
        Input::Reset();
        renderer.SetRenderScale(0.5f);
        renderer.Open(true);
        // The scenes have to be registered before one can be loaded by name.
        SceneRegistry::RegisterAll(rt);
        rt.LoadSceneAdditive("S_Demo");
        // Takes what start-up logged and drops it, so a later TakeRecent returns only lines from
        // the frames a test runs.
        Logger::TakeRecent();
    }
    ~DemoSceneTest() override {
        Input::Reset();
        // With an error code, remove doesn't throw, and a missing file is no problem: only one of
        // the tests saves a screenshot.
        std::error_code ec;
        std::filesystem::remove(shot, ec);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(1.0 / 60);
    }
    Runtime rt;
    Renderer& renderer = rt.Module<Renderer>();
    // The process id keeps test processes running side by side from overwriting each other's
    // picture.
    std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("korvalen-demo-" + std::to_string(::getpid()) + ".png");
};

TEST_F(DemoSceneTest, DrawsItsPiecesWithoutComplaint) {
    Frames(33);  // the wipe is open and the second egg has not begun to dissolve
    for (const std::string& line : Logger::TakeRecent()) ADD_FAILURE() << "logged: " << line;
    ASSERT_NE(Camera::main(), nullptr);
    ASSERT_TRUE(renderer.SaveScreenshot(shot));
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // A fixed 32-bit format lets the pixels be read as Uint32, whatever format the PNG was loaded
    // in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    const Color bg = Camera::main()->backgroundColor;
    auto differsFromBackground = [&](const Vector3& world) {
        // The 0.5 matches the render scale set in the fixture: canvas point (540, 960) is pixel
        // (270, 480). Change both together.
        const Vector2 c = Camera::main()->WorldToCanvasPoint(world) * 0.5f;
        // Pitch is the row length in bytes, so a quarter of it is the step in pixels from one row
        // to the next.
        const Uint32 p = static_cast<Uint32*>(s->pixels)[int(c.y) * (s->pitch / 4) + int(c.x)];
        Uint8 r, g, b;
        SDL_GetRGB(p, s->format, &r, &g, &b);
        // The background's channels run from 0 to 1 and are scaled to 0..255. The three
        // differences are summed, so a total of 30 or less counts as background.
        return std::abs(r - bg.r * 255) + std::abs(g - bg.g * 255) + std::abs(b - bg.b * 255) > 30;
    };
    for (const char* name : {"Cracking Egg", "Dissolving Egg", "Dragon"}) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        // Only the pixel at the object's own position is sampled, so the art has to cover that
        // point.
        EXPECT_TRUE(differsFromBackground(go->transform.position())) << name << " is not drawn";
    }
    SDL_FreeSurface(s);
    auto* egg = GameObject::Find("Cracking Egg")->GetComponent<MeshRenderer>();
    EXPECT_GT(egg->drawnTriangles(), 0);
}

TEST_F(DemoSceneTest, TapOnTheSkyThrowsSparksAndTheButtonReplaysTheWipe) {
    Frames(60);
    auto* sparks = GameObject::Find("Sparks")->GetComponent<ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->particleCount(), 0);
    // Press and release go into separate frames, so the scene sees the pointer held for one frame
    // before it is let go.
    Input::QueuePointerDown({540, 500});
    Frames(1);
    Input::QueuePointerUp({540, 500});
    Frames(1);
    EXPECT_GT(sparks->particleCount(), 0);

    // The button's centre is read from its layout in canvas units, the same units the pointer
    // queue takes, so the test still hits it if the button is moved.
    const Vector2 button = RectTransform::Of(*GameObject::Find("Wipe Button"))->canvasRect().center();
    auto* wipe = GameObject::Find("Wipe")->GetComponent<DemoWipe>();
    EXPECT_FLOAT_EQ(wipe->material->GetFloat("_Cutoff"), 1.0f) << "open before";
    Input::QueuePointerDown(button);
    Frames(1);
    Input::QueuePointerUp(button);
    // Eight frames are about 0.13 s, enough for the cutoff to drop below 0.9; the 60 frames after
    // that let the wipe close and open fully again.
    Frames(8);
    EXPECT_LT(wipe->material->GetFloat("_Cutoff"), 0.9f) << "closing";
    Frames(60);
    EXPECT_FLOAT_EQ(wipe->material->GetFloat("_Cutoff"), 1.0f) << "open again";
}

TEST_F(DemoSceneTest, RibbonFollowsThePointer) {
    Frames(5);
    Input::QueuePointerDown({300, 700});
    Frames(1);
    const Vector3 at = GameObject::Find("Pointer Trail")->transform.position();
    // The expected point is computed through the scene's current view, so the test doesn't depend
    // on where the demo camera stands.
    const Vector2 want = CanvasToWorld(Camera::CurrentView(), {300, 700});
    EXPECT_NEAR(at.x, want.x, 1e-3f);
    EXPECT_NEAR(at.y, want.y, 1e-3f);
}

// The program itself, headless: its --screenshot shows the demo, not an empty canvas.
TEST(DemoSceneProgram, HeadlessScreenshotShowsTheScene) {
    const auto dir = std::filesystem::temp_directory_path() / ("korvalen-demo-run-" + std::to_string(::getpid()));
    const auto png = dir / "shot.png";
    // The program's own output is discarded, so the exit status and the picture are all that is
    // judged. Data and screenshot share one directory, which is removed at the end.
    const std::string cmd = std::string(KORVALEN_BINARY) +
                            " --headless --fixed-step --scene S_Demo --frames 40 --data-dir " + dir.string() +
                            " --screenshot " + png.string() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    // Count distinct colours on a coarse grid: a blank or single-colour frame has one or two.
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; y += 8)
        for (int x = 0; x < s->w; x += 8) colours.insert(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x]);
    SDL_FreeSurface(s);
    // The bound sits far above the one or two colours of a blank frame, without tying the test to
    // exact art.
    EXPECT_GT(colours.size(), 50u);
    std::filesystem::remove_all(dir);
}

}  // namespace

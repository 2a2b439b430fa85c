// Flies authored dragons of each flight kind in the run scene with the pilot and checks what the
// view shows: the dragon in its colours where it flies, and after a death the bones in the same
// colours where it died. With KORVALEN_DRAGON_SHOTS set to a folder the frames are also saved
// there (dragon_<id>.png, dragon_<id>_death.png) to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/AuthoredRunFixture.h"
#include "dragon/KV_Autopilot.h"
#include "dragon/KV_DeathParticlesSystem.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_RunTestScene.h"
#include "content/KV_Database.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

namespace {

class RunDragonLook : public AuthoredRunTest {
protected:
    /// Pixels within `radius` canvas pixels of `centre` whose colour is near `colour`.
    static int Near(Renderer& r, Vector2 centre, float radius, Color colour) {
        const float scale = r.renderScale();  // canvas pixels to target pixels
        const int size = int(2.0f * radius * scale);
        SDL_Rect area{int((centre.x - radius) * scale), int((centre.y - radius) * scale), size, size};
        std::vector<Uint32> pixels(size_t(size * size));
        if (SDL_RenderReadPixels(r.sdl(), &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), size * 4) != 0) return 0;
        int n = 0;
        for (Uint32 p : pixels) {
            const float dr = float((p >> 16) & 255) / 255.0f - colour.r, dg = float((p >> 8) & 255) / 255.0f - colour.g,
                        db = float(p & 255) / 255.0f - colour.b;
            n += dr * dr + dg * dg + db * db < 0.02f;
        }
        return n;
    }

    static void Save(Renderer& r, const std::string& name) {
        if (const char* folder = std::getenv("KORVALEN_DRAGON_SHOTS")) {
            std::filesystem::create_directories(folder);
            r.SaveScreenshot(std::filesystem::path(folder) / name);
        }
    }
};

TEST_F(RunDragonLook, EachFlightKindFliesInItsColoursAndDiesInBones) {
    for (ControllerType type : {ControllerType::Tap, ControllerType::Hold, ControllerType::Follow}) {
        const KV_Dragon* record = KV_Database::Get().FirstDragonFlying(type);
        ASSERT_NE(record, nullptr) << ToString(type);

        Runtime rt;
        Time::SetFixedStep(true);
        Random::InitState(5);
        Renderer& renderer = rt.Module<Renderer>();
        ASSERT_TRUE(renderer.Open(true));
        KV_Autopilot::autoplay = true;
        KV_RunTestSettings settings;
        settings.dragonId = record->id;
        rt.RegisterScene("S_RunTest", [&settings](Scene& scene) { BuildRunTestScene(scene, settings); });
        rt.LoadSceneAdditive("S_RunTest");
        rt.Frame(Time::kFixedStep);
        renderer.SetRenderScale(0.5f);  // smaller frames draw faster (the game manager set its own)
        for (int i = 0; i < 150; ++i) rt.Frame(Time::kFixedStep);  // the intro, then half a second of the run

        KV_DragonController* dragon = FindObjectOfType<KV_DragonController>();
        ASSERT_NE(dragon, nullptr);
        EXPECT_FALSE(dragon->isDead) << ToString(type);
        // What a picture adds is told by drawing the frame again without it.
        const auto colours = [&](Vector2 at, float radius) {
            return Near(renderer, at, radius, record->primaryColor) +
                   Near(renderer, at, radius, record->secondaryColor);
        };
        const auto without = [&](GameObject& hidden, Vector2 at, float radius) {
            hidden.SetActive(false);
            rt.Frame(Time::kFixedStep);  // drawn again, a frame on
            const int n = colours(at, radius);
            hidden.SetActive(true);
            return n;
        };
        const Vector2 at = Camera::main()->WorldToCanvasPoint(dragon->transform().position());
        const int flying = colours(at, 60.0f);
        Save(renderer, "dragon_" + std::to_string(record->id) + ".png");
        EXPECT_GT(flying - without(dragon->gameObject(), at, 60.0f), 50) << ToString(type) << ": the dragon shows";

        dragon->isDead = true;  // as a tower would
        dragon->Death();
        for (int i = 0; i < 6; ++i) rt.Frame(Time::kFixedStep);
        const Vector2 grave = Camera::main()->WorldToCanvasPoint(dragon->transform().position());
        const int bones = colours(grave, 200.0f);
        Save(renderer, "dragon_" + std::to_string(record->id) + "_death.png");
        GameObject& burst = dragon->deathParticlesSystem->deathParticles->gameObject();
        EXPECT_GT(bones - without(burst, grave, 200.0f), 50) << ToString(type) << ": bones in its colours";
        Time::SetFixedStep(false);
    }
}

}  // namespace

// Flies a stand-in dragon through the run's world for every theme of the authored content and checks
// what the view shows. With KORVALEN_WORLD_SHOTS set to a folder, each theme's frame is also saved
// there as theme_<id>.png, to look at (KORVALEN_WORLD_SHOT_FRAMES: how long to fly first, default 150;
// KORVALEN_WORLD_SHOT_THEME: only that theme).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/KV_Database.h"
#include "dragon/KV_DragonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/time/Random.h"
#include "support/AuthoredRunFixture.h"
#include "support/RunManagers.h"
#include "world/KV_RunWorldBuilder.h"
#include "world/KV_TileManager.h"

namespace {

SDL_Color PixelAt(Renderer& r, int x, int y) {
    SDL_Rect one{x, y, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(r.sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), 255};
}

class RunWorldLook : public AuthoredRunTest {
protected:
    // Builds the run's world with a stand-in dragon flying right at 3 units/s and a following camera.
    void Fly(const KV_Theme& theme, int frames) {
        Runtime rt;
        Random::InitState(11);
        Renderer& renderer = rt.Module<Renderer>();
        ASSERT_TRUE(renderer.Open(true));
        renderer.SetRenderScale(0.5f);
        const KV_Database& db = KV_Database::Get();
        rt.RegisterScene("S_RunTest", [&](Scene& scene) {
            const RunManagers managers = RunManagers::On(scene.CreateGameObject("Managers"));
            managers.game->gameState = GameState::Gameplay;
            managers.mode->currentTheme = &theme;
            managers.mode->currentWorld = db.FindWorld(theme.worldId);
            managers.mode->currentDragon = db.GetDragon(1);
            GameObject& dragon = scene.CreateGameObject("Dragon");
            dragon.AddComponent<KV_DragonController>().velocity = {3.0f, 0.0f, 0.0f};
            auto& camera = scene.CreateGameObject("Camera").AddComponent<Camera>();
            camera.follow = &dragon;
            camera.followOffset = {2.2f, 0.0f, 0.0f};
            camera.lockY = true;
            BuildRunWorld(scene);
        });
        rt.LoadSceneAdditive("S_RunTest");
        rt.Frame(1.0 / 60.0);
        GameObject* dragon = GameObject::Find("Dragon");
        ASSERT_TRUE(dragon);
        for (int i = 0; i < frames; ++i) {
            dragon->transform.localPosition.x += 3.0f / 60.0f;
            rt.Frame(1.0 / 60.0);
        }
        const KV_TileManager* tiles = FindObjectOfType<KV_TileManager>();
        ASSERT_TRUE(tiles);
        EXPECT_EQ(tiles->tiles.size(), size_t(tiles->quantity)) << "theme " << theme.id;

        // The top of the view is the theme's sky (a band left of the high clouds' usual height).
        const Color top = theme.skyMaterial.GetColor("_TopColor");
        const SDL_Color seen = PixelAt(renderer, 4, 2);
        const auto near = [](float want, Uint8 got) { return std::abs(want * 255.0f - float(got)) <= 40.0f; };
        EXPECT_TRUE(near(top.r, seen.r) && near(top.g, seen.g) && near(top.b, seen.b))
            << "theme " << theme.id << " sky " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);

        if (const char* dir = std::getenv("KORVALEN_WORLD_SHOTS")) {
            std::filesystem::create_directories(dir);
            renderer.SaveScreenshot(std::filesystem::path(dir) / ("theme_" + std::to_string(theme.id) + ".png"));
        }
    }
};

TEST_F(RunWorldLook, EveryThemeShowsItsSkyAndAFullStream) {
    const bool all = std::getenv("KORVALEN_WORLD_SHOTS") != nullptr;
    const char* framesText = std::getenv("KORVALEN_WORLD_SHOT_FRAMES");
    const char* only = std::getenv("KORVALEN_WORLD_SHOT_THEME");
    const int frames = all ? (framesText ? std::atoi(framesText) : 150) : 40;
    int lastWorld = -1;
    for (const KV_Theme& theme : KV_Database::Get().themes) {
        if (!all && theme.worldId == lastWorld) continue;  // one theme per world unless shots are asked for
        if (only && theme.id != std::atoi(only)) continue;
        lastWorld = theme.worldId;
        Fly(theme, frames);
    }
}

}  // namespace

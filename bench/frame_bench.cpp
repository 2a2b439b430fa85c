// Cost of one drawn frame of a run in progress, headless on the software canvas: the run's scene
// (sky, scenery, clouds, towers, royals, the dragon and its trails, the particles of the pick-ups)
// flown by the built-in pilot until the course is full, then timed frame by frame with every frame
// drawn, at full and at half render scale. Counters:
//   draw_ms   the renderer's share of a frame (the drawing passes)
//   sky_draws how often the cached sky layer was drawn again while timed (0: only copied)

#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/KV_Database.h"
#include "dragon/KV_Autopilot.h"
#include "dragon/KV_RunTestScene.h"
#include "flow/KV_GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/Renderer.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "world/KV_SkyImage.h"
#include "RunBenchGame.h"

namespace {

constexpr int kWarmUpFrames = 400;  // the pilot has started the run and the course is built

// Arguments: render scale in percent (100 or 50, the high and low quality); the theme among the first world's (0: clear
// sky, the far scenery cached with it; 1: stars between the sky and the scenery, so each is drawn on its own).
void BM_RunFrameDrawn(benchmark::State& state) {
    if (!RunBenchGame::Prepare(state)) return;
    const RunBenchGame game("frame");  // the runs save as they pay crowns
    {
        Runtime rt;
        Time::SetFixedStep(true);
        Random::InitState(7);
        KV_Autopilot::autoplay = true;
        Renderer& renderer = rt.Module<Renderer>();
        renderer.Open(true);
        // The game applies the stored quality on its first frame: 0 is the half scale, 2 the full one.
        Preferences::Get().SetInt("RenderScale", state.range(0) >= 100 ? 2 : 0);
        KV_RunTestSettings settings;
        settings.themeIndex = int32_t(state.range(1));
        rt.RegisterScene("S_RunTest", [&settings](Scene& scene) { BuildRunTestScene(scene, settings); });
        rt.LoadSceneAdditive("S_RunTest");
        for (int i = 0; i < kWarmUpFrames; ++i) rt.Frame(Time::kFixedStep);
        const KV_GameManager* game = KV_GameManager::instance;
        if (!game || game->gameState != GameState::Gameplay) {
            state.SkipWithError("the pilot did not start a run");
        } else {
            const KV_SkyImage* sky = FindObjectOfType<KV_SkyImage>();
            const int skyDraws = sky ? sky->cachedDraws() : 0;
            double draw = 0;
            int64_t frames = 0;
            for (auto _ : state) {
                rt.Frame(Time::kFixedStep);
                draw += renderer.lastDrawSeconds();
                ++frames;
            }
            state.counters["draw_ms"] = draw * 1000.0 / double(std::max<int64_t>(frames, 1));
            state.counters["sky_draws"] = sky ? double(sky->cachedDraws() - skyDraws) : 0.0;
        }
        KV_Autopilot::autoplay = false;
        Time::SetFixedStep(false);
    }
    Preferences::Reset();
}
BENCHMARK(BM_RunFrameDrawn)
    ->ArgNames({"scale%", "theme"})
    ->Args({100, 0})
    ->Args({50, 0})
    ->Args({100, 1})
    ->Args({50, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

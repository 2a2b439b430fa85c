// Runs flown by the built-in pilot with one power-up kept going, headless at the fixed step, for
// 10 minutes of game time: the power-up is picked up again every 5 s of a run (a repeat restarts the
// star shower and the fire breath, the two heavy ones). Argument: the power-up id (0: none, for
// comparison). Counters:
//   sim_s/real_s   simulated seconds per real second (frames are not drawn)
//   allocs/frame   heap allocations per frame while a run is going (from 3 s after its start until
//                  the dragon dies); the frame loop should make none
//   active         share of the counted frames with the power-up active
//   runs, towers   runs started, towers destroyed over all runs

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "AllocationCounter.h"
#include "content/KV_Database.h"
#include "dragon/KV_Autopilot.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_RunTestScene.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "powerups/KV_PowerUpManager.h"
#include "RunBenchGame.h"

namespace {

constexpr double kGameSeconds = 10.0 * 60.0;
constexpr double kWarmUp = 3.0;       // seconds into a run before allocations count
constexpr double kPickUpEvery = 5.0;  // seconds of a run between two pickups

void RunWithPowerUp(benchmark::State& state) {
    if (!RunBenchGame::Prepare(state)) return;
    const RunBenchGame game("powerup");  // the runs save as they pay crowns
    const int id = int(state.range(0));
    const KV_PowerUp* record = KV_Database::Get().FindPowerUp(id);
    state.SetLabel(record ? record->name : "none");
    for (auto _ : state) {
        Runtime rt;
        Time::SetFixedStep(true);
        Random::InitState(2024);
        KV_Autopilot::autoplay = true;
        rt.RegisterScene("S_RunTest", [](Scene& scene) { BuildRunTestScene(scene); });
        rt.LoadSceneAdditive("S_RunTest");

        int64_t steadyFrames = 0, activeFrames = 0, runs = 1, towers = 0;
        size_t steadyAllocations = 0;
        double runStart = 0.0, lastPickUp = -kPickUpEvery;
        bool restarting = false;
        Ref<KV_DragonController> dragon;
        Ref<KV_PowerUpManager> powerUps;
        const auto start = std::chrono::steady_clock::now();
        while (Time::time() < kGameSeconds) {
            if (!dragon) dragon = FindObjectOfType<KV_DragonController>();
            if (!powerUps) powerUps = FindObjectOfType<KV_PowerUpManager>();
            const KV_GameManager* game = KV_GameManager::instance;
            const bool playing = game && dragon && game->gameState == GameState::Gameplay && !dragon->isDead;
            if (playing && record && powerUps && Time::time() - lastPickUp >= kPickUpEvery) {
                powerUps->SetPowerUp(*record, 0.0f);
                lastPickUp = Time::time();
            }
            const bool going = playing && Time::time() - runStart > kWarmUp;
            const size_t before = AllocationCount(), traced = TracedAllocations();
            TraceAllocations(going);
            rt.Frame(Time::kFixedStep);
            TraceAllocations(false);
            if (going && dragon && !dragon->isDead) {
                ++steadyFrames;
                steadyAllocations += AllocationCount() - before;
                if (powerUps && powerUps->GetCurrentPowerUp() == id) ++activeFrames;
            } else {
                ForgetTracesSince(traced);
            }
            if (restarting) {
                restarting = false;
                runStart = Time::time();
                lastPickUp = -kPickUpEvery;
                continue;
            }
            if (game && game->gameState == GameState::Postgame) {
                if (KV_GameMode::instance) towers += KV_GameMode::instance->currentDestroyedTowers;
                ++runs;
                rt.UnloadScene("S_RunTest");
                rt.LoadSceneAdditive("S_RunTest");
                restarting = true;
            }
        }
        if (KV_GameMode::instance) towers += KV_GameMode::instance->currentDestroyedTowers;
        const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        PrintAllocationSites();
        state.counters["sim_s/real_s"] = Time::time() / std::max(real, 1e-9);
        state.counters["allocs/frame"] = double(steadyAllocations) / double(std::max<int64_t>(steadyFrames, 1));
        state.counters["active"] = double(activeFrames) / double(std::max<int64_t>(steadyFrames, 1));
        state.counters["runs"] = double(runs);
        state.counters["towers"] = double(towers);
        KV_Autopilot::autoplay = false;
        Time::SetFixedStep(false);
    }
}
BENCHMARK(RunWithPowerUp)->Arg(0)->Arg(8)->Arg(5)->Arg(6)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// A whole run flown by the built-in pilot, headless at the fixed step, for 30 minutes of game time:
// one benchmark per flight kind (the first dragon of the content that flies it). A run that ends is
// started again in a fresh scene. Counters:
//   sim_s/real_s   simulated seconds per real second (frames are not drawn; the first frame, which
//                  builds the scene and renders the game's sounds, is start-up and is not counted)
//   sim_s/cpu_s    simulated seconds per second of the frame loop's own processor time (what the
//                  frame costs, without the waits for the disk)
//   allocs/frame   heap allocations per frame while a run is going (from 3 s after its start until
//                  the dragon dies); the frame loop makes none, and a benchmark whose frames did
//                  reports an error instead of its counters
//   peak_MB        the most memory the process has held so far (VmHWM), and rss_MB what it holds
//                  at the end
//   runs, deaths, best  runs started, runs that ended in a death, the best score of a run
//   band, tower    of those deaths, how many left the height band and how many hit a tower
//   path           a checksum of where the dragon was on every frame: a change that only makes the
//                  frame faster leaves it as it was

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <cmath>
#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "app/ProcessMemory.h"
#include "dragon/KV_Autopilot.h"
#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "dragon/KV_RunTestScene.h"
#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "content/KV_Database.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "RunBenchGame.h"

namespace {

constexpr double kGameSeconds = 30.0 * 60.0;
constexpr double kWarmUp = 3.0;  // seconds into a run before allocations count

/// Processor seconds spent by the calling thread.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

/// Folds the bits of `v` into an FNV-1a checksum (32 bits, so that a counter holds it exactly).
void Fold(uint32_t& sum, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) sum = (sum ^ ((bits >> (8 * i)) & 0xffu)) * 16777619u;
}

void RunAutoplay(benchmark::State& state) {
    if (!RunBenchGame::Prepare(state)) return;
    const RunBenchGame game("run");  // the runs save as they pay crowns
    const auto type = ControllerType(state.range(0));
    state.SetLabel(std::string(ToString(type)));
    for (auto _ : state) {
        Runtime rt;
        Time::SetFixedStep(true);
        Random::InitState(2024);
        KV_Autopilot::autoplay = true;
        KV_RunTestSettings settings;
        const KV_Dragon* record = KV_Database::Get().FirstDragonFlying(type);
        settings.dragonId = record ? record->id : 1;
        rt.RegisterScene("S_RunTest", [&settings](Scene& scene) { BuildRunTestScene(scene, settings); });
        rt.LoadSceneAdditive("S_RunTest");

        rt.Frame(Time::kFixedStep);
        int64_t frames = 1, steadyFrames = 0, runs = 1, deaths = 0, best = 0, bandDeaths = 0, towerDeaths = 0;
        bool dead = false;
        size_t steadyAllocations = 0;
        double runStart = 0.0;
        bool restarting = false;
        Ref<KV_DragonController> dragon;
        uint32_t path = 2166136261u;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadSeconds();
        while (Time::time() < kGameSeconds) {
            if (!dragon) dragon = FindObjectOfType<KV_DragonController>();
            const KV_GameManager* game = KV_GameManager::instance;
            const bool going = game && dragon && game->gameState == GameState::Gameplay && !dragon->isDead &&
                               Time::time() - runStart > kWarmUp;
            const size_t before = AllocationCount(), traced = TracedAllocations();
            TraceAllocations(going);
            rt.Frame(Time::kFixedStep);
            TraceAllocations(false);
            ++frames;
            if (dragon) {
                const Vector3 at = dragon->transform().position();
                Fold(path, at.x);
                Fold(path, at.y);
            }
            if (going && dragon && !dragon->isDead) {
                ++steadyFrames;
                steadyAllocations += AllocationCount() - before;
            } else {
                ForgetTracesSince(traced);  // the frame of a death does not count
            }
            // A death off the band is told by where the dragon was when it died.
            if (dragon && dragon->isDead && !dead) {
                const bool offBand = std::abs(dragon->transform().position().y) >= KV_DragonController::kDeathHeight;
                ++(offBand ? bandDeaths : towerDeaths);
            }
            dead = dragon && dragon->isDead;
            if (restarting) {
                restarting = false;
                runStart = Time::time();
                continue;
            }
            // The run is over once it reaches the post-game screen: fly another in a fresh scene.
            if (game && game->gameState == GameState::Postgame) {
                if (KV_GameMode::instance) best = std::max<int64_t>(best, KV_GameMode::instance->currentScore);
                ++deaths;
                ++runs;
                rt.UnloadScene("S_RunTest");
                rt.LoadSceneAdditive("S_RunTest");
                restarting = true;
            }
        }
        if (KV_GameMode::instance) best = std::max<int64_t>(best, KV_GameMode::instance->currentScore);
        const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = ThreadSeconds() - cpuStart;
        PrintAllocationSites();
        state.counters["sim_s/real_s"] = Time::time() / std::max(real, 1e-9);
        state.counters["sim_s/cpu_s"] = Time::time() / std::max(cpu, 1e-9);
        state.counters["path"] = double(path);
        state.counters["allocs/frame"] = double(steadyAllocations) / double(std::max<int64_t>(steadyFrames, 1));
        state.counters["frames"] = double(frames);
        state.counters["runs"] = double(runs);
        state.counters["deaths"] = double(deaths);
        state.counters["best"] = double(best);
        state.counters["band"] = double(bandDeaths);
        state.counters["tower"] = double(towerDeaths);
        const ProcessMemory memory = ProcessMemory::Now();
        state.counters["peak_MB"] = memory.peakMB;
        state.counters["rss_MB"] = memory.residentMB;
        KV_Autopilot::autoplay = false;
        Time::SetFixedStep(false);
        if (steadyAllocations > 0)
            state.SkipWithError((std::to_string(steadyAllocations) + " heap allocations in " +
                                 std::to_string(steadyFrames) +
                                 " frames of runs going (KORVALEN_TRACE_ALLOCATIONS=1 shows where)")
                                    .c_str());
    }
}
BENCHMARK(RunAutoplay)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// The heaviest burst of effects: every pooled effect of the content emitted at once, every 0.5 s,
// simulated and drawn on the headless software renderer at full and at half render scale (effect
// density full). Counters:
//   ms/frame       real time per frame (simulation and drawing)
//   allocs/frame   heap allocations per frame once the pools and pictures are warm (target 0)
//   particles      live particles in the last frame

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "AllocationCounter.h"
#include "content/KV_Database.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "presentation/KV_ParticleEffect.h"
#include "presentation/KV_ParticleSystemPool.h"
#include "presentation/KV_VFXManager.h"

namespace {

void EveryEffectAtOnce(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Logger::SetConsole(false);
    if (!KV_Database::IsLoaded() && !KV_Database::Load(KV_Database::DefaultContentDir()).ok()) {
        state.SkipWithError("the content does not load");
        return;
    }
    Runtime rt;
    Time::SetFixedStep(true);
    Renderer& renderer = rt.Module<Renderer>();
    renderer.SetRenderScale(float(state.range(0)) / 100.0f);
    renderer.Open(true);
    GameObject::Create("Camera").AddComponent<Camera>();
    auto& vfx = GameObject::Create("VFXManager").AddComponent<KV_VFXManager>();
    vfx.SetDensity(1.0f);
    const auto& effects = KV_Database::Get().particleEffects;
    int frame = 0;
    auto burst = [&] {
        float x = -4.0f;
        for (const KV_ParticleEffect& e : effects) {
            vfx.EmitFromPosition(e.name, {x, float(frame % 7) - 3.0f, 0.0f});
            x += 8.0f / float(effects.size());
        }
    };
    auto step = [&] {
        if (frame % 30 == 0) burst();
        rt.Frame(Time::kFixedStep);
        ++frame;
    };
    for (int i = 0; i < 120; ++i) step();  // warm: pictures drawn once, every emitter used

    int64_t frames = 0;
    size_t allocations = 0;
    double seconds = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        TraceAllocations(true);
        step();
        TraceAllocations(false);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += AllocationCount() - before;
        ++frames;
    }
    PrintAllocationSites();
    int particles = 0;
    for (const auto& pool : vfx.particleSystemsPools)
        for (const auto& e : pool->pool)
            if (e && e->gameObject().activeInHierarchy()) particles += e->particleCount();
    state.counters["ms/frame"] = frames ? 1000.0 * seconds / double(frames) : 0.0;
    state.counters["allocs/frame"] = frames ? double(allocations) / double(frames) : 0.0;
    state.counters["particles"] = particles;
    state.SetLabel("render scale " + std::to_string(state.range(0)) + "%");
}

}  // namespace

BENCHMARK(EveryEffectAtOnce)->Arg(100)->Arg(50)->Iterations(600)->Unit(benchmark::kMillisecond);

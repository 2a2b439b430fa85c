// Cost of 2,000 live particles: simulated, collided with a course of colliders, and drawn on the
// headless software canvas.
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"

namespace {

constexpr int kParticles = 2000;

/// A looping fountain that keeps its whole pool alive: 1,000 per second living 2.5 s.
ParticleSystem& Fountain() {
    GameObject& go = GameObject::Create("Fountain");
    auto& ps = go.AddComponent<ParticleSystem>(kParticles);
    ps.rateOverTime = 1000.0f;
    ps.startLifetime = 2.5f;
    ps.startSpeed = FloatRange(0.5f, 2.0f);
    ps.startSize = FloatRange(0.05f, 0.2f);
    ps.startColor = ColorRange(Color(1, 0.8f, 0.2f, 1), Color(1, 0.3f, 0.1f, 1));
    ps.shapeRadius = 1.5f;
    ps.colorOverLifetime = true;
    ps.simulationSpace = ParticleSpace::World;
    ps.Play();
    for (int i = 0; i < 180; ++i) ps.Simulate(1.0f / 60.0f);
    return ps;
}

void BM_Particles2000Update(benchmark::State& state) {
    Runtime rt;
    ParticleSystem& ps = Fountain();
    for (auto _ : state) ps.Simulate(1.0f / 60.0f);
    state.counters["live"] = ps.particleCount();
}
BENCHMARK(BM_Particles2000Update)->Unit(benchmark::kMicrosecond);

void BM_Particles2000UpdateWithCollision(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < 60; ++i) {
        GameObject& tower = GameObject::Create("Tower");
        tower.tag = "Tower";
        tower.transform.localPosition = Vector3(float(i % 10) - 4.5f, float(i / 10) - 2.5f, 0);
        tower.AddComponent<BoxCollider2D>(Vector2(0.3f));
    }
    ParticleSystem& ps = Fountain();
    ps.collision = true;
    ps.killOnCollision = false;
    int reports = 0;
    ps.onParticleCollision = [&](GameObject&, std::span<const ParticleCollisionEvent>) { ++reports; };
    for (auto _ : state) ps.Simulate(1.0f / 60.0f);
    state.counters["live"] = ps.particleCount();
    state.counters["reports/step"] = benchmark::Counter(double(reports) / double(state.iterations()));
}
BENCHMARK(BM_Particles2000UpdateWithCollision)->Unit(benchmark::kMicrosecond);

// One whole headless frame (clear + the particles' Update and drawing) at render scale arg/100.
void BM_Particles2000Frame(benchmark::State& state) {
    Runtime rt;
    Time::SetFixedStep(true);
    Renderer& renderer = rt.Module<Renderer>();
    renderer.Open(true);
    renderer.SetRenderScale(float(state.range(0)) / 100.0f);
    ParticleSystem& ps = Fountain();
    rt.Frame(0);
    for (auto _ : state) rt.Frame(0);
    state.counters["live"] = ps.particleCount();
}
BENCHMARK(BM_Particles2000Frame)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

// The same frame with no particles: what clearing the canvas alone costs.
void BM_EmptyHeadlessFrame(benchmark::State& state) {
    Runtime rt;
    Time::SetFixedStep(true);
    Renderer& renderer = rt.Module<Renderer>();
    renderer.Open(true);
    renderer.SetRenderScale(float(state.range(0)) / 100.0f);
    for (auto _ : state) rt.Frame(0);
}
BENCHMARK(BM_EmptyHeadlessFrame)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

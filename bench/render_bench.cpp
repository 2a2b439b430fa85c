// Cost of drawing one frame on the headless software renderer: a crowd of sprites with trails
// (and, for the full scene, 2,000 particles), and a 3D egg, at full and at half render scale.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"

namespace {

// Stand-in art of about the weight of the game's sprites: a few shapes, a gradient, key colours.
const char* const kArt = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
  <defs><radialGradient id="g"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#ff00ff"/></radialGradient></defs>
  <circle cx="64" cy="64" r="56" fill="url(#g)"/>
  <path d="M20 64 L64 12 L108 64 L64 116 Z" fill="#00ffff" fill-opacity="0.6"/>
  <circle cx="80" cy="48" r="10" fill="#ffffff"/><circle cx="82" cy="48" r="5" fill="#000000"/></svg>)svg";

class Orbit : public Component {
public:
    float radius = 1, speed = 1, phase = 0, turn = 0;
    Vector2 centre{0.0f};
    void Update() override {
        const float t = float(Time::time()) * speed + phase;
        transform().localPosition = {centre.x + radius * std::cos(t), centre.y + radius * std::sin(1.3f * t), 0};
        if (turn != 0) transform().Rotate({0, 0, turn * Time::deltaTime()});
    }
};

void SetUpView(Runtime& rt, float scale) {
    Time::SetFixedStep(true);
    Renderer& r = rt.Module<Renderer>();
    r.SetRenderScale(scale);
    r.Open(true);
    GameObject::Create("Camera").AddComponent<Camera>();
    Sprites::RegisterText("bench/art.svg", kArt);
}

/// A looping fountain that keeps `count` particles alive (as the particle benchmark's).
void AddFountain(int count) {
    if (count <= 0) return;
    auto& ps = GameObject::Create("Fountain").AddComponent<ParticleSystem>(count);
    ps.rateOverTime = float(count) / 2.5f;
    ps.startLifetime = 2.5f;
    ps.startSpeed = FloatRange(0.5f, 2.0f);
    ps.startSize = FloatRange(0.05f, 0.2f);
    ps.startColor = ColorRange(Color(1, 0.8f, 0.2f, 1), Color(1, 0.3f, 0.1f, 1));
    ps.shapeRadius = 1.5f;
    ps.colorOverLifetime = true;
    ps.simulationSpace = ParticleSpace::World;
    ps.SetSortingOrder(10);
    ps.Play();
    for (int i = 0; i < 180; ++i) ps.Simulate(1.0f / 60.0f);
}

// Arguments: render scale in percent, sprites, trails, live particles.
void BM_FrameOfSpritesAndTrails(benchmark::State& state) {
    Runtime rt;
    SetUpView(rt, float(state.range(0)) / 100.0f);
    for (int i = 0; i < state.range(1); ++i) {
        GameObject& go = GameObject::Create("Sprite");
        go.transform.localScale = Vector3(0.3f + 0.05f * float(i % 3));
        auto& s = go.AddComponent<SpriteRenderer>();
        s.sprite = "bench/art.svg";
        s.keys = KeyColours::Of(Math::Rgba(40 + i % 200, 120, 200), Math::Rgba(250, 200, 80));
        s.SetSortingOrder(i % 5);
        auto& o = go.AddComponent<Orbit>();
        o.centre = {-2.5f + 5.0f * float(i % 20) / 19.0f, -4.5f + 9.0f * float(i / 20) / 14.0f};
        o.radius = 0.2f;
        o.phase = float(i);
        if (i % 10 == 0) o.turn = 40.0f;  // a few spin, as pick-ups do
    }
    for (int i = 0; i < state.range(2); ++i) {
        GameObject& go = GameObject::Create("Trail");
        auto& t = go.AddComponent<TrailRenderer>();
        t.time = 0.6f;
        t.minVertexDistance = 0.05f;
        t.widthMultiplier = 0.4f;
        auto& o = go.AddComponent<Orbit>();
        o.radius = 2.0f;
        o.speed = 2.0f;
        o.phase = float(i);
        o.centre = {0, -3.0f + 1.5f * float(i)};
    }
    AddFountain(int(state.range(3)));
    for (int i = 0; i < 60; ++i) rt.Frame(0);  // textures made, trails at full length
    const int rasters = Sprites::rasterCount();
    for (auto _ : state) rt.Frame(0);
    state.counters["rasters"] = Sprites::rasterCount() - rasters;  // 0: every texture came from the cache
}
BENCHMARK(BM_FrameOfSpritesAndTrails)
    ->ArgNames({"scale%", "sprites", "trails", "particles"})
    ->Args({100, 300, 5, 0})
    ->Args({50, 300, 5, 0})
    ->Args({50, 300, 0, 0})
    ->Args({50, 0, 5, 0})
    ->Args({50, 0, 0, 0})
    ->Args({100, 300, 5, 2000})  // the full scene
    ->Args({50, 300, 5, 2000})
    ->Unit(benchmark::kMillisecond);

void BM_FrameWithOneEgg(benchmark::State& state) {
    Runtime rt;
    SetUpView(rt, float(state.range(0)) / 100.0f);
    GameObject& egg = GameObject::Create("Egg");
    egg.transform.localScale = Vector3(3.0f);
    auto& mesh = egg.AddComponent<MeshRenderer>();
    mesh.texture = "bench/art.svg";
    mesh.material = std::make_shared<Material>();
    mesh.material->SetFloat("BreakingLevel", 0.4f);
    egg.AddComponent<Orbit>().radius = 0.0f;
    for (int i = 0; i < 10; ++i) rt.Frame(0);
    for (auto _ : state) {
        egg.transform.Rotate({0, 3, 0});
        rt.Frame(0);
    }
}
BENCHMARK(BM_FrameWithOneEgg)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

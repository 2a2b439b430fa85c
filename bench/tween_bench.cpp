// Cost of the tween phase: many plain float tweens, and a scene of objects that each have an
// Update and a running transform tween. "allocs/frame" counts heap allocations made while
// frames run (after the tweens were made); it should stay at 0.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/time/Random.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void RunFrames(benchmark::State& state, Runtime& rt, int itemsPerFrame) {
    rt.Frame(kFrame);  // every tween starts (and reads its start value) in its first frame
    const size_t before = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        rt.Frame(kFrame);
        ++frames;
    }
    state.counters["allocs/frame"] = double(AllocationCount() - before) / double(frames ? frames : 1);
    state.SetItemsProcessed(frames * itemsPerFrame);
}

void FloatTweens(benchmark::State& state) {
    const int count = int(state.range(0));
    Runtime rt;
    std::vector<float> values(size_t(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[size_t(i)];
        Tween::Value(0.0f, 1.0f, 0.5f + 0.001f * float(i % 500), [v](float x) { *v = x; })
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state, rt, count);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(FloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Spinner : public Component {
public:
    float angle = 0;
    void Update() override {
        angle += 90.0f * float(kFrame);
        transform().localRotation = Math::AngleAxis(angle, Vector3(0, 0, 1));
    }
};

void ObjectsWithUpdateAndTween(benchmark::State& state) {
    const int count = int(state.range(0));
    Runtime rt;
    for (int i = 0; i < count; ++i) {
        GameObject& go = GameObject::Create("Object");
        go.AddComponent<Spinner>();
        go.transform.localPosition = Vector3(float(i % 40), float(i / 40), 0.0f);
        TransformTween::LocalMoveY(go.transform, go.transform.localPosition.y + 0.2f, 2.0f)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state, rt, count);
}
BENCHMARK(ObjectsWithUpdateAndTween)->Arg(1000)->Unit(benchmark::kMicrosecond);

void ShakesAndPunches(benchmark::State& state) {
    const int count = int(state.range(0));
    Runtime rt;
    Random::InitState(1);
    for (int i = 0; i < count; ++i) {
        GameObject& go = GameObject::Create("Shaken");
        if (i % 2 == 0)
            TransformTween::ShakePosition(go.transform, 1.0f, Vector3(0.5f, 0.5f, 0.0f)).SetLoops(-1);
        else
            TransformTween::PunchScale(go.transform, Vector3(0.15f), 0.35f).SetLoops(-1);
    }
    RunFrames(state, rt, count);
}
BENCHMARK(ShakesAndPunches)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

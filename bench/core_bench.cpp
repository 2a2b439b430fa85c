// Cost of the frame loop itself: many updating objects, many waiting routines.
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/time/Routine.h"
#include "platform/time/Time.h"

namespace {

class Spinner : public Component {
public:
    void Update() override { transform().localPosition.x += Time::deltaTime(); }
};

// Has no behaviour of its own; it gives each WaitLong routine a component to run on.
class Waiter : public Component {};

Routine WaitLong() {
    // The loop starts a new wait whenever one ends, so a routine never finishes by itself and the
    // number waiting holds however many frames are timed.
    for (;;) co_await WaitForSeconds(1000.0);
}

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    Runtime rt;
    Time::SetFixedStep(true);
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("Spinner").AddComponent<Spinner>();
    // One untimed frame keeps first-frame work on the new objects out of the measurement.
    rt.Frame(0);
    for (auto _ : state) rt.Frame(0);
    // Counts object updates, not frames: 500 iterations with 1000 objects make 500,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    Runtime rt;
    Time::SetFixedStep(true);
    for (int i = 0; i < state.range(0); ++i) {
        auto& w = GameObject::Create("Waiter").AddComponent<Waiter>();
        w.StartCoroutine(WaitLong());
    }
    rt.Frame(0);
    for (auto _ : state) rt.Frame(0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

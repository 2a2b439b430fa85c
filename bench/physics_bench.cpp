// Cost of the physics phase for a run's worth of bodies: the dragon, 20 tiles of two towers, and
// pickups and portals between them.
#include <benchmark/benchmark.h>

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

class Counter : public Component {
public:
    void OnCollisionEnter2D(const Collision2D&) override { ++contacts; }
    void OnTriggerEnter2D(Collider2D&) override { ++contacts; }
    int contacts = 0;
};

/// 1 dragon + 40 towers + 19 pickups = 60 bodies along x from 0 to 60.
GameObject& BuildCourse() {
    GameObject& dragon = GameObject::Create("Dragon");
    auto& rb = dragon.AddComponent<Rigidbody2D>();
    // The benchmark sets the dragon's position itself before each step, so gravity and contact
    // response are off and do not compete with that path.
    rb.SetGravityScale(0.0f);
    rb.SetRespondsToContacts(false);
    dragon.AddComponent<CircleCollider2D>(0.4f);
    dragon.AddComponent<Counter>();
    for (int i = 0; i < 20; ++i) {
        float x = 3.0f * float(i) + 2.0f;
        for (float y : {4.0f, -4.0f}) {
            GameObject& tower = GameObject::Create("Tower");
            tower.tag = "Tower";
            tower.transform.localPosition = Vector3(x, y, 0);
            tower.AddComponent<BoxCollider2D>(Vector2(1.0f, 6.0f));
        }
        // The last tower pair, at x = 59, has no pickup after it, which makes 19 pickups for 20
        // pairs.
        if (i == 19) continue;
        GameObject& pickup = GameObject::Create("Pickup");
        // Every fifth pickup is a portal: i = 4, 9 and 14 give 3 portals, as 19 was skipped above,
        // and the other 16 are royals. The same test below makes a trigger of the portals alone.
        pickup.tag = i % 5 == 4 ? "Portal" : "Royal";
        pickup.transform.localPosition = Vector3(x + 1.5f, 0, 0);
        pickup.AddComponent<CircleCollider2D>(0.3f).SetTrigger(i % 5 == 4);
    }
    return dragon;
}

void BM_PhysicsStep60Bodies(benchmark::State& state) {
    Runtime rt;
    GameObject& dragon = BuildCourse();
    PhysicsWorld& world = rt.Module<PhysicsWorld>();
    float x = 0.0f;
    for (auto _ : state) {
        // The controller flies the dragon along the course, weaving through pickups and towers.
        x = x > 60.0f ? 0.0f : x + 0.1f;
        // x grows by 0.1 a step and restarts once past 60, so a lap takes about 600 steps and long
        // timings keep meeting the same bodies.
        dragon.transform.localPosition = Vector3(x, std::sin(x) * 1.2f, 0);
        world.Step(1.0f / 60.0f);
    }
    state.counters["bodies"] = world.bodyCount();
    // A total over the whole timed loop, so it depends on the iteration count and is not a figure
    // per step.
    state.counters["contacts"] = dragon.GetComponent<Counter>()->contacts;
}
BENCHMARK(BM_PhysicsStep60Bodies)->Unit(benchmark::kMicrosecond);

void BM_OverlapCircleInto50Slots(benchmark::State& state) {
    Runtime rt;
    BuildCourse();
    PhysicsWorld& world = rt.Module<PhysicsWorld>();
    std::array<Collider2D*, 50> results{};
    int found = 0;
    for (auto _ : state) {
        // The circle spans x from 22.5 to 37.5, which takes in the five pickups centred from 24.5
        // to 36.5.
        found = world.OverlapCircle({30.0f, 0.0f}, 7.5f, results);
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
}
BENCHMARK(BM_OverlapCircleInto50Slots)->Unit(benchmark::kMicrosecond);

}  // namespace

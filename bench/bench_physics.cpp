// One fixed physics step of a town-sized scene: 500 item triggers and one cat body walking through
// them, so contacts begin and end while the step runs.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

class Counter : public Behaviour {
  public:
    void OnTriggerEnter(Collider&) override { ++enters; }
    long enters = 0;
};

void BM_PhysicsStep500Sensors(benchmark::State& state) {
    Runtime rt;
    PhysicsWorld& world = rt.AddSystem<PhysicsWorld>();
    // 25 x 20 triggers 0.6 wide on a 1-unit lattice.
    for (int i = 0; i < 500; ++i) {
        GameObject* g = rt.CreateObject("item");
        g->SetPosition({static_cast<float>(i % 25), static_cast<float>(i / 25), 0});
        g->AddComponent<BoxCollider>(BoxColliderDef{{0.6f, 0.6f}, {}, true});
    }
    GameObject* cat = rt.CreateObject("cat");
    cat->SetPosition({0, 0.1f, 0});
    auto* rb = cat->AddComponent<Rigidbody>();
    cat->AddComponent<BoxCollider>(BoxColliderDef{{0.5f, 0.5f}, {}, true});
    auto* counter = cat->AddComponent<Counter>();
    world.FixedStep(1.0 / 50);
    float dir = 1;
    for (auto _ : state) {
        Vec2 p = rb->position();
        if (p.x > 24) dir = -1;
        if (p.x < 0) dir = 1;
        rb->SetVelocity({5 * dir, 0.3f * dir});
        world.FixedStep(1.0 / 50);
    }
    state.counters["enters"] = static_cast<double>(counter->enters);
}
BENCHMARK(BM_PhysicsStep500Sensors)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

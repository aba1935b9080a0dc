// One fixed physics step of a town-sized scene: 500 item triggers and one cat body walking through
// them, so contacts begin and end while the step runs; and the same town with N cars (moving trigger
// bodies) driving its lanes, where what a step costs should grow with N, not with N's pairs.
#include <benchmark/benchmark.h>

#include <vector>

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

void BM_PhysicsStepCars(benchmark::State& state) {
    Runtime rt;
    PhysicsWorld& world = rt.AddSystem<PhysicsWorld>();
    for (int i = 0; i < 500; ++i) {
        GameObject* g = rt.CreateObject("item");
        g->SetPosition({static_cast<float>(i % 25) * 4, static_cast<float>(i / 25) * 4, 0});
        g->AddComponent<BoxCollider>(BoxColliderDef{{0.6f, 0.6f}, {}, true});
    }
    // Cars on 12 lanes across the 100 x 80 town, spread along each, half driving each way.
    const int cars = static_cast<int>(state.range(0));
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < cars; ++i) {
        GameObject* car = rt.CreateObject("car");
        const int lane = i % 12;
        car->SetPosition(
            {static_cast<float>((i / 12) * 13 % 100), 2.0f + static_cast<float>(lane) * 6.5f, 0});
        bodies.push_back(car->AddComponent<Rigidbody>(RigidbodyDef{BodyType::Kinematic, true}));
        car->AddComponent<BoxCollider>(BoxColliderDef{{2.0f, 1.0f}, {}, true});
    }
    world.FixedStep(1.0 / 50);
    for (auto _ : state) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            const float dir = (i % 24) < 12 ? 1.0f : -1.0f;
            Vec2 p = bodies[i]->position();
            if (p.x > 100) bodies[i]->MovePosition({0, p.y});
            if (p.x < 0) bodies[i]->MovePosition({100, p.y});
            bodies[i]->SetVelocity({6 * dir, 0});
        }
        world.FixedStep(1.0 / 50);
    }
    state.counters["us_per_car"] =
        benchmark::Counter(static_cast<double>(cars),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsStepCars)->Arg(24)->Arg(96)->Arg(384)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

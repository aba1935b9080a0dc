// A* across a 200 x 200 grid with walls in the way, from one corner to the other.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

struct Town {
    Runtime rt;
    NavGrid* grid = nullptr;
    Town() {
        rt.AddSystem<PhysicsWorld>();
        grid = &rt.AddSystem<NavGrid>(rt, NavGridDef{{0, 0, 50, 50}, 0.25f});  // 200 x 200 cells
        // Eight long walls, alternately open at the top and at the bottom: the path has to
        // zig-zag through the whole map.
        for (int i = 0; i < 8; ++i) {
            GameObject* g = rt.CreateObject("wall");
            float x = 5.0f + i * 5.5f;
            float y = i % 2 == 0 ? 21 : 29;
            g->SetPosition({x, y, 0});
            g->AddComponent<BoxCollider>(BoxColliderDef{{0.5f, 42}});
        }
        // Scattered blocks, like houses and cars.
        for (int i = 0; i < 60; ++i) {
            GameObject* g = rt.CreateObject("block");
            g->SetPosition({2.5f + (i * 7 % 45), 3.0f + (i * 13 % 44), 0});
            g->AddComponent<BoxCollider>(BoxColliderDef{{1.5f, 1.0f}});
        }
        grid->ScanNow();
    }
};

void BM_AStar200x200WithWalls(benchmark::State& state) {
    Town town;
    size_t points = 0;
    bool complete = false;
    for (auto _ : state) {
        NavPath p = town.grid->FindPath({0.5f, 0.5f}, {49.5f, 49.5f});
        points = p.points.size();
        complete = p.complete;
        benchmark::DoNotOptimize(p);
    }
    state.counters["points"] = static_cast<double>(points);
    state.counters["complete"] = complete ? 1 : 0;
}
BENCHMARK(BM_AStar200x200WithWalls)->Unit(benchmark::kMicrosecond);

void BM_AStar200x200Open(benchmark::State& state) {
    Runtime rt;
    rt.AddSystem<PhysicsWorld>();
    auto& grid = rt.AddSystem<NavGrid>(rt, NavGridDef{{0, 0, 50, 50}, 0.25f});
    grid.ScanNow();
    for (auto _ : state) benchmark::DoNotOptimize(grid.FindPath({0.5f, 0.5f}, {49.5f, 40.5f}));
}
BENCHMARK(BM_AStar200x200Open)->Unit(benchmark::kMicrosecond);

void BM_NavScan200x200(benchmark::State& state) {
    Town town;
    for (auto _ : state) town.grid->ScanNow();
}
BENCHMARK(BM_NavScan200x200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
